#pragma once
// The character sheet: one window holding one character or creature in its named controls.
//
// The character exists only in the controls: every value, from the name to the spell list, is the
// text, the cells or the check mark of a control found by its name (and, for the weapon and armour
// slots, by name and index 1 to 3). Those names are the character record that the character files,
// class application and leveling, the generators, the combat manager, the stat block, printing and
// the PCGen import read and write. The controls are built from the declarative tables of
// SheetLayout (one table per window area) by the control-table builder (platform/ControlTable.h);
// the window keeps nothing else but three properties.
//
// Creating a sheet (`new CharacterW()`) builds the frame and all 435 controls, sets their initial
// texts, and only then binds their events to the handlers below, so creating a sheet raises no
// handler. It then registers its menu handlers and runs its open events (Event_Open,
// SkillsListBox_Open) before the creator gets it back, but does not show it: a generator, the
// combat manager, the import or a test fills it first and shows it once (Present). The user's
// commands use OpenNew, which creates, shows and adds the Window-menu entry in that order. Closing
// the window deletes it, so a sheet is always created with new.
//
// A sheet is a DocumentWindow: it asks about unsaved changes when it closes, and quitting leaves
// it to that prompt. It is a CharacterWindow: the shell hands it to other subsystems as a window
// that offers its character as a record. Other code finds sheets among the open windows with
// FromWindow.
//
// Every handler runs through a catching wrapper: a failure (a missing control, a bad index, a
// formula error) is reported and the program goes on; nothing crosses Qt's event loop.
//
// Inside the sheet's own code a control is a typed member named after it (NameEdit, ClassListBox,
// WeaponNameEdit[1]...), listed once in CharacterControls.h; other windows use
// Control<T>(sheet, "NameEdit") or Control<T>(sheet, "WeaponNameEdit", 2). The members of a
// control array are kept in a std::array whose element 0 is unused (always null): slots are 1 to
// kSlots.
//
// One-line fields (QLineEdit) hold no line breaks: the lines of a text written or pasted into one
// are joined with one blank. Multi-line fields (TextArea) hold CR between lines.
#include "core/CharacterSlots.h"
#include "core/ControlRecord.h"
#include "platform/Controls.h"
#include "platform/Figures.h"
#include "sheet/layout/CharacterControls.h"
#include "shell/CharacterWindow.h"
#include "shell/DocumentWindow.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ListBox;
class LittleArrows;
class TextArea;

namespace ControlTable {
class Table;
}

class CharacterW : public QMainWindow, public DocumentWindow, public CharacterWindow {
    Q_OBJECT
public:
    // A new sheet, ready but hidden (see above).
    explicit CharacterW(QWidget* parent = nullptr);
    ~CharacterW() override;

    // A new empty sheet as the user's commands open one: created, shown in front, and its title
    // added to the Window menu.
    static CharacterW* OpenNew();
    // Shows a sheet made with the constructor as OpenNew does: shown in front, its title added to
    // the Window menu.
    void Present();

    // The window as a sheet, or null for any other window (and for null). The combat manager and
    // the sheet's own commands find sheets among the open windows this way; the shell and the
    // subsystems it hands characters to use CharacterWindow::FromWindow.
    static CharacterW* FromWindow(QObject* window);

    // The sheet as a character record (over its real controls, so writes run their handlers): the
    // way the character files, generators, the combat manager, the stat block and the import read
    // and write the character where they only need values.
    ControlRecord& Record() override;
    // The sheet's recomputing (SheetRecompute), for the subsystems that change the character
    // through its record (class application, Level+).
    CharacterRecompute& Recomputing() override;
    QWidget* Window() override { return this; }

    // Every sheet's title begins with this; the name follows directly.
    static inline const QString kTitlePrefix = QStringLiteral("Character Record:");
    // The title a new sheet has until its name first changes (with the trailing blank).
    static inline const QString kNewTitle = kTitlePrefix + QLatin1Char(' ');
    // The weapon slots and the armour slots: control-array members 1 to kSlots.
    static constexpr int kSlots = kCharacterSlots;

    // --- Properties -------------------------------------------------------------------------
    // The file the sheet was opened from or last saved to (absolute path); empty for none.
    QString CharacterFileName;
    // The index of the sheet's entry in the Window menu, as last found when NameEdit got the
    // focus; -1 for none.
    int NamePosition = -1;
    // "Close" once the close prompt has been answered with Save or Don't Save; empty before.
    QString CcloseWin;

    // --- Control event handlers, in binding order -----------------------------------------
    // Each runs when its control's value changes, whether the user or code changed it. The
    // handlers of a control array receive the index (1 to 3) of the member that raised the event.
    void NameEdit_GotFocus();
    void NameEdit_TextChange();
    void SizeEdit_TextChange();
    void ClassEdit_TextChange();
    void LevelEdit_TextChange();
    void ClassListBox_Change();
    void LevelUpButton_Action();
    void MultiClassButton_Action();
    void STRbaseEdit_TextChange();
    void STRadjustEdit_TextChange();
    void DEXbaseEdit_TextChange();
    void DEXadjustEdit_TextChange();
    void CONbaseEdit_TextChange();
    void CONadjustEdit_TextChange();
    void INTbaseEdit_TextChange();
    void INTadjustEdit_TextChange();
    void WISbaseEdit_TextChange();
    void WISadjustEdit_TextChange();
    void CHAbaseEdit_TextChange();
    void CHAadjustEdit_TextChange();
    void CombatMgrButton_Action();
    void FortBaseSaveEdit_TextChange();
    void FortAbilModEdit_TextChange();
    void FortMagicModEdit_TextChange();
    void FortMiscModEdit_TextChange();
    void FortTempModEdit_TextChange();
    void RefBaseSaveEdit_TextChange();
    void RefAbilModEdit_TextChange();
    void RefMagicModEdit_TextChange();
    void RefMiscModEdit_TextChange();
    void RefTempModEdit_TextChange();
    void WillBaseSaveEdit_TextChange();
    void WillAbilModEdit_TextChange();
    void WillMagicModEdit_TextChange();
    void WillMiscModEdit_TextChange();
    void WillTempModEdit_TextChange();
    void NewCondSave_Action();
    void DeleteCondSave_Action();
    void ACarmorBonusEdit_TextChange();
    void ACshieldBonusEdit_TextChange();
    void ACdexModEdit_TextChange();
    void ACsizeModEdit_TextChange();
    void ACnaturalArEdit_TextChange();
    void ACmiscModEdit_TextChange();
    void ACMonkLvLEdit_TextChange();
    void ACMonkWisEdit_TextChange();
    void ACtotalEdit_TextChange();
    void InitDexModEdit_TextChange();
    void InitMiscModEdit_TextChange();
    void HitPointsCurrentEdit_TextChange();
    void SubdualDamageEdit_TextChange();
    void MovementModeList_SortColumn(int column); // nothing: the rows keep their order
    void NewMovementMode_Action();
    void DeleteMovementMode_Action();
    void MeleeAttackBonusEdit_TextChange();
    void MeleeSTRmodEdit_TextChange();
    void MeleeBaseAttackBonusEdit_TextChange();
    void MeleeSizeModEdit_TextChange();
    void MeleeMiscModEdit_TextChange();
    void MeleeTempModEdit_TextChange();
    void RangedAttackBonusEdit_TextChange();
    void RangeBaseAttackBonusEdit_TextChange();
    void RangeDexModEdit_TextChange();
    void RangeSizeModEdit_TextChange();
    void RangeMiscModEdit_TextChange();
    void RangeTempModEdit_TextChange();
    void BaseAttackBonusEdit_TextChange();
    void SAtotalAttackBonusEdit_TextChange();
    void SAfeatBonusEdit_TextChange();
    void SArangedCheckBox_Action();
    void WeaponRangedCheckBox_Action(int index);
    void ChooseWeaponButton_Action(int index);
    void WeaponFeatBonusEdit_TextChange(int index);
    void ArmorBonusEdit_TextChange(int index);
    void ArmorMagicBonusEdit_TextChange(int index);
    void ArmorMaxDexBonusEdit_TextChange(int index);
    void ArmorShieldCheck_Action(int index);
    void ChooseArmorButton_Action(int index);
    void ArmorInUseCheck_Action(int index);
    void SkillsListBox_Open();
    void RanksUpButton_Action();
    void RanksDownButton_Action();
    void MaxRanksButton_Action();
    void RescanSkillsButton_Action();
    void ChooseSpecialButton_Action();
    void FeatChooseButton_Action();
    void SpellListBox_SortColumn(int column); // nothing: the rows keep their order
    void SLAapply_Action();
    void BevelButton1_Action();
    void HealButton_Action();
    void DamageButton_Action();

    // Registers the sheet's three menu handlers (Save Character, Save Character as..., Print
    // Sheet) with `window` (the sheet itself).
    void AddMenuHandlers(QWidget* window);

    // --- Window events ----------------------------------------------------------------------
    void Event_Deactivate();
    void Event_Activate();
    void Event_Close();
    void Event_EnableMenuItems();
    bool Event_CancelClose(bool appQuitting); // true keeps the sheet open
    Question UnsavedQuestion() override;
    bool IsAnswered() const override;
    void SetAnswered(bool answered) override;
    void Event_Open();

    // --- Menu handlers (the result tells the menu the command was handled) ------------------
    bool _FileSaveCharacter_Action();
    bool _FileSaveCharacteras_Action();
    bool _FilePrintSheet_Action();

    // --- Operations the handlers and other subsystems call ----------------------------------
    // The control `name` (member `index` of an array), or null: the same control as
    // Control<T>(sheet, name[, index]), found in the sheet's table instead of by a walk over its
    // children, for callers that read and write many controls in a row.
    QWidget* NamedControl(std::string_view name, int index = -1) const;
    // The Ability Mod and Skill Mod of the skill rows from `firstRow` on (every row unless told).
    void SkillUpdate(int firstRow = 0);
    void FortitudeUpdate();
    void ReflexUpdate();
    void WillUpdate();
    void ACupdate();
    void InitiativeUpdate();
    void MeleeAttackUpdate();
    void RangedAttackUpdate();
    void WeaponAttackBonusUpdate();
    void BonusSpells(int abilityMod, int groupFirstRow);
    void SpellAbilityChange();
    void MaxDexBonusChange();
    // Touch and flat-footed armour class, and the red of a capped DEX part, from the armour class
    // total and parts, the Dexterity modifier and the armour slots as the sheet shows them; writes
    // no field.
    void ArmorClassShownUpdate();
    // The skill total of every row that does not show its sum (Ability Mod + Ranks + Misc mod), and
    // the skill points used.
    void UpdateSkillListbox();
    void DamageModUpdate();
    void MonkUpdate();
    void PopulateSkillsList();
    // Adds the active skills of the skill list the list lacks, then SkillUpdate(firstFigured).
    void AddLostSkills(int firstFigured = 0);
    QString FindNaturalAttackDamage(const QString& attackKind);
    void STRengthUpdate();
    void DEXterityUpdate();
    void CONstitutionUpdate();
    void INTelligenceUpdate();
    void WISdomUpdate();
    void CHArismaUpdate();
    int CalcAbilityMod(int abilityScore);
    void UpdateSavingThrows_Bonuses(const QString& abilityCode, const QString& modifierText);
    // What the sheet shows but no character file holds, worked out from what the sheet shows now:
    // the six ability modifiers from the scores, then ArmorClassShownUpdate. It writes only labels
    // and colours, no value a file holds: the last step of opening a file, once the values that
    // change handling recomputed while it was read are put back as saved.
    void ShownFiguresUpdate();

    // --- Controls ---------------------------------------------------------------------------
    // A typed member for every control listed in CharacterControls.h (NameEdit, ClassListBox,
    // WeaponNameEdit[1]...). Set once, in the constructor, before any handler can run.
    OAK_CONTROL_MEMBERS(CHARACTER_CONTROLS)

    // Runs `handler` as an event handler runs: a failure goes to App::Event_UnhandledException,
    // which shows its message, and the program goes on; nothing is thrown on.
    void RunHandler(const std::function<void()>& handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BindControls();

    // Re-entry guards of the sheet's cascades (RecordSupport::CascadeGuard): true while running.
    bool m_armorClassPass = false;
    // The skill totals and the skill points used follow the skill rows' marks, Ability Mod, Ranks
    // and Misc mod, whoever writes them (platform/Figures.h).
    Figure m_skillTotals{QStringLiteral("the skill totals"), [this] { UpdateSkillListbox(); }};
    bool m_placed = false; // kept on the screen as it first showed

    QWidget* m_content = nullptr; // the content area: 785 x 545 and more
    ControlTable::Table* m_table = nullptr; // the built controls; belongs to m_content
    std::unique_ptr<ControlRecord> m_record; // made on first use of Record()
    std::unique_ptr<CharacterRecompute> m_recompute; // made on first use of Recomputing()
};
