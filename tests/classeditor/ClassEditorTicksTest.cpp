// The class editor's skill marks worked by hand: a class mark and a cross-class mark turn over by
// a click on the box, a double-click on it and Space, each takes the other mark off, and Save
// writes the marks.
#include "ClassEditorTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"

TEST_F(ClassEditorTest, SkillMarksTickByHandExcludeEachOtherAndSave)
{
    // The class is in the class menu list: no menu-list editor opens at the save.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    QTest::keyClicks(Edit(w, "ClassNameEdit"), QStringLiteral("Mystic"));
    const auto marks = [skills](int row) {
        return QString(skills->CellCheck(row, 0) ? QLatin1Char('C') : QLatin1Char('.'))
               + (skills->CellCheck(row, 1) ? QLatin1Char('X') : QLatin1Char('.'));
    };
    struct Step {
        int column; // 0 class, 1 cross-class
        const char* marks; // afterwards
    };
    const Step steps[] = {{0, "C."}, {1, ".X"}, {0, "C."}, {0, ".."}, {1, ".X"}};
    int row = 0;
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << g.name << ", row " << row << ", column " << s.column);
            g.work(skills, row, s.column);
            EXPECT_EQ(marks(row), QString::fromLatin1(s.marks));
        }
        ++row;
    }
    ListTicks::ClickTick(skills, row, 0);
    EXPECT_EQ(marks(row), QStringLiteral("C."));

    QTest::mouseClick(Button(w, "SaveClassFileButton"), Qt::LeftButton);
    const QString saved = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))));
    const QString expected = QStringLiteral("StartClassSkills\r%1\rEndClassSkills\rStartCrossClassSkills\r%2\r%3\r%4\r"
                                            "EndCrossClassSkills\r")
                                 .arg(skills->Cell(3, 2), skills->Cell(0, 2), skills->Cell(1, 2), skills->Cell(2, 2));
    EXPECT_TRUE(saved.contains(expected)) << QString(saved).replace(u'\r', u'\n').toStdString();
}

// By the keyboard alone: Tab to the skill marks, Down to a skill, Right to its "XClass", Space;
// Left to "Class", Space (the cross-class mark goes off); Tab to Save, Space.
TEST_F(ClassEditorTest, XClassTicksAndSavesByTheKeyboardAlone)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ChClassMenuList"), "X,X,Mystic\r");
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(Edit(w, "ClassNameEdit")));
    ListKeys::Type(QStringLiteral("Mystic"));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, 2, 1));
    ListKeys::Key(Qt::Key_Space);
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Space);
    ListKeys::Key(Qt::Key_Left);
    ListKeys::Key(Qt::Key_Space);
    EXPECT_TRUE(!skills->CellCheck(2, 0) && skills->CellCheck(2, 1));
    EXPECT_TRUE(skills->CellCheck(3, 0) && !skills->CellCheck(3, 1));

    ASSERT_TRUE(ListKeys::TabTo(Button(w, "SaveClassFileButton")));
    ListKeys::Key(Qt::Key_Space);
    const QString saved = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Mystic"))));
    const QString expected = QStringLiteral("StartClassSkills\r%1\rEndClassSkills\rStartCrossClassSkills\r%2\r")
                                 .arg(skills->Cell(3, 2), skills->Cell(2, 2));
    EXPECT_TRUE(saved.contains(expected)) << QString(saved).replace(u'\r', u'\n').toStdString();
}
