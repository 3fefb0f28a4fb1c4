// The record seam: one script of reads and writes gives the same values on a window's controls
// (WindowRecord, any window) and in memory (MemoryRecord); the window's controls run their own
// change handling on every write.
#include "core/Exceptions.h"
#include "core/MemoryRecord.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/ValueField.h"
#include "platform/WindowRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A window that is no character sheet: a name, two members of a slot array, a check box, a label,
// a pop-up menu, a styled field and a list with a check column.
struct SmallWindow {
    QWidget window;
    QLineEdit* title;
    QCheckBox* enabled;
    ListBox* list;
    int titleChanges = 0;
    int cellChanges = 0;

    SmallWindow()
    {
        window.setObjectName(QStringLiteral("SmallW"));
        title = new QLineEdit(&window);
        title->setObjectName(QStringLiteral("TitleEdit"));
        QObject::connect(title, &QLineEdit::textChanged, [this] { ++titleChanges; });
        for (int i = 1; i <= 2; ++i) {
            auto* e = new QLineEdit(&window);
            e->setObjectName(QStringLiteral("CountEdit"));
            Controls::SetIndex(e, i);
        }
        enabled = new QCheckBox(&window);
        enabled->setObjectName(QStringLiteral("EnabledCheck"));
        (new QLabel(&window))->setObjectName(QStringLiteral("TotalLabel"));
        auto* menu = new QComboBox(&window);
        menu->setObjectName(QStringLiteral("StyleMenu"));
        menu->addItems({QStringLiteral("Magazine"), QStringLiteral("Undead")});
        (new TextArea(&window))->setObjectName(QStringLiteral("NotesEdit"));
        list = new ListBox(&window);
        list->setObjectName(QStringLiteral("PagesList"));
        list->SetColumnCount(2);
        list->SetColumnType(0, ListBox::CellType::CheckBox);
        QObject::connect(list->model(), &QAbstractItemModel::dataChanged, [this] { ++cellChanges; });
    }
};

// What a script of writes reads back, the same on every record.
QStringList Script(ControlRecord& r)
{
    r.SetText(QStringLiteral("TitleEdit"), QStringLiteral("Page queue"));
    r.SetText(QStringLiteral("CountEdit"), QStringLiteral("3"), 2);
    r.AddNumber(QStringLiteral("CountEdit"), 4.5, 2);
    r.SetFlag(QStringLiteral("EnabledCheck"), true);
    r.SetText(QStringLiteral("TotalLabel"), QStringLiteral("Total: 7"));
    r.SetTextColour(QStringLiteral("TotalLabel"), 0xC80000);
    r.SetTextColour(QStringLiteral("CountEdit"), 0xFF0000, 2);
    r.AppendLines(QStringLiteral("NotesEdit"), {QStringLiteral("one"), QStringLiteral("two")});
    r.AppendLines(QStringLiteral("NotesEdit"), {QStringLiteral("three")});
    r.AppendStyledRuns(QStringLiteral("NotesEdit"), {{QStringLiteral("\rFour:"), true}, {QStringLiteral(" 4\rfive"), false}});
    for (const char* page : {"First Page", "Second Page", "Spell Page"})
        r.AddRow(QStringLiteral("PagesList"), {QString(), QString::fromLatin1(page)});
    r.AddRows(QStringLiteral("PagesList"), {{QString(), QStringLiteral("Index")}, {QString(), QStringLiteral("Back Page")}});
    r.SetCellCheck(QStringLiteral("PagesList"), 1, 0, true);
    r.SetCellCheck(QStringLiteral("PagesList"), 2, 0, true);
    r.SetCellBold(QStringLiteral("PagesList"), 2, 1, true);
    r.SetCells(QStringLiteral("PagesList"), 0, 0, {QStringLiteral("x"), QStringLiteral("Cover")});
    r.SetCellItalic(QStringLiteral("PagesList"), 1, 1, true);
    r.SetCellItalic(QStringLiteral("PagesList"), 2, 1, true);
    r.SetCellCheck(QStringLiteral("PagesList"), 4, 0, true);
    r.SelectRow(QStringLiteral("PagesList"), 2);
    // The marks and the selection of the rows below move up with them.
    r.RemoveRow(QStringLiteral("PagesList"), 1);

    QStringList seen;
    seen << r.Text(QStringLiteral("TitleEdit")) << r.Text(QStringLiteral("CountEdit"), 2)
         << r.Text(QStringLiteral("CountEdit"), 1) << QString::number(r.Number(QStringLiteral("CountEdit"), 2))
         << (r.Flag(QStringLiteral("EnabledCheck")) ? QStringLiteral("ticked") : QStringLiteral("clear"))
         << r.Text(QStringLiteral("TotalLabel")) << r.Text(QStringLiteral("NotesEdit"))
         << QString::number(r.TextColour(QStringLiteral("TotalLabel")), 16)
         << QString::number(r.TextColour(QStringLiteral("CountEdit"), 2), 16)
         << QString::number(r.TextColour(QStringLiteral("CountEdit"), 1), 16)
         << QString::number(r.RowCount(QStringLiteral("PagesList")));
    for (int row = 0; row < r.RowCount(QStringLiteral("PagesList")); ++row)
        seen << r.Cell(QStringLiteral("PagesList"), row, 1)
                    + (r.CellCheck(QStringLiteral("PagesList"), row, 0) ? QStringLiteral(" [x]") : QString())
                    + (r.CellBold(QStringLiteral("PagesList"), row, 1) ? QStringLiteral(" bold") : QString())
                    + (r.CellItalic(QStringLiteral("PagesList"), row, 1) ? QStringLiteral(" italic") : QString());
    seen << QString::number(r.SelectedRow(QStringLiteral("PagesList")))
         << QString::number(r.FindRow(QStringLiteral("PagesList"), 1, QStringLiteral("Spell Page")))
         << QString::number(r.FindRow(QStringLiteral("PagesList"), 1, QStringLiteral("spell page")));
    return seen;
}

const QStringList kExpected{
    "Page queue", "7.5", "", "7.5", "ticked", "Total: 7", "one\rtwo\rthree\rFour: 4\rfive", "c80000", "ff0000", "0", "4",
    "Cover", "Spell Page [x] bold italic", "Index", "Back Page [x]", "1", "1", "-1",
};

} // namespace

TEST(Record, OneScriptReadsTheSameFromAWindowAndFromMemory)
{
    SmallWindow w;
    WindowRecord window(&w.window);
    MemoryRecord memory;
    EXPECT_EQ(Script(window), kExpected);
    EXPECT_EQ(Script(memory), kExpected);
    // The window's controls hold the values and ran their own change handling.
    EXPECT_EQ(w.title->text(), "Page queue");
    EXPECT_EQ(w.titleChanges, 1);
    EXPECT_TRUE(w.enabled->isChecked());
    EXPECT_EQ(w.list->Cell(1, 1), "Spell Page");
    EXPECT_TRUE(w.list->CellCheck(1, 0));
    EXPECT_GT(w.cellChanges, 0);
    // The rows added together have their tick boxes as the others; the styled runs keep their styles.
    EXPECT_EQ(w.list->topLevelItem(2)->data(0, Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_TRUE(w.list->CellCheck(3, 0));
    const QTextBlock four = Control<TextArea>(&w.window, "NotesEdit")->document()->findBlockByNumber(3);
    QStringList runs;
    for (auto it = four.begin(); !it.atEnd(); ++it)
        runs << (it.fragment().charFormat().fontWeight() == QFont::Bold ? "b:" : "p:") + it.fragment().text();
    EXPECT_EQ(runs, (QStringList{"b:Four:", "p: 4"}));
}

// What the user typed in a styled field can be undone until the program appends to the field, as
// applying a race on an open sheet appends its race information: the append clears the field's
// undo record, so Ctrl+Z then leaves the text as it stands.
TEST(Record, AStyledAppendClearsWhatTheUserCouldUndo)
{
    SmallWindow w;
    auto* notes = Control<TextArea>(&w.window, "NotesEdit");
    w.window.show();
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Half-orc"));
    ASSERT_TRUE(notes->document()->isUndoAvailable());
    WindowRecord(&w.window).AppendStyled(QStringLiteral("NotesEdit"), QStringLiteral("\rVision:"), true);
    EXPECT_FALSE(notes->document()->isUndoAvailable());
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(notes->Text(), QStringLiteral("Half-orc\rVision:"));
}

// A list's selection through the record: selecting runs the window list's change handling; a row
// the list lacks selects none; the selection moves with its row, and when its row goes, to the row
// that takes its place (the one before it, for the last row), as a one-row list's does.
TEST(Record, TheSelectedRowIsTheListsAndMovesWithTheRows)
{
    SmallWindow w;
    int changes = 0;
    QObject::connect(w.list, &ListBox::Change, [&changes] { ++changes; });
    WindowRecord window(&w.window);
    MemoryRecord memory;
    const QString pages = QStringLiteral("PagesList");
    for (ControlRecord* r : {static_cast<ControlRecord*>(&window), static_cast<ControlRecord*>(&memory)}) {
        SCOPED_TRACE(r == &window ? "window" : "memory");
        for (const char* page : {"A", "B", "C", "D"})
            r->AddRow(pages, {QString(), QString::fromLatin1(page)});
        EXPECT_EQ(r->SelectedRow(pages), -1);
        r->SelectRow(pages, 1);
        r->RemoveRow(pages, 1); // B goes: C takes its place
        EXPECT_EQ(r->SelectedRow(pages), 1);
        EXPECT_EQ(r->Cell(pages, 1, 1), "C");
        r->RemoveRow(pages, 0); // A goes: C moves up
        EXPECT_EQ(r->SelectedRow(pages), 0);
        r->SelectRow(pages, 1);
        r->RemoveRow(pages, 1); // the last row goes: the one before it
        EXPECT_EQ(r->SelectedRow(pages), 0);
        r->SelectRow(pages, 1); // no second row now
        EXPECT_EQ(r->SelectedRow(pages), -1);
        r->SelectRow(pages, 0);
        r->RemoveRow(pages, 0); // the only row goes
        EXPECT_EQ(r->SelectedRow(pages), -1);
        r->AddRow(pages, {QString(), QStringLiteral("E")});
        r->SelectRow(pages, 0);
        r->DeleteAllRows(pages);
        r->AddRow(pages, {QString(), QStringLiteral("F")});
        EXPECT_EQ(r->SelectedRow(pages), -1);
    }
    EXPECT_GE(changes, 4);
}

TEST(Record, MissingControlsAndRowsFailLoudly)
{
    SmallWindow w;
    WindowRecord window(&w.window);
    EXPECT_THROW(window.Text(QStringLiteral("NoSuchEdit")), NilObjectException);
    EXPECT_THROW(window.Text(QStringLiteral("CountEdit"), 3), NilObjectException);
    EXPECT_THROW(window.Flag(QStringLiteral("TitleEdit")), NilObjectException);     // not a check box
    EXPECT_THROW(window.RowCount(QStringLiteral("TitleEdit")), NilObjectException); // not a list
    EXPECT_THROW(window.Cell(QStringLiteral("PagesList"), 0, 0), OutOfBoundsException);

    MemoryRecord memory;
    EXPECT_EQ(memory.Text(QStringLiteral("NoSuchEdit")), "");
    EXPECT_EQ(memory.RowCount(QStringLiteral("NoSuchList")), 0);
    EXPECT_THROW(memory.Cell(QStringLiteral("NoSuchList"), 0, 0), OutOfBoundsException);
    memory.AddRow(QStringLiteral("PagesList"), {QStringLiteral("a")});
    EXPECT_THROW(memory.SetCellCheck(QStringLiteral("PagesList"), 1, 0, true), OutOfBoundsException);
    EXPECT_EQ(memory.Cell(QStringLiteral("PagesList"), 0, 5), ""); // a cell past the row's last
}

TEST(Record, AControlMadeAfterTheFirstLookupIsFound)
{
    SmallWindow w;
    WindowRecord window(&w.window);
    EXPECT_EQ(window.Text(QStringLiteral("TitleEdit")), "");
    auto* late = new QLineEdit(&w.window);
    late->setObjectName(QStringLiteral("LateEdit"));
    window.SetText(QStringLiteral("LateEdit"), QStringLiteral("here"));
    EXPECT_EQ(late->text(), "here");
}

TEST(Record, EveryWriteRunsTheChangeHandlingOnceAlsoWithTheSameText)
{
    // One-line fields (one refusing line breaks, as every one-line field of a window table does),
    // a multi-line field and an editable pop-up menu, each counting its change signals.
    QWidget window;
    std::map<QString, int> runs;
    const auto count = [&runs](QObject* control) { return [&runs, control] { ++runs[control->objectName()]; }; };
    auto* plain = new QLineEdit(&window);
    plain->setObjectName(QStringLiteral("PlainEdit"));
    QObject::connect(plain, &QLineEdit::textChanged, count(plain));
    auto* oneLine = new ValueField(&window);
    oneLine->setObjectName(QStringLiteral("OneLineEdit"));
    QObject::connect(oneLine, &QLineEdit::textChanged, count(oneLine));
    auto* notes = new TextArea(&window);
    notes->setObjectName(QStringLiteral("NotesEdit"));
    QObject::connect(notes, &TextArea::TextChange, count(notes));
    auto* menu = new QComboBox(&window);
    menu->setObjectName(QStringLiteral("KindMenu"));
    menu->setEditable(true);
    menu->addItems({QStringLiteral("Magazine"), QStringLiteral("Undead")});
    QObject::connect(menu, &QComboBox::editTextChanged, count(menu));
    WindowRecord record(&window);

    struct Case {
        const char* control;
        const char* before;
        const char* written;
        const char* after;
    };
    const Case cases[] = {
        {"PlainEdit", "0", "0", "0"},
        {"PlainEdit", "", "", ""},
        {"PlainEdit", "0", "5", "5"},
        {"OneLineEdit", "a b", "a\rb", "a b"}, // the line break becomes the blank it already holds
        {"OneLineEdit", "a b", "a b", "a b"},
        {"NotesEdit", "one\rtwo", "one\rtwo", "one\rtwo"},
        {"NotesEdit", "", "", ""},
        {"NotesEdit", "one", "two", "two"},
        {"KindMenu", "Undead", "Undead", "Undead"},
        {"KindMenu", "Undead", "Ghost", "Ghost"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.control);
        SCOPED_TRACE(testing::Message() << c.control << " " << c.before << " -> " << c.written);
        Controls::SetText(Controls::FindControl(&window, name), QString::fromLatin1(c.before));
        runs.clear();
        record.SetText(name, QString::fromLatin1(c.written));
        EXPECT_EQ(record.Text(name), QString::fromLatin1(c.after));
        EXPECT_EQ(runs[name], 1);
    }
}

TEST(Record, PuttingAValueBackRunsNoChangeHandling)
{
    // What a file's reader ends with: the value as the file holds it, nothing recomputed over it,
    // and a one-line field shows it from its first character.
    QWidget window;
    auto* total = new QLineEdit(&window);
    total->setObjectName(QStringLiteral("TotalEdit"));
    auto* notes = new TextArea(&window);
    notes->setObjectName(QStringLiteral("NotesEdit"));
    int runs = 0;
    QObject::connect(total, &QLineEdit::textChanged, [&] { ++runs; });
    QObject::connect(notes, &TextArea::TextChange, [&] { ++runs; });
    WindowRecord record(&window);
    const QString longValue = QStringLiteral("2 Flurry Attacks ") + QString(200, QLatin1Char('x'));
    const struct {
        const char* control;
        QString text;
    } cases[] = {{"TotalEdit", "23"}, {"TotalEdit", longValue}, {"NotesEdit", "one\rtwo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        runs = 0;
        record.RestoreText(QString::fromLatin1(c.control), c.text);
        EXPECT_EQ(record.Text(QString::fromLatin1(c.control)), c.text);
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(total->cursorPosition(), 0);
}

TEST(Record, AHandlerWritingItsOwnFieldWithTheSameTextRunsOnce)
{
    // The handler writes its own field through the record with the text it holds, as a handler
    // that tidies its field does: it runs once for each write from outside and never loops.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("TidyEdit"));
    WindowRecord record(&window);
    int runs = 0;
    QObject::connect(edit, &QLineEdit::textChanged, [&] {
        ++runs;
        record.SetText(QStringLiteral("TidyEdit"), edit->text().trimmed());
    });
    for (const char* written : {"x", "x", " y ", ""}) {
        SCOPED_TRACE(written);
        runs = 0;
        record.SetText(QStringLiteral("TidyEdit"), QString::fromLatin1(written));
        EXPECT_EQ(runs, QString::fromLatin1(written) == QString::fromLatin1(written).trimmed() ? 1 : 2);
    }
    EXPECT_EQ(edit->text(), "");
}

TEST(Record, ClearingAMemoryListDropsItsMarks)
{
    MemoryRecord memory;
    memory.AddRow(QStringLiteral("A"), {QStringLiteral("1")});
    memory.AddRow(QStringLiteral("B"), {QStringLiteral("1")});
    memory.SetCellCheck(QStringLiteral("A"), 0, 0, true);
    memory.SetCellBold(QStringLiteral("B"), 0, 0, true);
    memory.SetCellItalic(QStringLiteral("A"), 0, 0, true);
    memory.DeleteAllRows(QStringLiteral("A"));
    memory.AddRow(QStringLiteral("A"), {QStringLiteral("new")});
    EXPECT_FALSE(memory.CellCheck(QStringLiteral("A"), 0, 0));
    EXPECT_FALSE(memory.CellItalic(QStringLiteral("A"), 0, 0));
    EXPECT_TRUE(memory.CellBold(QStringLiteral("B"), 0, 0));
}
