#pragma once
// The race editor, "Custom Race" (Customize > Race File): one race in the controls of six tabs,
// loaded from and saved to a race file (rulesdata/RaceFile.h) through the rules editors' frame
// (editors/common).
//   - Skills/Feats: racial special abilities and feats (typed, or picked from the list chooser),
//     the skill adjustments (one row per active skill of the skill list), bonus skill points and
//     feats.
//   - Saving Throws/Race Info.: save bonuses, conditional save bonuses, vision, languages,
//     enemies, weapon and armour proficiencies.
//   - Size/Combat/Abilities: size (with "Suggest related adjustments" a size or race type chosen
//     suggests the natural attack damage from the race type's creature class, STR, DEX and CON
//     from the standard size table plus the class's own, and the speed of the size), movement
//     modes, natural armour, AC and hit point adjustments, ability adjustments, up to three
//     natural attacks (added from six entry fields or by attack type, edited in place while
//     "Edit List" is down).
//   - Fav. Class/Spell Abil./Height/Weight: favoured classes and spell level adjustments from the
//     class menus, heights as feet and inches (digits only; inches above 12 carry into the feet),
//     weights, racial spells.
//   - RND Special: random powers and how many a level gains, while "Enable" is on.
//   - Notes.
// Every group has a "Load" button that takes just that group from any chosen file; the top "Load"
// takes a whole race file. Save is enabled while the race has a name and both heights' feet and
// both weights hold text; over the disabled Save button a hint says so.
//
// A creature class file that a suggestion needs and cannot find suggests nothing from the class;
// the user is told once per action (a load or an opening counts as one).
#include "editors/common/RulesEditorWindow.h"

#include <array>

class ListBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TextArea;

class CustomRaceWindow : public RulesEditorWindow {
    Q_OBJECT
public:
    CustomRaceWindow();

    // The whole-race load of the Load button, from the `lines` read from the file at `path`: a file
    // that is no race file is refused and changes nothing; otherwise the "Standard"/"User" choice
    // follows the file's place (RulesEditorWindow::ChooseFolderOf) and every section is read.
    void ReadAllitems(const QString& path, const QStringList& lines);
    // Enables Save while the name, both heights' feet and both weights hold text.
    void CheckSaveStatus();
    // The race type menu from the creature class menu list, "Humanoid" chosen when it has one; the
    // two class menus from the character class menu list.
    void PopulateCreatureClassMenu();
    void PopulateCharacterClassMenu();
    // Appends a row per active skill of the skill list file.
    void PopulateSkillList();
    // The active skills' names.
    static QStringList SkillNames();

    // Suggestions.
    void AdjustNaturalAttacks();
    void AdjustAbilityScores();
    void AdjustSpeed();
    // Finds (the last row of that name) or appends the natural attack row of `kind` ("Claw",
    // "Bite", "Slam", "Gore") and fills it from the race type's creature class for the size.
    void ReadNaturalAttack(const QString& kind);

    // Natural attacks.
    void CheckNAttacksFilled();
    void AddNAttackToList();

    // Pickers.
    void ChooseAbilities();
    void ChooseFeats();
    // Appends the chooser's answer `chosen` (lines separated by CR) to a picker's field: the names
    // of the lines whose kind (field 3) is "Feat" (`feats`) or is not.
    void AddChosenNames(const QString& chosen, bool feats);

    // Handlers.
    void RaceNameEdit_TextChange();
    void LoadRaceButton_Action();
    void TabPanel1_Change();
    void SkillAdjustmentList_SortColumn(int column);
    void SaveBonusesArrows_Action(int index, int step);
    void LittleArrows1_Action(int step);
    void SizeMenu_Change();
    void RaceTypeMenu_Change();
    void SuggestAttackMenu_Change();
    void NaturalArmorMenu_Change();
    void NAttackEdit_TextChange();
    void AddNaturalAttack_Action();
    void DeleteNaturalAttack_Action();
    void EditNAlistButton_Action();
    void AddCondSaveBonus_Action();
    void DeleteCondSaveBonus_Action();
    void NewMovementMode_Action();
    void DeleteMovementMode_Action();
    void DeleteFavoredClass_Action();
    void SLAdeleteButton_Action();
    void FavoredClassMenu_Change();
    void SpellCasterMenu_Change();
    void BevelButton8_Action();
    void ChooseSAButton_Action();
    void ChooseFeatsButton_Action();
    void ChooseSpellsButton_Action();
    void ChoosePowers_Action();
    void ResetRNDpowers_Action();
    void RNDpowerListCopy_Action();
    void HeightFeetEdit_TextChange(int index);
    void WeightEdit_TextChange(int index);
    // True drops the key: typing puts only digits into the height and weight fields.
    bool DigitsOnly_KeyDown(int index, const QString& key) const;
    void HeightInchesEdit_LostFocus(int index);

protected:
    void Event_Open() override;
    Sections::Writer WriteFile(const ControlRecord& record) override;
    std::span<const QStringView> Markers() const override;

private:
    // One user action that may look creature class files up: a missing one is reported once in it.
    class Action {
    public:
        explicit Action(CustomRaceWindow* window);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        CustomRaceWindow* m_window;
    };

    void BindControls();
    void SetUpControls();
    // The race type's creature class file (the standard folder first), or "" after telling the
    // user it is missing.
    QString CreatureClassFile();
    void StepSaveBonus(int index, bool up);
    void DeleteSelectedRow(ListBox* list, int keptRow = -1);
    static void AppendLine(TextArea* field, const QString& line);

    QTabWidget* TabPanel1 = nullptr;
    QComboBox* RaceTypeMenu = nullptr;
    QComboBox* SizeMenu = nullptr;
    QCheckBox* SizeSuggestCheck = nullptr;
    QComboBox* NaturalArmorMenu = nullptr;
    QComboBox* SuggestAttackMenu = nullptr;
    QComboBox* SpellCasterMenu = nullptr;
    QComboBox* FavoredClassMenu = nullptr;
    ListBox* SkillAdjustmentList = nullptr;
    ListBox* NaturalAttackList = nullptr;
    ListBox* CondSaveBonusesList = nullptr;
    ListBox* MovementList = nullptr;
    ListBox* AbilityAdjustmentList = nullptr;
    ListBox* SpellLevelAdjList = nullptr;
    ListBox* FavoredClassList = nullptr;
    ListBox* RNDpowersPerLevelList = nullptr;
    QLineEdit* NaturalArmorEdit = nullptr;
    std::array<QLineEdit*, 3> SaveBonusesEdit{};
    std::array<QLineEdit*, 2> HeightFeetEdit{};
    std::array<QLineEdit*, 2> HeightInchesEdit{};
    std::array<QLineEdit*, 2> WeightEdit{};
    std::array<QLineEdit*, 6> NAttackEdits{}; // name, damage, critical, range, type, special
    QPushButton* AddNaturalAttack = nullptr;
    QPushButton* EditNAlistButton = nullptr;
    TextArea* SpecialAbilitiesEdit = nullptr;
    TextArea* FeatsEdit = nullptr;
    TextArea* SpellListEdit = nullptr;
    TextArea* RNDpowersListEdit = nullptr;

    int m_actionDepth = 0;
    bool m_missingClassTold = false;
};
