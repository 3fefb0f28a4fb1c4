#pragma once
// The monster generator ("Monster Generator", Generate > Create Monster): the user sets up the
// creatures to make (creature class, size, natural armour, alignment, hit dice, special abilities,
// name, gender, age, terrain, natural attacks, movement modes, the ability rolls and the hit-point
// rule, each identity option fixed or drawn at random) and "Generate >>" makes one creature or a
// group, each on a new character sheet.
//
// The window's state is its controls: they are the option record that the generation run reads;
// the creature class application gets the natural attack boxes NAcheck 0 to 3 as options
// (ClassApplicationOptions). The run writes each new creature's sheet through its record.
// Besides them it keeps UserEdited (the ability totals are formed again only while it is set) and
// the name data file each name menu row stands for. The rules without widgets are MonsterRules,
// the data files' readers MonsterData; App::ReadClassFile applies the creature class.
//
// One instance at a time (WindowFactory, Instance()). Building it runs no handler; then its
// remembered rows restore the four remembered options ("CR-RollTypeRadio", "CR-HProllAdjust",
// "CR-DcustomRollEdit", "CR-KeepCustomRollEdit"), the controls' open handlers fill the name menu,
// and Event_Open rolls the abilities and fills the class menu. Closing stores the same four
// options and discards the window.
//
// A run holds the event thread from the press of the button to its end and lets no user input in
// but the Cancel of its progress, which a group of more than a few shows and which stops the run
// before the next creature: the button is disabled, the window refuses to close, and the sheet in
// progress stays hidden until it is finished (a run that fails deletes it).
#include "classapply/GenerationOptions.h"
#include "core/Orlek.h"
#include "shell/ToolWindow.h"

#include <QList>
#include <QString>

#include <array>

namespace App {
class NameDraws;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CharacterW;
class ControlRecord;
class ListBox;
class LittleArrows;

class MonsterGenWindow : public ToolWindow {
    Q_OBJECT
public:
    MonsterGenWindow();

    // The open window, or a new one (built, opened, not yet shown).
    static MonsterGenWindow* Instance();
    // The open window, or null.
    static MonsterGenWindow* Existing();

    static inline const QString kTitle = QStringLiteral("Monster Generator");

    // The message of a creature class whose file is missing, as the class menu reports it.
    static QString MissingClassMessage(const QString& className);
    // The message of a run that finds no creature class to draw.
    static QString NoClassMessage();

    // The class chosen in ClassMenu, when its file can no longer be read (gone, grown too large, no
    // regular file since it was chosen), goes as when it is chosen with a bad file: the user is
    // told, the row leaves the menu and the first row left is chosen; so does that one, should its
    // file be bad too. True when a row went.
    bool DropUnreadableClass();

    // The options the creature class application follows: the natural attacks ticked.
    GenerationOptions ClassApplicationOptions() const;

    // The ability totals are out of date and are formed again by the next TotalAttributes.
    bool UserEdited = false;

    // --- Control event handlers, in binding order -----------------------------------------
    // Roll cells (index: the roll column 0 to 2) and modifier cells (0 standard size, 1 creature
    // type): a change forms the totals; a key sets UserEdited first (no key is refused).
    void STRedit_TextChange(int index);
    void DEXedit_TextChange(int index);
    void CONedit_TextChange(int index);
    void INTedit_TextChange(int index);
    void WISedit_TextChange(int index);
    void CHAedit_TextChange(int index);
    void AbilityCell_KeyDown();
    // An edit of a roll or modifier cell made without a key (pasted, dropped): the totals are formed
    // at once.
    void AbilityCellChanged();
    void STRModEdit_TextChange(int index);
    void DEXModEdit_TextChange(int index);
    void CONModEdit_TextChange(int index);
    void INTModEdit_TextChange(int index);
    void WISModEdit_TextChange(int index);
    void CHAModEdit_TextChange(int index);
    void AttributesRadioButton_Action(int index);
    void StandardSizeCheck_Action();
    void CreatureTypeCheck_Action();
    void CharacterNameEdit_TextChange();
    void NaturalArmorEdit_TextChange();
    void NaturalArmorSizeEdit_TextChange();
    void LevelEdit_TextChange();
    // True drops the key (see MonsterRules::DropsHitDiceKey).
    bool LevelEdit_KeyDown(const QString& key) const;
    void MovementModeList_Open();
    void ClassMenu_Change();
    void LawfulMenu_Change();
    void NameTypeMenu_Open();
    void NameTypeMenu_Change();
    void GenderMenu_Change();
    void SizeMenu_Change();
    void LevelRangeMenu_Change();
    void AgeMenu_Change();
    void GenerateButton_Action();
    void GoodMenu_Change();
    void NaturalArmorMenu_Change();
    void SpecialAbilMenu_Change();
    void TerrainMenu_Change();
    void RerollButton_Action();
    void NAcheck_Action(int index);
    void SizeNAcheck_Action();
    void NewMovementMode_Action();
    void DeleteMovementMode_Action();

    // --- Window events ----------------------------------------------------------------------
    void Event_Open() override;
    // A run under way keeps the window open until it ends.
    bool Event_CancelClose(bool appQuitting) override;

    // --- The window's own operations -------------------------------------------------------
    // One score: see MonsterRules::RollAttribute.
    int RollAttribute(int dice, int keep);
    // Rolls the three columns by the chosen method, then forms the totals.
    void RollUp();
    // Fills the two modifier columns for the size and the creature class.
    void UpdateSizeAdjustments();
    // One generation run: as many creatures as the group size asks for.
    void GenerateCharacters();
    // Appends the creature class menu list's entries to ClassMenu; selects none.
    void PopulateClassMenu();
    // The six totals: the chosen roll column plus both modifier columns, while UserEdited is set.
    void TotalAttributes();
    void UpdateSizeNaturalArmor();
    void UpdateMinimumHD();
    void UpdateSpeed();

    // True while a generation run is under way.
    bool Running() const { return m_running; }

private:
    void BindControls();
    void LoadInitialValues();
    // Tells `why`, takes `row` out of ClassMenu (not out of the menu list file) and chooses the first
    // row left, or none when the menu is empty; its change handling fills the window.
    void DropClassRow(int row, const QString& why);
    // Sets a menu to `row` as a user's choice would; when it already shows that row its change
    // handler runs all the same, so a draw always recomputes what depends on the menu.
    void Choose(QComboBox* menu, int row, void (MonsterGenWindow::*handler)());

    // The phases of one creature (MonsterGenWindow_Run.cpp). Each returns false when the run ends.
    enum class Made { Creature, Again, Stop };
    // Again: the creature's class file could not be read; its sheet went unseen, the class left the
    // menu, and the creature is made again.
    Made MakeCreature();
    bool DrawClass();
    void DrawNaturalArmor();
    void DrawAlignment();
    void DrawSize();
    void DrawHitDice();
    void DrawDetails();
    void DrawName();
    // The new creature's sheet is written through its record.
    void CopyToSheet(ControlRecord& creature);
    void AddSpecialAbilities(ControlRecord& creature);
    void CopyMovement(ControlRecord& creature);
    void RollHitPoints(ControlRecord& creature, int sizeAdjustment);
    void RerollForNextCreature();

    QList<Orlek::NameFileRow> m_nameFiles; // NameTypeMenu row i + 2 stands for m_nameFiles[i]
    bool m_running = false;
    // While a group is made: its name files, each read once for the whole group.
    App::NameDraws* m_names = nullptr;

    template <class T>
    using Grid = std::array<std::array<T*, 3>, 6>; // [ability][column]

    Grid<QLineEdit> RollEdit{};    // STRedit ... CHAedit, columns 0 to 2
    Grid<QLineEdit> ModEdit{};     // STRModEdit ... CHAModEdit, columns 0 and 1
    std::array<QLabel*, 6> TotalEdit{}; // STRtotalEdit ... CHAtotalEdit
    std::array<QRadioButton*, 3> AttributesRadioButton{};
    QCheckBox* StandardSizeCheck = nullptr;
    QCheckBox* CreatureTypeCheck = nullptr;
    std::array<QRadioButton*, 8> RollTypeRadio{}; // members 3 to 7
    QLineEdit* DcustomRollEdit = nullptr;
    QLineEdit* KeepCustomRollEdit = nullptr;
    QPushButton* RerollButton = nullptr;
    QCheckBox* RollToughnessRadio = nullptr;
    std::array<QRadioButton*, 4> HPadjustRadio{};

    QLineEdit* MonsterRaceEdit = nullptr;
    QComboBox* ClassMenu = nullptr;
    QCheckBox* RandomClassCheck = nullptr;
    QCheckBox* SizeNAcheck = nullptr;
    QComboBox* SizeMenu = nullptr;
    QCheckBox* RandomSizeCheck = nullptr;
    QLineEdit* NaturalArmorSizeEdit = nullptr;
    QLineEdit* NaturalArmorEdit = nullptr;
    LittleArrows* NaturalArmorArrows = nullptr;
    QLineEdit* NaturalArmorTotalEdit = nullptr;
    QComboBox* NaturalArmorMenu = nullptr;
    QCheckBox* NaturalArmorCheck = nullptr;
    QLabel* RecommendedHD = nullptr;
    QLineEdit* LevelEdit = nullptr;
    LittleArrows* LittleArrows1 = nullptr;
    QComboBox* LevelRangeMenu = nullptr;
    QCheckBox* RandomLevelCheck = nullptr;
    QLineEdit* SpecialAbilEdit = nullptr;
    LittleArrows* SpecialAbilArrows = nullptr;
    QComboBox* SpecialAbilMenu = nullptr;
    QCheckBox* RandomSpecialAbil = nullptr;
    QComboBox* GenderMenu = nullptr;
    QCheckBox* RandomGenderCheck = nullptr;
    QComboBox* AgeMenu = nullptr;
    QCheckBox* RandomAgeCheck = nullptr;
    QComboBox* LawfulMenu = nullptr;
    QComboBox* GoodMenu = nullptr;
    QCheckBox* RandomAlignmentCheck = nullptr;
    QComboBox* TerrainMenu = nullptr;
    QCheckBox* RandomTerrain = nullptr;

    QLineEdit* CharacterNameEdit = nullptr;
    QCheckBox* RandomNameCheck = nullptr;
    QComboBox* NameTypeMenu = nullptr;
    std::array<QCheckBox*, 4> NAcheck{};
    ListBox* MovementModeList = nullptr;
    QPushButton* NewMovementMode = nullptr;
    QPushButton* DeleteMovementMode = nullptr;
    LittleArrows* MovementListArrows = nullptr;
    QLineEdit* GenerateGroupEdit = nullptr;
    LittleArrows* LittleArrows2 = nullptr;
    QPushButton* GenerateButton = nullptr;
    QCheckBox* MultiRerollCheck = nullptr;
};
