/*
 * Builds the character generator window and answers the user's choices in it, with the controls
 * themselves as the state. The constructor creates, binds and fills the controls, then connects
 * the handlers and opens. Rolling, loading race adjustments or picking a column raises UserEdited
 * and calls UpdateAbilityTotals, which does its work only while that flag is up and lowers it
 * afterwards. Choosing a class or race looks up its rules file, and a row whose file can't be used
 * is reported and taken out of the menu. The small menu and text handlers keep the matching
 * "random" box in step with what the user touched.
 */
#include "generators/character/CharacterGenWindow.h"

#include "classapply/ReadClassFile.h"
#include "core/InputOutput_Module.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "generators/character/AbilityRolls.h"
#include "generators/character/CharGenFiles.h"
#include "generators/character/CharacterGenLayout.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/RadioGroup.h"
#include "platform/RememberedControls.h"
#include "rulesdata/MenuList.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using namespace ControlTable;
using W = CharacterGenWindow;

// The choices that outlive the window, stored in this order as it closes.
constexpr RememberedControls::Row kRemembered[] = {
    {"RollTypeRadio", "CH-RollTypeRadio", "3D6"},
    {"KeepCustomRollEdit", "CH-KeepCustomRollEdit", "4"},
    {"HPadjustRadio", "CH-HProllAdjust", "Unadjusted Rolls"},
    {"OverrideCheck", "CH-OverrideCheck", "true"},
    {"DcustomRollEdit", "CH-DcustomRollEdit", "5"},
};

// These three tables run parallel: entry a of each belongs to ability a in the header's order.
// BindControls pairs them with AbilityEdit, RaceEdit and TotalEdit by index alone, so reordering
// one table would mix up the abilities without any error.
const char* const kAbilityCells[W::kAbilities] = {"STRedit", "DEXedit", "CONedit", "INTedit", "WISedit", "CHAedit"};
const char* const kRaceCells[W::kAbilities] = {"STRRaceEdit", "DEXRaceEdit", "CONRaceEdit",
                                              "INTRaceEdit", "WISRaceEdit", "CHARaceEdit"};
const char* const kTotals[W::kAbilities] = {"STRtotalEdit", "DEXtotalEdit", "CONtotalEdit",
                                           "INTtotalEdit", "WIStotalEdit", "CHAtotalEdit"};

// The check boxes that are on when the window is built; every other one is off.
const char* const kCheckedAtStart[] = {
    "EnableRaceAdjust", "RandomRaceCheck",    "RandomClassCheck", "RandomNameCheck",  "RandomAlignmentCheck",
    "RandomGenderCheck", "RandomAgeCheck",    "RandomMoneyCheck", "RandomWeaponsCheck", "RandomArmorCheck",
    "OverrideCheck",    "MultiRerollCheck",
};

// In the order of the window's event wiring; the Open handlers run in this order as the window
// opens, before its own opening step.
constexpr Handler<W> kHandlers[] = {
    OnChange("RaceMenu", &W::RaceMenu_Change),
    OnText("STRedit", &W::STRedit_TextChange),
    OnText("DEXedit", &W::DEXedit_TextChange),
    OnText("CONedit", &W::CONedit_TextChange),
    OnText("INTedit", &W::INTedit_TextChange),
    OnText("WISedit", &W::WISedit_TextChange),
    OnText("CHAedit", &W::CHAedit_TextChange),
    OnClick("AttributesRadioButton", &W::AttributesRadioButton_Action),
    OnText("STRRaceEdit", &W::STRRaceEdit_TextChange),
    OnText("DEXRaceEdit", &W::DEXRaceEdit_TextChange),
    OnText("CONRaceEdit", &W::CONRaceEdit_TextChange),
    OnText("INTRaceEdit", &W::INTRaceEdit_TextChange),
    OnText("WISRaceEdit", &W::WISRaceEdit_TextChange),
    OnText("CHARaceEdit", &W::CHARaceEdit_TextChange),
    OnChange("ClassMenu", &W::ClassMenu_Change),
    OnChange("LawfulMenu", &W::LawfulMenu_Change),
    OnText("LevelEdit", &W::LevelEdit_TextChange),
    OnText("CharacterNameEdit", &W::CharacterNameEdit_TextChange),
    OnOpen("NameTypeMenu", &W::NameTypeMenu_Open),
    OnChange("NameTypeMenu", &W::NameTypeMenu_Change),
    OnChange("GenderMenu", &W::GenderMenu_Change),
    OnChange("LevelRangeMenu", &W::LevelRangeMenu_Change),
    OnChange("SocialStatusMenu", &W::SocialStatusMenu_Change),
    OnChange("AgeMenu", &W::AgeMenu_Change),
    OnClick("EnableRaceAdjust", &W::EnableRaceAdjust_Action),
    OnClick("GenerateButton", &W::GenerateButton_Action),
    OnChange("GoodMenu", &W::GoodMenu_Change),
    // Stepping the level fixes it for the next run, also when the text stays "1".
    StepField("LittleArrows1", "LevelEdit", Steps::kAtLeastOne, StepSameTextCounts),
    StepField("LittleArrows2", "GenerateGroupEdit", Steps::kAtLeastOne),
    OnClick("RerollButton", &W::RerollButton_Action),
    StepField("EquipmentArrows", "EquipmentNumEdit", Steps::kDownWhileAboveOne),
    // A key in an ability cell or race adjustment field, or any other edit of the user's there (a
    // paste with the mouse), comes before the text change it causes.
    OnKeyDown("STRedit", &W::AbilityField_KeyDown),
    OnKeyDown("DEXedit", &W::AbilityField_KeyDown),
    OnKeyDown("CONedit", &W::AbilityField_KeyDown),
    OnKeyDown("INTedit", &W::AbilityField_KeyDown),
    OnKeyDown("WISedit", &W::AbilityField_KeyDown),
    OnKeyDown("CHAedit", &W::AbilityField_KeyDown),
    OnKeyDown("STRRaceEdit", &W::AbilityField_KeyDown),
    OnKeyDown("DEXRaceEdit", &W::AbilityField_KeyDown),
    OnKeyDown("CONRaceEdit", &W::AbilityField_KeyDown),
    OnKeyDown("INTRaceEdit", &W::AbilityField_KeyDown),
    OnKeyDown("WISRaceEdit", &W::AbilityField_KeyDown),
    OnKeyDown("CHARaceEdit", &W::AbilityField_KeyDown),
    OnEdit("STRedit", &W::AbilityField_KeyDown),
    OnEdit("DEXedit", &W::AbilityField_KeyDown),
    OnEdit("CONedit", &W::AbilityField_KeyDown),
    OnEdit("INTedit", &W::AbilityField_KeyDown),
    OnEdit("WISedit", &W::AbilityField_KeyDown),
    OnEdit("CHAedit", &W::AbilityField_KeyDown),
    OnEdit("STRRaceEdit", &W::AbilityField_KeyDown),
    OnEdit("DEXRaceEdit", &W::AbilityField_KeyDown),
    OnEdit("CONRaceEdit", &W::AbilityField_KeyDown),
    OnEdit("INTRaceEdit", &W::AbilityField_KeyDown),
    OnEdit("WISRaceEdit", &W::AbilityField_KeyDown),
    OnEdit("CHARaceEdit", &W::AbilityField_KeyDown),
};

// Qt marks a row made by insertSeparator with this accessible description, and that mark is the
// only thing tested here. A row whose text merely is "-" does not count; IsChoice tests for that
// separately.
bool IsSeparator(const QComboBox* menu, int row)
{
    return menu->itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

} // namespace

OAK_REGISTER_WINDOW(CharacterGenWindow)

namespace {
// Not resizable: the window keeps the size of its content (and of the menu bar, once it has one).
const ToolWindow::Frame kFrame = {
    .title = CharacterGenWindow::kTitle,
    .design = {CharacterGenLayout::kWidth, CharacterGenLayout::kHeight},
    .minimum = {CharacterGenLayout::kWidth, CharacterGenLayout::kHeight},
    .maximum = {CharacterGenLayout::kWidth, CharacterGenLayout::kHeight},
    .usualSize = CharacterGenLayout::kUsualSize,
};
} // namespace

// The order matters. Binding needs the built controls, and LoadInitialValues uses the bound radio
// members. Filling the menus and ticking boxes before Connect keeps handlers such as
// NameTypeMenu_Change from flipping the random boxes while the start values go in.
CharacterGenWindow::CharacterGenWindow() : ToolWindow(kFrame)
{
    Table().Build(CharacterGenLayout::Rows());
    BindControls();
    LoadInitialValues();
    // Every design value is in place: from here on a change runs its handler.
    Connect(this, kHandlers);
    // Must precede Open, because the opening step rolls at once and reads the roll method and
    // custom counts that these rows bring back.
    Remember(kRemembered);
    // Runs NameTypeMenu_Open first and then Event_Open, so the name files are listed before the
    // first roll.
    Open();
}

CharacterGenWindow* CharacterGenWindow::Instance()
{
    auto* w = WindowFactory::Get<CharacterGenWindow>();
    // Get can come back without a window, so callers of Instance have to be ready for null too.
    if (w)
        w->show();
    return w;
}

CharacterGenWindow* CharacterGenWindow::Existing()
{
    return WindowFactory::Existing<CharacterGenWindow>();
}

void CharacterGenWindow::BindControls()
{
    // Each ability name covers a whole row of three roll cells, while the race adjustment and the
    // total have one control per ability.
    for (int a = 0; a < kAbilities; ++a) {
        Table().Bind(AbilityEdit[size_t(a)], kAbilityCells[a]);
        Table().Bind(RaceEdit[size_t(a)], kRaceCells[a]);
        Table().Bind(TotalEdit[size_t(a)], kTotals[a]);
    }
    Table().Bind(AttributesRadioButton, "AttributesRadioButton");
    // The group's first member lands at index kFirstMethod, so an index equals its method number.
    // The lower entries stay null, which is why RollUp starts its loop at kFirstMethod and not at
    // 0.
    Table().Bind(RollTypeRadio, "RollTypeRadio", AbilityRolls::kFirstMethod);
    Table().Bind(HPadjustRadio, "HPadjustRadio");
    Table().Bind(EnableRaceAdjust, "EnableRaceAdjust");
    Table().Bind(RaceMenu, "RaceMenu");
    Table().Bind(RandomRaceCheck, "RandomRaceCheck");
    Table().Bind(ClassMenu, "ClassMenu");
    Table().Bind(RandomClassCheck, "RandomClassCheck");
    Table().Bind(HitdiceText, "HitdiceText");
    Table().Bind(LevelEdit, "LevelEdit");
    Table().Bind(LittleArrows1, "LittleArrows1");
    Table().Bind(LevelRangeMenu, "LevelRangeMenu");
    Table().Bind(RandomLevelCheck, "RandomLevelCheck");
    Table().Bind(CharacterNameEdit, "CharacterNameEdit");
    Table().Bind(RandomNameCheck, "RandomNameCheck");
    Table().Bind(NameTypeMenu, "NameTypeMenu");
    Table().Bind(LawfulMenu, "LawfulMenu");
    Table().Bind(GoodMenu, "GoodMenu");
    Table().Bind(RandomAlignmentCheck, "RandomAlignmentCheck");
    Table().Bind(GenderMenu, "GenderMenu");
    Table().Bind(RandomGenderCheck, "RandomGenderCheck");
    Table().Bind(AgeMenu, "AgeMenu");
    Table().Bind(RandomAgeCheck, "RandomAgeCheck");
    Table().Bind(SocialStatusMenu, "SocialStatusMenu");
    Table().Bind(RandomMoneyCheck, "RandomMoneyCheck");
    Table().Bind(RandomEquipmentCheck, "RandomEquipmentCheck");
    Table().Bind(EquipmentNumEdit, "EquipmentNumEdit");
    Table().Bind(EquipmentArrows, "EquipmentArrows");
    Table().Bind(DcustomRollEdit, "DcustomRollEdit");
    Table().Bind(KeepCustomRollEdit, "KeepCustomRollEdit");
    Table().Bind(RerollButton, "RerollButton");
    Table().Bind(RollToughnessRandom, "RollToughnessRandom");
    Table().Bind(RandomWeaponsCheck, "RandomWeaponsCheck");
    Table().Bind(RandomArmorCheck, "RandomArmorCheck");
    Table().Bind(OverrideCheck, "OverrideCheck");
    Table().Bind(GenerateGroupEdit, "GenerateGroupEdit");
    Table().Bind(LittleArrows2, "LittleArrows2");
    Table().Bind(GenerateButton, "GenerateButton");
    Table().Bind(MultiRerollCheck, "MultiRerollCheck");
}

void CharacterGenWindow::LoadInitialValues()
{
    // The fixed rows go in below the title row that the control table supplied. Unused slots of
    // the ten are null and are skipped.
    for (const CharacterGenLayout::MenuItems& m : CharacterGenLayout::Menus()) {
        auto* menu = Table().Find<QComboBox>(m.menu);
        for (const char* item : m.items)
            if (item)
                menu->addItem(QString::fromUtf8(item));
        // Puts the menu on its title row, which counts as no choice made.
        menu->setCurrentIndex(0);
    }
    for (const char* name : kCheckedAtStart)
        Table().Find<QCheckBox>(name)->setChecked(true);
    // Index 2 is the third roll column, so the first totals come from that one.
    AttributesRadioButton[2]->setChecked(true);
    RollTypeRadio[AbilityRolls::kFirstMethod]->setChecked(true);
    HPadjustRadio[0]->setChecked(true);
}

// ---- State ------------------------------------------------------------------------------------

int CharacterGenWindow::RollMethod() const
{
    // With no button on, the group gives -1, which becomes 0 here; methods start above 0, so 0 can
    // stand for none.
    return std::max(0, RadioGroup::Checked(RollTypeRadio));
}

int CharacterGenWindow::ChosenColumn() const
{
    return RadioGroup::Checked(AttributesRadioButton);
}

int CharacterGenWindow::HitPointRule() const
{
    return RadioGroup::Checked(HPadjustRadio);
}

bool CharacterGenWindow::IsChoice(const QComboBox* menu, int row)
{
    // The range test comes first, so the row is known to exist before its data is read. It also
    // turns away -1, the index of a menu with nothing chosen.
    if (row < 1 || row >= menu->count() || IsSeparator(menu, row))
        return false;
    const QString text = menu->itemText(row);
    // A fixed row may be written as a plain "-", which Qt does not treat as a separator, so its
    // text is checked as well.
    return !text.isEmpty() && !TextEquals(text, u"-");
}

QString CharacterGenWindow::RowText(const QComboBox* menu, int row)
{
    if (row < 0 || row >= menu->count())
        return QString();
    return IsSeparator(menu, row) ? QStringLiteral("-") : menu->itemText(row);
}

QString CharacterGenWindow::NameFileOfRow(int row) const
{
    // Rows 0 and 1 stand for no file. From row 2 on, the path is the item data stored by
    // NameTypeMenu_Open; a row without data gives an empty string.
    if (row < 2 || row >= NameTypeMenu->count())
        return QString();
    return NameTypeMenu->itemData(row).toString();
}

// ---- Rolls and totals --------------------------------------------------------------------------

int CharacterGenWindow::RollAttribute(int dice, int keep)
{
    // With dice 5 and keep 4, a throw of 6, 5, 3, 2, 1 drops the 1 and gives 16.
    return AbilityRolls::RollAttribute(dice, keep);
}

void CharacterGenWindow::RollUp()
{
    // Looks for the method that is on by walking the buttons. If none is on, no cell is rewritten
    // and the old scores stay, though the totals are still recomputed.
    for (int m = AbilityRolls::kFirstMethod; m <= AbilityRolls::kCustomMethod; ++m) {
        if (!RollTypeRadio[size_t(m)]->isChecked())
            continue;
        for (int c = 0; c < kColumns; ++c) {
            for (int a = 0; a < kAbilities; ++a) {
                // The custom counts are read anew for every score.
                const AbilityRolls::Counts counts = m == AbilityRolls::kCustomMethod
                    ? AbilityRolls::CustomCounts(DcustomRollEdit->text(), KeepCustomRollEdit->text())
                    : *AbilityRolls::FixedCounts(m);
                // Each setText may run the cell's text handler, which does nothing while
                // UserEdited is false. If a key press had left the flag up, the first cell would
                // use it up on a half-filled table, which is why the flag is raised again after
                // the loop.
                AbilityEdit[size_t(a)][size_t(c)]->setText(QString::number(RollAttribute(counts.dice, counts.keep)));
            }
        }
    }
    // Raised only once all the cells are written, so this recomputation sees the finished roll.
    UserEdited = true;
    UpdateAbilityTotals();
}

void CharacterGenWindow::UpdateRaceAdjustment()
{
    // Every early return below leaves the six fields as they were. The method does not recompute
    // the totals either: its callers raise UserEdited and do so afterwards.
    const int row = RaceMenu->currentIndex();
    if (!IsChoice(RaceMenu, row))
        return;
    // A race file refused since it was chosen adjusts nothing (the menu told why when it was chosen).
    const QString file = App::FindRaceFileToApply(RaceMenu->itemText(row)).path;
    if (file.isEmpty())
        return;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(file, OutsideFiles::Kind::RulesData);
    // Empty when the file yields no adjustments; the fields are then left alone instead of being
    // partly filled.
    const auto adjustments = CharGenFiles::ReadAbilityAdjustments(in);
    if (!adjustments)
        return;
    for (int a = 0; a < kAbilities; ++a)
        RaceEdit[size_t(a)]->setText((*adjustments)[size_t(a)]);
}

void CharacterGenWindow::UpdateAbilityTotals()
{
    // Text handlers call this on every change, including those made by code. The flag lets through
    // only a change that a user edit or a finished update announced.
    if (!UserEdited)
        return;
    // A result of -1 must not reach the array index below. Returning here leaves UserEdited up, so
    // the totals are still due and the next call with a column chosen writes them.
    const int c = ChosenColumn();
    if (c < 0)
        return;
    for (int a = 0; a < kAbilities; ++a)
        TotalEdit[size_t(a)]->setText(
            AbilityRolls::TotalText(a, AbilityEdit[size_t(a)][size_t(c)]->text(), RaceEdit[size_t(a)]->text()));
    // Lowered last, so one announcement pays for one recomputation. The totals are labels, and
    // writing them sets off no text handler.
    UserEdited = false;
}

void CharacterGenWindow::AttributesRadioButton_Action(int)
{
    // The index passed in is not needed, since UpdateAbilityTotals asks the radio group itself.
    // Changing the column alters no cell text, so the flag has to be raised by hand.
    UserEdited = true;
    UpdateAbilityTotals();
}

void CharacterGenWindow::RerollButton_Action()
{
    RollUp();
}

// ---- Menus ------------------------------------------------------------------------------------

namespace {
// Adds below whatever the menu already holds, so the title keeps row 0. Calling it twice on one
// menu would list the entries twice.
void AppendRows(QComboBox* menu, const QList<MenuListEntry>& entries)
{
    for (const MenuListEntry& e : entries) {
        if (e.separator)
            menu->insertSeparator(menu->count());
        else
            menu->addItem(e.name);
    }
}
} // namespace

void CharacterGenWindow::PopulateClassMenu()
{
    AppendRows(ClassMenu, MenuList::MenuEntries(MenuList::kClassList, MenuList::Flag::First));
}

void CharacterGenWindow::PopulateRaceMenu()
{
    AppendRows(RaceMenu, MenuList::MenuEntries(MenuList::kRaceList, MenuList::Flag::Second));
}

void CharacterGenWindow::DropRow(QComboBox* menu, int row)
{
    {
        // Taking out the chosen row would choose a neighbour: no handler may see that row.
        const QSignalBlocker quiet(menu);
        menu->removeItem(row);
    }
    // Take a menu with a title and one class. Removing row 1 leaves Qt on row 0, and choosing row
    // 0 again would signal nothing; going silently through -1 makes it a real change.
    if (menu->currentIndex() == 0) {
        // Already on row 0: the change to it still counts.
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(-1);
    }
    // Signals are live again, so this runs the menu's change handler from inside the one that
    // called DropRow. Both handlers must therefore cope with row 0 without dropping anything.
    menu->setCurrentIndex(0);
}

QString CharacterGenWindow::ShowHitDice()
{
    const int row = ClassMenu->currentIndex();
    // Title and separator rows end here: a separator has no text, so no file is looked up for it.
    if (row <= 0 || ClassMenu->itemText(row).isEmpty())
        return QString();
    // Taken before the row is dropped, because afterwards the same row number names another class
    // or none.
    const QString name = ClassMenu->itemText(row);
    // A class file too large to read goes as a missing one does, told once why.
    const App::RulesFileToApply found = App::FindClassFileToApply(name);
    if (found.path.isEmpty()) {
        MsgBox(found.refusal.isEmpty()
                   ? QStringLiteral("The File ") + name + QStringLiteral(" is missing! This Class has been removed from this menu.")
                   : found.refusal,
               this);
        // The nested ClassMenu_Change finds row 0 and writes the label without a die. The empty
        // string returned below makes the outer call write the same text again.
        DropRow(ClassMenu, row);
        return QString();
    }
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(found.path, OutsideFiles::Kind::RulesData);
    return CharGenFiles::ReadHitDie(in);
}

bool CharacterGenWindow::DropUnreadableClass()
{
    const int row = ClassMenu->currentIndex();
    if (row <= 0 || ClassMenu->itemText(row).isEmpty()
        || !App::FindClassFileToApply(ClassMenu->itemText(row)).path.isEmpty())
        return false;
    // The handler repeats the file lookup, which is how the message and the removal stay in one
    // place. It also unticks RandomClassCheck.
    ClassMenu_Change(); // tells why and drops the row (ShowHitDice)
    return true;
}

void CharacterGenWindow::ClassMenu_Change()
{
    RandomClassCheck->setChecked(false);
    // A class file whose hit die reads 8 shows "Hitdice for this Class: D8"; on the title row the
    // text ends at the D.
    HitdiceText->setText(QStringLiteral("Hitdice for this Class: D") + ShowHitDice());
}

void CharacterGenWindow::RaceMenu_Change()
{
    const int row = RaceMenu->currentIndex();
    // Also ends the nested call that DropRow makes when it returns the menu to row 0.
    if (row <= 0)
        return;
    RandomRaceCheck->setChecked(false);
    if (!IsChoice(RaceMenu, row))
        return;
    const QString name = RaceMenu->itemText(row);
    // A race file too large to read goes as a missing one does, told once why.
    const App::RulesFileToApply found = App::FindRaceFileToApply(name);
    if (found.path.isEmpty()) {
        MsgBox(found.refusal.isEmpty() ? QStringLiteral("The Race File: ") + name
                       + QStringLiteral(" is missing... this items will be deleted from the Race menu.")
                                       : found.refusal,
               this);
        // Return right after this: the row number no longer belongs to the race that was chosen,
        // so no adjustments may be loaded for it.
        DropRow(RaceMenu, row);
        return;
    }
    UpdateRaceAdjustment();
    // Raised after the adjustment fields are filled, since each field's own change could have
    // lowered the flag with only some of them loaded.
    UserEdited = true;
    UpdateAbilityTotals();
}

void CharacterGenWindow::EnableRaceAdjust_Action()
{
    // Ticking reloads the chosen race's numbers from its file, or leaves the fields alone when no
    // race is chosen. Unticking writes "0" over all six, hand-typed values included.
    if (EnableRaceAdjust->isChecked()) {
        UpdateRaceAdjustment();
    } else {
        for (QLineEdit* adjustment : RaceEdit)
            adjustment->setText(QStringLiteral("0"));
    }
    UserEdited = true;
    UpdateAbilityTotals();
}

void CharacterGenWindow::NameTypeMenu_Open()
{
    // Each file row keeps the name data file it stands for.
    for (const Orlek::NameFileRow& row : Orlek::NameFileRows(true))
        NameTypeMenu->addItem(row.text, row.path);
}

// Either alignment menu alone fixes the alignment: touching one of the two turns off the draw for
// both.
void CharacterGenWindow::LawfulMenu_Change() { RandomAlignmentCheck->setChecked(false); }
void CharacterGenWindow::GoodMenu_Change() { RandomAlignmentCheck->setChecked(false); }
void CharacterGenWindow::LevelEdit_TextChange() { RandomLevelCheck->setChecked(false); }
// Goes the opposite way from LevelEdit: picking a range asks for a drawn level, while typing a
// level fixes it.
void CharacterGenWindow::LevelRangeMenu_Change() { RandomLevelCheck->setChecked(true); }
void CharacterGenWindow::CharacterNameEdit_TextChange() { RandomNameCheck->setChecked(false); }
// Likewise a name type serves a drawn name, so choosing one turns the draw back on after a typed
// name had turned it off.
void CharacterGenWindow::NameTypeMenu_Change() { RandomNameCheck->setChecked(true); }
void CharacterGenWindow::GenderMenu_Change() { RandomGenderCheck->setChecked(false); }
void CharacterGenWindow::AgeMenu_Change() { RandomAgeCheck->setChecked(false); }
void CharacterGenWindow::SocialStatusMenu_Change() { RandomMoneyCheck->setChecked(false); }

// ---- The window -------------------------------------------------------------------------------------

void CharacterGenWindow::Event_Open()
{
    // Needs neither menu filled: no race is chosen yet, so the totals use the adjustment fields as
    // they stand.
    RollUp();
    // The menus gain rows below a title that is already chosen, so the selection does not move and
    // no change handler runs.
    PopulateClassMenu();
    PopulateRaceMenu();
}

