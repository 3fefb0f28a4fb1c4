// The monk rules: Wisdom to armour class, and the flurry of blows line from the shipped table.
#include "RecordFixture.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QFile>
#include <QLineEdit>

namespace {

// Gives the sheet class rows, a Wisdom score or a flurry table and checks the armour part or
// flurry line it derives. SetClasses replaces the whole class list with rows of name and level.
// The flurry tests put classes, table and misc part in place first and change the base attack
// last, using that change to have the line rewritten.
void SetClasses(CharacterW* s, const QList<QStringList>& rows)
{
    s->ClassListBox->DeleteAllRows();
    for (const QStringList& r : rows)
        s->ClassListBox->AddRow(r);
}

} // namespace

TEST_F(RecordTest, WisdomToArmourClassTakesOnlyAPositiveModifier)
{
    sheet->SpecialAbilEdit->SetText("Evasion\rWIS mod to AC");
    struct Case {
        const char* wisdom;
        const char* part;
        const char* total;
    };
    const Case cases[] = {{"14", "2", "12"}, {"10", "0", "10"}, {"8", "0", "10"}, {"19", "4", "14"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wisdom);
        sheet->WISbaseEdit->setText(c.wisdom);
        EXPECT_EQ(sheet->ACMonkWisEdit->text(), c.part);
        EXPECT_EQ(sheet->ACtotalEdit->text(), c.total);
    }
    // Without the ability the last part stays.
    sheet->SpecialAbilEdit->SetText("Evasion");
    // Wisdom 12 would give +1, but the part keeps the 4 left by Wisdom 19: losing the ability does
    // not clear it.
    sheet->WISbaseEdit->setText("12");
    EXPECT_EQ(sheet->ACMonkWisEdit->text(), "4");
}

TEST_F(RecordTest, TheFlurryLineFollowsTheMonkLevelTheTableAndTheAttackTotals)
{
    struct Case {
        const char* what;
        QList<QStringList> classes;
        const char* bab;
        const char* misc; // melee misc part: special attack total = bab + misc
        const char* line;
    };
    // Level 6: base 6 plus misc 2 is 8, less a penalty of 1 is 7; two normal attacks, 7 and 2,
    // gain one extra at the top. The normal attacks are counted from the base attack, not the
    // total: base 15 with misc 1 gives three, 16, 11 and 6, before the two extra.
    const Case cases[] = {
        {"worked example: level 6", {{"Monk", "6"}}, "6", "2", "3 Flurry Attacks +7/+7/+2"},
        {"no monk row: data line 1", {{"Fighter", "6"}}, "6", "2", "3 Flurry Attacks +6/+6/+1"},
        {"level 11: two extra attacks", {{"Fighter", "1"}, {"Monk", "11"}}, "8", "0", "4 Flurry Attacks +8/+8/+8/+3"},
        {"level 25 uses data line 20", {{"Monk", "25"}}, "15", "1", "5 Flurry Attacks +16/+16/+16/+11/+6"},
        {"the first monk row counts", {{"Monk", "9"}, {"Monk Adept", "1"}}, "6", "0", "3 Flurry Attacks +6/+6/+1"},
        {"level 0: no table line", {{"Monk", "0"}}, "6", "0", "2 Flurry Attacks +6/+1"},
        {"base attack 0", {{"Monk", "1"}}, "0", "0", "2 Flurry Attacks 0/0"},
    };
    sheet->SpecialAttackEdit->setText("Unarmed Strike (Flurry of Blows)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClasses(sheet, c.classes);
        sheet->MeleeMiscModEdit->setText(c.misc);
        // Setting a QLineEdit to the text it already holds emits no change signal, and
        // neighbouring cases share base attack 6, so the field is emptied first.
        sheet->BaseAttackBonusEdit->setText("");
        sheet->BaseAttackBonusEdit->setText(c.bab);
        EXPECT_EQ(sheet->SAspecialpropEdit->Text(), c.line);
    }
    // Without "Flurry of Blows" the last line stays.
    sheet->SpecialAttackEdit->setText("Claw");
    sheet->BaseAttackBonusEdit->setText("3");
    EXPECT_EQ(sheet->SAspecialpropEdit->Text(), "2 Flurry Attacks 0/0");
}

TEST_F(RecordTest, FlurryTableCommentsAreSkippedEmptyLinesCountAndAMissingTableGivesNoPenalty)
{
    const QString table = "Tables/Monk(3.5)FlurryTable";
    struct Case {
        const char* what;
        const char* text; // nullptr: no table file
        const char* level;
        const char* line;
    };
    // The sign of the penalty does not matter: from 6, -1 gives 5 and 3 gives 3. In the first case
    // level 2 reads "-1;3", and two normal plus three extra attacks make five. A level past the
    // end of the table does not fall back to its last line.
    const Case cases[] = {
        {"comments before and between", "#a\n-2;1\n#b\n#c\n-1;3\n", "2", "5 Flurry Attacks +5/+5/+5/+5/+0"},
        {"an empty line is a data line", "-2;1\n\n-1;1\n", "2", "2 Flurry Attacks +6/+1"},
        {"a table shorter than the level", "-2;1\n", "3", "2 Flurry Attacks +6/+1"},
        {"a missing field reads 0", "3\n", "1", "2 Flurry Attacks +3/-2"},
        {"no table", nullptr, "1", "2 Flurry Attacks +6/+1"},
    };
    sheet->SpecialAttackEdit->setText("Flurry of Blows");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the shipped copy or the table of the case before, so that the nullptr case
        // really has none.
        QFile::remove(DataDir() + "/" + table);
        if (c.text)
            WriteData(table, c.text);
        SetClasses(sheet, {{"Monk", c.level}});
        sheet->BaseAttackBonusEdit->setText("");
        sheet->BaseAttackBonusEdit->setText("6");
        EXPECT_EQ(sheet->SAspecialpropEdit->Text(), c.line);
    }
}

TEST_F(RecordTest, HugeTypedOrTabledNumbersGiveABoundedFlurryLine)
{
    WriteData("Tables/Monk(3.5)FlurryTable", "0;2000000000\n");
    sheet->SpecialAttackEdit->setText("Flurry of Blows");
    SetClasses(sheet, {{"Monk", "1"}});
    // Too big for an int, while the table asks for two billion extra attacks. The line must still
    // stop at 41 attacks, and its leading count must agree with the slash-separated list.
    sheet->BaseAttackBonusEdit->setText("2147483647999");
    const QString line = sheet->SAspecialpropEdit->Text();
    const int attacks = line.section(' ', 0, 0).toInt();
    EXPECT_GT(attacks, 1);
    EXPECT_LE(attacks, 2 * 20 + 1);
    EXPECT_EQ(line.count('/') + 1, attacks);
}
