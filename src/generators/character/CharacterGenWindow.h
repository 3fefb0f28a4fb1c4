#pragma once
// The character generator ("Character Generator"; File > New Character..., Generate > Create
// Character, or at start-up): the user fixes or leaves to chance each choice of a new character
// (race, class, level, name, alignment, gender, age, social status), rolls the six abilities into
// three columns by a chosen method and picks one column, and sets how hit points are rolled and
// whether weapons, armour and equipment are drawn.
//
// Its state is its controls (numbers as text) and the flag UserEdited that lets the totals be
// recomputed. Rolling is AbilityRolls', the rules files are read through CharGenFiles; the arrows
// step their fields by the rules of core/Steps.h. "Generate >>" (CharacterGenWindow_Run.cpp) draws into these controls,
// turning dice into rows and hit points with CharGenDraws, and makes one sheet per member with the
// class application (App::ReadClassFile), handing it the gear options of RandomWeaponsCheck,
// RandomArmorCheck, OverrideCheck, RandomEquipmentCheck and EquipmentNumEdit
// (ClassApplicationOptions).
//
// Five choices outlive the window in the preferences ("CH-RollTypeRadio", "CH-HProllAdjust",
// "CH-DcustomRollEdit", "CH-KeepCustomRollEdit", "CH-OverrideCheck"): remembered rows of its table,
// restored as it opens (before the first roll) and stored as it closes. One instance at a time
// (WindowFactory); closing discards it, so the next opening starts from the design values again.
#include "classapply/GenerationOptions.h"
#include "shell/ToolWindow.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class LittleArrows;

class CharacterGenWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Character Generator";
    // The abilities in the order of every row, column and file section: STR, DEX, CON, INT, WIS, CHA.
    static constexpr int kAbilities = 6;
    static constexpr int kColumns = 3;

    CharacterGenWindow();

    // The one generator window: the open one, or a new one built now. Either way it is shown.
    static CharacterGenWindow* Instance();
    // The open generator window, or null.
    static CharacterGenWindow* Existing();

    // ---- State, read by the generation ----
    // The roll method on: the RollTypeRadio member 3 to 7, or 0 when none is on.
    int RollMethod() const;
    // The roll column that makes the totals (0 to 2), or -1 when none is chosen.
    int ChosenColumn() const;
    // The hit-point rule on: the HPadjustRadio member 0 to 3, or -1 when none is on.
    int HitPointRule() const;
    // The gear options the class application follows, as the window's boxes show them.
    GenerationOptions ClassApplicationOptions() const;
    // True when row `row` of `menu` is a choice: not the title row 0, not a separator, not empty.
    static bool IsChoice(const QComboBox* menu, int row);
    // The text of a menu row as the generator reads it: "-" for a separator.
    static QString RowText(const QComboBox* menu, int row);
    // The name data file a NameTypeMenu row from 2 on stands for, or "" for any other row.
    QString NameFileOfRow(int row) const;

    // ---- Rolls and totals ----
    // The sum of the `keep` highest of `dice` six-sided dice (AbilityRolls::RollAttribute).
    static int RollAttribute(int dice, int keep);
    // Fills the 18 ability cells by the chosen method, column by column, then recomputes the totals.
    void RollUp();
    // Loads the six race adjustments of the race chosen in RaceMenu from its race file.
    void UpdateRaceAdjustment();
    // While UserEdited: writes the six totals from the chosen column and the race adjustments.
    void UpdateAbilityTotals();

    // ---- Menus ----
    void PopulateClassMenu();
    void PopulateRaceMenu();
    // The hit die of the class chosen in ClassMenu as its class file writes it, or "". A class
    // whose file is gone is reported and removed from the menu.
    QString ShowHitDice();
    // The class chosen in ClassMenu, when its file can no longer be read (gone, grown too large, no
    // regular file since it was chosen), goes as when it is chosen with a bad file: the user is
    // told, the row leaves the menu and the menu is back on its title row. True when it went.
    bool DropUnreadableClass();

    // The generation run ("Generate >>", CharacterGenWindow_Run.cpp): one new, unsaved character
    // sheet per member of the group, every option left to chance drawn into these controls first.
    // A group of more than a few shows its progress, whose Cancel stops the run before the next
    // member. A press while a run is going on does nothing.
    void GenerateCharacters();
    // What a run does after each member, so the new sheet is painted: the application's pending
    // events, the user's input excepted (it waits for the end of the run). Tests replace it. A run
    // that finds its window closed (IsClosed) stops.
    static std::function<void()>& RunYield();

    // ---- Handlers ----
    void RaceMenu_Change();
    void ClassMenu_Change();
    void LawfulMenu_Change();
    void GoodMenu_Change();
    void LevelEdit_TextChange();
    void LevelRangeMenu_Change();
    void CharacterNameEdit_TextChange();
    void NameTypeMenu_Open();
    void NameTypeMenu_Change();
    void GenderMenu_Change();
    void AgeMenu_Change();
    void SocialStatusMenu_Change();
    void EnableRaceAdjust_Action();
    void STRedit_TextChange(int) { UpdateAbilityTotals(); }
    void DEXedit_TextChange(int) { UpdateAbilityTotals(); }
    void CONedit_TextChange(int) { UpdateAbilityTotals(); }
    void INTedit_TextChange(int) { UpdateAbilityTotals(); }
    void WISedit_TextChange(int) { UpdateAbilityTotals(); }
    void CHAedit_TextChange(int) { UpdateAbilityTotals(); }
    void STRRaceEdit_TextChange() { UpdateAbilityTotals(); }
    void DEXRaceEdit_TextChange() { UpdateAbilityTotals(); }
    void CONRaceEdit_TextChange() { UpdateAbilityTotals(); }
    void INTRaceEdit_TextChange() { UpdateAbilityTotals(); }
    void WISRaceEdit_TextChange() { UpdateAbilityTotals(); }
    void CHARaceEdit_TextChange() { UpdateAbilityTotals(); }
    // A key in an ability cell or race adjustment field (before the key changes the text), or any
    // other edit the user makes there: the totals follow the text change it causes.
    void AbilityField_KeyDown() { UserEdited = true; }
    void AttributesRadioButton_Action(int index);
    void RerollButton_Action();
    void GenerateButton_Action();
    void Event_Open() override;

    // The totals are due for recomputation (see UpdateAbilityTotals).
    bool UserEdited = false;

    // ---- Controls ----
    // Ability cells by ability (STR .. CHA) and roll column; race adjustments and totals by ability.
    std::array<std::array<QLineEdit*, kColumns>, kAbilities> AbilityEdit{};
    std::array<QLineEdit*, kAbilities> RaceEdit{};
    std::array<QLabel*, kAbilities> TotalEdit{};
    std::array<QRadioButton*, kColumns> AttributesRadioButton{};
    std::array<QRadioButton*, 8> RollTypeRadio{}; // members 3 to 7
    std::array<QRadioButton*, 4> HPadjustRadio{};
    QCheckBox* EnableRaceAdjust = nullptr;
    QComboBox* RaceMenu = nullptr;
    QCheckBox* RandomRaceCheck = nullptr;
    QComboBox* ClassMenu = nullptr;
    QCheckBox* RandomClassCheck = nullptr;
    QLabel* HitdiceText = nullptr;
    QLineEdit* LevelEdit = nullptr;
    LittleArrows* LittleArrows1 = nullptr;
    QComboBox* LevelRangeMenu = nullptr;
    QCheckBox* RandomLevelCheck = nullptr;
    QLineEdit* CharacterNameEdit = nullptr;
    QCheckBox* RandomNameCheck = nullptr;
    QComboBox* NameTypeMenu = nullptr;
    QComboBox* LawfulMenu = nullptr;
    QComboBox* GoodMenu = nullptr;
    QCheckBox* RandomAlignmentCheck = nullptr;
    QComboBox* GenderMenu = nullptr;
    QCheckBox* RandomGenderCheck = nullptr;
    QComboBox* AgeMenu = nullptr;
    QCheckBox* RandomAgeCheck = nullptr;
    QComboBox* SocialStatusMenu = nullptr;
    QCheckBox* RandomMoneyCheck = nullptr;
    QCheckBox* RandomEquipmentCheck = nullptr;
    QLineEdit* EquipmentNumEdit = nullptr;
    LittleArrows* EquipmentArrows = nullptr;
    QLineEdit* DcustomRollEdit = nullptr;
    QLineEdit* KeepCustomRollEdit = nullptr;
    QPushButton* RerollButton = nullptr;
    QCheckBox* RollToughnessRandom = nullptr;
    QCheckBox* RandomWeaponsCheck = nullptr;
    QCheckBox* RandomArmorCheck = nullptr;
    QCheckBox* OverrideCheck = nullptr;
    QLineEdit* GenerateGroupEdit = nullptr;
    LittleArrows* LittleArrows2 = nullptr;
    QPushButton* GenerateButton = nullptr;
    QCheckBox* MultiRerollCheck = nullptr;

private:
    void BindControls();
    void LoadInitialValues();
    // Removes `row` from `menu` without running its change handler, then chooses row 0 (which does).
    static void DropRow(QComboBox* menu, int row);

    bool m_generating = false;
};
