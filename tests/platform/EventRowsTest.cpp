// The handler rows beyond change and click, raised by real input on a window built from a table:
// tab changes, double-clicks and cell actions, keys (dropped or passed on, the window's own keys),
// the user's edits, the loss of the focus, mouse presses, moves, entering and leaving (a disabled
// button too), closing; the rows without a handler: arrows stepping a field or a list cell, and a
// check box enabling a group.
#include "platform/ControlTable.h"

#include "common/ShownText.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ControlTable;

namespace {

// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent
constexpr Row kRows[] = {
    {"Pages", Kind::TabPanel, 0, 10, 10, 200, 60, "One|Two|Three"},
    {"Rows", Kind::ListBox, 0, 10, 80, 200, 80},
    {"CodeEdit", Kind::Edit, 0, 220, 10, 80, 20},
    {"NameEdit", Kind::Edit, 0, 220, 40, 80, 20},
    {"SaveButton", Kind::PushButton, 0, 220, 70, 80, 20, "Save", 0, Disabled},
    {"Picture", Kind::Canvas, 0, 220, 100, 60, 40, "", 0, TakesMouse},
    {"CountEdit", Kind::Edit, 0, 310, 10, 40, 20, "1"},
    {"CountArrows", Kind::LittleArrows, 0, 352, 10, 13, 23},
    {"LevelEdit", Kind::Edit, 0, 310, 40, 40, 20, "3"},
    {"LevelArrows", Kind::LittleArrows, 0, 352, 40, 13, 23},
    {"RowArrows", Kind::LittleArrows, 0, 352, 80, 13, 23},
    {"EnableBox", Kind::CheckBox, 0, 310, 120, 80, 20, "Enable"},
    {"PartEdit", Kind::Edit, 0, 310, 145, 60, 20},
    {"PartRadio", Kind::RadioButton, 0, 310, 170, 40, 20, "A", 0, 0, 0, 0},
    {"PartRadio", Kind::RadioButton, 0, 350, 170, 40, 20, "B", 0, 0, 0, 1},
    {"MoveArrows", Kind::LittleArrows, 0, 370, 80, 13, 23},
    {"TurnArrows", Kind::LittleArrows, 0, 385, 80, 13, 23},
    {"DigitsEdit", Kind::Edit, 0, 220, 150, 80, 20},
    {"NotesArea", Kind::TextArea, 0, 10, 165, 200, 30},
};

// A window that records what its handlers were told.
class EventProbe : public QWidget {
public:
    std::vector<std::string> log;
    QTabWidget* pages = nullptr;

    void Pages_Change() { log.push_back("page " + std::to_string(pages->currentIndex())); }
    void Rows_DoubleClick(int row, int column) { log.push_back("double " + Cell(row, column)); }
    void Rows_CellAction(int row, int column) { log.push_back("cell " + Cell(row, column)); }
    void CodeEdit_KeyDown(const QString& key)
    {
        log.push_back("key " + std::to_string(key.isEmpty() ? 0 : key.at(0).unicode()));
    }
    bool NotesArea_KeyDown(const QString& key) { return key == QStringLiteral("x"); } // an "x" is never typed
    bool Window_KeyDown(const QString& key)
    {
        log.push_back("window key " + std::to_string(key.isEmpty() ? 0 : key.at(0).unicode()));
        return true;
    }
    void NameEdit_Edit() { log.push_back("edited"); }
    void NameEdit_LostFocus() { log.push_back("name lost focus"); }
    void SaveButton_MouseEnter() { log.push_back("enter save"); }
    void SaveButton_MouseExit() { log.push_back("leave save"); }
    bool Picture_MouseDown(int x, int y)
    {
        log.push_back("press " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    void Picture_MouseMove(int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void LevelEdit_TextChange() { log.push_back("level " + Control<QLineEdit>(this, QStringLiteral("LevelEdit"))->text().toStdString()); }
    void CodeEdit_Close() { log.push_back("close code"); }
    void TurnArrows_Action(int step) { log.push_back("turn " + std::to_string(step) + " " + Cell(1, 1)); }
    void NameEdit_Close() { log.push_back("close name"); }
    // The digits field's rule: it types digits and Backspace only.
    bool DigitsEdit_Refuses(const QString& key) const
    {
        return !(key.size() == 1 && (key[0].isDigit() || key[0] == QChar(8)));
    }
    // A key handler beside the rule, with a deed of its own.
    void DigitsEdit_KeyDown(const QString& key) { log.push_back("digit key " + key.toStdString()); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }

private:
    std::string Cell(int row, int column) const
    {
        return std::to_string(row) + "," + std::to_string(column) + " "
            + Control<ListBox>(this, QStringLiteral("Rows"))->Cell(row, column).toStdString();
    }
};

constexpr const char* kPart[] = {"PartEdit", "PartRadio"};
constexpr StepRule kByFive{.holds = Holds::WholeNumber, .by = 5, .floor = 0};
constexpr StepRule kLevelRule{.holds = Holds::WholeNumber, .floor = 1, .downToFloor = true};

constexpr Handler<EventProbe> kHandlers[] = {
    OnTabChange("Pages", &EventProbe::Pages_Change),
    OnDoubleClick("Rows", &EventProbe::Rows_DoubleClick),
    OnCellAction("Rows", &EventProbe::Rows_CellAction),
    OnKeyDown("CodeEdit", &EventProbe::CodeEdit_KeyDown),
    OnKeyDown(kWindow, &EventProbe::Window_KeyDown),
    OnKeyDown("NotesArea", &EventProbe::NotesArea_KeyDown),
    OnEdit("NameEdit", &EventProbe::NameEdit_Edit),
    OnLostFocus("NameEdit", &EventProbe::NameEdit_LostFocus),
    OnMouseEnter("SaveButton", &EventProbe::SaveButton_MouseEnter),
    OnMouseExit("SaveButton", &EventProbe::SaveButton_MouseExit),
    OnMouseDown("Picture", &EventProbe::Picture_MouseDown),
    OnMouseMove("Picture", &EventProbe::Picture_MouseMove),
    OnText("LevelEdit", &EventProbe::LevelEdit_TextChange),
    OnClose("NameEdit", &EventProbe::NameEdit_Close),
    OnClose("CodeEdit", &EventProbe::CodeEdit_Close),
    StepField("CountArrows", "CountEdit", Steps::kDownWhileAboveOne, StepFocus),
    StepField("LevelArrows", "LevelEdit", kLevelRule, StepSameTextCounts),
    StepCell("RowArrows", "Rows", 1, kByFive),
    MoveRow("MoveArrows", "Rows"),
    OnArrows("TurnArrows", &EventProbe::TurnArrows_Action),
    Enables("EnableBox", kPart),
    OnKeyDown("DigitsEdit", &EventProbe::DigitsEdit_KeyDown),
    KeysRefuse("DigitsEdit", &EventProbe::DigitsEdit_Refuses, "it takes digits only"),
};

void NoGuard(const std::function<void()>& work)
{
    work();
}

class EventRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe.resize(400, 200);
        table = new Table(&probe, {400, 200}, 10);
        table->Build(kRows);
        probe.pages = table->Find<QTabWidget>("Pages");
        auto* rows = table->Find<ListBox>("Rows");
        rows->SetColumnCount(2);
        rows->AddRow({"a", "10"});
        rows->AddRow({"b", "3"});
        rows->SetColumnType(0, ListBox::CellType::CheckBox);
        table->Connect(&probe, kHandlers, &NoGuard);
        probe.show();
        QApplication::setActiveWindow(&probe);
        QApplication::processEvents();
        probe.log.clear();
    }
    template <class T>
    T* Find(const char* name, int index = kNoIndex) const
    {
        return table->Find<T>(name, index);
    }
    EventProbe probe;
    Table* table = nullptr;
};

TEST_F(EventRowsTest, PagesCellsKeysAndEditsReachTheirHandlers)
{
    QTabBar* bar = probe.pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    probe.pages->setCurrentIndex(1); // by code too

    auto* rows = Find<ListBox>("Rows");
    const QRect cell = rows->visualItemRect(rows->topLevelItem(1));
    const QPoint at(rows->columnViewportPosition(1) + 5, cell.center().y());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at); // a click, then the second click
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, at);
    rows->topLevelItem(0)->setCheckState(0, Qt::Checked); // as a click on the check mark does
    rows->SetCellCheck(1, 0, true);                       // code: no cell action

    auto* code = Find<QLineEdit>("CodeEdit");
    QTest::keyClicks(code, QStringLiteral("axb"));
    QTest::keyClick(code, Qt::Key_Up); // a field takes no arrow up or down, nor Return:
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier); // (a shortcut, not a typed key)
    EXPECT_EQ(code->text(), QStringLiteral("axb"));
    QTest::keyClick(code, Qt::Key_Return); // they reach the window

    auto* name = Find<QLineEdit>("NameEdit");
    name->setText(QStringLiteral("by code"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("z"));
    code->setFocus();
    auto* notes = Find<TextArea>("NotesArea");
    notes->setFocus();
    QTest::keyClicks(notes->viewport(), QStringLiteral("axb"));
    EXPECT_EQ(notes->Text(), QStringLiteral("ab"));

    EXPECT_EQ(probe.log, (std::vector<std::string>{
                             "page 2", "page 1", "double 1,1 3", "cell 0,0 a", "key 97", "key 120", "key 98", "key 30",
                             "window key 30", "key 13", "window key 13", "edited", "name lost focus"}));
}

// A paste is judged without running a field's key handlers: only a key pressed runs them.
TEST_F(EventRowsTest, APasteRunsNoKeyHandler)
{
    auto* code = Find<QLineEdit>("CodeEdit");
    code->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(code->text(), QStringLiteral("ab"));
    EXPECT_EQ(probe.log, std::vector<std::string>());
}

// A field's rule for its keys decides what it takes by every way in, typed, pasted or committed by
// an input method, and runs no handler to judge; what it refuses is named in a tip under the field,
// with the row's reason. A key handler beside the rule runs for the keys pressed, and only for them.
TEST_F(EventRowsTest, AFieldsKeyRuleJudgesEveryWayInAndSaysWhy)
{
    auto* digits = Find<QLineEdit>("DigitsEdit");
    digits->setFocus();
    const auto tip = [] { return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString(); };
    struct Case {
        const char* what;
        std::function<void()> give;
        const char* after;
        const char* named; // the character the tip names; none when all was taken
    };
    const auto paste = [digits](const char* text) {
        return [digits, text] {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            QTest::keyClick(digits, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto commit = [digits](const char* text) {
        return [digits, text] {
            QInputMethodEvent event;
            event.setCommitString(QString::fromLatin1(text));
            QApplication::sendEvent(digits, &event);
        };
    };
    const Case cases[] = {
        {"typed", [digits] { QTest::keyClicks(digits, QStringLiteral("1a2")); }, "12", "\"a\" (U+0061)"},
        {"a paste of digits", paste("34"), "1234", nullptr},
        {"a paste holding a letter", paste("5x6"), "1234", "\"x\" (U+0078)"},
        {"a paste holding a tab", paste("7\t8"), "1234", "\" \" (U+0020)"},
        {"committed digits", commit("56"), "123456", nullptr},
        {"committed with a sign", commit("-7"), "123456", "\"-\" (U+002D)"},
        {"Backspace typed", [digits] { QTest::keyClick(digits, Qt::Key_Backspace); }, "12345", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QToolTip::showText(QPoint(0, 0), QStringLiteral("(another tip)")); // Qt hides a tip only after a while
        c.give();
        EXPECT_EQ(digits->text(), QString::fromLatin1(c.after));
        if (c.named) {
            EXPECT_TRUE(tip().contains(QStringLiteral("This field cannot hold ") + QString::fromLatin1(c.named)
                                       + QStringLiteral(": it takes digits only.")))
                << tip().toStdString();
        } else {
            EXPECT_EQ(tip(), QStringLiteral("(another tip)"));
        }
    }
    QToolTip::hideText();
    EXPECT_EQ(probe.log, (std::vector<std::string>{"digit key 1", "digit key a", "digit key 2", "digit key \b"}));
}

TEST_F(EventRowsTest, TheMouseOverAControlAndOverADisabledButton)
{
    auto* save = Find<QPushButton>("SaveButton");
    ASSERT_FALSE(save->isEnabled());
    QTest::mouseMove(&probe, QPoint(5, 190));
    QTest::mouseMove(save, QPoint(10, 10));
    QTest::mouseMove(&probe, QPoint(5, 190));

    auto* picture = Find<QLabel>("Picture");
    QTest::mouseMove(picture, QPoint(7, 9));
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(probe.presses, 0); // taken: the window beneath never saw it
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(probe.presses, 1); // only the left button is a MouseDown

    EXPECT_EQ(probe.log, (std::vector<std::string>{"enter save", "leave save", "move 7,9", "press 3,4"}));
}

TEST_F(EventRowsTest, ArrowsStepTheirFieldOrCellByTheirRule)
{
    struct Case {
        const char* arrows;
        bool up;
        const char* field; // after the click
    };
    auto* count = Find<QLineEdit>("CountEdit");
    Find<QLineEdit>("NameEdit")->setFocus();
    Find<LittleArrows>("CountArrows")->ClickDown(); // at 1: stays, and takes no focus
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    EXPECT_FALSE(count->hasFocus());
    Find<LittleArrows>("CountArrows")->ClickUp();
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    EXPECT_TRUE(count->hasFocus());

    auto* level = Find<QLineEdit>("LevelEdit");
    for (const char* expected : {"2", "1", "1"}) {
        Find<LittleArrows>("LevelArrows")->ClickDown();
        EXPECT_EQ(level->text(), QString::fromLatin1(expected));
    }
    // The last step left "1" as it was: its handler ran all the same.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"name lost focus", "level 2", "level 1", "level 1"}));

    auto* rows = Find<ListBox>("Rows");
    Find<LittleArrows>("RowArrows")->ClickUp(); // no row selected: nothing
    EXPECT_EQ(rows->Cell(0, 1), QStringLiteral("10"));
    rows->SetListIndex(1);
    Find<LittleArrows>("RowArrows")->ClickUp();
    EXPECT_EQ(rows->Cell(1, 1), QStringLiteral("8"));
    Find<LittleArrows>("RowArrows")->ClickDown();
    Find<LittleArrows>("RowArrows")->ClickDown();
    EXPECT_EQ(rows->Cell(1, 1), QStringLiteral("-2"));
    Find<LittleArrows>("RowArrows")->ClickDown(); // at or below 0 the down arrow stops
    EXPECT_EQ(rows->Cell(1, 1), QStringLiteral("-2"));
}

// An arrow clicked while a list cell is being typed into ends the edit first: each kind of arrows
// row steps, moves or reads what was typed, which is kept.
TEST_F(EventRowsTest, ArrowsEndTheEditInProgressFirst)
{
    struct Case {
        const char* arrows;
        QStringList column; // column 1 afterwards
        std::vector<std::string> log; // the edit ends as a cell action, before the arrow acts
    };
    const Case cases[] = {
        {"RowArrows", {"10", "25"}, {"cell 1,1 20"}},
        {"MoveArrows", {"20", "10"}, {"cell 1,1 20"}},
        {"TurnArrows", {"10", "20"}, {"cell 1,1 20", "turn 1 1,1 20"}},
    };
    auto* rows = Find<ListBox>("Rows");
    rows->SetColumnType(1, ListBox::CellType::Editable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrows);
        rows->SetCell(0, 1, QStringLiteral("10"));
        rows->SetCell(1, 1, QStringLiteral("3"));
        rows->SetListIndex(1);
        rows->editItem(rows->topLevelItem(1), 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("20")); // still being typed: no Return
        probe.log.clear();
        Find<LittleArrows>(c.arrows)->ClickUp();
        QApplication::processEvents();
        EXPECT_EQ((QStringList{rows->Cell(0, 1), rows->Cell(1, 1)}), c.column);
        EXPECT_EQ(probe.log, c.log);
    }
}

TEST_F(EventRowsTest, ACheckBoxEnablesItsGroupAndCloseRowsRunInTableOrder)
{
    // Off when connected: the group starts disabled, every member of an array with it.
    auto* box = Find<QCheckBox>("EnableBox");
    const QList<QWidget*> group = {Find<QLineEdit>("PartEdit"), Find<QRadioButton>("PartRadio", 0),
                                   Find<QRadioButton>("PartRadio", 1)};
    for (QWidget* w : group)
        EXPECT_FALSE(w->isEnabled());
    Find<QLineEdit>("PartEdit")->setText(QStringLiteral("kept"));
    QTest::mouseClick(box, Qt::LeftButton);
    for (QWidget* w : group)
        EXPECT_TRUE(w->isEnabled());
    box->setChecked(false); // by code too
    for (QWidget* w : group)
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(Find<QLineEdit>("PartEdit")->text(), QStringLiteral("kept"));

    table->RunCloseHandlers();
    EXPECT_EQ(probe.log, (std::vector<std::string>{"close name", "close code"}));
}

// A window's own kind of control, with a signal of its own.
class Gauge : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void Report(int a, int b) { emit Reported(a, b); }
    void Ping() { emit Pinged(); }
signals:
    void Reported(int a, int b);
    void Pinged();
};

class GaugeProbe : public QWidget {
public:
    std::vector<std::string> log;
    void Gauge_Reported(int a, int b) { log.push_back("reported " + std::to_string(a) + " " + std::to_string(b)); }
    void Gauge_Pinged(int index) { log.push_back("pinged " + std::to_string(index)); }
    void Gauge_MouseMove(int index, int x, int y)
    {
        log.push_back("move " + std::to_string(index) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    bool Gauge_MouseDown(int index, int, int)
    {
        log.push_back("press " + std::to_string(index));
        return index == 1;
    }
};

TEST(EventRows, AControlsOwnSignalAndMouseRowsOfAnArray)
{
    static constexpr Row rows[] = {
        {"Gauge", Kind::Custom, 0, 0, 0, 40, 20, "", 0, TakesMouse, 0, 0},
        {"Gauge", Kind::Custom, 0, 50, 0, 40, 20, "", 0, TakesMouse, 0, 1},
    };
    static constexpr Handler<GaugeProbe> handlers[] = {
        OnSignal<&Gauge::Reported>("Gauge", &GaugeProbe::Gauge_Reported),
        OnSignal<&Gauge::Pinged>("Gauge", &GaugeProbe::Gauge_Pinged),
        OnMouseMove("Gauge", &GaugeProbe::Gauge_MouseMove),
        OnMouseDown("Gauge", &GaugeProbe::Gauge_MouseDown),
    };
    static constexpr Handler<GaugeProbe> wrongClass[] = {OnSignal<&Gauge::Pinged>("Plain", &GaugeProbe::Gauge_Pinged)};
    static constexpr Row plain[] = {{"Plain", Kind::Label, 0, 0, 30, 40, 20}};
    GaugeProbe probe;
    Table table(&probe, {100, 60});
    table.SetCustomMaker([](const Row&, QWidget* parent) { return new Gauge(parent); });
    table.Build(rows);
    table.Build(plain);
    table.Connect(&probe, handlers, &NoGuard);
    EXPECT_THROW(table.Connect(&probe, wrongClass, &NoGuard), NilObjectException);
    probe.show();
    QApplication::processEvents();

    table.Find<Gauge>("Gauge", 0)->Report(3, 4);
    table.Find<Gauge>("Gauge", 1)->Ping();
    QTest::mouseMove(table.Find<Gauge>("Gauge", 1), QPoint(6, 7));
    QTest::mousePress(table.Find<Gauge>("Gauge", 0), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(table.Find<Gauge>("Gauge", 0), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"reported 3 4", "pinged 1", "move 1 at 6,7", "press 0"}));
}

TEST(EventRows, AStepRowNeedsArrowsAndAFieldOfItsKind)
{
    static constexpr Row rows[] = {
        {"Arrows", Kind::LittleArrows, 0, 0, 0, 13, 23},
        {"Label", Kind::Label, 0, 20, 0, 40, 20},
        {"Field", Kind::Edit, 0, 60, 0, 40, 20},
    };
    static constexpr Handler<EventProbe> notAField[] = {StepField("Arrows", "Label", Steps::kWhole)};
    static constexpr Handler<EventProbe> notAList[] = {StepCell("Arrows", "Label", 1, Steps::kWhole)};
    static constexpr Handler<EventProbe> notArrows[] = {StepField("Label", "Field", Steps::kWhole)};
    EventProbe probe;
    Table table(&probe, {100, 40});
    table.Build(rows);
    EXPECT_THROW(table.Connect(&probe, notAField, &NoGuard), NilObjectException);
    EXPECT_THROW(table.Connect(&probe, notAList, &NoGuard), NilObjectException);
    EXPECT_THROW(table.Connect(&probe, notArrows, &NoGuard), NilObjectException);
}

} // namespace

#include "EventRowsTest.moc"

// Return or Enter on a list's selected row runs its double-click row once, with the row and its
// current cell (the row's first cell without a tick when the current one holds a tick); the row the
// keyboard is on is selected first when none is. The key goes no further. While a cell is being
// edited, Return only ends the edit. A list without a double-click row leaves Return to the window.
TEST_F(EventRowsTest, ReturnOnASelectedRowDoesWhatADoubleClickDoes)
{
    auto* rows = Find<ListBox>("Rows");
    rows->SetColumnType(1, ListBox::CellType::Editable);
    const auto current = [rows](int row, int column) {
        rows->selectionModel()->setCurrentIndex(rows->model()->index(row, column), QItemSelectionModel::NoUpdate);
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        Qt::Key key;
        std::vector<std::string> log;
        int selected;
    };
    const Case cases[] = {
        {"a selected row, at its text", [&] { rows->SetListIndex(1); current(1, 1); }, Qt::Key_Return, {"double 1,1 3"}, 1},
        {"a selected row, at its tick", [&] { rows->SetListIndex(0); current(0, 0); }, Qt::Key_Enter, {"double 0,1 10"}, 0},
        {"no row selected", [&] { rows->SetListIndex(-1); current(1, 1); }, Qt::Key_Return, {"double 1,1 3"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows->setFocus();
        c.before();
        probe.log.clear();
        QTest::keyClick(rows, c.key);
        EXPECT_EQ(probe.log, c.log);
        EXPECT_EQ(rows->ListIndex(), c.selected);
        // The cell was editable: it opened, as after a double click. Return ends the edit, and
        // only that: no double click again, nothing for the window.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7"));
        probe.log.clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(probe.log, std::vector<std::string>{"cell " + std::to_string(c.selected) + ",1 7"});
        rows->SetCell(0, 1, QStringLiteral("10"));
        rows->SetCell(1, 1, QStringLiteral("3"));
    }

    // A list without a double-click row: Return goes on to the window.
    ListBox plain(&probe);
    plain.AddRow(QStringLiteral("x"));
    plain.show();
    plain.setFocus();
    plain.SetListIndex(0);
    probe.log.clear();
    QTest::keyClick(&plain, Qt::Key_Return);
    EXPECT_EQ(probe.log, std::vector<std::string>{"window key 13"});
}

// Tab and Shift-Tab in a cell being edited (opened by Return, say) end the edit and go on to the
// next or previous cell, which opens when it is editable.
TEST_F(EventRowsTest, TabInACellGoesOnToTheNextCell)
{
    auto* rows = Find<ListBox>("Rows");
    rows->SetColumnCount(3);
    rows->SetColumnType(1, ListBox::CellType::Editable);
    rows->SetColumnType(2, ListBox::CellType::Editable);
    rows->SetListIndex(0);
    rows->selectionModel()->setCurrentIndex(rows->model()->index(0, 1), QItemSelectionModel::NoUpdate);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("11"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(rows->Cell(0, 1), QStringLiteral("11"));
    EXPECT_EQ(rows->currentIndex().column(), 2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the next cell did not open";
    QTest::keyClicks(editor, QStringLiteral("c"));
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(rows->Cell(0, 2), QStringLiteral("c"));
    EXPECT_EQ(rows->currentIndex().column(), 1);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the cell before did not open";
}
