// The race editor's ticks worked by hand: the class skill marks of the skill list and the marks of
// the natural attack list (also while its cells are open for editing), each by a click on the box,
// a double-click on it and Space; Save writes them.
#include "RaceEditorTestEnv.h"

#include "common/ListTicks.h"
#include "rulesdata/Sections.h"

TEST_F(RaceEditorTest, SkillMarksAndNaturalAttacksTickByHandAndSave)
{
    W* w = Open();
    ASSERT_TRUE(w);
    MakeSaveable(w, QStringLiteral("Stoneborn"));
    ListBox* skills = List(w, "SkillAdjustmentList");
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_GE(skills->ListCount(), 3);
    int row = 0;
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        SCOPED_TRACE(testing::Message() << g.name << ", skill row " << row);
        g.work(skills, row, 0);
        EXPECT_TRUE(skills->CellCheck(row, 0));
        g.work(skills, row, 0);
        EXPECT_FALSE(skills->CellCheck(row, 0));
        if (row != 1)
            g.work(skills, row, 0);
        ++row;
    }

    const char* fields[] = {"NAttackNameEdit", "NAttackDamageEdit", "NAttackCriticalEdit", "NAttackRangeEdit",
                            "NAttackTypeEdit"};
    ListBox* attacks = List(w, "NaturalAttackList");
    ASSERT_TRUE(ListTicks::ShowForHand(attacks));
    for (const char* name : {"Tail", "Horns"}) {
        const QString texts[] = {QString::fromLatin1(name), "1d6", "X2", "-", "Bludgeoning"};
        for (int f = 0; f < 5; ++f)
            Edit(w, fields[f])->setText(texts[f]);
        QTest::mouseClick(Button(w, "AddNaturalAttack"), Qt::LeftButton);
    }
    ASSERT_EQ(attacks->ListCount(), 2);
    // Row 0 as the list is, row 1 with the list's cells open for editing: three times over each.
    for (int r : {0, 1}) {
        if (r == 1)
            QTest::mouseClick(Button(w, "EditNAlistButton"), Qt::LeftButton);
        ASSERT_EQ(attacks->ColumnType(2), r == 1 ? ListBox::CellType::Editable : ListBox::CellType::Normal);
        bool ticked = false;
        for (const ListTicks::Gesture& g : ListTicks::kGestures) {
            SCOPED_TRACE(testing::Message() << g.name << ", attack row " << r);
            g.work(attacks, r, 0);
            ticked = !ticked;
            EXPECT_EQ(attacks->CellCheck(r, 0), ticked);
            EXPECT_FALSE(ListTicks::EditorOpen(attacks));
        }
    }

    ASSERT_TRUE(Button(w, "SaveRaceButton")->isEnabled());
    QTest::mouseClick(Button(w, "SaveRaceButton"), Qt::LeftButton);
    const QStringList lines = QString::fromLatin1(TestEnv::ReadFile(UserFile(QStringLiteral("Stoneborn")))).split(QChar(13));
    EXPECT_EQ(Sections::FindSection(lines, u"SkillAdjustmentListStart", u"SkillAdjustmentListEnd"),
              (QStringList{"X;" + skills->Cell(0, 1) + ";0", "X;" + skills->Cell(2, 1) + ";0"}));
    const std::optional<QStringList> saved = Sections::FindSection(lines, u"NaturalAttackListStart", u"NaturalAttackListEnd");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2);
    EXPECT_TRUE(saved->at(0).startsWith(QStringLiteral("X;Tail;"))) << saved->at(0).toStdString();
    EXPECT_TRUE(saved->at(1).startsWith(QStringLiteral("X;Horns;"))) << saved->at(1).toStdString();
}
