// The window itself: building it from its control table, binding the controls and handlers, and its
// life: the open handlers that restore the remembered options, opening, enabling the menu items and
// closing. The handlers' work lives beside it: MonsterGenWindow_Abilities.cpp (rolls, totals, size
// and creature type), MonsterGenWindow_Options.cpp (the option controls), MonsterGenWindow_Run.cpp
// (the generation run).
#include "generators/monster/MonsterGenWindow.h"

#include "charfile/TaggedFormat.h"
#include "core/TextUtil.h"
#include "generators/monster/MonsterGenLayout.h"
#include "generators/monster/MonsterRules.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/RememberedControls.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using namespace ControlTable;
using W = MonsterGenWindow;

// The options that outlive the window, stored in this order as it closes.
constexpr RememberedControls::Row kRemembered[] = {
    {"RollTypeRadio", "CR-RollTypeRadio", "3D6"},
    {"HPadjustRadio", "CR-HProllAdjust", "Unadjusted Rolls"},
    {"DcustomRollEdit", "CR-DcustomRollEdit", "5"},
    {"KeepCustomRollEdit", "CR-KeepCustomRollEdit", "4"},
};

// The controls the window starts with ticked (the radio groups' starting buttons among them).
struct Tick {
    // The control's name as LoadInitialValues hands it to the table's lookup; a misspelt one is
    // not noticed by the compiler.
    const char* name;
    // Place within a set of controls that share one name, or kNoIndex for a control that stands
    // alone.
    int index;
};
// These are starting values, not final ones: the rows for RollTypeRadio and HPadjustRadio are also
// among the remembered options, which are set up later in the constructor and may move the choice
// elsewhere. For a radio group, list one button; a check box set such as NAcheck may have several,
// here 0 and 1.
constexpr Tick kTicked[] = {
    {"AttributesRadioButton", 2}, {"StandardSizeCheck", kNoIndex}, {"CreatureTypeCheck", kNoIndex},
    {"RollTypeRadio", 3},         {"HPadjustRadio", 0},           {"RandomClassCheck", kNoIndex},
    {"SizeNAcheck", kNoIndex},    {"RandomGenderCheck", kNoIndex}, {"RandomAgeCheck", kNoIndex},
    {"RandomAlignmentCheck", kNoIndex}, {"RandomTerrain", kNoIndex}, {"RandomNameCheck", kNoIndex},
    {"NAcheck", 0},               {"NAcheck", 1},                 {"MultiRerollCheck", kNoIndex},
};

// In the order of the window's method table; the open handlers run in this order.
constexpr Handler<W> kHandlers[] = {
    OnText("STRedit", &W::STRedit_TextChange),
    OnText("DEXedit", &W::DEXedit_TextChange),
    OnText("CONedit", &W::CONedit_TextChange),
    OnText("INTedit", &W::INTedit_TextChange),
    OnText("WISedit", &W::WISedit_TextChange),
    OnText("CHAedit", &W::CHAedit_TextChange),
    OnText("STRModEdit", &W::STRModEdit_TextChange),
    OnText("DEXModEdit", &W::DEXModEdit_TextChange),
    OnText("CONModEdit", &W::CONModEdit_TextChange),
    OnText("INTModEdit", &W::INTModEdit_TextChange),
    OnText("WISModEdit", &W::WISModEdit_TextChange),
    OnText("CHAModEdit", &W::CHAModEdit_TextChange),
    OnClick("AttributesRadioButton", &W::AttributesRadioButton_Action),
    OnClick("StandardSizeCheck", &W::StandardSizeCheck_Action),
    OnClick("CreatureTypeCheck", &W::CreatureTypeCheck_Action),
    OnText("CharacterNameEdit", &W::CharacterNameEdit_TextChange),
    OnText("NaturalArmorEdit", &W::NaturalArmorEdit_TextChange),
    OnText("NaturalArmorSizeEdit", &W::NaturalArmorSizeEdit_TextChange),
    OnText("LevelEdit", &W::LevelEdit_TextChange),
    OnOpen("MovementModeList", &W::MovementModeList_Open),
    OnChange("ClassMenu", &W::ClassMenu_Change),
    OnChange("LawfulMenu", &W::LawfulMenu_Change),
    OnOpen("NameTypeMenu", &W::NameTypeMenu_Open),
    OnChange("NameTypeMenu", &W::NameTypeMenu_Change),
    OnChange("GenderMenu", &W::GenderMenu_Change),
    OnChange("SizeMenu", &W::SizeMenu_Change),
    OnChange("LevelRangeMenu", &W::LevelRangeMenu_Change),
    OnChange("AgeMenu", &W::AgeMenu_Change),
    OnClick("GenerateButton", &W::GenerateButton_Action),
    OnChange("GoodMenu", &W::GoodMenu_Change),
    StepField("LittleArrows1", "LevelEdit", MonsterRules::kHitDiceSteps),
    StepField("LittleArrows2", "GenerateGroupEdit", Steps::kAtLeastOne),
    OnChange("NaturalArmorMenu", &W::NaturalArmorMenu_Change),
    OnChange("SpecialAbilMenu", &W::SpecialAbilMenu_Change),
    OnChange("TerrainMenu", &W::TerrainMenu_Change),
    OnClick("RerollButton", &W::RerollButton_Action),
    StepField("NaturalArmorArrows", "NaturalArmorEdit", Steps::kDownWhileAboveZero),
    StepField("SpecialAbilArrows", "SpecialAbilEdit", Steps::kDownWhileAboveZero),
    OnClick("NAcheck", &W::NAcheck_Action),
    OnClick("SizeNAcheck", &W::SizeNAcheck_Action),
    OnClick("NewMovementMode", &W::NewMovementMode_Action),
    OnClick("DeleteMovementMode", &W::DeleteMovementMode_Action),
    StepCell("MovementListArrows", "MovementModeList", 1, Steps::kSpeed),
    // A key in a roll or modifier cell marks the totals out of date before the key acts; an edit
    // made without a key (pasted, dropped) forms them at once.
    OnKeyDown("STRedit", &W::AbilityCell_KeyDown),
    OnKeyDown("DEXedit", &W::AbilityCell_KeyDown),
    OnKeyDown("CONedit", &W::AbilityCell_KeyDown),
    OnKeyDown("INTedit", &W::AbilityCell_KeyDown),
    OnKeyDown("WISedit", &W::AbilityCell_KeyDown),
    OnKeyDown("CHAedit", &W::AbilityCell_KeyDown),
    OnKeyDown("STRModEdit", &W::AbilityCell_KeyDown),
    OnKeyDown("DEXModEdit", &W::AbilityCell_KeyDown),
    OnKeyDown("CONModEdit", &W::AbilityCell_KeyDown),
    OnKeyDown("INTModEdit", &W::AbilityCell_KeyDown),
    OnKeyDown("WISModEdit", &W::AbilityCell_KeyDown),
    OnKeyDown("CHAModEdit", &W::AbilityCell_KeyDown),
    OnEdit("STRedit", &W::AbilityCellChanged),
    OnEdit("DEXedit", &W::AbilityCellChanged),
    OnEdit("CONedit", &W::AbilityCellChanged),
    OnEdit("INTedit", &W::AbilityCellChanged),
    OnEdit("WISedit", &W::AbilityCellChanged),
    OnEdit("CHAedit", &W::AbilityCellChanged),
    OnEdit("STRModEdit", &W::AbilityCellChanged),
    OnEdit("DEXModEdit", &W::AbilityCellChanged),
    OnEdit("CONModEdit", &W::AbilityCellChanged),
    OnEdit("INTModEdit", &W::AbilityCellChanged),
    OnEdit("WISModEdit", &W::AbilityCellChanged),
    OnEdit("CHAModEdit", &W::AbilityCellChanged),
    KeysRefuse("LevelEdit", &W::LevelEdit_KeyDown, "it takes a number of hit dice: digits, and \"/\" for a fraction"),
};

} // namespace

OAK_REGISTER_WINDOW(MonsterGenWindow)

namespace {
// Its size is fixed.
const ToolWindow::Frame kFrame = {
    .title = "Monster Generator",
    .design = {MonsterGenLayout::kWidth, MonsterGenLayout::kHeight},
    .minimum = {MonsterGenLayout::kWidth, MonsterGenLayout::kHeight},
    .maximum = {MonsterGenLayout::kWidth, MonsterGenLayout::kHeight},
    .usualSize = MonsterGenLayout::kUsualSize,
};
} // namespace

// The steps depend on each other: the controls must exist before they can be found by name, the
// pointers must be bound before the initial values use them, and the values must be in place
// before the handlers are connected and the opening work reads them.
MonsterGenWindow::MonsterGenWindow() : ToolWindow(kFrame)
{
    Table().Build(MonsterGenLayout::Rows());
    Table().SetUpLists(MonsterGenLayout::Lists());
    // From here on the member pointers are usable; LoadInitialValues already goes through
    // MovementModeList.
    BindControls();
    LoadInitialValues(); // values first: building raises no handler
    // Connected after the values are loaded, so that filling the menus and ticking the boxes does
    // not set off change handlers that recompute from a half-filled window.
    Connect(this, kHandlers);
    // Comes after LoadInitialValues, whose defaults would otherwise overwrite the restored
    // options, and before Open, whose first roll depends on the roll method chosen.
    Remember(kRemembered);
    // Called from this constructor, not left to the base class's: while a base constructor runs, a
    // virtual call such as Event_Open does not reach this class's override.
    Open();
}

MonsterGenWindow* MonsterGenWindow::Instance()
{
    return WindowFactory::Get<MonsterGenWindow>();
}

// Builds nothing, so a caller can ask for the window without setting off the rolls and menu
// filling that construction brings. The result has to be tested for null.
MonsterGenWindow* MonsterGenWindow::Existing()
{
    return WindowFactory::Existing<MonsterGenWindow>();
}

// Static, so the text can be formed without a window. It tells the user that the row goes from the
// menu, so whoever shows it has to take the row out too. For a class named Ogre it begins "This
// Creature Class File (Ogre) is missing!!!".
QString MonsterGenWindow::MissingClassMessage(const QString& className)
{
    return QStringLiteral("This Creature Class File (") + className
        + QStringLiteral(") is missing!!! This item will be removed from this menu!");
}

// The advice to open the generator again matches Event_Open, which is where the class menu gets
// its entries.
QString MonsterGenWindow::NoClassMessage()
{
    return QStringLiteral("There is no creature class to choose from: the creature class menu is empty. Add creature "
                          "classes to it with Customize > Creature Menu, then open the Monster Generator again.");
}

// Ties each pointer member to its control by name. The ability grid's names are put together from
// parts; the other controls are bound one by one under the member's own name. A control renamed in
// the layout has to be renamed here, in kHandlers and, where listed, in kTicked and kRemembered.
void MonsterGenWindow::BindControls()
{
    for (int a = 0; a < MonsterGenLayout::kAbilityCount; ++a) {
        // The prefix shared by a whole grid row: for a = 1 it is "DEX", which gives "DEXedit" 0 to
        // 2, "DEXModEdit" 0 and 1, and "DEXtotalEdit".
        const QString ability = QString::fromLatin1(MonsterGenLayout::kAbilities[a]);
        for (int c = 0; c < MonsterGenLayout::kRollColumns; ++c)
            RollEdit[a][c] = Table().Find<QLineEdit>((ability + QStringLiteral("edit")).toStdString(), c);
        // ModEdit is declared three columns wide like RollEdit, but two are filled here.
        // ModEdit[a][2] stays null, so loops over the modifiers must stop at kModColumns.
        for (int c = 0; c < MonsterGenLayout::kModColumns; ++c)
            ModEdit[a][c] = Table().Find<QLineEdit>((ability + QStringLiteral("ModEdit")).toStdString(), c);
        // A label, unlike the roll and modifier cells: the total is formed by TotalAttributes and
        // cannot be typed in.
        TotalEdit[a] = Table().Find<QLabel>((ability + QStringLiteral("totalEdit")).toStdString());
    }
    Table().Bind(AttributesRadioButton, "AttributesRadioButton");
    Table().Bind(StandardSizeCheck, "StandardSizeCheck");
    Table().Bind(CreatureTypeCheck, "CreatureTypeCheck");
    // The group's indices start at 3, so elements 0 to 2 of the array stay null and code going
    // through it must begin at 3 or test for null.
    Table().Bind(RollTypeRadio, "RollTypeRadio", 3);
    Table().Bind(DcustomRollEdit, "DcustomRollEdit");
    Table().Bind(KeepCustomRollEdit, "KeepCustomRollEdit");
    Table().Bind(RerollButton, "RerollButton");
    // A check box in spite of its name; it belongs to no radio group.
    Table().Bind(RollToughnessRadio, "RollToughnessRadio");
    Table().Bind(HPadjustRadio, "HPadjustRadio");

    Table().Bind(MonsterRaceEdit, "MonsterRaceEdit");
    Table().Bind(ClassMenu, "ClassMenu");
    Table().Bind(RandomClassCheck, "RandomClassCheck");
    Table().Bind(SizeNAcheck, "SizeNAcheck");
    Table().Bind(SizeMenu, "SizeMenu");
    Table().Bind(RandomSizeCheck, "RandomSizeCheck");
    Table().Bind(NaturalArmorSizeEdit, "NaturalArmorSizeEdit");
    Table().Bind(NaturalArmorEdit, "NaturalArmorEdit");
    Table().Bind(NaturalArmorArrows, "NaturalArmorArrows");
    Table().Bind(NaturalArmorTotalEdit, "NaturalArmorTotalEdit");
    Table().Bind(NaturalArmorMenu, "NaturalArmorMenu");
    Table().Bind(NaturalArmorCheck, "NaturalArmorCheck");
    Table().Bind(RecommendedHD, "RecommendedHD");
    Table().Bind(LevelEdit, "LevelEdit");
    Table().Bind(LittleArrows1, "LittleArrows1");
    Table().Bind(LevelRangeMenu, "LevelRangeMenu");
    Table().Bind(RandomLevelCheck, "RandomLevelCheck");
    Table().Bind(SpecialAbilEdit, "SpecialAbilEdit");
    Table().Bind(SpecialAbilArrows, "SpecialAbilArrows");
    Table().Bind(SpecialAbilMenu, "SpecialAbilMenu");
    Table().Bind(RandomSpecialAbil, "RandomSpecialAbil");
    Table().Bind(GenderMenu, "GenderMenu");
    Table().Bind(RandomGenderCheck, "RandomGenderCheck");
    Table().Bind(AgeMenu, "AgeMenu");
    Table().Bind(RandomAgeCheck, "RandomAgeCheck");
    Table().Bind(LawfulMenu, "LawfulMenu");
    Table().Bind(GoodMenu, "GoodMenu");
    Table().Bind(RandomAlignmentCheck, "RandomAlignmentCheck");
    Table().Bind(TerrainMenu, "TerrainMenu");
    Table().Bind(RandomTerrain, "RandomTerrain");

    Table().Bind(CharacterNameEdit, "CharacterNameEdit");
    Table().Bind(RandomNameCheck, "RandomNameCheck");
    Table().Bind(NameTypeMenu, "NameTypeMenu");
    Table().Bind(NAcheck, "NAcheck");
    Table().Bind(MovementModeList, "MovementModeList");
    Table().Bind(NewMovementMode, "NewMovementMode");
    Table().Bind(DeleteMovementMode, "DeleteMovementMode");
    Table().Bind(MovementListArrows, "MovementListArrows");
    Table().Bind(GenerateGroupEdit, "GenerateGroupEdit");
    Table().Bind(LittleArrows2, "LittleArrows2");
    Table().Bind(GenerateButton, "GenerateButton");
    Table().Bind(MultiRerollCheck, "MultiRerollCheck");
}

// Works through the controls alone and relies on no handler having been connected yet. What
// depends on these values is worked out later, when the window opens.
void MonsterGenWindow::LoadInitialValues()
{
    for (const MonsterGenLayout::MenuRows& menu : MonsterGenLayout::Menus()) {
        auto* popup = Table().Find<QComboBox>(menu.name);
        for (const char* row : menu.rows)
            popup->addItem(QString::fromLatin1(row));
        // Needed even for a menu that starts with no choice: QComboBox selects row 0 by itself
        // when the first item is added to an empty menu, and setting -1 takes that back.
        popup->setCurrentIndex(menu.selected);
    }
    // QAbstractButton is the common base of check boxes and radio buttons, so one loop serves
    // both. setChecked does not emit clicked, which a user's press would.
    for (const Tick& t : kTicked)
        Table().Find<QAbstractButton>(t.name, t.index)->setChecked(true);
    MovementModeList->setSelectionMode(QAbstractItemView::SingleSelection);
    MovementModeList->SetListIndex(-1);
}

// QComboBox reports a change when the index really differs, so setting the row it already shows
// would run nothing. With row 2 showing, choosing 2 calls the handler directly, while choosing 4
// moves the menu and leaves the call to the connected signal. Pass the handler that kHandlers
// binds to this same menu, or the two branches will do different work.
void MonsterGenWindow::Choose(QComboBox* menu, int row, void (MonsterGenWindow::*handler)())
{
    if (menu->currentIndex() == row)
        (this->*handler)();
    else
        menu->setCurrentIndex(row);
}

void MonsterGenWindow::MovementModeList_Open()
{
    // Column 0 is open to typing; column 1 is the one that kHandlers ties to MovementListArrows.
    MovementModeList->SetColumnType(0, ListBox::CellType::Editable);
    // Its rows go to the sheets made, whose character files keep them row by row.
    ListBox::RefuseSeparators(this, SeparatorsOf(TaggedFormat::ListSeparatorTable(), {u"MovementModeList"}));
}

// Appends below the rows LoadInitialValues put in the menu, of which there must be two for the
// mapping to hold: menu row 5 then stands for m_nameFiles[3]. Running it twice would add the rows
// again and break that mapping, as would sorting either side alone.
void MonsterGenWindow::NameTypeMenu_Open()
{
    m_nameFiles = Orlek::NameFileRows(true);
    // as_const keeps the loop from detaching the shared QList, which would copy its data for a
    // plain read.
    for (const Orlek::NameFileRow& row : std::as_const(m_nameFiles))
        NameTypeMenu->addItem(row.text);
}

// Runs once the controls are bound and filled. RollUp needs the roll method already chosen, and
// PopulateClassMenu appends, so a second call on a filled menu would double its entries.
void MonsterGenWindow::Event_Open()
{
    RollUp();
    PopulateClassMenu();
}

bool MonsterGenWindow::Event_CancelClose(bool /*appQuitting*/)
{
    // True refuses the close, also when the application is quitting, since the argument is
    // ignored. The run reads its options from this window's controls, and closing would discard
    // them under it. Each way out of a run must therefore clear m_running, or the window could no
    // longer be closed.
    return m_running;
}

