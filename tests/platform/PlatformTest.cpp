/*
 * Drives real Qt widgets, scripted and real dialogs and plain helper functions, then reads back
 * what they hold or return. The widget tests send keys, clicks and clipboard text through Qt's
 * event handling, so they need a QApplication and, for keys, a window in focus. The clipboard and
 * URL handlers are shared by the whole process, so a test sets them up before it reads them. A
 * modal call blocks its caller, so a timer queued beforehand inspects and closes the window from
 * inside its event loop. Text areas take and give CR between lines, while their documents use LF.
 */
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "common/TestEnv.h"
#include "core/Paths.h"
#include "core/Random.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Controls, FindsByNameAndIndexAndFailsLoudly)
{
    QWidget window;
    window.setObjectName(QStringLiteral("TestW"));
    auto* name = new QLineEdit(&window);
    name->setObjectName(QStringLiteral("NameEdit"));
    // Three edits share one name and differ by index. Each text is ten times its index, so reading
    // "20" proves that index 2 was found and not just some edit of that name.
    for (int i = 1; i <= 3; ++i) {
        auto* e = new QLineEdit(&window);
        e->setObjectName(QStringLiteral("ArmorBonusEdit"));
        Controls::SetIndex(e, i);
        e->setText(QString::number(i * 10));
    }
    EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("NameEdit")), name);
    EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit"), 2)->text(), QStringLiteral("20"));
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit"), 4), NilObjectException);
    // A shared name without an index must not settle for one of the indexed edits.
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("ArmorBonusEdit")), NilObjectException);
    // The name exists but belongs to an edit, so asking for a button throws instead of giving a
    // pointer of the wrong type.
    EXPECT_THROW(Control<QPushButton>(&window, QStringLiteral("NameEdit")), NilObjectException);
    EXPECT_THROW(Control<QLineEdit>(&window, QStringLiteral("Missing")), NilObjectException);
    // FindControl is the quiet counterpart: a missing control gives null where Control throws, so
    // its callers must check.
    EXPECT_EQ(FindControl<QLineEdit>(&window, QStringLiteral("Missing")), nullptr);
}

TEST(Paths, ColonPathsBecomeNativePathsInsideTheAppFolder)
{
    Paths::SetAppFolder(QStringLiteral("/opt/oak"));
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:UserData:SkillsList")),
              QStringLiteral("/opt/oak/OakenmirrorData/UserData/SkillsList"));
    // The ".." parts are dropped, not resolved. Resolving them would give /opt/etc, outside the
    // app folder.
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:..:..:etc")), QStringLiteral("/opt/oak/OakenmirrorData/etc"));
    // A slash inside one colon-separated part belongs to the name, so it becomes an underscore;
    // kept, it would split the name into two folders.
    EXPECT_EQ(Paths::Native(QStringLiteral(":OakenmirrorData:a/b")), QStringLiteral("/opt/oak/OakenmirrorData/a_b"));
    // A path with no leading colon comes back unchanged, without the app folder in front.
    EXPECT_EQ(Paths::Native(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x"));
}

TEST(Paths, BareFileNames)
{
    for (const char* ok : {"Fighter", "Monk(3.5)FlurryTable", "Elf, High"})
        EXPECT_TRUE(Paths::IsBareFileName(QString::fromLatin1(ok))) << ok;
    // Refused are the empty name, the two folder references, names holding a slash, backslash or
    // colon, and a name with a CR.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a\rb"})
        EXPECT_FALSE(Paths::IsBareFileName(QString::fromLatin1(bad))) << bad;
    // Just the separators go: both slashes and the colon vanish, and the two leading dots stay as
    // part of the name.
    EXPECT_EQ(Paths::StripPathSeparators(QStringLiteral("../Bob/the:Great")), QStringLiteral("..Bobthe" "Great"));
}

TEST(Random, SeededAndScripted)
{
    Random::Seed(7);
    int a[20];
    for (int& v : a)
        v = Random::Die(6);
    // Seeding again with 7 must replay the same twenty rolls, each compared with the one kept at
    // its place.
    Random::Seed(7);
    for (int v : a) {
        EXPECT_EQ(Random::Die(6), v);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    // A script takes the place of the generator: the next rolls are 4 and then 1, and ScriptLeft
    // falls to 0 once both are used.
    Random::Script({4, 1});
    EXPECT_EQ(Random::Die(6), 4);
    EXPECT_EQ(Random::Die(6), 1);
    EXPECT_EQ(Random::ScriptLeft(), 0);
    // Sizes below 1 give fixed results and no error: 0 sides gives 1, and -1 gives 0.
    EXPECT_EQ(Random::Die(0), 1);
    EXPECT_EQ(Random::Die(-1), 0);
}

class DialogSeamTest : public OakTest {};

TEST_F(DialogSeamTest, ScriptedAnswersAreUsedInOrder)
{
    // Answers are queued before the dialogs that use them, in the order they will be asked for.
    dialogs->AnswerMessage(QStringLiteral("Hello"));
    dialogs->AnswerOpenFile(QStringLiteral("/tmp/a"));
    MsgBox(QStringLiteral("Hello"));
    EXPECT_EQ(DialogService::Instance().OpenFile(QStringLiteral("Open"), QString(), QString()), QStringLiteral("/tmp/a"));
    EXPECT_EQ(dialogs->messages, QStringList{QStringLiteral("Hello")});
    // Nothing pending means that both answers were used; one left over would point to a dialog
    // that never opened.
    EXPECT_EQ(dialogs->Pending(), 0);
}

#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "common/ListKeys.h"

#include <QInputMethodEvent>
#include <functional>

#include <QLabel>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

TEST(ListBox, RowsCellsChecksAndSelection)
{
    ListBox lb;
    lb.SetHeadings({QStringLiteral("Name"), QStringLiteral("LVL")});
    EXPECT_EQ(lb.ColumnCount(), 2);
    // An empty list gives -1 both for the selection and for the last row, so a loop from 0 up to
    // LastIndex does not run.
    EXPECT_EQ(lb.ListIndex(), -1);
    EXPECT_EQ(lb.LastIndex(), -1);
    lb.AddRow({QStringLiteral("Fighter"), QStringLiteral("3")});
    // A row may have fewer cells than there are headings. Wizard's missing LVL cell reads as an
    // empty string, while asking for row 2, which does not exist, throws.
    lb.AddRow(QStringLiteral("Wizard"));
    EXPECT_EQ(lb.LastIndex(), 1);
    EXPECT_EQ(lb.Cell(0, 1), QStringLiteral("3"));
    EXPECT_EQ(lb.Cell(1, 1), QString());
    EXPECT_THROW(lb.Cell(2, 0), OutOfBoundsException);
    // The spy starts after the rows are in, so adding them is not counted. At least one signal is
    // required; the exact number is left open.
    QSignalSpy change(&lb, &ListBox::Change);
    lb.SetListIndex(1);
    EXPECT_EQ(lb.ListIndex(), 1);
    EXPECT_GE(change.count(), 1);
    // Row 0 holds the text "3" in this column, yet its check starts out false until SetCellCheck
    // changes it.
    lb.SetColumnType(1, ListBox::CellType::CheckBox);
    EXPECT_FALSE(lb.CellCheck(0, 1));
    lb.SetCellCheck(0, 1, true);
    EXPECT_TRUE(lb.CellCheck(0, 1));
    lb.RemoveRow(0);
    EXPECT_EQ(lb.ListCount(), 1);
    // Emptying the list also resets the selection to -1; a kept index would point at a row that is
    // gone.
    lb.DeleteAllRows();
    EXPECT_EQ(lb.ListCount(), 0);
    EXPECT_EQ(lb.ListIndex(), -1);
}

TEST(Controls, GenericTextKeepsCrBetweenLines)
{
    QWidget window;
    auto* area = new TextArea(&window);
    area->setObjectName(QStringLiteral("NotesEdit"));
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("STRmodEdit"));
    // The setter turns CR into the document's LF and the getter turns it back, so a caller reads
    // the text it gave.
    SetControlText(&window, QStringLiteral("NotesEdit"), QStringLiteral("one\rtwo"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(ControlText(&window, QStringLiteral("NotesEdit")), QStringLiteral("one\rtwo"));
    // The same two functions serve a label, so a caller needs the control's name but not its kind.
    SetControlText(&window, QStringLiteral("STRmodEdit"), QStringLiteral("+2"));
    EXPECT_EQ(ControlText(&window, QStringLiteral("STRmodEdit")), QStringLiteral("+2"));
    EXPECT_THROW(ControlText(&window, QStringLiteral("Nope")), NilObjectException);
}

TEST(TextArea, LongWordsAreTheStretchesWithoutALineBreak)
{
    const qsizetype k = TextArea::kLongestWord;
    const QString x(k, u'x');
    // Each half is within the limit but two together are over it. If k were 1000, a half would be
    // 600 and two halves with a joiner 1201, so the character between them decides the result.
    const QString half(k / 2 + 100, u'x');
    struct Case { const char* what; QString text; bool hasLong; };
    // What counts is the longest stretch with no place to break, not the distance between spaces.
    // A newline or hyphen ends a stretch; a no-break space, or a comma between digits, does not.
    // Exactly k characters is still within the length, k + 1 is not.
    const Case cases[] = {
        {"empty", QString(), false},
        {"ordinary words", QStringLiteral("Darkvision 60 ft., low-light vision"), false},
        {"a word of the longest length", x, false},
        {"one character more", x + u'y', true},
        {"a long word between ordinary ones", QStringLiteral("Feats: ") + x + x + QStringLiteral(" and more"), true},
        {"two lines, each within the length", x + u'\n' + x, false},
        {"a hyphen lets the line break", half + u'-' + half, false},
        {"a no-break space does not", half + QChar(0x00A0) + half, true},
        {"digits and commas break nowhere", QStringLiteral("1,").repeated(k), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextArea::HasLongWord(c.text), c.hasLong) << c.what;
}

// The lines a field shows, as laid out.
static QStringList ShownLines(TextArea* area, qreal* widest)
{
    // Pending resize and show events run first, or the lines could be read for an outdated width.
    QApplication::processEvents();
    area->document()->size(); // laid out to its end
    QStringList lines;
    *widest = 0;
    // One block can be laid out as several lines, so each line's text is cut from its block by
    // start and length. The widest line goes back through the pointer, for callers to compare with
    // the viewport.
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << b.text().mid(line.textStart(), line.textLength());
            *widest = std::max(*widest, line.naturalTextWidth());
        }
    }
    return lines;
}

TEST(TextArea, ALongWordWrapsAnywhereAndStaysWhole)
{
    QWidget window;
    window.resize(300, 200);
    auto* area = new TextArea(&window);
    area->setGeometry(10, 10, 182, 95);
    window.show();
    // Text has to fit the viewport, which leaves out the field's frame, and not the 182 pixels
    // given to the field.
    const qreal room = area->viewport()->width();
    // 3000 letters with no space or hyphen, so wrapping at word boundaries finds nowhere to break.
    const QString word = QStringLiteral("abcdefghij").repeated(300);

    // Set as a whole, with ordinary text around it.
    area->SetText(QStringLiteral("Feats:\r") + word + QStringLiteral("\rPower Attack"));
    qreal widest = 0;
    QStringList lines = ShownLines(area, &widest);
    EXPECT_LE(widest, room);
    EXPECT_GT(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("Feats:"));
    EXPECT_EQ(lines.last(), QStringLiteral("Power Attack"));
    // The lines between the first and the last, joined with nothing between them, must give the
    // word back: wrapping may cut it for display but not add or lose a character.
    EXPECT_EQ(lines.mid(1, lines.size() - 2).join(QString()), word);
    EXPECT_EQ(area->Text(), QStringLiteral("Feats:\r") + word + QStringLiteral("\rPower Attack"));

    // Ordinary words wrap at word boundaries again once the field is given other text.
    const QString words = QStringLiteral("Turn undead, spontaneous casting, aura of good, domains of sun and war");
    area->SetText(words);
    lines = ShownLines(area, &widest);
    EXPECT_LE(widest, room);
    // With a single line the loop below would check nothing, so the test stops here.
    ASSERT_GT(lines.size(), 1);
    // A line broken at a word boundary keeps the space at its end, while wrapping anywhere would
    // cut some words in two. The last line is left out because no break follows it.
    for (const QString& line : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(line.endsWith(u' ')) << line.toStdString();
    EXPECT_EQ(lines.join(QString()), words);

    // Pasted into the field.
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    // The cursor edits the document directly and bypasses SetText, so the field has to notice the
    // long word from the change itself.
    end.insertText(u' ' + word);
    lines = ShownLines(area, &widest);
    EXPECT_LE(widest, room);
    EXPECT_EQ(area->Text(), words + u' ' + word);
}

// A word too long for a line, deep in a paste of thousands of short lines by Ctrl+V, switches the
// field to wrapping anywhere as the word set alone does, and the field holds the paste whole.
TEST(TextArea, ALongWordDeepInALongPasteWrapsAnywhere)
{
    QWidget window;
    window.resize(300, 200);
    auto* area = new TextArea(&window);
    area->setGeometry(10, 10, 182, 95);
    window.show();
    const qreal room = area->viewport()->width();
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("line %1").arg(i);
    // The long word sits three quarters of the way in, where a look at just the start or end of
    // the paste would miss it.
    lines[15000] = QStringLiteral("abcdefghij").repeated(300);
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
    // The click gives the field the focus, and Ctrl+V then goes through the widget's own paste
    // handling.
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    // The clipboard had LF between lines, Text gives CR (13). If the paste is not whole, the width
    // check below would say little, so the test ends here.
    ASSERT_EQ(area->Text(), lines.join(QChar(13)));
    EXPECT_EQ(area->wordWrapMode(), QTextOption::WrapAnywhere);
    qreal widest = 0;
    ShownLines(area, &widest);
    EXPECT_LE(widest, room);
}

namespace {

// A field in a window of its own, shown and active, holding the keyboard focus.
struct FocusedArea {
    // The window is declared before the area because members are initialized in that order and the
    // area takes it as parent. The window also deletes the area, so no destructor is needed.
    QWidget window;
    TextArea* area = new TextArea(&window);
    FocusedArea()
    {
        window.resize(300, 200);
        area->setGeometry(10, 10, 182, 95);
        // The window is activated before the click, since Qt reports a focus widget only in an
        // active window.
        EXPECT_TRUE(ListKeys::Activate(&window));
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(QApplication::focusWidget(), area);
    }
};

} // namespace

// A field gives back every character as it was given, whichever way it came: typed by the keys,
// pasted by Ctrl+V, put in by the program, cut and pasted back by the keys; a copy by the keys
// takes it as the field holds it. No-break spaces, the one a file made on the Mac holds among
// them, stay what they are.
TEST(TextArea, EveryCharacterComesBackAsItWasGiven)
{
    // Holds U+00A0, the no-break space, and U+202F, the narrow one. Qt's toPlainText turns U+00A0
    // into an ordinary space, so the comparison is made on the field's own Text.
    const QString given = QString::fromUtf8("Ann\u00A0Lee,\u202F12\u00A0ft.\rtall");
    // The same text with LF (10) for CR (13), the form used on the clipboard and split into lines
    // for typing.
    const QString typed = QString(given).replace(QChar(13), QChar(10));
    struct Way {
        const char* what;
        // The key helpers take no widget, so a step that uses them relies on the area having the
        // focus already.
        std::function<void(TextArea*)> give;
    };
    const Way ways[] = {
        {"typed", [&](TextArea*) {
             const QStringList lines = typed.split(QChar(10));
             for (qsizetype i = 0; i < lines.size(); ++i) {
                 // Return goes between lines and not before the first, which would leave an empty
                 // line at the top.
                 if (i > 0)
                     ListKeys::Key(Qt::Key_Return);
                 ListKeys::Type(lines[i]);
             }
         }},
        {"pasted", [&](TextArea*) {
             QGuiApplication::clipboard()->setText(typed);
             ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"set", [&](TextArea* area) { area->SetText(given); }},
        {"appended", [&](TextArea* area) { area->AppendText(given); }},
        {"cut and pasted back", [&](TextArea* area) {
             area->SetText(given);
             ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
             ListKeys::Key(Qt::Key_X, Qt::ControlModifier);
             // Without this check, a cut that removed nothing could pass for a good paste. The
             // ASSERT leaves just this lambda; the checks in the loop below still run.
             ASSERT_TRUE(area->Text().isEmpty());
             ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // A new field for each way, so no text carries over from the one before.
        FocusedArea field;
        way.give(field.area);
        EXPECT_EQ(field.area->Text().toStdString(), given.toStdString());
        // The clipboard may still hold this very text from a paste or cut, and a copy that did
        // nothing would then pass.
        QGuiApplication::clipboard()->clear();
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), typed.toStdString()) << "copied";
    }
}

// A line break given any way is a line of the field, a line of the document as of its text: each
// key that breaks a line, a line or paragraph separator typed or committed by an input method, and
// every line end in a paste or in a text the program puts in. Qt's frame marks break no line.
TEST(TextArea, ALineBreakGivenAnyWayIsALineOfTheField)
{
    // Each of these helpers returns the step for a table row. The closure runs after the helper
    // has returned, so it must capture by value.
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [=](TextArea*) {
            ListKeys::Type(QStringLiteral("Vision:"));
            ListKeys::Key(key, modifiers);
            ListKeys::Type(QStringLiteral("Elf"));
        };
    };
    const auto typed = [](char16_t separator) {
        return [=](TextArea*) { ListKeys::Type(u"Vision:"_s + QChar(separator) + u"Elf"_s); };
    };
    const auto pasted = [](const QString& separator) {
        return [=](TextArea*) {
            QGuiApplication::clipboard()->setText(u"Vision:"_s + separator + u"Elf"_s);
            ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
        };
    };
    struct Way {
        const char* what;
        std::function<void(TextArea*)> give;
        // Two lines unless a row says otherwise; the frame mark row gives its own list.
        QStringList lines = {u"Vision:"_s, u"Elf"_s};
    };
    // U+2028 and U+2029 are Unicode's line and paragraph separators. U+FDD0 is the mark Qt puts in
    // a document where a frame begins; pasted as text it must come out as U+FFFD, the replacement
    // character, within a single line.
    const Way ways[] = {
        {"Return", keys(Qt::Key_Return, Qt::NoModifier)},
        {"Shift+Return", keys(Qt::Key_Return, Qt::ShiftModifier)},
        {"Enter on the keypad", keys(Qt::Key_Enter, Qt::KeypadModifier)},
        {"Shift+Enter on the keypad", keys(Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier)},
        {"Shift+Enter", keys(Qt::Key_Enter, Qt::ShiftModifier)},
        {"a line separator typed", typed(0x2028)},
        {"a paragraph separator typed", typed(0x2029)},
        {"LF pasted", pasted(u"\n"_s)},
        {"CR pasted", pasted(u"\r"_s)},
        {"CR LF pasted", pasted(u"\r\n"_s)},
        {"a line separator pasted", pasted(u"\u2028"_s)},
        {"a paragraph separator pasted", pasted(u"\u2029"_s)},
        {"a line separator committed by an input method",
         [](TextArea* area) {
             // An input method delivers text in an event of its own, with no key presses, so the
             // typed rows do not cover this route.
             QInputMethodEvent commit;
             commit.setCommitString(u"Vision:\u2028Elf"_s);
             QApplication::sendEvent(area, &commit);
         }},
        {"a line separator set", [](TextArea* area) { area->SetText(u"Vision:\u2028Elf"_s); }},
        {"a paragraph separator appended", [](TextArea* area) { area->AppendText(u"Vision:\u2029Elf"_s); }},
        {"a frame mark pasted", pasted(u"\uFDD0"_s), {u"Vision:\uFFFDElf"_s}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        FocusedArea field;
        way.give(field.area);
        QStringList blocks;
        // Blocks are compared because a U+2028 left in the text would show as two lines while
        // staying one block.
        for (QTextBlock b = field.area->document()->begin(); b.isValid(); b = b.next())
            blocks << b.text();
        EXPECT_EQ(blocks.join(u" | "_s).toStdString(), way.lines.join(u" | "_s).toStdString());
        EXPECT_EQ(field.area->Text().toStdString(), way.lines.join(QChar(13)).toStdString());
    }
}

// The real file dialogs show the caller's prompt inside the dialog, and the folder chooser's
// action button reads "Select"; a dialog closed with Cancel gives "".
TEST(QtDialogService, FileChoosersShowTheirPrompt)
{
    struct Shown {
        QString title, prompt, accept;
    };
    QtDialogService real;
    const QTemporaryDir folder;
    const auto look = [](Shown* shown) {
        // OpenFile and ChooseFolder block until their dialog closes, so the look is queued before
        // the call. The 0 ms timer fires once the dialog's event loop runs.
        QTimer::singleShot(0, [shown] {
            QFileDialog* dialog = nullptr;
            // The service does not hand out its dialog, so it is found by type among the top-level
            // widgets; hidden ones are passed over.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog) {
                ADD_FAILURE() << "no file dialog is shown";
                return;
            }
            shown->title = dialog->windowTitle();
            // With no such label the prompt stays empty, and the comparison after the call fails.
            if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("PromptLabel")))
                shown->prompt = label->text();
            shown->accept = dialog->labelText(QFileDialog::Accept);
            // Rejecting acts as Cancel and ends the modal loop, which lets the blocked call
            // return.
            dialog->reject();
        });
    };
    Shown open, folderShown;
    look(&open);
    EXPECT_EQ(real.OpenFile(QStringLiteral("Select a Campaign File."), QString(), folder.path(), nullptr,
                            QStringLiteral("Select a valid Campaign File (NOT a Saved Character File!).")),
              QString());
    EXPECT_EQ(open.title, QStringLiteral("Select a Campaign File."));
    EXPECT_EQ(open.prompt, QStringLiteral("Select a valid Campaign File (NOT a Saved Character File!)."));
    look(&folderShown);
    EXPECT_EQ(real.ChooseFolder(QStringLiteral("Select a Folder that contains Character Files"), folder.path(),
                                nullptr, QStringLiteral("Choose a Folder that contains Character Files you wish to display.")),
              QString());
    EXPECT_EQ(folderShown.prompt, QStringLiteral("Choose a Folder that contains Character Files you wish to display."));
    EXPECT_EQ(folderShown.accept, QStringLiteral("Select"));
}

// Stands in for the programs the desktop opens addresses with: records each address it is given.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it has to be a slot. Q_OBJECT
    // in a .cpp file is also why the .moc file is included at the end.
    void Open(const QUrl& address) { opened << address.toString(); }
};

// Only web and mail addresses go to the desktop, which would open any other (a file's among them)
// in whatever program opens its kind.
TEST(QtDialogService, OpensOnlyWebAndMailAddresses)
{
    AddressCatcher catcher;
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                              QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("smb")};
    // The schemes to be refused get the handler too, so an address wrongly let through is recorded
    // here and starts no program.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    struct Case {
        QString address;
        bool opened;
    };
    // Case does not matter in a scheme, hence HTTP and File. A bare path and an empty string have
    // no scheme and are refused.
    const Case cases[] = {{QStringLiteral("https://example.org/"), true},
                          {QStringLiteral("HTTP://example.org/page"), true},
                          {QStringLiteral("mailto:someone@example.org"), true},
                          {QStringLiteral("file:///bin/sh"), false},
                          {QStringLiteral("File:///tmp/launcher.desktop"), false},
                          {QStringLiteral("ftp://example.org/file"), false},
                          {QStringLiteral("smb://host/share/file"), false},
                          {QStringLiteral("/bin/sh"), false},
                          {QString(), false}};
    QtDialogService real;
    for (const Case& c : cases) {
        // Cleared for each case, so the size below tells of this address alone.
        catcher.opened.clear();
        EXPECT_EQ(real.OpenUrl(c.address), c.opened) << c.address.toStdString();
        EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0) << c.address.toStdString();
    }
    // The handlers outlast this test but catcher does not, so they must be removed before it is
    // destroyed.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}


// A modal window the user minimized, shown again, and the progress dialog minimized while its work
// goes on, come back: each is the one window that takes the user's input.
TEST(QtDialogService, AMinimizedModalWindowAndProgressComeBack)
{
    QtDialogService real;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Listless List Lister"));
    window.resize(300, 200);
    window.show();
    // Minimized and then hidden, the window keeps its minimized state, and a plain show would
    // bring it back that way.
    window.setWindowState(Qt::WindowMinimized); // as the title bar's button does
    window.hide();
    // Both flags start at the value that fails, so the test cannot pass if the timer never runs.
    bool minimizedWhileShown = true;
    bool shown = false;
    // Runs inside RunModal's event loop: it reads the state while the window is up, then hides it
    // so that the modal call returns.
    QTimer::singleShot(0, [&] {
        shown = window.isVisible();
        minimizedWhileShown = window.isMinimized();
        window.hide();
    });
    real.RunModal(&window, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(minimizedWhileShown);

    const std::unique_ptr<Progress> progress = real.StartProgress(QStringLiteral("Import"), 3);
    QProgressDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
            dialog = d;
    ASSERT_TRUE(dialog);
    dialog->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // Makes sure the dialog really is minimized, or the checks after Step would prove nothing.
    ASSERT_TRUE(dialog->isMinimized());
    EXPECT_TRUE(progress->Step(1, QStringLiteral("Dwarf")));
    EXPECT_FALSE(dialog->isMinimized());
    EXPECT_TRUE(dialog->isVisible());
}

// Work shows its progress within a window, and the program runs between its steps: should that
// window close meanwhile, the progress window goes with it and the work stops at its next step, as
// for Cancel, reading nothing of the window that went.
TEST(QtDialogService, WorkWhoseProgressWentWithItsWindowStopsAtTheNextStep)
{
    QtDialogService real;
    // A raw pointer, because the test destroys the window itself while the progress object is
    // still alive.
    auto* owner = new QWidget();
    owner->show();
    const std::unique_ptr<Progress> progress = real.StartProgress(QStringLiteral("Import"), 3, owner);
    EXPECT_TRUE(progress->Step(1, QStringLiteral("Dwarf")));
    delete owner; // the window closes between two steps
    // Qt deletes child widgets with their parent, but the Progress object lives on until the test
    // ends, so Step has to know that its dialog is gone.
    EXPECT_FALSE(progress->Step(2, QStringLiteral("Elf")));
}

#include "PlatformTest.moc"
