// The creature class editor's ticks worked by hand: the skill marks (a class mark takes the
// cross-class mark off and the other way round) and the natural attack lists (one tick a list, which
// moves to the row ticked; Save waits for a tick in every list), each by a click on the box, a
// double-click on it and Space; Save writes them.
#include "CreatureEditorTestEnv.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "editors/lists/ClassMenuSelector.h"

namespace {
// The ticked rows of column 0 of `list`, joined by ",".
QString Ticked(ListBox* list)
{
    QStringList rows;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->CellCheck(r, 0))
            rows << QString::number(r);
    return rows.join(u',');
}

// The rows of a section of the saved file whose first field is "X".
QString MarkedRows(const QString& file, const QString& section)
{
    const qsizetype from = file.indexOf(section + QStringLiteral("AttackStart\r"));
    const qsizetype to = file.indexOf(section + QStringLiteral("AttackEnd\r"));
    if (from < 0 || to < from)
        return QStringLiteral("no section");
    const QStringList lines = file.mid(from, to - from).split(u'\r').mid(1);
    QStringList rows;
    for (int r = 0; r < lines.size(); ++r)
        if (lines[r].startsWith(QStringLiteral("X;")))
            rows << QString::number(r);
    return rows.join(u',');
}
} // namespace

TEST_F(CreatureEditorTest, SkillMarksAndNaturalAttacksTickByHandAndSave)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    const auto marks = [skills](int row) {
        return QString(skills->CellCheck(row, 0) ? QLatin1Char('C') : QLatin1Char('.'))
               + (skills->CellCheck(row, 1) ? QLatin1Char('X') : QLatin1Char('.'));
    };
    int row = 0;
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        SCOPED_TRACE(testing::Message() << g.name << ", skill row " << row);
        g.work(skills, row, 0);
        EXPECT_EQ(marks(row), QStringLiteral("C."));
        g.work(skills, row, 1);
        EXPECT_EQ(marks(row), QStringLiteral(".X"));
        g.work(skills, row, 0);
        EXPECT_EQ(marks(row), QStringLiteral("C."));
        ++row;
    }

    QTest::keyClicks(Edit(w, "CreatureClassName"), QStringLiteral("Beast"));
    QPushButton* save = Button(w, "SaveButton");
    for (int i = 0; i < 4; ++i) {
        ListBox* attacks = List(w, "NaturalAttackList", i);
        ASSERT_TRUE(ListTicks::ShowForHand(attacks));
        struct Step {
            int row;
            const char* ticked; // afterwards
        };
        const Step steps[] = {{8, "8"}, {5, "5"}, {5, ""}};
        for (const ListTicks::Gesture& g : ListTicks::kGestures) {
            for (const Step& s : steps) {
                SCOPED_TRACE(testing::Message() << g.name << ", list " << i << ", row " << s.row);
                g.work(attacks, s.row, 0);
                EXPECT_EQ(Ticked(attacks), QString::fromLatin1(s.ticked));
                // Save waits for a tick in each list; the lists before this one have theirs.
                EXPECT_EQ(save->isEnabled(), i == 3 && *s.ticked);
            }
        }
        ListTicks::ClickTick(attacks, 5, 0);
        // The ticked row is the largest size.
        EXPECT_EQ(attacks->Cell(5, 1), QStringLiteral("Colossal"));
    }
    ASSERT_TRUE(save->isEnabled());
    ASSERT_TRUE(Radio(w, "UserDataFile")->isChecked());
    QTest::mouseClick(save, Qt::LeftButton);
    if (auto* menus = WindowFactory::Existing<ClassMenuSelector>())
        menus->close();

    const QString saved = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Beast"))));
    const QString skillsSaved = QStringLiteral("StartClassSkills\r%1\r%2\r%3\rEndClassSkills\r"
                                               "StartCrossClassSkills\rEndCrossClassSkills\r")
                                    .arg(skills->Cell(0, 2), skills->Cell(1, 2), skills->Cell(2, 2));
    EXPECT_TRUE(saved.contains(skillsSaved)) << QString(saved).replace(u'\r', u'\n').toStdString();
    for (const char* section : {"Claw", "Bite", "Slam", "Gore"})
        EXPECT_EQ(MarkedRows(saved, QString::fromLatin1(section)), QStringLiteral("5")) << section;
}

// By the keyboard alone: a size's "HD" typed (Right to it, F2; Tab goes on to the next size's HD,
// past the size names; Return opens one too, the list having no row action), and a skill's
// "XClass" turned over with Right and Space.
TEST_F(CreatureEditorTest, HitDiceAndXClassByTheKeyboardAlone)
{
    W* w = Open();
    ASSERT_TRUE(w);
    ListBox* hitDice = List(w, "HDsizeList");
    ASSERT_GE(hitDice->ListCount(), 5);
    const QStringList sizes = Column(hitDice, 0);
    ASSERT_TRUE(ListTicks::ShowForHand(hitDice));
    ASSERT_TRUE(ListKeys::Activate(w));
    ASSERT_TRUE(ListKeys::TabTo(hitDice));
    ASSERT_TRUE(ListKeys::ToCell(hitDice, 0, 1));
    ListKeys::Key(Qt::Key_F2);
    for (const char* hd : {"1/2", "1", "2"}) {
        ListKeys::Type(QString::fromLatin1(hd));
        ListKeys::Key(Qt::Key_Tab);
    }
    ListKeys::Type(QStringLiteral("4"));
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(hitDice));
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Return);
    ListKeys::Type(QStringLiteral("8"));
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Column(hitDice, 1).mid(0, 5), (QStringList{"1/2", "1", "2", "4", "8"}));
    EXPECT_EQ(Column(hitDice, 0), sizes) << "the size names stay";

    ListBox* skills = List(w, "SkillListBox");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, 1, 1));
    ListKeys::Key(Qt::Key_Space);
    EXPECT_TRUE(!skills->CellCheck(1, 0) && skills->CellCheck(1, 1));
    ListKeys::Key(Qt::Key_Left);
    ListKeys::Key(Qt::Key_Space);
    EXPECT_TRUE(skills->CellCheck(1, 0) && !skills->CellCheck(1, 1));
}
