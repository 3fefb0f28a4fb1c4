/*
 * Turns an encounter level, or a pick from one of three tier menus, into treasure text shown in
 * the window. Both paths copy check boxes into a TreasureOptions, run a TreasureMaker made for
 * that one request and pass it to Show, which writes the text and then reports lists that could
 * not be read. The level field matters only to the Generate button, the number field only to the
 * menus. The window has no drawing rules of its own: it reads controls, calls the maker and shows
 * the result.
 */
#include "generators/treasure/TreasureGenWindow.h"

#include "core/Steps.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/TextArea.h"
#include "shell/WindowFactory.h"
#include "generators/treasure/TreasureMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
using namespace ControlTable;

constexpr int kWidth = 559;
constexpr int kHeight = 384;
constexpr int kMinWidth = 400;
constexpr int kMaxSize = 32000;

// The width may shrink to 400, but the height not below the design's 384, because the lower group
// box reaches down to 371.
const ToolWindow::Frame kFrame = {
    .title = "Treasure Generator",
    .design = {kWidth, kHeight},
    .minimum = {kMinWidth, kHeight},
    .maximum = {kMaxSize, kMaxSize},
    .usualSize = 11,
    .boundsKey = "TreasureGenWindow",
};

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors
constexpr Row kControls[] = {
    {"StaticText1", Kind::Label, 0, 13, 5, 138, 20, "Encounter Level"},
    {"EncounterLevelEdit", Kind::Edit, 0, 13, 25, 138, 22, "1"},
    {"EncounterLevelArrows", Kind::LittleArrows, 0, 156, 24, 13, 23},
    {"GroupBox1", Kind::GroupBox, 0, 8, 58, 167, 151, "Allowable Items"},
    {"CoinCheck", Kind::CheckBox, 0, 13, 77, 80, 20, "Coins", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"ArtCheck", Kind::CheckBox, 0, 13, 97, 131, 20, "Goods/Gems/Art", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"MundaneItemsCheck", Kind::CheckBox, 0, 13, 118, 143, 20, "Mundane Items", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"MagicItemsCheck", Kind::CheckBox, 0, 13, 139, 121, 20, "Magic Items", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"IntelligentItemsCheck", Kind::CheckBox, 0, 28, 160, 139, 20, "Allow Intelligent Items", 0, 0, 0, kNoIndex,
     "GroupBox1"},
    {"CursedItemsCheck", Kind::CheckBox, 0, 28, 181, 139, 20, "Allow Cursed Items", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"GenerateTreasureButton", Kind::PushButton, 0, 13, 214, 100, 20, "Generate"},
    {"AppendCheck", Kind::CheckBox, 0, 121, 215, 59, 19, "Append"},
    {"GroupBox2", Kind::GroupBox, 0, 8, 243, 167, 128, "Random Magic Items"},
    {"MinorItemMenu", Kind::PopupMenu, 0, 13, 260, 154, 20, "Minor", 0, Commands, 0, kNoIndex, "GroupBox2"},
    {"MediumItemMenu", Kind::PopupMenu, 0, 13, 288, 154, 20, "Medium", 0, Commands, 0, kNoIndex, "GroupBox2"},
    {"MajorItemMenu", Kind::PopupMenu, 0, 13, 316, 154, 20, "Major", 0, Commands, 0, kNoIndex, "GroupBox2"},
    {"StaticText2", Kind::Label, 0, 18, 347, 104, 16, "Number to Generate", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"NumberOfItemsEdit", Kind::Edit, 0, 127, 345, 40, 18, "1", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"TreasureEdit", Kind::TextArea, 0, 184, 13, 362, 358, "", 0, 0, kLTRB},
};
// END layout

// The item type rows of the tier menus, after the first row that names the tier.
const char* const kMinorRows[] = {"Armor and shields", "Potions", "Rings",          "Scrolls",
                                  "Wands",             "Weapons", "Wondrous items", "Random item type"};
// Shared by the Medium and Major menus; it has the minor rows plus Rods and Staffs. The picked
// text itself is handed to the maker as the item type, so rewording a row changes what the maker
// is asked for.
const char* const kTierRows[] = {"Armor and shields", "Potions", "Rings",   "Rods",           "Scrolls",
                                 "Staffs",            "Wands",   "Weapons", "Wondrous items", "Random item type"};
// Must equal the last row of both arrays letter for letter: TierMenuChange compares the picked
// text with it, and a mismatch would send the row to the maker as if it were an item type.
const QString kRandomRow = QStringLiteral("Random item type");

// Boxes ticked when the window is made. They are looked up by name, so each entry needs a check
// box row of the same name in kControls.
constexpr const char* kChecked[] = {"CoinCheck",        "ArtCheck",         "MundaneItemsCheck", "MagicItemsCheck",
                                    "IntelligentItemsCheck", "CursedItemsCheck", "AppendCheck"};

// Intelligent and cursed items are choices about magic items.
constexpr const char* kMagicItemChoices[] = {"IntelligentItemsCheck", "CursedItemsCheck"};

constexpr Handler<TreasureGenWindow> kHandlers[] = {
    OnText("EncounterLevelEdit", &TreasureGenWindow::EncounterLevelEdit_TextChange),
    // A whole number, stepped from the whole number the field reads ("2½" up is 3): up adds 1 (no
    // upper bound here: Generate uses at most 20); down stops at 1.
    StepField("EncounterLevelArrows", "EncounterLevelEdit", Steps::kDownWhileAboveOne),
    Enables("MagicItemsCheck", kMagicItemChoices),
    OnClick("GenerateTreasureButton", &TreasureGenWindow::GenerateTreasureButton_Action),
    OnChange("MinorItemMenu", &TreasureGenWindow::MinorItemMenu_Change),
    OnChange("MediumItemMenu", &TreasureGenWindow::MediumItemMenu_Change),
    OnChange("MajorItemMenu", &TreasureGenWindow::MajorItemMenu_Change),
};

// Adds the rows behind what the menu already holds, which keeps the tier's name at row 0, the row
// TierMenuChange treats as no request. The array is taken by reference so that its length is known
// to the loop.
template <std::size_t N>
void AddRows(QComboBox* menu, const char* const (&rows)[N])
{
    for (const char* row : rows)
        menu->addItem(QString::fromLatin1(row));
}

} // namespace

TreasureGenWindow::TreasureGenWindow() : ToolWindow(kFrame)
{
    // Must come first: the Bind and Find calls below look up controls that Build creates.
    Table().Build(kControls);
    Table().Bind(EncounterLevelEdit, "EncounterLevelEdit");
    Table().Bind(CoinCheck, "CoinCheck");
    Table().Bind(ArtCheck, "ArtCheck");
    Table().Bind(MundaneItemsCheck, "MundaneItemsCheck");
    Table().Bind(MagicItemsCheck, "MagicItemsCheck");
    Table().Bind(IntelligentItemsCheck, "IntelligentItemsCheck");
    Table().Bind(CursedItemsCheck, "CursedItemsCheck");
    Table().Bind(AppendCheck, "AppendCheck");
    Table().Bind(MinorItemMenu, "MinorItemMenu");
    Table().Bind(MediumItemMenu, "MediumItemMenu");
    Table().Bind(MajorItemMenu, "MajorItemMenu");
    Table().Bind(NumberOfItemsEdit, "NumberOfItemsEdit");
    Table().Bind(TreasureEdit, "TreasureEdit");
    AddRows(MinorItemMenu, kMinorRows);
    AddRows(MediumItemMenu, kTierRows);
    AddRows(MajorItemMenu, kTierRows);
    for (const char* name : kChecked)
        Table().Find<QCheckBox>(name)->setChecked(true);
    // Connected only after the menus are filled and the boxes ticked, so that this setup does not
    // run the handlers.
    Connect(this, kHandlers);
    Open();
}

void TreasureGenWindow::EncounterLevelEdit_TextChange()
{
    // The level takes whole numbers only: a point empties the field (which runs this again, on an
    // empty text).
    if (EncounterLevelEdit->text().contains(u'.'))
        EncounterLevelEdit->clear();
}

void TreasureGenWindow::GenerateTreasureButton_Action()
{
    TreasureOptions options;
    options.coins = CoinCheck->isChecked();
    options.goods = ArtCheck->isChecked();
    options.mundane = MundaneItemsCheck->isChecked();
    options.magic = MagicItemsCheck->isChecked();
    options.intelligent = IntelligentItemsCheck->isChecked();
    options.cursed = CursedItemsCheck->isChecked();
    TreasureMaker maker(options);
    // The level text is turned into a number only here, and EncounterLevel makes of it the level
    // that is used, so the field may hold anything until the click.
    maker.Generate(TreasureMaker::EncounterLevel(Val(EncounterLevelEdit->text())));
    Show(maker);
}

void TreasureGenWindow::MinorItemMenu_Change()
{
    // The tier number follows the weight fields of the magic item lists: 1 Minor, 2 Medium, 3
    // Major. Renumbering it would draw with another tier's weights.
    TierMenuChange(MinorItemMenu, 1);
}

void TreasureGenWindow::MediumItemMenu_Change()
{
    TierMenuChange(MediumItemMenu, 2);
}

void TreasureGenWindow::MajorItemMenu_Change()
{
    TierMenuChange(MajorItemMenu, 3);
}

void TreasureGenWindow::TierMenuChange(QComboBox* menu, int tier)
{
    // The first row names the tier: showing it again (below) is no request.
    if (menu->currentIndex() <= 0)
        return;
    // Read before the reset below, after which the current text would be the tier's name.
    const QString itemType = menu->currentText();
    // The reset may run the change handler again; that inner call finds row 0 and returns at once.
    // Resetting before the count is checked also means that a refused request leaves the menu
    // ready for the same row to be picked again.
    menu->setCurrentIndex(0);
    const std::int32_t count = IntVal(NumberOfItemsEdit->text());
    // A count of 1000 passes and 1001 is refused. The return comes before Show, so the text area
    // keeps its contents even when Append is off.
    if (count > MagicItemLists::kMaxCount) {
        MsgBox(QStringLiteral("The Number to Generate can be at most %1.").arg(MagicItemLists::kMaxCount), this);
        return;
    }
    // Only the two choices about magic items are copied. The other options keep their defaults,
    // since the boxes for coins, goods, mundane and magic items do not take part in a menu
    // request.
    TreasureOptions options;
    options.intelligent = IntelligentItemsCheck->isChecked();
    options.cursed = CursedItemsCheck->isChecked();
    TreasureMaker maker(options);
    if (itemType == kRandomRow)
        maker.GenerateMagicItems(count, tier); // each item of its own type, drawn with the tier's weights
    else
        maker.GenerateMenuMagicItems(count, tier, itemType);
    Show(maker);
}

void TreasureGenWindow::Show(const TreasureMaker& maker)
{
    // Without Append the old text is emptied first; the new text is then added the same way in
    // both cases.
    if (!AppendCheck->isChecked())
        TreasureEdit->SetText(QString());
    TreasureEdit->AppendText(maker.Text());
    // Handled after the text is written, so the result is already in place when the message
    // appears. The join supplies the quotes between names and the two outer strings the first and
    // last ones: Rings and Wands read as “Rings”, “Wands”.
    const QStringList& missing = maker.MissingLists();
    if (!missing.isEmpty()) {
        MsgBox(QStringLiteral("These magic item lists are missing from the folder \u201CMagic Item Lists\u201D of the "
                              "data folder, so nothing was drawn from them: \u201C") +
                   missing.join(QStringLiteral("\u201D, \u201C")) + QStringLiteral("\u201D."),
               this);
    }
}

OAK_REGISTER_WINDOW(TreasureGenWindow)
