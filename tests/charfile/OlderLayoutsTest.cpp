// The three older character file layouts, read into a plain record: the opening lines, the step
// table on whole fixture files, and the special rules of each kind of step.
#include "core/MemoryRecord.h"
#include "charfile/OlderLayouts.h"
#include "common/TestEnv.h"
#include "core/InputOutput_Module.h"

#include <gtest/gtest.h>

using OlderLayouts::Layout;

namespace {

// Feeds older character files, either fixtures or short texts built in place, through one path and
// checks the record that results. ReadOld starts from the NewSheetLike record, lets
// OlderLayouts::Sniff take the opening lines and the name, then hands the same stream and the
// layout to OlderLayouts::ReadBody. The order matters because the body starts where Sniff stops.
// The prefilled rows let the tests tell a list that is replaced from one that is only filled in.
MemoryRecord NewSheetLike()
{
    MemoryRecord r;
    // Speeds start empty so that a filled one shows: the 3.0.3 file sets row 0 to 30 and keeps all
    // five rows, while the 3.0.8 file ends with just Walk and Climb.
    r.lists["MovementModeList"] = {{"Standard", ""}, {"Fly", ""}, {"Swim", ""}, {"Climb", ""}, {"Burrow", ""}};
    // Reading a skill section must remove this row, since the expected skill lists hold only rows
    // from the file.
    r.lists["SkillsListBox"] = {{"", "Appraise", "INT", "", "", "", ""}};
    return r;
}

// Reads `text` (opening lines and body) the way a character file is opened.
MemoryRecord ReadOld(const QByteArray& text, Layout* layoutOut = nullptr)
{
    MemoryRecord r = NewSheetLike();
    TextInputStream_QZ in(text);
    QString name;
    const Layout layout = OlderLayouts::Sniff(in, &name);
    r.SetText("NameEdit", name);
    OlderLayouts::ReadBody(r, in, layout);
    if (layoutOut)
        *layoutOut = layout;
    return r;
}

QByteArray Fixture(const char* name)
{
    return TestEnv::ReadFile(TestEnv::FixturesFolder() + "/charfile/" + name);
}

TEST(OlderLayouts, OpeningLinesChooseTheLayout)
{
    // A version line counts only in its place: "Version 3.0.8" without the record title before it
    // is taken as a character's name. After the title, an unknown version such as 9 is skipped and
    // the next line is the name. The tagged layout yields no name here, and empty input falls back
    // to headerless.
    const struct {
        QByteArray text;
        Layout layout;
        QString name;
    } cases[] = {
        {"Version 3.0.3\rMira\r", Layout::V303, "Mira"},
        {"Oakenmirror Character Record\rVersion 3.0.8\rGrak\r", Layout::V308, "Grak"},
        {"Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r", Layout::Tagged, ""},
        {"Oakenmirror Character Record\rVersion 9\rZed\r", Layout::Headerless, "Zed"},
        {"Version 3.0.8 Tagged\rOakenmirror Character Record\r", Layout::Headerless, "Version 3.0.8 Tagged"},
        {"Version 3.0.8\r", Layout::Headerless, "Version 3.0.8"},
        {"Kaito\nHengeyokai\n", Layout::Headerless, "Kaito"},
        {"", Layout::Headerless, ""},
    };
    for (const auto& c : cases) {
        // Sniff consumes lines, so each case needs a stream of its own.
        TextInputStream_QZ in(c.text);
        QString name;
        EXPECT_EQ(OlderLayouts::Sniff(in, &name), c.layout) << c.text.constData();
        EXPECT_EQ(name, c.name) << c.text.constData();
    }
}

TEST(OlderLayouts, Version303File)
{
    Layout layout;
    MemoryRecord r = ReadOld(Fixture("Mira-3.0.3.txt"), &layout);
    EXPECT_EQ(layout, Layout::V303);
    EXPECT_EQ(r.Text("NameEdit"), "Mira");
    EXPECT_EQ(r.Cell("MovementModeList", 0, 1), "30");
    EXPECT_EQ(r.RowCount("MovementModeList"), 5);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(r.lists["ClassListBox"], (MemoryRecord::Rows{{"Cleric", "5"}}));
    EXPECT_EQ(r.Text("RaceTypeEdit"), "Humanoid");
    // Looking in texts directly shows that the field was never written, which is stricter than
    // finding it empty.
    EXPECT_FALSE(r.texts.contains("STRadjustEdit"));
    EXPECT_EQ(r.Text("WISbaseEdit"), "16");
    EXPECT_EQ(r.Text("WillBaseSaveEdit"), "4");
    EXPECT_EQ(r.Text("DamageReductionEdit"), "5/magic");
    EXPECT_EQ(r.Text("NumberAttacksEdit"), "1");
    EXPECT_TRUE(r.Flag("SArangedCheckBox"));
    EXPECT_EQ(r.Text("SAspecialpropEdit"), "Once per day");
    EXPECT_EQ(r.Text("ArmorProfEdit"), "Light armor\rShields");
    EXPECT_EQ(r.Text("WeaponNameEdit", 2), "Light crossbow");
    EXPECT_TRUE(r.Flag("WeaponRangedCheckBox", 2));
    EXPECT_EQ(r.Text("WeaponSpecialPropertiesEdit", 2), "Masterwork");
    EXPECT_EQ(r.Text("ArmorSpellFailureEdit", 1), "30%");
    EXPECT_TRUE(r.Flag("ArmorShieldCheck", 2));
    EXPECT_EQ(r.Text("ArmorSpecialPropEdit", 2), "Spiked");
    // The reader sets these flags itself, whatever the file holds: CutShortFilesKeepWhatWasRead
    // finds slot 3 set even for an empty file.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(r.Flag("ArmorInUseCheck", i));
    EXPECT_EQ(r.Text("EquipmentEdit"), "Backpack\rHoly symbol");
    EXPECT_EQ(r.Text("TreasureEdit"), "");
    EXPECT_EQ(r.Text("SocialStatusEdit"), "Middle");
    EXPECT_EQ(r.lists["SkillsListBox"], (MemoryRecord::Rows{{"C", "Concentration", "CON", "0", "0", "8", "0"},
                                                            {"X", "Climb", "STR", "0", "0", "2", "1"}}));
    EXPECT_EQ(r.Text("FeatsEdit"), QString::fromUtf8("Extra Turning\rCaf\u00e9 brawler"));
    EXPECT_EQ(r.Text("NumberOfFeatsEdit"), "1");
    // Stops the test here on a wrong count, because the next checks index rows 2 and 3.
    ASSERT_EQ(r.RowCount("SpellListBox"), 4);
    EXPECT_EQ(r.Cell("SpellListBox", 2, 0), "Spell Level:5"); // the Cleric's class level
    EXPECT_EQ(r.Cell("SpellListBox", 3, 11), "");
    // The key is list, row and column: of the four spell rows, only the first cell of row 0 is
    // bold.
    EXPECT_EQ(r.bold, QSet<QString>{"SpellListBox:0:0"});
    EXPECT_EQ(r.Text("DescriptionEdit"), "A priestess.");
    EXPECT_EQ(r.Text("PsionicPointsTotalEdit"), "12");
    EXPECT_EQ(r.Text("PsionicPointsRemainEdit"), "7");
    EXPECT_FALSE(r.texts.contains("RaceInfoEdit"));
}

TEST(OlderLayouts, Version308File)
{
    Layout layout;
    MemoryRecord r = ReadOld(Fixture("Grak-3.0.8.txt"), &layout);
    EXPECT_EQ(layout, Layout::V308);
    EXPECT_EQ(r.Text("NameEdit"), "Grak");
    EXPECT_EQ(r.Text("RaceEdit"), "Half-orc");
    EXPECT_EQ(r.lists["ClassListBox"], (MemoryRecord::Rows{{"Fighter", "2"}}));
    EXPECT_EQ(r.Text("RaceTypeEdit"), "Humanoid (Orc)");
    EXPECT_EQ(r.Text("STRadjustEdit"), "2");
    EXPECT_EQ(r.Text("CHAadjustEdit"), "-2");
    EXPECT_EQ(r.Text("STRengthEdit"), "99");
    EXPECT_EQ(r.lists["CondSaveList"], (MemoryRecord::Rows{{"vs. poison", "+2"}}));
    EXPECT_EQ(r.lists["MovementModeList"], (MemoryRecord::Rows{{"Walk", "20"}, {"Climb", "10"}}));
    EXPECT_EQ(r.Text("FaceReachEdit"), "5 ft./5 ft.");
    EXPECT_EQ(r.Cell("SpellListBox", 2, 0), "Spell Level:3"); // kept as read
    EXPECT_EQ(r.Text("RaceInfoEdit"), "Vision:\rDarkvision 60 ft.");
    EXPECT_EQ(r.Text("RaceandClassNotesEdit"), "Orc blood");
    EXPECT_EQ(r.Text("PsionicPointsRemainEdit"), "7");
}

TEST(OlderLayouts, HeaderlessFile)
{
    MemoryRecord r = ReadOld(Fixture("Kaito-headerless.txt"));
    EXPECT_EQ(r.Text("NameEdit"), "Kaito");
    EXPECT_EQ(r.Text("RaceTypeEdit"), "ShapeChanger");
    EXPECT_EQ(r.Cell("MovementModeList", 0, 1), "");
    EXPECT_EQ(r.lists["ClassListBox"], (MemoryRecord::Rows{{"Cleric", "5"}}));
    // The class level is 5 here too, yet the row says 3: the level is not put in as it is for the
    // 3.0.3 file.
    EXPECT_EQ(r.Cell("SpellListBox", 2, 0), "Spell Level:3");
    EXPECT_EQ(r.Text("CHAbaseEdit"), "13");
    EXPECT_EQ(r.Text("PsionicPointsTotalEdit"), "12");
    EXPECT_FALSE(r.texts.contains("RaceandClassNotesEdit"));
}

TEST(OlderLayouts, ClassRowsDropClassesWithoutLevels)
{
    // Rows are pairs of lines, a class name and its level, up to ClassListBoxEnd. A level of 0
    // drops its own pair only, so Fighter 0 followed by Wizard 3 leaves just the Wizard.
    const struct {
        QByteArray rows;
        MemoryRecord::Rows expected;
    } cases[] = {
        {"ClassListBoxEnd\r", {}},
        {"Fighter\r0\rClassListBoxEnd\r", {}},
        {"Fighter\r0\rWizard\r3\rClassListBoxEnd\r", {{"Wizard", "3"}}},
        {"Fighter\r2\rRogue\r0\rClassListBoxEnd\r", {{"Fighter", "2"}}},
        {"Fighter\r2\rRogue\r1\rClassListBoxEnd\r", {{"Fighter", "2"}, {"Rogue", "1"}}},
        {"Fighter\r", {}}, // the file ends: the level reads empty, the row goes
    };
    for (const auto& c : cases) {
        // The Fighter and 1 in this prefix come before the class rows and never become one, which
        // the first case shows by expecting an empty list.
        MemoryRecord r = ReadOld("Kaito\rHuman\rN\rFighter\r1\r" + c.rows);
        EXPECT_EQ(r.lists["ClassListBox"], c.expected) << c.rows.constData();
    }
}

TEST(OlderLayouts, SpeedLineAndPsionicLine)
{
    // The speed is the text before the first blank: "30 ft." gives "30", and a leading blank
    // leaves nothing.
    const struct {
        QByteArray speed;
        QString expected;
    } speeds[] = {{"30 ft.", "30"}, {"40", "40"}, {" 30 ft.", ""}};
    for (const auto& c : speeds) {
        // In this layout the speed is the line right after the "N". The file ends there, so the
        // test also relies on the reader accepting a short body.
        MemoryRecord r = ReadOld("Version 3.0.3\rMira\rHuman\rN\r" + c.speed + "\r");
        EXPECT_EQ(r.Cell("MovementModeList", 0, 1), c.expected) << c.speed.constData();
    }
}

TEST(OlderLayouts, SkillSectionAlwaysHoldsARow)
{
    // Everything up to the skills of a headerless file, then "SkillsEnd" as the first line.
    QByteArray text = "Kaito\rHuman\rN\rFighter\r1\rClassListBoxEnd\r";
    // These 51 blank lines stand for values known only by their position. One too many or too few
    // would shift what follows, and the skills would no longer start where the test puts them.
    for (int i = 0; i < 5 + 6 + 1 + 12 + 4 + 5 + 6 + 10 + 2; ++i)
        text += "\r";
    text += "WeaponProfEnd\rArmorProfEnd\r";
    for (int i = 0; i < 30 + 33; ++i)
        text += "\r";
    text += "EquipmentEnd\rTreasureEnd\r\r\r\r\r\r\r";
    // A skill row is seven lines, and the end marker is looked for only after a whole row. The
    // first "SkillsEnd" therefore becomes cell 0, "a" to "f" fill cells 1 to 6, and the second one
    // ends the section.
    text += "SkillsEnd\ra\rb\rc\rd\re\rf\rSkillsEnd\rSpecialAbilitiesEnd\r";
    MemoryRecord r = ReadOld(text);
    EXPECT_EQ(r.lists["SkillsListBox"], (MemoryRecord::Rows{{"SkillsEnd", "a", "b", "c", "d", "e", "f"}}));
}

TEST(OlderLayouts, CutShortFilesKeepWhatWasRead)
{
    const QByteArray whole = Fixture("Grak-3.0.8.txt");
    // Cut the file at every line: the reader never hangs and never reads past the end.
    const QList<QByteArray> lines = whole.split('\r');
    // Cuts fall after 0, 7, 14 and so on lines, so the first round reads an empty file. Splitting
    // removed the CRs, and the inner loop puts one back after each line.
    for (qsizetype n = 0; n <= lines.size(); n += 7) {
        QByteArray part;
        for (qsizetype k = 0; k < n && k < lines.size(); ++k)
            part += lines[k] + "\r";
        const MemoryRecord r = ReadOld(part);
        EXPECT_TRUE(r.Flag("ArmorInUseCheck", 3)) << n;
    }
    // Cut inside the equipment block: the lines read so far stay.
    const qsizetype cut = whole.indexOf("Holy symbol");
    // Adding 4 to the position keeps just "Holy", with no CR after it and no EquipmentEnd. The
    // unfinished line must still count as the block's last line.
    MemoryRecord r = ReadOld(whole.left(cut + 4));
    EXPECT_EQ(r.Text("EquipmentEdit"), "Backpack\rHoly");
}

} // namespace
