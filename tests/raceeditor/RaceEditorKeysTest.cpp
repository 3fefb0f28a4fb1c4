// The race editor's lists by the keyboard alone: a natural attack's later cells (open for editing
// with "Edit") typed one after the other with Tab, the movement modes' names typed down the list
// (Tab passes over the speeds, which only the arrows change), and the skill list's headings, which
// take a click and keep the skills in order.
#include "RaceEditorTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"

#include <QHeaderView>

namespace {
using ListKeys::Key;

TEST_F(RaceEditorTest, ANaturalAttacksCellsAreTypedByTheKeyboardAlone)
{
    W* w = Open();
    ASSERT_TRUE(w);
    Menu(w, "SuggestAttackMenu")->setCurrentText(QStringLiteral("Bite"));
    ListBox* attacks = List(w, "NaturalAttackList");
    ASSERT_EQ(attacks->ListCount(), 1);
    ASSERT_TRUE(ListTicks::ShowForHand(attacks));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(Button(w, "EditNAlistButton")));
    Key(Qt::Key_Space); // the cells open for editing
    ASSERT_TRUE(ListKeys::TabTo(attacks));
    ASSERT_TRUE(ListKeys::ToCell(attacks, 0, 2));
    Key(Qt::Key_F2);
    for (const char* text : {"1d8", "X3", "10 ft", "Slashing"}) {
        ListKeys::Type(QString::fromLatin1(text));
        Key(Qt::Key_Tab);
    }
    ListKeys::Type(QStringLiteral("Trip"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(attacks));
    EXPECT_EQ(attacks->RowText(0), QStringLiteral("\tBite\t1d8\tX3\t10 ft\tSlashing\tTrip"));
    // Left back to the name, Return opens it (the list has no row action).
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Left);
    ASSERT_EQ(attacks->currentIndex().column(), 1);
    Key(Qt::Key_Return);
    ListKeys::Type(QStringLiteral("Fang"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(attacks->Cell(0, 1), QStringLiteral("Fang"));
}

TEST_F(RaceEditorTest, MovementModesAreNamedDownTheListByTheKeyboardAlone)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* modes = List(w, "MovementList");
    ASSERT_TRUE(ListTicks::ShowForHand(modes));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(modes));
    ASSERT_TRUE(ListKeys::ToCell(modes, 1, 0));
    Key(Qt::Key_F2);
    ListKeys::Type(QStringLiteral("Dig"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(modes->currentIndex().row(), 2);
    EXPECT_EQ(modes->currentIndex().column(), 0);
    ListKeys::Type(QStringLiteral("Scale"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(modes));
    EXPECT_EQ(Column(modes, 0), (QStringList{"Standard", "Dig", "Scale", "Fly", "Swim"}));
    EXPECT_EQ(Column(modes, 1), (QStringList{"30", "", "", "", ""}));
}

TEST_F(RaceEditorTest, TheSkillListsHeadingsTakeAClickAndKeepTheSkillsInOrder)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillAdjustmentList");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_GE(skills->ListCount(), 3);
    ListTicks::ClickTick(skills, 0, 0);
    const QStringList names = Column(skills, 1);
    QStringList reversed(names.rbegin(), names.rend());
    ASSERT_NE(names, reversed);
    for (int column = 0; column < skills->ColumnCount(); ++column) {
        SCOPED_TRACE(column);
        QHeaderView* header = skills->header();
        ASSERT_TRUE(header->sectionsClickable());
        ListKeys::ClickHeading(skills, column);
        ListKeys::ClickHeading(skills, column);
        EXPECT_EQ(Column(skills, 1), names);
        EXPECT_TRUE(skills->CellCheck(0, 0));
    }
}

} // namespace
