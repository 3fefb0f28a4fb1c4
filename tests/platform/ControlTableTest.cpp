// The control-table builder: a small window built from rows, its controls found by name and index
// with their parents and pages, placed by their anchors (hand-measured rectangles), the one-line
// rule, caption fitting, and handlers bound from a handler table.
#include "platform/ControlTable.h"

#include "common/ListKeys.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include "common/ShownText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace ControlTable;

namespace {

// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
constexpr Row kRows[] = {
    {"TitleEdit", Kind::Edit, 0, 10, 10, 100, 20, "Start"},
    {"KeyBox", Kind::GroupBox, 0, 10, 40, 120, 60, "Key"},
    {"KeyRadio", Kind::RadioButton, 0, 20, 60, 40, 20, "A", 0, 0, 0, 0, "KeyBox"},
    {"KeyRadio", Kind::RadioButton, 0, 70, 60, 40, 20, "B", 0, 0, 0, 1, "KeyBox"},
    {"Pages", Kind::TabPanel, 0, 140, 10, 150, 80, "One|Two", 0, 0, kLTRB},
    {"NotesEdit", Kind::TextArea, 2, 150, 40, 100, 40, "", 0, 0, kLTRB},
    {"CountEdit", Kind::Edit, 2, 150, 20, 30, 18, "0", 0, 0, kTR, 1},
    {"CountEdit", Kind::Edit, 2, 190, 20, 30, 18, "0", 0, 0, kTR, 2},
    {"OkButton", Kind::PushButton, 0, 240, 100, 50, 20, "OK", 0, 0, kBR},
    {"StatusLabel", Kind::Label, 0, 10, 104, 100, 14, "Ready", 9, Bold, kB},
    {"Rows", Kind::ListBox, 0, 10, 130, 280, 50, "", 0, 0, kLRB},
    {"Hide", Kind::CheckBox, 0, 10, 190, 60, 16, "Hide", 0, Hidden | Disabled},
    {"TotalEdit", Kind::Edit, 0, 80, 190, 40, 16, "7", 0, ReadOnly | AlignRight | NoBorder},
    {"Scroller", Kind::ScrollBar, 0, 280, 130, 16, 50},
};
constexpr QSize kDesign{300, 210};

constexpr ListSetup kLists[] = {{"Rows", 2, "50%", "Name|Value", "a|1\nb|2"}};

class ControlTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("TableW"));
        window.resize(kDesign);
        table = new Table(&window, kDesign, 10);
        table->Build(kRows);
        window.show();
        QApplication::processEvents();
    }
    QRect InContent(const QWidget* w) const { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); }
    QRect At(const char* name, int index = kNoIndex) const
    {
        auto* tabs = Control<QTabWidget>(&window, QStringLiteral("Pages"));
        QWidget* w = Control<QWidget>(&window, QLatin1String(name), index);
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(w))
                tabs->setCurrentIndex(page);
        QApplication::processEvents();
        return InContent(w);
    }
    QWidget window;
    Table* table = nullptr;
};

// A window with handlers of every shape, recording what ran.
class Probe : public QWidget {
public:
    std::vector<std::string> log;
    void TitleEdit_TextChange() { log.push_back("title"); }
    void CountEdit_TextChange(int index) { log.push_back("count" + std::to_string(index)); }
    void OkButton_Action() { log.push_back("ok"); }
    void Hide_Action() { log.push_back("hide"); }
    void TitleEdit_Return() { log.push_back("return"); }
    void TitleEdit_GotFocus() { log.push_back("focus"); }
    void Rows_Change() { log.push_back("rows"); }
    void Rows_SortColumn(int column) { log.push_back("sort" + std::to_string(column)); }
    void Window_Open() { log.push_back("open"); }
    void Failing_Action() { throw NilObjectException("handler failed"); }
    bool TitleEdit_KeyDown(const QString& key) { return key == QStringLiteral("x"); }
    void TitleEdit_KeySeen(const QString& key) { log.push_back("key " + key.toStdString()); }
};

std::vector<std::string> g_guarded;
void TestGuard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        g_guarded.push_back(e.what());
    }
}

} // namespace

TEST_F(ControlTableTest, ControlsAreFoundByNameAndIndexInTheirParentsAndPages)
{
    auto* title = Control<QLineEdit>(&window, QStringLiteral("TitleEdit"));
    EXPECT_EQ(title->text(), QStringLiteral("Start"));
    EXPECT_EQ(table->Find<QLineEdit>("TitleEdit"), title);

    auto* box = Control<QGroupBox>(&window, QStringLiteral("KeyBox"));
    for (int i = 0; i < 2; ++i) {
        auto* radio = Control<QRadioButton>(&window, QStringLiteral("KeyRadio"), i);
        EXPECT_EQ(radio->parentWidget(), box);
        EXPECT_EQ(Controls::IndexOf(radio), i);
    }
    EXPECT_EQ(At("KeyRadio", 1), QRect(70, 60, 40, 20)); // content coordinates, mapped into the box

    auto* tabs = Control<QTabWidget>(&window, QStringLiteral("Pages"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Two"));
    EXPECT_EQ(table->Pages("Pages"), (std::vector<QWidget*>{tabs->widget(0), tabs->widget(1)}));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(Control<QLineEdit>(&window, QStringLiteral("CountEdit"), 2)));
    EXPECT_EQ(At("CountEdit", 2), QRect(190, 20, 30, 18));

    std::array<QLineEdit*, 3> counts{};
    table->Bind(counts, "CountEdit", 1);
    EXPECT_EQ(counts[0], nullptr);
    EXPECT_EQ(counts[2], Control<QLineEdit>(&window, QStringLiteral("CountEdit"), 2));
    EXPECT_EQ(table->WidgetOf(kRows[7]), counts[2]);
    EXPECT_EQ(table->RowOf(counts[2]), &kRows[7]);

    auto* total = Control<QLineEdit>(&window, QStringLiteral("TotalEdit"));
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_FALSE(total->hasFrame());
    EXPECT_TRUE(total->alignment() & Qt::AlignRight);
    EXPECT_EQ(Control<QScrollBar>(&window, QStringLiteral("Scroller"))->orientation(), Qt::Vertical);

    auto* hide = Control<QCheckBox>(&window, QStringLiteral("Hide"));
    EXPECT_TRUE(hide->isHidden());
    EXPECT_FALSE(hide->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(&window, QStringLiteral("OkButton"))->autoDefault());
    EXPECT_TRUE(Control<QLabel>(&window, QStringLiteral("StatusLabel"))->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 10); // the usual size, inherited

    QPushButton* wrongKind = nullptr;
    EXPECT_THROW(table->Bind(wrongKind, "TitleEdit"), NilObjectException);
    EXPECT_THROW(table->Find<QLineEdit>("CountEdit"), NilObjectException); // an array needs its index
    EXPECT_THROW(table->Find<QLineEdit>("NoSuchEdit"), NilObjectException);
}

TEST_F(ControlTableTest, AnchoredControlsFollowTheContentAreaAndComeBack)
{
    window.resize(kDesign.width() + 50, kDesign.height() + 30);
    QApplication::processEvents();
    struct Case {
        const char* name;
        int index;
        QRect expected;
    };
    const Case grown[] = {
        {"TitleEdit", kNoIndex, {10, 10, 100, 20}},   // no anchors
        {"Pages", kNoIndex, {140, 10, 200, 110}},     // all four edges
        {"NotesEdit", kNoIndex, {150, 40, 150, 70}},  // all four edges, on a page
        {"CountEdit", 1, {200, 20, 30, 18}},          // top and right, on a page
        {"OkButton", kNoIndex, {290, 130, 50, 20}},   // bottom and right
        {"StatusLabel", kNoIndex, {10, 134, 100, 14}}, // bottom
        {"Rows", kNoIndex, {10, 160, 330, 50}},       // left, right and bottom
    };
    for (const Case& c : grown) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(At(c.name, c.index), c.expected);
    }
    window.resize(kDesign);
    QApplication::processEvents();
    EXPECT_EQ(At("NotesEdit"), QRect(150, 40, 100, 40));
    EXPECT_EQ(At("OkButton"), QRect(240, 100, 50, 20));
    EXPECT_EQ(At("Rows"), QRect(10, 130, 280, 50));
}

TEST_F(ControlTableTest, ControlsStayBelowAMenuBarLaidOverTheContent)
{
    // The shell lays a menu bar of 20 pixels over a window placed by absolute geometry, moves the
    // controls down and makes the window taller by as much.
    window.setProperty("oakMenuBarHeight", 20);
    window.resize(kDesign.width(), kDesign.height() + 20);
    QApplication::processEvents();
    EXPECT_EQ(At("TitleEdit"), QRect(10, 30, 100, 20));
    EXPECT_EQ(At("KeyRadio", 0), QRect(20, 80, 40, 20));
    EXPECT_EQ(At("OkButton"), QRect(240, 120, 50, 20));
    EXPECT_EQ(At("Pages"), QRect(140, 30, 150, 80));
}

TEST_F(ControlTableTest, OneLineFieldsJoinTheLinesOfAText)
{
    auto* title = Control<QLineEdit>(&window, QStringLiteral("TitleEdit"));
    title->setText(QStringLiteral("Ann\r\n\rLee\n"));
    EXPECT_EQ(title->text(), QStringLiteral("Ann Lee"));
    auto* notes = Control<TextArea>(&window, QStringLiteral("NotesEdit"));
    notes->SetText(QStringLiteral("one\rtwo"));
    EXPECT_EQ(notes->Text(), QStringLiteral("one\rtwo")); // a multi-line field keeps its lines
}

// The width of a text in the shared font of a size.
int Advance(const char* text, int px, bool bold = false)
{
    return QFontMetrics(Font(px, bold)).horizontalAdvance(QString::fromUtf8(text));
}

// A caption too wide or too tall for its box gets room: a label wraps in a box tall enough; else
// the control grows into free room beside it, the way its text is aligned; else its type steps
// down, by two pixels at most; type is never smaller than kSmallestType.
TEST(ControlTable, CaptionsGetTheRoomTheyNeed)
{
    static const char* const kLong = "Levels of Experience";
    // A box one pixel too narrow at 12 pixels, but wide enough at 11, with no room beside it.
    static const int kTight = Advance(kLong, 11) + 1;
    static const Row rows[] = {
        {"Tall", Kind::Label, 0, 0, 0, 120, 100, "Several words that cannot fit on one line", 12},
        {"Roomy", Kind::Label, 0, 200, 0, 190, 20, "Fits", 12},
        {"Grows", Kind::Label, 0, 0, 110, 60, 16, kLong, 12},
        {"GrowsLeft", Kind::Label, 0, 200, 130, 60, 16, kLong, 12, AlignRight},
        {"Tight", Kind::Label, 0, 0, 150, kTight, 16, kLong, 12},
        {"Blocker", Kind::Edit, 0, kTight, 150, 100, 20},
        {"Boxed", Kind::Label, 0, 0, 175, 40, 16, kLong, 12},
        {"Blocker2", Kind::Edit, 0, 40, 175, 100, 20},
        {"Tiny", Kind::Label, 0, 300, 30, 90, 16, "Override", 7},
        {"Mark", Kind::CheckBox, 0, 150, 60, 40, 20, "Randomly select from Shield list"},
    };
    QWidget window;
    Table table(&window, {400, 200}, 10);
    table.Build(rows);
    struct Case {
        const char* name;
        QRect box;   // where the control stands
        int px;      // its type
        bool wraps;  // a label wraps its caption
    };
    const int grown = Advance(kLong, 12);
    const Case cases[] = {
        {"Tall", {0, 0, 120, 100}, 12, true},
        {"Roomy", {200, 0, 190, 20}, 12, false},
        {"Grows", {0, 110, qMax(60, grown), 16}, 12, false},         // into the free room on its right
        {"GrowsLeft", {260 - qMax(60, grown), 130, qMax(60, grown), 16}, 12, false}, // its right edge stays
        {"Tight", {0, 150, kTight, 16}, 11, false},                  // a field beside it: one pixel smaller
        {"Boxed", {0, 175, 40, 16}, 12, false},                      // no way to fit: it stays as designed
        {"Tiny", {300, 30, 90, 16}, kSmallestType, false},           // readable type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = table.Find<QLabel>(c.name);
        EXPECT_EQ(label->geometry(), c.box);
        EXPECT_EQ(label->font().pixelSize(), c.px);
        EXPECT_EQ(label->wordWrap(), c.wraps);
        EXPECT_EQ(table.DesignedBox(label), c.box);
    }
    // A check box's caption is fitted too: it grows beside its mark.
    auto* mark = table.Find<QCheckBox>("Mark");
    QStyleOptionButton opt;
    opt.initFrom(mark);
    opt.text = mark->text();
    const QRect beside = mark->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, mark);
    EXPECT_GE(beside.width(), mark->fontMetrics().horizontalAdvance(mark->text()));
    EXPECT_EQ(mark->pos(), QPoint(150, 60));
}

// The room a pop-up leaves its value beside its arrow and inside its frame (the style draws the
// value a pixel in from either side).
int ValueRoom(const QComboBox* popup)
{
    QStyleOptionComboBox opt;
    opt.initFrom(popup);
    opt.frame = popup->hasFrame();
    return popup->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, popup).width() - 2;
}

// A pop-up is fitted to its widest item as a caption is, also when the window fills it after
// building it: it grows into free room, not over a control beside it (a picture that takes clicks
// is one), and fits again only for an item wider than those before. A menu of commands is fitted
// to its prompt, the one value it shows.
TEST(ControlTable, PopupsGrowToShowTheirWidestItem)
{
    static const char* const kLong = "Clairsentience (Seer Psion)";
    static const char* const kRace = "Half-Elf (Drow-blooded)";
    // What a pop-up of 12-pixel type takes beside its value.
    QComboBox probe;
    probe.setFont(Font(12, false));
    probe.resize(200, 22);
    const int beside = 200 - ValueRoom(&probe);
    // One pixel too narrow for kRace at 12 pixels, wide enough at 11, with no room on either side.
    const int tight = Advance(kRace, 11) + beside + 1;
    static Row rows[] = {
        {"Class", Kind::PopupMenu, 0, 0, 0, 120, 22, "Choose a Class", 12},
        {"Source", Kind::PopupMenu, 0, 200, 40, 100, 22, "Add From...", 12},
        {"UpArrow", Kind::Canvas, 0, 305, 40, 40, 22, "", 0, TakesMouse},
        {"Race", Kind::PopupMenu, 0, 0, 80, 0, 22, "Race", 12},
        {"Blocker", Kind::Edit, 0, 0, 80, 100, 22},
        {"AddFrom", Kind::PopupMenu, 0, 200, 120, 80, 22, "Add...", 12, Commands},
    };
    rows[3].width = tight;
    rows[4].left = tight;
    QWidget window;
    Table table(&window, {400, 150}, 10);
    table.Build(rows);
    auto* cls = table.Find<QComboBox>("Class");
    auto* source = table.Find<QComboBox>("Source");
    auto* race = table.Find<QComboBox>("Race");
    EXPECT_EQ(cls->geometry(), QRect(0, 0, 120, 22)) << "the prompt fits as designed";

    cls->addItems({QStringLiteral("Fighter"), QString::fromLatin1(kLong), QStringLiteral("Monk")});
    EXPECT_EQ(cls->x(), 0);
    EXPECT_GT(cls->width(), 120);
    EXPECT_GE(ValueRoom(cls), Advance(kLong, 12)) << "grown to the right, in its type";
    EXPECT_EQ(cls->font().pixelSize(), 12);
    const QRect grown = cls->geometry();
    cls->addItem(QStringLiteral("Cleric"));
    cls->setItemText(0, QStringLiteral("Barbarian"));
    EXPECT_EQ(cls->geometry(), grown) << "narrower items change nothing";

    // Beside the picture the user clicks, it grows the other way.
    source->addItem(QString::fromLatin1(kLong));
    EXPECT_EQ(source->geometry().right(), 299);
    EXPECT_GE(ValueRoom(source), Advance(kLong, 12));

    // No room on either side: a pixel smaller type, as a caption's.
    race->addItem(QString::fromLatin1(kRace));
    EXPECT_EQ(race->geometry(), QRect(0, 80, tight, 22));
    EXPECT_EQ(race->font().pixelSize(), 11);
    EXPECT_GE(ValueRoom(race), Advance(kRace, 11));
    // Emptied and filled anew with shorter items: its own type again.
    race->clear();
    race->addItems({QStringLiteral("Elf"), QStringLiteral("Dwarf")});
    EXPECT_EQ(race->font().pixelSize(), 12);

    // A menu of commands shows only its prompt: its commands leave it as designed, room or not.
    auto* commands = table.Find<QComboBox>("AddFrom");
    commands->addItems({QStringLiteral("A Folder on Disk..."), QStringLiteral("A Campaign File...")});
    EXPECT_EQ(commands->geometry(), QRect(200, 120, 80, 22));
    EXPECT_EQ(commands->font().pixelSize(), 12);
}

// What a pop-up draws as its value, as its style is asked to draw it.
class ValueRecorder : public QProxyStyle {
public:
    ValueRecorder() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ComboBoxLabel)
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option))
                drawn = box->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString drawn;
};

// A value wider than the room a pop-up can be given (a user's class of a hundred letters, beside
// another control) is drawn shortened with "…", in whole letters, and the pop-up's tip shows it
// whole, as the text it is; a value that fits is drawn whole, with no tip.
TEST(ControlTable, APopupsValueTooWideForItIsShortenedWithItsWholeTextAsATip)
{
    const QString longClass = QStringLiteral("<b>Arcane</b> Archer & ") + QStringLiteral("Thistledown Warden ").repeated(4)
                              + QStringLiteral("of the Seven Hills");
    ASSERT_GE(longClass.size(), 100);
    static constexpr Row kPopupRows[] = {
        {"Class", Kind::PopupMenu, 0, 10, 10, 120, 22, "Choose a Class", 12},
        {"Level", Kind::Edit, 0, 132, 10, 60, 22},
    };
    QWidget window;
    Table table(&window, {200, 50});
    table.Build(kPopupRows);
    auto* popup = table.Find<QComboBox>("Class");
    popup->addItems({QStringLiteral("Fighter"), longClass});
    EXPECT_EQ(popup->geometry(), QRect(10, 10, 120, 22)) << "no room to grow";
    ValueRecorder recorder;
    popup->setStyle(&recorder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    popup->setFocus();
    const auto tip = [&] {
        QToolTip::hideText();
        const QPoint at = popup->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, popup->mapToGlobal(at));
        QApplication::sendEvent(popup, &rest);
        return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString();
    };

    QTest::keyClick(popup, Qt::Key_Down);
    ASSERT_EQ(popup->currentText(), QStringLiteral("Fighter"));
    popup->grab();
    EXPECT_EQ(recorder.drawn, QStringLiteral("Fighter"));
    EXPECT_EQ(tip(), QString());

    QTest::keyClick(popup, Qt::Key_Down);
    ASSERT_EQ(popup->currentText(), longClass);
    popup->grab();
    const QString shown = recorder.drawn;
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longClass.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GE(shown.size(), 10);
    EXPECT_LE(popup->fontMetrics().horizontalAdvance(shown), ValueRoom(popup));
    EXPECT_EQ(tip(), longClass);
    EXPECT_EQ(popup->currentText(), longClass) << "the value itself is whole";
    QToolTip::hideText();
    popup->setStyle(nullptr);
}

// A control's row says bold: its text is bold, also at the size it inherits; a CR in any caption
// is a line break, and reads back as a CR.
TEST(ControlTable, BoldRowsAndLineBreaksInCaptions)
{
    static const Row rows[] = {
        {"Heading", Kind::Label, 0, 0, 0, 190, 20, "Ability Adjustment", 0, Bold},
        {"Plain", Kind::Label, 0, 0, 30, 190, 20, "Average Size"},
        {"Standard", Kind::RadioButton, 0, 0, 60, 190, 34, "Standard Class\rLevels of Experience"},
        {"Prestige", Kind::CheckBox, 0, 0, 100, 190, 34, "Prestige Class\rLevels"},
        {"Two", Kind::PushButton, 0, 0, 140, 190, 34, "Add to my tab\rAnd Finish"},
    };
    QWidget window;
    Table table(&window, {200, 200}, 10);
    table.Build(rows);
    EXPECT_TRUE(table.Find<QLabel>("Heading")->font().bold());
    EXPECT_EQ(table.Find<QLabel>("Heading")->font().pixelSize(), 10);
    EXPECT_FALSE(table.Find<QLabel>("Plain")->font().bold());
    for (const char* name : {"Standard", "Prestige", "Two"}) {
        SCOPED_TRACE(name);
        auto* button = table.Find<QAbstractButton>(name);
        EXPECT_TRUE(button->text().contains(QLatin1Char('\n')));
        EXPECT_FALSE(button->text().contains(QLatin1Char('\r')));
        EXPECT_TRUE(Controls::Text(button).contains(QLatin1Char('\r')));
    }
    Controls::SetText(table.Find<QAbstractButton>("Two"), "One\rTwo");
    EXPECT_EQ(table.Find<QAbstractButton>("Two")->text(), "One\nTwo");
}

// Tabs wider than their panel step their type down, so none hides behind scroll arrows.
TEST(ControlTable, TabsFitTheirPanel)
{
    static const char* const kTabs = "Combat Related|Skills|Spells|Notes";
    static Row rows[] = {{"Tabs", Kind::TabPanel, 0, 0, 0, 400, 100, kTabs, 12}};
    QWidget window;
    Table table(&window, {400, 100}, 10);
    QTabWidget probe;
    probe.tabBar()->setFont(Font(12, false));
    for (const QString& t : QString::fromLatin1(kTabs).split('|'))
        probe.addTab(new QWidget, t);
    // Just too narrow for the tabs at 12 pixels.
    rows[0].width = probe.tabBar()->sizeHint().width() - 2;
    table.Build(rows);
    QTabBar* bar = table.Find<QTabWidget>("Tabs")->tabBar();
    EXPECT_LT(bar->font().pixelSize(), 12);
    EXPECT_GE(bar->font().pixelSize(), 10);
    EXPECT_LE(bar->sizeHint().width(), rows[0].width);
}

// A value the program sets in a one-line field is shown from its first character, also when the
// same value is set again; the field the user types in keeps its cursor.
TEST(ControlTable, ValuesSetByTheProgramShowFromTheirStart)
{
    static const Row rows[] = {
        {"Type", Kind::Edit, 0, 0, 0, 40, 20, "Piercing (reach)"},
        {"Speed", Kind::Edit, 0, 0, 30, 40, 20},
        {"Typed", Kind::Edit, 0, 0, 60, 40, 20},
    };
    QWidget window;
    Table table(&window, {100, 100}, 10);
    table.Build(rows);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* type = table.Find<QLineEdit>("Type");
    EXPECT_EQ(type->cursorPosition(), 0);
    auto* speed = table.Find<QLineEdit>("Speed");
    speed->setText("20 ft./15 ft.");
    QApplication::processEvents(); // the program's work is done
    EXPECT_EQ(speed->cursorPosition(), 0);
    speed->setText("20 ft./15 ft."); // the same value again
    QApplication::processEvents();
    EXPECT_EQ(speed->cursorPosition(), 0);
    // Keys typed right after the program placed the cursor go where it placed it.
    speed->end(false);
    QTest::keyClicks(speed, "!");
    QApplication::processEvents();
    EXPECT_EQ(speed->text(), "20 ft./15 ft.!");
    EXPECT_EQ(speed->cursorPosition(), 14);
    auto* typed = table.Find<QLineEdit>("Typed");
    typed->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(typed->hasFocus());
    QTest::keyClicks(typed, "19-20/x2");
    EXPECT_EQ(typed->cursorPosition(), 8);
}

// A group box leaves its frame out where a text lies on its edge (a heading placed on the box's
// top line); elsewhere the frame is drawn.
TEST(ControlTable, AGroupBoxFrameCrossesNoText)
{
    static const Row rows[] = {
        {"Saves", Kind::GroupBox, 0, 10, 10, 280, 100, "Saving Throws", 12},
        {"Heading", Kind::Label, 0, 150, 14, 60, 30, "Base\rSave", 9},
    };
    QWidget window;
    window.resize(300, 120);
    Table table(&window, {300, 120}, 10);
    table.Build(rows);
    window.show();
    QApplication::processEvents();
    auto* box = table.Find<QGroupBox>("Saves");
    auto* heading = table.Find<QLabel>("Heading");
    const QRect text = heading->fontMetrics()
                           .boundingRect(heading->contentsRect(), int(heading->alignment()), heading->text())
                           .translated(heading->pos() - box->pos());
    QImage drawn(box->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    box->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags()); // the box alone
    const auto inkIn = [&](const QRect& r) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += drawn.rect().contains(x, y) && qAlpha(drawn.pixel(x, y)) > 40;
        return ink;
    };
    // The heading's text lies on the frame's top line: no line there. The same band beside it holds
    // the line.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(inkIn(text), 0);
    EXPECT_GT(inkIn(QRect(text.right() + 20, text.top(), 40, text.height())), 0);
}

// A click on a plain label reaches what lies beneath it; a label that takes the mouse gets it.
TEST(ControlTable, LabelsLetClicksThroughUnlessTheyTakeTheMouse)
{
    static const Row rows[] = {
        {"Plain", Kind::Label, 0, 0, 0, 100, 20, "Name"},
        {"Link", Kind::Label, 0, 0, 30, 100, 20, "Visit us", 12, TakesMouse},
    };
    QWidget window;
    Table table(&window, {400, 200});
    table.Build(rows);
    EXPECT_EQ(window.childAt(5, 5), nullptr);
    EXPECT_EQ(window.childAt(5, 35), table.Find<QLabel>("Link"));
}

TEST(ControlTable, ListsGetTheirColumnsHeadingsAndRows)
{
    QWidget window;
    Table table(&window, kDesign);
    table.Build(kRows);
    table.SetUpLists(kLists);
    auto* rows = table.Find<ListBox>("Rows");
    EXPECT_EQ(rows->ColumnCount(), 2);
    EXPECT_EQ(rows->Heading(1), QStringLiteral("Value"));
    ASSERT_EQ(rows->ListCount(), 2);
    EXPECT_EQ(rows->Cell(1, 1), QStringLiteral("2"));
    static constexpr ListSetup missing[] = {{"NoList", 1, "", "", ""}};
    EXPECT_THROW(table.SetUpLists(missing), NilObjectException);
}

TEST(ControlTable, AParentNotBuiltBeforeIsAnError)
{
    static constexpr Row rows[] = {
        {"Orphan", Kind::Edit, 0, 0, 0, 10, 10, "", 0, 0, 0, kNoIndex, "NoBox"},
    };
    static constexpr Row onPage[] = {
        {"Loose", Kind::Edit, 1, 0, 0, 10, 10},
    };
    QWidget window;
    Table table(&window, {100, 100});
    EXPECT_THROW(table.Build(rows), NilObjectException);
    EXPECT_THROW(table.Build(onPage), NilObjectException); // a page without a tab panel
}

TEST(ControlTable, HandlersAreBoundToEveryMemberAndRunThroughTheGuard)
{
    static constexpr Row rows[] = {
        {"TitleEdit", Kind::Edit, 0, 0, 0, 50, 20},
        {"CountEdit", Kind::Edit, 0, 0, 30, 50, 20, "", 0, 0, 0, 1},
        {"CountEdit", Kind::Edit, 0, 0, 60, 50, 20, "", 0, 0, 0, 2},
        {"OkButton", Kind::PushButton, 0, 0, 90, 50, 20, "OK"},
        {"Hide", Kind::CheckBox, 0, 0, 120, 50, 20, "Hide"},
        {"Rows", Kind::ListBox, 0, 60, 0, 100, 100},
        {"Failing", Kind::PushButton, 0, 60, 110, 50, 20},
    };
    static constexpr Handler<Probe> handlers[] = {
        OnText("TitleEdit", &Probe::TitleEdit_TextChange),
        OnReturn("TitleEdit", &Probe::TitleEdit_Return),
        OnFocus("TitleEdit", &Probe::TitleEdit_GotFocus),
        OnText("CountEdit", &Probe::CountEdit_TextChange),
        OnClick("OkButton", &Probe::OkButton_Action),
        OnClick("Hide", &Probe::Hide_Action),
        OnChange("Rows", &Probe::Rows_Change),
        OnSort("Rows", &Probe::Rows_SortColumn),
        OnOpen("Rows", &Probe::Window_Open),
        OnClick("Failing", &Probe::Failing_Action),
    };
    Probe probe;
    Table* table = new Table(&probe, {200, 200});
    table->Build(rows);
    table->Find<ListBox>("Rows")->SetColumnCount(3);
    table->Find<ListBox>("Rows")->AddRow(QStringLiteral("x"));
    table->Connect(&probe, handlers, &TestGuard);
    probe.show();
    QApplication::processEvents();
    probe.log.clear();

    table->RunOpenHandlers();
    table->Find<QLineEdit>("TitleEdit")->setText(QStringLiteral("A"));
    table->Find<QLineEdit>("CountEdit", 2)->setText(QStringLiteral("5"));
    table->Find<QLineEdit>("CountEdit", 1)->setText(QStringLiteral("6"));
    table->Find<QPushButton>("OkButton")->click();
    table->Find<QCheckBox>("Hide")->setChecked(true); // a mark set by code is a click too
    table->Find<ListBox>("Rows")->SetListIndex(0);
    ListKeys::ClickHeading(table->Find<ListBox>("Rows"), 2);
    QTest::keyClick(table->Find<QLineEdit>("TitleEdit"), Qt::Key_Return);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(table->Find<QLineEdit>("TitleEdit"), &focusIn);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"open", "title", "count2", "count1", "ok", "hide", "rows", "sort2",
                                                   "return", "focus"}));

    g_guarded.clear();
    table->Find<QPushButton>("Failing")->click();
    EXPECT_EQ(g_guarded, (std::vector<std::string>{"handler failed"}));

    // Once cut from the window, the controls reach no handler.
    table->Disconnect(&probe);
    probe.log.clear();
    table->Find<QLineEdit>("TitleEdit")->setText(QStringLiteral("B"));
    ListKeys::ClickHeading(table->Find<ListBox>("Rows"), 1);
    EXPECT_TRUE(probe.log.empty());
}

TEST(ControlTable, AHandlerForAMissingControlOrAnEventItCannotRaiseIsAnError)
{
    static constexpr Row rows[] = {{"OkButton", Kind::PushButton, 0, 0, 0, 50, 20, "OK"},
                                   {"TitleEdit", Kind::Edit, 0, 0, 30, 50, 20}};
    static constexpr Handler<Probe> missing[] = {OnClick("NoButton", &Probe::OkButton_Action)};
    static constexpr Handler<Probe> wrongEvent[] = {OnText("OkButton", &Probe::TitleEdit_TextChange)};
    // A one-line field's key handler that may drop a key: the field would drop it without a word,
    // and take it from a paste. What the field refuses is a KeysRefuse row's.
    static constexpr Handler<Probe> droppingKeysOfAField[] = {OnKeyDown("TitleEdit", &Probe::TitleEdit_KeyDown)};
    Probe probe;
    Table table(&probe, {100, 100});
    table.Build(rows);
    EXPECT_THROW(table.Connect(&probe, missing, &TestGuard), NilObjectException);
    EXPECT_THROW(table.Connect(&probe, wrongEvent, &TestGuard), NilObjectException);
    EXPECT_THROW(table.Connect(&probe, droppingKeysOfAField, &TestGuard), NilObjectException);
    // One that only sees the keys is bound; so is one that may drop the keys of a button.
    static constexpr Handler<Probe> seeingKeys[] = {OnKeyDown("TitleEdit", &Probe::TitleEdit_KeySeen),
                                                    OnKeyDown("OkButton", &Probe::TitleEdit_KeyDown)};
    EXPECT_NO_THROW(table.Connect(&probe, seeingKeys, &TestGuard));
    probe.show();
    auto* title = table.Find<QLineEdit>("TitleEdit");
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("ax"));
    EXPECT_EQ(title->text(), QStringLiteral("ax"));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"key a", "key x"}));
}
