// The check of what a window shows finds each kind of defect it looks for, in small windows made
// with one defect each, and finds a caption made longer than its control in a real window.
#include "shell/ShellTestEnv.h"

#include "screens/ScreenCheck.h"

#include "core/StartupItems.h"
#include "generators/names/NameGenerator.h"
#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace {

// Starts from the application's own font, so only size and weight differ from it. The size is set
// in pixels, not points, because the boxes below are in pixels too and the text then does not grow
// with the screen's resolution.
QFont Px(int px, bool bold = false)
{
    QFont f = QApplication::font();
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Makes a control as a child of `parent`, which owns and deletes it; the pointer returned is only
// for setting it up further. `box` is in the parent's coordinates, and `name` is what a defect
// line will call the control. A case that needs another size of type sets the font again
// afterwards.
template <class T>
T* Put(QWidget* parent, const char* name, QRect box)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(box);
    w->setFont(Px(12));
    return w;
}

struct Case {
    const char* defect;                    // the kind of defect the window holds
    // Runs before the window is shown, so the controls appear with it; a child added to a window
    // already showing would stay hidden until shown itself, and hidden controls are skipped.
    std::function<void(QWidget*)> make;    // puts the controls into a 300 x 200 window
    const char* expected;                  // a part of the one line that must name it ("" for none)
};

// Each window must give exactly one line, so everything but the intended defect has to fit: a
// change of a box or a caption here must not bring in a second one. Cases share nothing and may
// stand in any order.
const Case kCases[] = {
    {"none: every caption fits, nothing overlaps",
     [](QWidget* w) {
         Put<QLabel>(w, "Label", {10, 10, 120, 20})->setText("Name:");
         Put<QCheckBox>(w, "Check", {10, 40, 120, 20})->setText("Ranged");
         Put<QPushButton>(w, "Button", {10, 70, 80, 24})->setText("Load");
         Put<QLineEdit>(w, "Edit", {140, 10, 100, 22})->setText("Quarterstaff");
         Put<QComboBox>(w, "Gender", {140, 40, 120, 22})->addItems({"Female", "Male"});
     },
     ""},
    {"a label's caption wider than its box",
     [](QWidget* w) { Put<QLabel>(w, "Title", {10, 10, 60, 20})->setText("Levels of Experience"); },
     "Title: caption \"Levels of Experience\""},
    {"a label's caption taller than its box",
     [](QWidget* w) { Put<QLabel>(w, "Title", {10, 10, 200, 8})->setText("Level"); },
     "Title: caption \"Level\""},
    {"a check box's caption wider than the room beside its mark",
     [](QWidget* w) { Put<QCheckBox>(w, "Append", {10, 10, 40, 20})->setText("Append"); },
     "Append: caption \"Append\""},
    {"a radio button's caption cut",
     [](QWidget* w) { Put<QRadioButton>(w, "Arcane", {10, 10, 30, 20})->setText("Arcane"); },
     "Arcane: caption \"Arcane\""},
    {"a push button's caption cut at both ends",
     [](QWidget* w) { Put<QPushButton>(w, "BonusFeat", {10, 10, 90, 22})->setText("Bonus Feat (characters choice)"); },
     "BonusFeat: caption"},
    {"a group box's title wider than the box",
     [](QWidget* w) { Put<QGroupBox>(w, "Box", {10, 10, 60, 60})->setTitle("Suggested Minimum Hit Dice"); },
     "Box: title"},
    {"tabs wider than their panel",
     [](QWidget* w) {
         // The pages stay empty, so that only the strip of tabs can give a line.
         auto* tabs = Put<QTabWidget>(w, "Tabs", {10, 10, 150, 100});
         for (const char* t : {"Combat Related", "Skills", "Spells", "Notes"})
             tabs->addTab(new QWidget, QString::fromLatin1(t));
     },
     "Tabs: tabs need"},
    {"a list heading wider than its column",
     [](QWidget* w) {
         auto* list = Put<ListBox>(w, "Skills", {10, 10, 200, 100});
         list->SetColumnCount(2);
         list->SetHeadings({"XClass", "Skill Name"});
         list->SetColumnWidths("20");
     },
     "Skills: heading \"XClass\""},
    {"a list's row title cut",
     [](QWidget* w) {
         auto* list = Put<ListBox>(w, "Spells", {10, 10, 200, 100});
         list->SetColumnCount(2);
         list->SetColumnWidths("40");
         // The cell counts as the window's own text, since the test passes no DataColumn that
         // would let it be cut.
         list->AddRow(QStringList{"Spells per Day", "3"});
     },
     "Spells: cell \"Spells per Day\""},
    {"a list whose columns are wider than the list",
     [](QWidget* w) {
         // (a ListBox keeps its columns within it; a plain tree does not)
         auto* list = Put<QTreeWidget>(w, "Initiative", {10, 10, 200, 100});
         list->setColumnCount(2);
         // With the last section stretched, the second column would be fitted into what the first
         // leaves and no scroll bar would show. Without it the columns keep 150 + 150 = 300 pixels
         // in a list 200 wide.
         list->header()->setStretchLastSection(false);
         list->setColumnWidth(0, 150);
         list->setColumnWidth(1, 150);
     },
     "Initiative: shows a horizontal scroll bar"},
    {"a control partly outside its window",
     [](QWidget* w) { Put<QLineEdit>(w, "Notes", {250, 10, 100, 22}); },
     "Notes: lies partly outside"},
    {"a control partly outside its group box",
     [](QWidget* w) {
         // Speed runs from x = 100 to 200 in a box 150 wide, so its last 50 pixels are cut. In the
         // window it ends at 210 of 300, so the group box is the only parent it leaves.
         auto* box = Put<QGroupBox>(w, "Box", {10, 10, 150, 80});
         Put<QLineEdit>(box, "Speed", {100, 30, 100, 22});
     },
     "Speed: lies partly outside Box"},
    {"a label drawn over a list's last row",
     [](QWidget* w) {
         // The list reaches down to y = 110 and the label starts at 100. The expected text is just
         // "overlaps", which leaves open which of the two the line names first.
         Put<ListBox>(w, "SkillsList", {10, 10, 200, 100});
         Put<QLabel>(w, "Used", {20, 100, 100, 30})->setText("Skill Pts. Used");
     },
     "overlaps"},
    {"a label running under a button",
     [](QWidget* w) {
         // The caption itself has to run past x = 90, where the button starts: what counts is the
         // text a label draws, not its box.
         Put<QLabel>(w, "Total", {10, 10, 150, 20})->setText("Total Experience:");
         Put<QPushButton>(w, "Clear", {90, 6, 60, 20})->setText("Clear");
     },
     "overlaps"},
    {"a group box's frame through a label on its edge",
     [](QWidget* w) {
         Put<QGroupBox>(w, "Saves", {10, 30, 250, 100})->setTitle("Saving Throws");
         // Put into the window, not into the group box, so the two are siblings and the heading
         // lies across the box's top edge. It covers y = 40 to 70, and the frame's top line has to
         // pass within that band.
         auto* heading = Put<QLabel>(w, "Heading", {150, 40, 60, 30});
         heading->setText("Base\nSave");
     },
     "Saves: draws a line through the text of Heading"},
    {"two texts too close to read apart",
     [](QWidget* w) {
         Put<QLabel>(w, "Total", {10, 10, 40, 20})->setText("Total");
         // One pixel after the first text's end, on the same line.
         const int end = 10 + QFontMetrics(Px(12)).horizontalAdvance("Total");
         // The place is measured because the word's width depends on the font. Were it 28 pixels,
         // `end` would be 38 and this label would start at 39, inside the first one's box, which
         // reaches to 50: the gap that matters is between the texts.
         Put<QLabel>(w, "Feat", {end + 1, 10, 80, 20})->setText("featbonus");
     },
     "reads as one with"},
    {"a wrapped heading's last line too close to the next heading",
     [](QWidget* w) {
         // The width of 59 has to take "Total Attack" but not the whole caption, so that "Bonus"
         // wraps to a second line.
         auto* total = Put<QLabel>(w, "Total", {10, 10, 59, 23});
         total->setFont(Px(9));
         total->setWordWrap(true);
         total->setText("Total Attack Bonus");
         // One pixel after "Bonus", the heading's second line, and on its line.
         const int end = 10 + QFontMetrics(Px(9)).horizontalAdvance("Bonus");
         auto* feat = Put<QLabel>(w, "Feat", {end + 1, 22, 59, 14});
         feat->setFont(Px(9));
         feat->setText("featbonus");
     },
     "Total: reads as one with Feat"},
    {"a wrapped heading's last line followed on its line by the next heading, within the heading's breadth",
     [](QWidget* w) {
         auto* total = Put<QLabel>(w, "Total", {10, 10, 59, 23});
         total->setFont(Px(9));
         total->setWordWrap(true);
         total->setText("Total Attack Bonus");
         // Four blanks after "Bonus", but under the end of "Total Attack".
         const QFontMetrics fm(Px(9));
         const int end = 10 + fm.horizontalAdvance("Bonus");
         // Were "Bonus" 27 pixels wide and a blank 3, this would start at 10 + 27 + 12 = 49, clear
         // of "Bonus" but still under "Total Attack" if that reaches further. The wider gap alone
         // must not excuse it.
         auto* feat = Put<QLabel>(w, "Feat", {end + 4 * fm.horizontalAdvance(' '), 22, 59, 14});
         feat->setFont(Px(9));
         feat->setText("featbonus");
     },
     "Total: reads as one with Feat (on its line within its breadth)"},
    {"a value shown from its end",
     [](QWidget* w) {
         auto* edit = Put<QLineEdit>(w, "Type", {10, 10, 60, 22});
         // Otherwise the window's only field could take the focus when the window is shown.
         edit->setFocusPolicy(Qt::NoFocus); // not a field the user is typing in
         edit->setText("Piercing (reach)"); // Qt leaves the cursor, and the view, at the end
     },
     "Type: shows \"Piercing (reach)\" from its end"},
    {"a pop-up whose widest item would not show whole once chosen (not the one shown now)",
     [](QWidget* w) {
         // The first item added to an empty pop-up becomes the current one, so "Fighter" shows,
         // and it fits. The line can come only from measuring the items not shown.
         Put<QComboBox>(w, "Class", {10, 10, 120, 22})->addItems({"Fighter", "Clairsentience (Seer Psion)", "Monk"});
     },
     "Class: item \"Clairsentience (Seer Psion)\" needs"},
    {"text too small to read",
     [](QWidget* w) {
         auto* tiny = Put<QLabel>(w, "Override", {10, 10, 100, 20});
         // The box has ample room for the word at this size, so the size alone is at fault. The
         // 9-pixel headings above must not give this line.
         tiny->setFont(Px(7));
         tiny->setText("Override");
     },
     "Override: text in 7-pixel type"},
};

class ScreenCheckTest : public ShellTest {};

} // namespace

TEST_F(ScreenCheckTest, EachKindOfDefectIsFound)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.defect);
        // Made anew in each turn and destroyed with its controls at the end of it, so no case sees
        // another's.
        QWidget window;
        window.setObjectName("Probe");
        window.resize(300, 200);
        c.make(&window);
        window.show();
        // Lets the pending show and layout events run, so that scroll bars and tab arrows are in
        // place before the window is measured.
        QApplication::processEvents();
        const QStringList defects = ScreenCheck::Defects(&window);
        // A case that expects no line is judged apart, as there is no first line to look into.
        if (QString::fromLatin1(c.expected).isEmpty()) {
            EXPECT_TRUE(defects.isEmpty()) << defects.join('\n').toStdString();
            continue;
        }
        // Must be an ASSERT: with an empty list, the next line would read past its end. It also
        // ends the whole test, so later cases do not run, whereas a wrong text in the next line
        // lets the loop go on.
        ASSERT_EQ(defects.size(), 1) << defects.join('\n').toStdString();
        EXPECT_TRUE(defects[0].contains(QString::fromLatin1(c.expected))) << defects[0].toStdString();
    }
}

TEST_F(ScreenCheckTest, AMenuBarHidingMenusIsFound)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* bar = new QMenuBar;
    for (const char* menu : {"File", "Edit", "Tools", "Generate", "Customize", "Window", "Info"})
        bar->addMenu(QString::fromLatin1(menu));
    // On a platform with a menu bar of its own, such as macOS, the menus would otherwise leave the
    // window and none would be hidden in it.
    bar->setNativeMenuBar(false);
    window.setMenuBar(bar);
    // A fixed size keeps the window too narrow for the seven titles, whatever its layout would ask
    // for.
    window.setFixedSize(200, 100);
    window.show();
    QApplication::processEvents();
    const QStringList defects = ScreenCheck::Defects(&window);
    // Looks for one line among several, since more than one menu may be hidden. "Info" comes last
    // in the bar and so is the first to run out of room.
    EXPECT_TRUE(defects.join('\n').contains("hides the menu \"Info\"")) << defects.join('\n').toStdString();
}

// The check in the tests fails when a caption of a real window is made longer than its control.
TEST_F(ScreenCheckTest, ACaptionMadeLongerThanItsControlIsFound)
{
    CopyShippedData();
    AppShell::Instance().SetWindowMenuBars(true);
    App::ChooseMenuItem("GenerateNames");
    auto* w = WindowFactory::Existing<NameGenerator>();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // The window has to start without defects, or the lines found below would not show that the
    // longer captions caused them.
    ASSERT_TRUE(ScreenCheck::EveryPage(w).isEmpty());
    auto* label = Control<QLabel>(w, "StaticText2");
    // Adds to the caption already there, so the text grows whatever it was, while its box is left
    // as it is.
    label->setText(label->text() + " of names to choose from");
    auto* button = Control<QPushButton>(w, "MoreButton");
    button->setText("Go and make them");
    const QStringList defects = ScreenCheck::EveryPage(w);
    // The number of lines is left open, because a longer caption may also cause others, such as an
    // overlap.
    EXPECT_TRUE(defects.join('\n').contains("StaticText2: caption")) << defects.join('\n').toStdString();
    EXPECT_TRUE(defects.join('\n').contains("MoreButton: caption")) << defects.join('\n').toStdString();
}

// A menu of commands shows only its prompt: its other items are not held to its width, the prompt is.
TEST_F(ScreenCheckTest, AMenuOfCommandsIsHeldToItsPromptOnly)
{
    // The two rows differ in name, height in the window and prompt, but not in width or kind, so
    // only the prompt can decide which one is reported.
    static const ControlTable::Row rows[] = {
        {"AddFrom", ControlTable::Kind::PopupMenu, 0, 10, 10, 100, 22, "Add...", 12, ControlTable::Commands},
        {"Source", ControlTable::Kind::PopupMenu, 0, 10, 40, 100, 22, "Add Names from a Campaign File", 12,
         ControlTable::Commands},
    };
    // No room to grow into: each pop-up keeps its box.
    QWidget window;
    // Each pop-up starts at x = 10 and is 100 wide, so it ends right at the window's edge, 110.
    window.resize(110, 70);
    ControlTable::Table table(&window, {110, 70});
    table.Build(rows);
    // Both get the same items, added after Build has made the pop-ups. If items were measured here
    // as in an ordinary pop-up, one too wide would bring a line for AddFrom as well, and the count
    // of one below would fail.
    for (const char* name : {"AddFrom", "Source"})
        table.Find<QComboBox>(name)->addItems({"A Saved Character File...", "A Campaign File..."});
    window.show();
    QApplication::processEvents();
    const QStringList defects = ScreenCheck::Defects(&window);
    ASSERT_EQ(defects.size(), 1) << defects.join('\n').toStdString();
    EXPECT_TRUE(defects[0].contains("Source: item \"Add Names from a Campaign File\"")) << defects[0].toStdString();
}
