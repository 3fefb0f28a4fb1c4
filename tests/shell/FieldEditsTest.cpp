// What the user does in a one-line field and in a list cell being edited, by the keys alone: a paste
// is a step of its own for Undo, whatever came before it (a field emptied by Delete or Cut gives its
// empty text back before the text that was there), and a cell's editor grows with what is typed up
// to the list's edge, so the text shows from its first character.
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

namespace {

using ListKeys::Key;

constexpr int kRanks = 5; // the Ranks column of the sheet's skill list

class FieldEdits : public ShellTest {
protected:
    void TearDown() override
    {
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
    }

    // A new sheet, shown and active, its skill list ready for the hand.
    CharacterW* Sheet()
    {
        CharacterW* sheet = CharacterW::OpenNew();
        sheet->CcloseWin = QStringLiteral("Close");
        EXPECT_TRUE(ListTicks::ShowForHand(sheet->SkillsListBox));
        EXPECT_TRUE(ListKeys::Activate(sheet));
        return sheet;
    }

    // The first skill's Ranks cell of `sheet`, opened by a click and F2: its editor.
    static QLineEdit* OpenRanks(CharacterW* sheet)
    {
        ListBox* list = sheet->SkillsListBox;
        const QModelIndex cell = list->model()->index(0, kRanks);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        Key(Qt::Key_F2);
        return ListTicks::EditorOpen(list) ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr;
    }
};

TEST_F(FieldEdits, APasteIsAStepOfItsOwnAlsoInAFieldEmptiedJustBefore)
{
    struct Place {
        const char* what;
        std::function<QLineEdit*(CharacterW*)> open; // the field with the keys
    };
    const Place places[] = {
        {"Character Name",
         [](CharacterW* sheet) {
             QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
             return sheet->NameEdit;
         }},
        {"a skill's Ranks cell", &OpenRanks},
    };
    struct Steps {
        const char* what;
        std::function<void()> empty; // with all of "Tordek" selected
        const char* clipboard;       // before the paste (a cut puts its own text there)
        const char* pasted;
    };
    const Steps steps[] = {
        {"Delete, then a paste", [] { Key(Qt::Key_Delete); }, "Bruenor", "Bruenor"},
        {"Ctrl+X, then Ctrl+V", [] { Key(Qt::Key_X, Qt::ControlModifier); }, nullptr, "Tordek"},
        {"Backspace, then a paste", [] { Key(Qt::Key_Backspace); }, "Bruenor", "Bruenor"},
    };
    for (const Place& place : places) {
        for (const Steps& s : steps) {
            SCOPED_TRACE(std::string(place.what) + ": " + s.what);
            CharacterW* sheet = Sheet();
            QLineEdit* field = place.open(sheet);
            ASSERT_TRUE(field);
            Key(Qt::Key_A, Qt::ControlModifier);
            ListKeys::Type(QStringLiteral("Tordek"));
            Key(Qt::Key_A, Qt::ControlModifier);
            if (s.clipboard)
                QGuiApplication::clipboard()->setText(QString::fromLatin1(s.clipboard));
            s.empty();
            ASSERT_EQ(field->text(), QString());
            Key(Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(field->text(), QString::fromLatin1(s.pasted));
            Key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(field->text(), QString()) << "Undo took back more than the paste";
            Key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(field->text(), QStringLiteral("Tordek")) << "the emptying is a step of its own";
            Key(Qt::Key_Escape);
            CloseAllWindowsUnasked();
        }
    }
}

// A Ranks cell, narrow in its column, shows a note typed into it whole from its start: its
// editor is as wide as the text, up to the list's right edge, and never narrower than the cell.
TEST_F(FieldEdits, ACellsEditorGrowsWithItsTextUpToTheListsEdge)
{
    CharacterW* sheet = Sheet();
    ListBox* list = sheet->SkillsListBox;
    QLineEdit* editor = OpenRanks(sheet);
    ASSERT_TRUE(editor);
    const int cellWidth = editor->width(); // opened on a short text
    ASSERT_LE(cellWidth, list->columnWidth(kRanks));
    const int room = list->viewport()->width() - editor->x();
    const QString note = QStringLiteral("10 plus a note");
    ASSERT_LT(editor->fontMetrics().horizontalAdvance(note) + 20, room) << "no room to show it in";
    ASSERT_GT(editor->fontMetrics().horizontalAdvance(note), cellWidth) << "it fits the cell";
    Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(note);
    QApplication::processEvents(); // painted: the field scrolls its text as it paints
    ASSERT_EQ(editor->text(), note);
    const int needed = editor->fontMetrics().horizontalAdvance(note);
    EXPECT_GT(editor->width(), cellWidth);
    EXPECT_GE(editor->width(), needed);
    EXPECT_LE(editor->geometry().right(), list->viewport()->width() - 1);
    const QPoint start(editor->contentsRect().left() + 3, editor->height() / 2);
    EXPECT_EQ(editor->cursorPositionAt(start), 0) << "the text's first characters are out of sight";

    // A text longer than the room: the editor reaches the list's edge and stops there.
    ListKeys::Type(QString(40, QLatin1Char('x')));
    QApplication::processEvents();
    EXPECT_EQ(editor->geometry().right(), list->viewport()->width() - 1);

    // Taken away again, the editor goes back to the cell's width.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(editor->width(), cellWidth);
    Key(Qt::Key_Escape);
}

} // namespace
