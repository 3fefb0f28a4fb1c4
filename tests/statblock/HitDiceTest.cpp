// The hit die of each class, read once from its class file, and the hit dice piece made from it.
#include "StatBlockFixtures.h"

#include "statblock/HitDice.h"

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

class HitDiceTest : public OakTest {
protected:
    // A class file whose head holds `hitDieLine`, with or without the licence line before it.
    void WriteClass(const QString& folder, const QString& name, const QString& hitDieLine, bool licenceLine = true)
    {
        QString text = licenceLine ? u"#The following is Open Gaming Content\r"_s : QString();
        text += u"StandardCharacterClass\rHitDieStart\r"_s + hitDieLine + u"\rHitDieEnd\rStartClassSkills\r"_s;
        TestEnv::WriteFile(DataDir() + u'/' + folder + u'/' + name, text.toLatin1());
    }
};

TEST_F(HitDiceTest, ShippedClassesGiveTheirDiceWithTheConstitutionBonus)
{
    UseShippedDataReadOnly();
    struct Case {
        const char* what;
        MemoryRecord (*character)();
        const char* conModifier;
        const char* magazine;
        const char* undead;
    };
    const Case cases[] = {
        {"fighter 1", HumanFighter, "+2", "HD 1d10+2", "HD 1d10+2"},
        {"fighter 3 / wizard 2", DwarfFighterWizard, "+1", "HD 3d10+3 (Ftr) plus 2d4+2 (Wiz)", "HD 3d10+3 + 2d4+2"},
        {"no bonus below 1", DwarfFighterWizard, "-1", "HD 3d10 (Ftr) plus 2d4 (Wiz)", "HD 3d10 + 2d4"},
        {"+0 is no bonus", DwarfFighterWizard, "+0", "HD 3d10 (Ftr) plus 2d4 (Wiz)", "HD 3d10 + 2d4"},
        {"a creature class", DireWolf, "+3", "HD 6d8+18", "HD 6d8+18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r = c.character();
        Set(r, "CONmodEdit", c.conModifier);
        HitDieTable table;
        EXPECT_TRUE(table.PopulateHDList(r).isEmpty());
        EXPECT_EQ(table.BuildHDString(r, false, false, StyleWord::Magazine), QString::fromLatin1(c.magazine));
        EXPECT_EQ(table.BuildHDString(r, false, false, StyleWord::UndeadMage), QString::fromLatin1(c.undead));
    }
}

TEST_F(HitDiceTest, EachClassFileIsReadOnceAndAMissingOneIsReported)
{
    WriteClass(u"ClassFiles"_s, u"Fighter"_s, u"10"_s);
    WriteClass(u"UserData/CreatureClassFiles/Homebrew"_s, u"Rogue"_s, u"6"_s, false);
    HitDieTable table;
    MemoryRecord r = DwarfFighterWizard();
    Rows(r, "ClassListBox", {{"Fighter", "3"}, {"Wizard", "2"}, {"Fighter", "1"}});
    EXPECT_EQ(table.PopulateHDList(r), QStringList{u"Wizard"_s});
    EXPECT_EQ(table.Entries(), QStringList{u"Fighter;10"_s});
    // The missing class keeps an empty die; the others print theirs.
    EXPECT_EQ(table.BuildHDString(r, true, true, StyleWord::Magazine),
              u"HD 3d10+3 (Ftr) plus 2d+2 (Wiz) plus 1d10+1 (Ftr)"_s);

    // Read once: a changed file is not read again; a class met later (in a user sub-folder, its
    // file without the licence line) is.
    WriteClass(u"ClassFiles"_s, u"Fighter"_s, u"12"_s);
    Rows(r, "ClassListBox", {{"Fighter", "3"}, {"Rogue", "2"}});
    EXPECT_TRUE(table.PopulateHDList(r).isEmpty());
    EXPECT_EQ(table.Entries(), (QStringList{u"Fighter;10"_s, u"Rogue;6"_s}));
    // The missing class is looked for again, and found once it is there.
    WriteClass(u"UserData/ClassFiles"_s, u"Wizard"_s, u"4"_s);
    Rows(r, "ClassListBox", {{"Wizard", "2"}});
    EXPECT_TRUE(table.PopulateHDList(r).isEmpty());
    EXPECT_EQ(table.BuildHDString(r, true, true, StyleWord::UndeadMage), u"HD 2d4+2"_s);
    EXPECT_EQ(HitDieTable::MissingClassMessage(u"Wizard"_s),
              u"The class file Wizard could not be located. Please move the class file to the "
              u"OakenmirrorData:UserData:ClassFiles or OakenmirrorData:UserData:CreatureClassFiles folder"_s);
}

TEST_F(HitDiceTest, SizeLettersAndOddHeads)
{
    WriteClass(u"CreatureClassFiles"_s, u"Giant"_s, u"8;L"_s);
    // Two "#" lines: the lines are taken by position.
    TestEnv::WriteFile(DataDir() + u"/ClassFiles/Odd"_s, "#licence\r#second\rStandardCharacterClass\rHitDieStart\r6\r");
    TestEnv::WriteFile(DataDir() + u"/ClassFiles/Empty"_s, QByteArray());
    HitDieTable table;
    MemoryRecord r = DireWolf();
    Set(r, "CONmodEdit", "+1");
    Rows(r, "ClassListBox", {{"Giant", "2"}, {"Odd", "2"}, {"Empty", "0"}});
    EXPECT_TRUE(table.PopulateHDList(r).isEmpty());
    EXPECT_EQ(table.BuildHDString(r, true, true, StyleWord::UndeadMage), u"HD 2d8+2 + 2dHitDieStart+2 + 0d+0"_s);
    Set(r, "SizeEdit", "Medium");
    EXPECT_EQ(table.BuildHDString(r, true, true, StyleWord::UndeadMage), u"HD 2d+2 + 2dHitDieStart+2 + 0d+0"_s);
    // The last entry that serves the size wins.
    QString entry = u"before"_s;
    table.GetHDfromClass(u"Giant"_s, u"Small"_s, entry);
    EXPECT_EQ(entry, u"before"_s);
    table.GetHDfromClass(u"Giant"_s, u"L"_s, entry);
    EXPECT_EQ(entry, u"Giant;8;L"_s);

    Rows(r, "ClassListBox", {});
    EXPECT_EQ(table.BuildHDString(r, true, false, StyleWord::Magazine), u"HD "_s);
}

TEST_F(HitDiceTest, MonstrousClassesAreCapitalisedInTheMagazineStyle)
{
    WriteClass(u"CreatureClassFiles"_s, u"monstrous humanoid"_s, u"8"_s);
    WriteClass(u"ClassFiles"_s, u"Psychic Warrior"_s, u"8"_s);
    HitDieTable table;
    MemoryRecord r = DireWolf();
    Set(r, "CONmodEdit", "0");
    Rows(r, "ClassListBox", {{"monstrous humanoid", "3"}, {"Psychic Warrior", "1"}});
    table.PopulateHDList(r);
    EXPECT_EQ(table.BuildHDString(r, true, true, StyleWord::Magazine),
              u"HD 3d8 (Monstrous Humanoid) plus 1d8 (PsyW)"_s);
}
