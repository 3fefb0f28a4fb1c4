// A list cell takes nothing its file puts between the values of a row: in each kind of file the
// program keeps cell by cell (a character file, a campaign file, a race or creature class file's
// lists of rows, a class file's charts), the separator pasted with Ctrl+V into a cell opened with F2,
// or typed, is refused, and the tip under the cell names it. What the file does not use there is
// taken.
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/ShownText.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>

#include <functional>

namespace {

class CellSeparatorsTest : public ShellTest {
protected:
    void TearDown() override
    {
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
    }
};

// Opens the window by its menu item and returns its list `list`, shown.
ListBox* ListOf(const char* menuItem, const char* list)
{
    App::ChooseMenuItem(QString::fromLatin1(menuItem));
    QWidget* window = App::FrontWindow();
    if (!window)
        return nullptr;
    auto* found = Control<ListBox>(window, QString::fromLatin1(list));
    return ListTicks::ShowForHand(found) ? found : nullptr;
}

void Click(ListBox* list, const char* button)
{
    auto* b = Control<QAbstractButton>(list->window(), QString::fromLatin1(button));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// The tip shown now, as the user reads it; "" when none is.
QString Tip()
{
    return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString();
}

// Puts another tip in the place of the one shown (Qt hides a tip only after a while), so that what
// the next key shows is told from what an earlier one did.
constexpr const char* kOtherTip = "(another tip)";
void ReplaceTip()
{
    QToolTip::showText(QPoint(0, 0), QString::fromLatin1(kOtherTip));
}

TEST_F(CellSeparatorsTest, EveryListRefusesInItsCellsWhatItsFilePutsBetweenTheValuesOfARow)
{
    struct Case {
        const char* what;
        std::function<ListBox*()> open; // by the user's way: the list shown, the cell editable
        int row;
        int column;
        QChar separator; // refused
        QChar other;     // a character the file does not use there: taken
    };
    const Case cases[] = {
        {"the sheet's skills, kept in its character file",
         [] {
             CharacterW* sheet = CharacterW::OpenNew();
             auto* list = Control<ListBox>(sheet, QStringLiteral("SkillsListBox"));
             return ListTicks::ShowForHand(list) ? list : nullptr;
         },
         0, 5, u';', u','},
        {"the campaign's party", [] { return ListOf("ToolsNewCampaignFile", "CharacterListBox"); }, 0, 0,
         QChar(0x222B), u';'},
        {"a race's movement modes",
         [] {
             ListBox* list = ListOf("CustomizeRaceFile", "MovementList");
             if (list)
                 Click(list, "NewMovementMode");
             return list;
         },
         0, 0, u';', u','},
        {"a creature class's hit dice by size", [] { return ListOf("CustomizeCreatureClassFile", "HDsizeList"); }, 0,
         1, u';', u','},
        {"a class's spell chart",
         [] {
             ListBox* list = ListOf("CustomizeClassFile", "SpellListbox");
             if (list) {
                 Click(list, "EnableSpells");
                 Click(list, "EditSpells");
             }
             return list;
         },
         1, 1, u',', u';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBox* list = c.open();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->CellTypeAt(c.row, c.column), ListBox::CellType::Editable);
        ASSERT_TRUE(ListKeys::Activate(list->window()));
        const QModelIndex cell = list->model()->index(c.row, c.column);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(cell).center());
        ListKeys::Key(Qt::Key_F2);
        ASSERT_TRUE(ListTicks::EditorOpen(list));
        const QString before = ListKeys::EditorText(list);
        const QString named = CharacterNamed(QStringView(&c.separator, 1));

        QGuiApplication::clipboard()->setText(QStringLiteral("Ann") + c.separator + QStringLiteral("Lee"));
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ListKeys::EditorText(list), before) << "pasted";
        EXPECT_TRUE(Tip().contains(QStringLiteral("cannot hold ") + named)) << Tip().toStdString();
        ReplaceTip();

        ListKeys::Type(QString(c.separator));
        EXPECT_EQ(ListKeys::EditorText(list), before) << "typed";
        EXPECT_TRUE(Tip().contains(QStringLiteral("cannot hold ") + named)) << Tip().toStdString();
        ReplaceTip();

        QGuiApplication::clipboard()->setText(QStringLiteral("Ann") + c.other + QStringLiteral("Lee"));
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ListKeys::EditorText(list), QStringLiteral("Ann") + c.other + QStringLiteral("Lee"));
        EXPECT_EQ(Tip(), QString::fromLatin1(kOtherTip)) << "a tip for a text taken";
        QToolTip::hideText();
        ListKeys::Key(Qt::Key_Escape);
        CloseAllWindowsUnasked();
    }
}

} // namespace
