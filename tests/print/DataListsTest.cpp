// The data lists on the recording surface (each character 5 units wide, so layouts are exact):
// the sixteen types, wrapping and the box-full rule, the two-column lists, the skills table, the
// spell level blocks and the spell list's overflow pages.
#include "PrintFixture.h"

#include "core/EasyPrefs.h"

#include <QHash>

namespace {

const RecordingSurface::Options kFiveWide{{560, 738, 72, 72}, 5};

DATALISTS Box(const QString& type, int x, int y, int width, int height, int spacing = 10, int size = 10)
{
    DATALISTS d;
    d.X = x;
    d.Y = y;
    d.Width = width;
    d.Height = height;
    d.Type = type;
    d.Font = "Geneva";
    d.Size = size;
    d.LineSpacing = spacing;
    d.TextColor = {0, 0, 128};
    return d;
}

// The texts drawn, as "x,y text" (empty texts left out).
QStringList Texts(const RecordingSurface& g)
{
    QStringList out;
    for (const RecordingSurface::Call& c : g.calls)
        if (c.kind == RecordingSurface::Kind::Text && !c.text.isEmpty())
            out << QStringLiteral("%1,%2 %3").arg(c.from.x()).arg(c.from.y()).arg(c.text);
    return out;
}

class DataListsTest : public PrintTest {
protected:
    // Draws data list 1 of a page holding `box`, at scale 1.
    RecordingSurface Draw(const DATALISTS& box)
    {
        RecordingSurface g(kFiveWide);
        DrawOn(g, box);
        return g;
    }
    void DrawOn(RecordingSurface& g, const DATALISTS& box)
    {
        PrintClass job;
        job.ResFactor = 1.0;
        job.PrintChar = &sheet;
        job.DataListItem = {box};
        job.DrawDataListItem(1, g);
    }
};

} // namespace

TEST_F(DataListsTest, EachTypePrintsItsPartOfTheSheet)
{
    struct Case {
        const char* type;
        const char* control;
    };
    const Case simple[] = {
        {"Armor Proficiency", "ArmorProfEdit"}, {"Description", "DescriptionEdit"},
        {"Equipment", "EquipmentEdit"},         {"Feats", "FeatsEdit"},
        {"Race and Class Notes", "RaceandClassNotesEdit"}, {"Race Info", "RaceInfoEdit"},
        {"Special Abilities", "SpecialAbilEdit"}, {"Spell List", "SpellListEdit"},
        {"Treasure", "TreasureEdit"},           {"Weapon Proficiency", "WeaponProfEdit"},
    };
    for (const Case& c : simple)
        sheet.SetText(c.control, QStringLiteral("%1 one\r%1 two").arg(c.control));
    for (const Case& c : simple) {
        SCOPED_TRACE(c.type);
        const RecordingSurface g = Draw(Box(c.type, 10, 20, 500, 100));
        EXPECT_EQ(Texts(g), QStringList({QStringLiteral("12,30 %1 one").arg(c.control),
                                         QStringLiteral("12,40 %1 two").arg(c.control)}));
        EXPECT_EQ(g.calls.front().color, QColor(0, 0, 128));
        EXPECT_EQ(g.calls.front().font, (PrintFont{"Geneva", 10, false, false, false}));
    }
    struct Pair {
        const char* type;
        const char* list;
        const char* headings;
    };
    const Pair pairs[] = {
        {"Class List/Level (Multi-Class)", "ClassListBox", "Class Level"},
        {"Conditional Saving Throws", "CondSaveList", "Condition Modifier"},
        {"Movement Mode List (Speed)", "MovementModeList", "Movement Speed"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.type);
        sheet.AddRow(p.list, {QStringLiteral("%1 row").arg(p.list), "5", "not printed"});
        const RecordingSurface g = Draw(Box(p.type, 10, 20, 500, 100));
        QStringList texts;
        for (const RecordingSurface::Call& c : g.calls)
            texts << c.text;
        EXPECT_EQ(texts.mid(0, 2).join(' '), p.headings);
        EXPECT_EQ(texts.mid(2), QStringList({QStringLiteral("%1 row").arg(p.list), "5"}));
    }
    // "Templates" prints nothing but still sets the box's style; an unknown type draws nothing at all.
    RecordingSurface templates = Draw(Box("Templates", 10, 20, 500, 100));
    EXPECT_TRUE(Texts(templates).isEmpty());
    EXPECT_EQ(templates.Font(), (PrintFont{"Geneva", 10, false, false, false}));
    for (const char* type : {"Feats ", "feats", "Spell List ", ""})
        EXPECT_TRUE(Draw(Box(type, 10, 20, 500, 100)).calls.empty()) << type;
}

TEST_F(DataListsTest, LinesWrapAtBlanksAndStopWhenTheBoxIsFull)
{
    // Usable width (104 - 4) = 100 units: 20 characters with their blank.
    sheet.SetText("FeatsEdit",
                  "Alertness\r"
                  "aaaa bbbb cccc dddd eeee\r"  // the first four words fit, the fifth goes on a line of its own
                  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r" // one word wider than the box: cut where it stops fitting
                  "\r"                              // an empty line takes a line: the box's last
                  "after the box is full");         // which says what did not fit
    const RecordingSurface g = Draw(Box("Feats", 10, 20, 104, 65));
    EXPECT_EQ(Texts(g), QStringList({"12,30 Alertness", "12,40 aaaa bbbb cccc dddd ", "12,50 eeee ",
                                     "12,60 xxxxxxxxxxxxxxxxxxxx", "12,70 xxxxxxxxx ",
                                     "12,80 ... 1 more line"})); // the mark as wide as the box lets it be
    // At scale 4 every measure scales.
    RecordingSurface big({{2240, 2952, 288, 288}, 5});
    PrintClass job;
    job.ResFactor = 4.0;
    job.PrintChar = &sheet;
    job.DataListItem = {Box("Feats", 10, 20, 104, 65)};
    job.DrawDataListItem(1, big);
    ASSERT_FALSE(big.calls.empty());
    EXPECT_EQ(RecordingSurface::Line(big.calls.front()), "text 48,120 \"Alertness\" Geneva 40 #000080");
}

// In a box narrower than a word with its blank, the word is cut and the next word begins the next
// line: no line of blanks alone, and no line that begins with one.
TEST_F(DataListsTest, AWordThatFillsALineLeavesNoLineOfBlanks)
{
    const struct {
        const char* text;
        int width; // the usable width is 4 units less
        QStringList printed;
    } cases[] = {
        {"Scribe Scroll Feat", 34, {"2,10 Scribe", "2,20 Scroll", "2,30 Feat "}},
        {"Scribe Scroll Feat", 40, {"2,10 Scribe ", "2,20 Scroll ", "2,30 Feat "}},
        {"Scribe   Scroll", 34, {"2,10 Scribe", "2,20 Scroll"}},
        {"aaaa  bbbb", 29, {"2,10 aaaa ", "2,20 bbbb "}}, // "aaaa " and "bbbb " fill the line exactly
        {"Scribe Scroll Feat", 32, {"2,10 Scrib", "2,20 e ", "2,30 Scrol", "2,40 l ", "2,50 Feat "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2").arg(c.text).arg(c.width).toStdString());
        sheet.SetText("FeatsEdit", c.text);
        EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, c.width, 100))).join(" | ").toStdString(),
                  c.printed.join(" | ").toStdString());
    }
}

TEST_F(DataListsTest, AFullBoxSaysHowManyLinesOfItsListItLeftOut)
{
    // A box of three lines. Its last line tells how many lines of the sheet's field were not
    // printed, unless only blank lines were.
    const struct {
        const char* what;
        QString text;
        QStringList printed;
    } cases[] = {
        {"the list fits", "one\rtwo\rthree", {"2,10 one", "2,20 two", "2,30 three"}},
        {"only blank lines are left", "one\rtwo\rthree\r\r  \r", {"2,10 one", "2,20 two", "2,30 three"}},
        {"blank lines are not counted", "one\rtwo\r\rthree\r\rfour",
         {"2,10 one", "2,20 two", "2,30 ... 2 more lines not printed"}},
        {"a line cut short counts", "one\rtwo\r" + QString(60, u'x') + " and more",
         {"2,10 one", "2,20 two", "2,30 ... 1 more line not printed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sheet.SetText("FeatsEdit", c.text);
        EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, 200, 30))), c.printed);
    }
}

TEST_F(DataListsTest, TheFirstLineIsDrawnWhereTheBoxHoldsItAndNoLineSpacingNeverFills)
{
    sheet.SetText("FeatsEdit", "one\rtwo\rthree");
    EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, 200, 10))), QStringList({"2,10 ... 3 more lines not printed"}));
    EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, 200, 5))), QStringList()); // no room for a line
    EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, 200, 5, 0))), QStringList({"2,0 one", "2,0 two", "2,0 three"}));
    // A box too narrow for any character still ends, and draws nothing past its edges.
    sheet.SetText("FeatsEdit", "ab");
    EXPECT_EQ(Texts(Draw(Box("Feats", 0, 0, 4, 100))), QStringList());
}

TEST_F(DataListsTest, TwoColumnHeadingsFrameTheRows)
{
    sheet.AddRow("MovementModeList", {"Standard", "30"});
    sheet.AddRow("MovementModeList", {"Burrow", ""});
    sheet.AddRow("MovementModeList", {"Climb", "0"});
    sheet.AddRow("MovementModeList", {"Fly", "60"});
    // Box 100 wide from x 10: "Speed" (25 units) ends at the right edge 110; the values start at
    // its middle, 85 + 12 = 97. Height 35: rows stop once (r + 3) x 10 passes it, and the last line
    // says how many rows it could not hold.
    const RecordingSurface g = Draw(Box("Movement Mode List (Speed)", 10, 20, 100, 35));
    QStringList lines = g.Lines();
    EXPECT_EQ(lines, QStringList({"text 12,30 \"Movement\" Geneva 10 underline #000080",
                                  "text 85,30 \"Speed\" Geneva 10 underline #000080",
                                  "text 12,40 \"Standard\" Geneva 10 #000080", "text 97,40 \"30\" Geneva 10 #000080",
                                  "text 12,50 \"... 3 more lines\" Geneva 10 #000080"})); // 98 units wide at most
    // No rows: the headings alone.
    EXPECT_EQ(Texts(Draw(Box("Conditional Saving Throws", 10, 20, 100, 35))),
              QStringList({"12,30 Condition", "70,30 Modifier"}));
}

namespace {

// A skill row: mark, name, key ability, total, ability modifier, ranks, misc.
void AddSkill(MemoryRecord& sheet, const QString& name, const QString& ranks, const QString& mark = "C")
{
    sheet.AddRow("SkillsListBox", {mark, name, "INT", "+5", "+2", ranks, "+1"});
}

} // namespace

TEST_F(DataListsTest, TheSkillsTableListsAllOrOnlyRankedAndUntrainedSkills)
{
    AddSkill(sheet, "Appraise", "0");
    AddSkill(sheet, "Balance\u2022", "0");  // untrained: printed either way
    AddSkill(sheet, "Craft", "0.5");        // half a rank counts
    AddSkill(sheet, "Decipher Script", "2");
    auto names = [&] {
        const RecordingSurface g = Draw(Box("Skills", 0, 0, 400, 200));
        QStringList out;
        for (const RecordingSurface::Call& c : g.calls)
            if (c.kind == RecordingSurface::Kind::Text && c.from.y() > 10 && c.from.x() == 15)
                out << c.text;
        return out;
    };
    EXPECT_EQ(names(), QStringList({"Appraise", "Balance\u2022", "Craft", "Decipher Script"}));
    EasyPrefs::SetPrefString("PrintWhichSkills", "Ranked and untrained only");
    EXPECT_EQ(names(), QStringList({"Balance\u2022", "Craft", "Decipher Script"}));
    EasyPrefs::SetPrefString("PrintWhichSkills", "All skills");
    EXPECT_EQ(names().size(), 4);
}

TEST_F(DataListsTest, TheSkillsTableLaysOutFromTheRightEdge)
{
    AddSkill(sheet, "Search", "4", "X");
    // Five units a character, gap 5, box from 0 to 200: "Misc" ends at 200 and the headings
    // before it are laid out leftwards; "Ability", "Ranks" and "Misc" values start at the middle
    // of their headings.
    const RecordingSurface g = Draw(Box("Skills", 0, 0, 200, 120));
    const QStringList lines = g.Lines();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.mid(0, 7),
              QStringList({"text 0,10 \"XC\" Geneva 6 bold underline #000080",
                           "text 15,10 \"Skill\" Geneva 6 bold underline #000080",
                           "text 55,10 \"Total\" Geneva 6 bold underline #000080",
                           "text 85,10 \"Stat\" Geneva 6 bold underline #000080",
                           "text 110,10 \"Ability\" Geneva 6 bold underline #000080",
                           "text 150,10 \"Ranks\" Geneva 6 bold underline #000080",
                           "text 180,10 \"Misc\" Geneva 6 bold underline #000080"}));
    EXPECT_EQ(lines.mid(7),
              QStringList({"text 0,20 \"X\" Geneva 10 #000080", "text 15,20 \"Search\" Geneva 10 #000080",
                           "text 85,20 \"INT\" Geneva 10 #000080", "text 55,20 \"+5\" Geneva 10 bold #000080",
                           "text 127,20 \"+2\" Geneva 10 #000080", "text 162,20 \"4\" Geneva 10 #000080",
                           "text 190,20 \"+1\" Geneva 10 #000080"}));
}

TEST_F(DataListsTest, TheSkillsTableStopsAtTheBoxAndShortensLongNames)
{
    for (int i = 0; i < 12; ++i)
        AddSkill(sheet, QStringLiteral("Skill %1").arg(i), "1");
    auto names = [&](int height) {
        QStringList out;
        QList<int> baselines;
        for (const RecordingSurface::Call& c : Draw(Box("Skills", 0, 0, 200, height)).calls)
            if (c.kind == RecordingSurface::Kind::Text && c.from.x() == 15 && c.from.y() > 10)
                out << QStringLiteral("%1 %2").arg(c.from.y()).arg(c.text);
        return out;
    };
    // Height 120, spacing 10: depth 100, nine rows with baselines 20 to 100, the last of which
    // says how many skills were left out.
    const QStringList rows = names(120);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.first(), "20 Skill 0");
    EXPECT_EQ(rows.last(), "90 Skill 7");
    EXPECT_TRUE(Texts(Draw(Box("Skills", 0, 0, 200, 120))).contains("0,100 ... 4 more skills not printed"));
    // A box with room for the headings' line alone gives it to the word of what was left out.
    EXPECT_TRUE(names(15).isEmpty());
    EXPECT_EQ(Texts(Draw(Box("Skills", 0, 0, 200, 15))), QStringList("0,10 ... 12 more skills not printed"));
    // Room for a name: 55 - 15 = 40 units, 8 characters. A longer name keeps the longest beginning
    // under 40 (7 characters) less three, then " ...".
    sheet.DeleteAllRows("SkillsListBox");
    AddSkill(sheet, "Knowledge (architecture and engineering)", "2");
    AddSkill(sheet, "Knowledg", "2"); // exactly 40: printed whole
    EXPECT_EQ(names(120), QStringList({"20 Know ...", "30 Knowledg"}));
}

namespace {

// One spell group of four rows for `cls`.
void AddSpellGroup(MemoryRecord& sheet, const QString& cls)
{
    auto row = [&](const QString& first, const QString& label, const QString& value) {
        QStringList cells{first, label};
        for (int l = 0; l <= 9; ++l)
            cells << (l < 3 ? value + QString::number(l) : QString());
        sheet.AddRow("SpellListBox", cells);
    };
    row(cls, "Spells per Day", "d");
    row("Type: Arcane", "Bonus Spells", "b");
    row("Spell Level: 5", "Spells Known", "k");
    row("INT", "Spell Save DC", "s");
}

} // namespace

TEST_F(DataListsTest, SpellLevelsPrintOneBlockPerClassWhileTheyFit)
{
    AddSpellGroup(sheet, "Wizard");
    AddSpellGroup(sheet, "Cleric");
    AddSpellGroup(sheet, "Druid");
    // Width 490: quarter 120, twelfth 40, level L at 40 x (L + 3). Height 140: two blocks.
    const RecordingSurface g = Draw(Box("Spell Levels", 0, 0, 490, 140));
    const QStringList texts = Texts(g);
    EXPECT_TRUE(texts.contains("2,10 Wizard Spells"));
    EXPECT_TRUE(texts.contains("122,10 Type: Arcane"));
    EXPECT_TRUE(texts.contains("240,10 Spell Level: 5"));
    EXPECT_TRUE(texts.contains("360,10 Ability: INT"));
    EXPECT_TRUE(texts.contains("120,20   0  "));
    // From 480 it would pass the box's edge, 490: moved left into the room "  8  " leaves, a blank
    // after it, and set narrower to end at the edge.
    EXPECT_TRUE(g.Lines().contains("text 470,20 \"  9  \" Geneva 10 bold underline stretch 80 #000080"));
    EXPECT_TRUE(texts.contains("2,30 Spells per Day"));
    EXPECT_TRUE(texts.contains("160,30 d1"));
    EXPECT_TRUE(texts.contains("2,60 Spell Save DC"));
    EXPECT_TRUE(texts.contains("2,80 Cleric Spells")); // seven steps below the first block
    EXPECT_FALSE(texts.join('|').contains("Druid"));
    EXPECT_TRUE(texts.contains("2,140 ... 1 more spell table not printed")); // the second block's last line
    for (const RecordingSurface::Call& c : g.calls)
        if (c.text.startsWith("  "))
            EXPECT_TRUE(c.font.bold && c.font.underline);
    // No spell groups: one block of empty texts.
    sheet.DeleteAllRows("SpellListBox");
    EXPECT_EQ(Texts(Draw(Box("Spell Levels", 0, 0, 490, 140))).mid(0, 2), QStringList({"2,10  Spells", "360,10 Ability: "}));
}

// A spell table's title line keeps its texts apart: a long class name moves the spell type, the
// caster level and the key ability right, while the line has room for them; a name longer than
// that keeps the others whole and is set narrower in the room they leave, and only then shortened
// with "…". (Width 490: the texts' columns at 2, 122, 240 and 360; five units a character.)
TEST_F(DataListsTest, ASpellTablesTitleKeepsItsRoomAndWhatFollowsMoves)
{
    const QString longest = QStringLiteral("The Most Ancient and Venerable Order of the Seventeen Silver Towers");
    const struct {
        QString name;
        QStringList line;
    } cases[] = {
        {"Wizard",
         {"text 2,10 \"Wizard Spells\" Geneva 10 #000080", "text 122,10 \"Type: Arcane\" Geneva 10 #000080",
          "text 240,10 \"Spell Level: 5\" Geneva 10 #000080", "text 360,10 \"Ability: INT\" Geneva 10 #000080"}},
        // 235 units: the others follow it a blank apart.
        {"Wizard of the Seventeen Silver Towers II",
         {"text 2,10 \"Wizard of the Seventeen Silver Towers II Spells\" Geneva 10 #000080",
          "text 242,10 \"Type: Arcane\" Geneva 10 #000080", "text 307,10 \"Spell Level: 5\" Geneva 10 #000080",
          "text 382,10 \"Ability: INT\" Geneva 10 #000080"}},
        // 370 units, where the others leave it 285.
        {longest,
         {"text 0,10 \"" + longest + " Spells\" Geneva 10 stretch 77 #000080",
          "text 290,10 \"Type: Arcane\" Geneva 10 #000080", "text 355,10 \"Spell Level: 5\" Geneva 10 #000080",
          "text 430,10 \"Ability: INT\" Geneva 10 #000080"}},
        // 420 units: even at 70 percent (294) too wide; 80 characters and "…" fill the 285.
        {longest + " of Albion",
         {"text 0,10 \"" + (longest + " of Albion Spells").left(80) + QStringLiteral("\u2026\" Geneva 10 stretch 70 #000080"),
          "text 290,10 \"Type: Arcane\" Geneva 10 #000080", "text 355,10 \"Spell Level: 5\" Geneva 10 #000080",
          "text 430,10 \"Ability: INT\" Geneva 10 #000080"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        sheet.DeleteAllRows("SpellListBox");
        AddSpellGroup(sheet, c.name);
        EXPECT_EQ(Draw(Box("Spell Levels", 0, 0, 490, 80)).Lines().mid(0, 4).join('\n').toStdString(),
                  c.line.join('\n').toStdString());
    }
}

// In a design whose boxes are narrower than the mark of what they left out, the mark is as wide as
// its box lets it be, never running into a column beside it: shortened ("... 3 more lines", "... 3
// more", "+3") and at last cut.
TEST_F(DataListsTest, TheMarkOfWhatWasLeftOutStaysWithinItsBoxWidth)
{
    sheet.SetText("FeatsEdit", "one\rtwo\rthree\rfour");
    sheet.AddRow("MovementModeList", {"Standard", "30"});
    sheet.AddRow("MovementModeList", {"Burrow", "10"});
    sheet.AddRow("MovementModeList", {"Climb", "20"});
    sheet.AddRow("MovementModeList", {"Fly", "60"});
    for (int i = 0; i < 6; ++i)
        AddSkill(sheet, QStringLiteral("S%1").arg(i), "1");
    AddSpellGroup(sheet, "Wizard");
    AddSpellGroup(sheet, "Cleric");
    const struct {
        const char* what;
        DATALISTS box;
        QString mark; // "x,y text"
    } cases[] = {
        {"a simple list, the mark in full", Box("Feats", 100, 0, 154, 20), "102,20 ... 3 more lines not printed"},
        {"a simple list, 60 units", Box("Feats", 100, 0, 64, 20), "102,20 ... 3 more"},
        {"a simple list, 30 units", Box("Feats", 100, 0, 34, 20), "102,20 +3"},
        {"a simple list, 6 units", Box("Feats", 100, 0, 10, 20), "102,20 +"},
        {"two columns, 58 units", Box("Movement Mode List (Speed)", 100, 0, 60, 35), "102,30 ... 3 more"},
        {"the skills table, 120 units", Box("Skills", 100, 0, 120, 60), "100,40 ... 4 more skills"},
        {"the spell levels, 78 units", Box("Spell Levels", 100, 0, 80, 70), "102,70 ... 1 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordingSurface g = Draw(c.box);
        const QStringList texts = Texts(g);
        EXPECT_TRUE(texts.contains(c.mark)) << texts.join(" | ").toStdString();
        // Nothing the list draws for its mark passes the box's right edge.
        for (const RecordingSurface::Call& call : g.calls)
            if (call.kind == RecordingSurface::Kind::Text && (call.text.startsWith("...") || call.text.startsWith("+")))
                EXPECT_LE(call.from.x() + g.DrawnWidth(call), c.box.X + c.box.Width) << call.text.toStdString();
    }
}

// Whatever a user's design makes of a box (one line high, a few lines, many; narrower than the
// headings), every text a list draws lies inside the box: from its left end to its right end
// (five units a character) between the box's edges, and from the top of its letters (its font
// size above the baseline) to its baseline between the box's top and bottom, and no two texts of
// a line lie over each other. A box too short for one line prints nothing; any other box that
// cannot hold its list says so on a line of its own.
TEST_F(DataListsTest, EveryTextOfEveryListLiesInsideItsBox)
{
    QStringList feats, spells;
    for (int i = 1; i <= 12; ++i) {
        feats << QStringLiteral("Feat number %1 with a name of some length").arg(i);
        spells << QStringLiteral("Spell %1").arg(i);
    }
    sheet.SetText("FeatsEdit", feats.join(QChar(13)));
    sheet.SetText("SpellListEdit", spells.join(QChar(13)));
    for (const char* mode : {"Standard", "Burrow", "Climb", "Fly (perfect manoeuvrability)", "Swim", "Jump", "Run",
                             "Charge"})
        sheet.AddRow("MovementModeList", {mode, "120 ft. when hasted"});
    sheet.AddRow("CondSaveList", {"Against enchantments of every school", "+2 morale"});
    for (int i = 0; i < 12; ++i)
        AddSkill(sheet, QStringLiteral("Knowledge (subject %1)").arg(i), "4");
    AddSpellGroup(sheet, "Wizard");
    AddSpellGroup(sheet, "Cleric");
    AddSpellGroup(sheet, "Druid");

    const char* kinds[] = {"Feats",  "Spell List",  "Movement Mode List (Speed)", "Conditional Saving Throws",
                           "Skills", "Spell Levels"};
    const struct {
        const char* what;
        int height;
        int lines; // how many lines of 10 units the box holds
    } heights[] = {
        {"too short for a line", 5, 0}, {"one line", 10, 1},   {"two lines", 20, 2},
        {"three and a half lines", 35, 3}, {"seven lines", 75, 7}, {"twenty lines", 200, 20},
    };
    for (const char* kind : kinds) {
        for (const auto& h : heights) {
            for (const int width : {300, 150, 30}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3 units wide").arg(kind, h.what).arg(width).toStdString());
                const DATALISTS box = Box(kind, 100, 50, width, h.height);
                const RecordingSurface g = Draw(box);
                QSet<int> baselines;
                QHash<int, QList<std::pair<int, int>>> spans; // each line's texts, from x to their end
                bool marked = false;
                for (const RecordingSurface::Call& c : g.calls) {
                    if (c.kind != RecordingSurface::Kind::Text || c.text.isEmpty())
                        continue;
                    const int x = c.from.x(), baseline = c.from.y();
                    EXPECT_GE(x, box.X) << c.text.toStdString();
                    EXPECT_LE(x + g.DrawnWidth(c), box.X + box.Width) << c.text.toStdString();
                    EXPECT_GE(baseline - c.font.size, box.Y) << c.text.toStdString();
                    EXPECT_LE(baseline, box.Y + box.Height) << c.text.toStdString();
                    baselines.insert(baseline);
                    for (const auto& [from, to] : spans.value(baseline))
                        EXPECT_TRUE(x >= to || x + g.DrawnWidth(c) <= from)
                            << c.text.toStdString() << " lies over a text from " << from << " to " << to;
                    spans[baseline].append({x, x + g.DrawnWidth(c)});
                    marked = marked || c.text.contains(" more") || c.text.startsWith('+');
                }
                EXPECT_LE(baselines.size(), h.lines);
                // Nothing here fits a box of seven lines or less but the spell list, which goes on
                // over the overflow pages: each other list says it left something out.
                if (h.lines >= 1 && h.lines <= 7 && QLatin1String(kind) != QLatin1String("Spell List"))
                    EXPECT_TRUE(marked);
                if (h.lines >= 1)
                    EXPECT_FALSE(baselines.isEmpty());
            }
        }
    }
}

// A box of one line holds the word of what it left out, in place of the headings; a box narrower
// than its headings fits them into it side by side, none over another; a mark too wide for its box
// says that something was left out without a count cut short.
TEST_F(DataListsTest, AOneLineBoxHoldsItsMarkAndANarrowBoxFitsItsHeadings)
{
    for (int i = 0; i < 12; ++i)
        AddSkill(sheet, QStringLiteral("S%1").arg(i), "1");
    sheet.AddRow("CondSaveList", {"Poison", "+2"});
    AddSpellGroup(sheet, "Wizard");
    QStringList feats;
    for (int i = 1; i <= 13; ++i)
        feats << QStringLiteral("f%1").arg(i);
    sheet.SetText("FeatsEdit", feats.join(QChar(13)));
    const struct {
        const char* what;
        DATALISTS box;
        QStringList texts;
    } cases[] = {
        {"skills in one line", Box("Skills", 100, 50, 300, 10), {"100,60 ... 12 more skills not printed"}},
        {"skills in two lines", Box("Skills", 100, 50, 300, 20),
         {"100,60 XC", "115,60 Skill", "255,60 Total", "285,60 Stat", "310,60 Ability", "350,60 Ranks",
          "380,60 Misc", "100,70 ... 12 more skills not printed"}},
        {"a one-row list in one line", Box("Conditional Saving Throws", 100, 50, 300, 10),
         {"102,60 ... 1 more line not printed"}},
        {"a one-row list in two lines", Box("Conditional Saving Throws", 100, 50, 300, 20),
         {"102,60 Condition", "360,60 Modifier", "102,70 Poison", "380,70 +2"}},
        // 12 units for the mark: "+12" does not fit, and "+1" would tell a wrong count.
        {"a count too wide for its box", Box("Feats", 100, 50, 16, 20), {"102,60 f1", "102,70 +"}},
        // 28 units from 102 to 130 for two headings of 45 and 40 units, a blank apart: each takes an
        // equal share and is set narrower (3.5 units a character), then shortened with "…";
        // "Modifier" ends at the right edge and "Condition" moves left to the box's left edge to
        // make room. In a row, "+2" takes no more than its share and keeps its width.
        {"headings of a narrow box", Box("Conditional Saving Throws", 100, 50, 30, 20),
         {"100,60 Co\u2026", "117,60 Mo\u2026", "100,70 Poi\u2026", "120,70 +2"}},
        // Width 40: quarter 7, twelfth 2, level L's column at 106 + 2 x L. The title line's four
        // texts share the line, each "…" alone. A level's column of 2 units is too narrow for "…":
        // it prints nothing, but for the last one that prints something, which moves left into the
        // room before it to end at the box's edge, 140.
        {"spell levels in a narrow box", Box("Spell Levels", 100, 50, 40, 70),
         {"100,60 \u2026", "111,60 \u2026", "122,60 \u2026", "133,60 \u2026", "115,70   9  ", "110,80 d2",
          "110,90 b2", "110,100 k2", "110,110 s2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texts(Draw(c.box)).join(" | ").toStdString(), c.texts.join(" | ").toStdString());
    }
}

// A spell table and the mark of the tables left out are printed inside the Spell Levels box: a table
// is printed whole or not at all, and the mark takes the blank line after the last table printed or,
// where the box ends before it, the place of that table.
TEST_F(DataListsTest, SpellTablesAndTheirMarkStayWithinTheBoxHeight)
{
    AddSpellGroup(sheet, "Wizard");
    AddSpellGroup(sheet, "Cleric");
    AddSpellGroup(sheet, "Druid");
    const struct {
        int height;
        int tables;
        QString mark; // "" for none
    } cases[] = {
        {200, 3, ""},
        {199, 2, "2,140 ... 1 more spell table not printed"},
        {140, 2, "2,140 ... 1 more spell table not printed"},
        {139, 1, "2,70 ... 2 more spell tables not printed"},
        {70, 1, "2,70 ... 2 more spell tables not printed"},
        {69, 0, "2,10 ... 3 more spell tables not printed"},
        {10, 0, "2,10 ... 3 more spell tables not printed"},
        {9, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const RecordingSurface g = Draw(Box("Spell Levels", 0, 0, 250, c.height));
        const QStringList texts = Texts(g);
        EXPECT_EQ(texts.filter(QRegularExpression(" (Wizard|Cleric|Druid) Spells$")).size(), c.tables);
        const QStringList marks = texts.filter("more spell table");
        EXPECT_EQ(marks, c.mark.isEmpty() ? QStringList() : QStringList{c.mark});
        for (const RecordingSurface::Call& call : g.calls)
            if (call.kind == RecordingSurface::Kind::Text)
                EXPECT_LE(call.from.y(), c.height) << call.text.toStdString();
    }
}

namespace {
// A surface whose letters differ in width, as a real font's do: the blank, ".", "1", "I", "i" and
// "l" 2 units wide, every other character 5.
class ProportionalSurface : public RecordingSurface {
public:
    ProportionalSurface() : RecordingSurface(kFiveWide) {}
    int TextWidth(const QString& text) const override
    {
        int width = 0;
        for (const QChar c : text)
            width += QStringView(u" .1Iil").contains(c) ? 2 : 5;
        return width;
    }
};
} // namespace

// A box too narrow for one letter of its list prints nothing at all, whatever kind of list it
// holds: no letters cut at its edges, no headings, no word of what it left out. A box that holds one
// letter prints its list, a letter or so (or "…") a line, no text over another, and its last line
// still says what it left out.
TEST_F(DataListsTest, ABoxTooNarrowForOneLetterPrintsNothing)
{
    sheet.SetText("FeatsEdit", "Iron Will\rDodge");
    sheet.SetText("EquipmentEdit", "lantern\rTorch");
    sheet.SetText("WeaponProfEdit", "light crossbow\rMartial");
    sheet.SetText("SpellListEdit", "Light\rSleep");
    sheet.AddRow("CondSaveList", {"Illusions", "+1"});
    AddSkill(sheet, "Listen", "1", "i");
    AddSpellGroup(sheet, "Wizard");
    // The widest letter is 5 units. The narrowest box that holds it: a simple list keeps 2 units
    // clear on each side, a two-column list and the spell tables begin 2 units in, the skills table
    // at the box's left edge. A narrower box would hold the narrow letters and drop the others.
    const struct {
        const char* kind;
        int height;
        int narrowest;
        QStringList printed; // in the narrowest box: the first texts, or all where it says so
        bool whole;
    } kinds[] = {
        {"Feats", 30, 9, {"102,60 I", "102,70 r", "102,80 +"}, true}, // the mark of what was left out
        {"Equipment", 30, 9, {"102,60 l", "102,70 a", "102,80 +"}, true},
        {"Weapon Proficiency", 30, 9, {"102,60 li", "102,70 g", "102,80 +"}, true},
        {"Spell List", 30, 9, {"102,60 L", "102,70 i", "102,80 g"}, true},
        // A line too narrow for its texts side by side keeps its first text, fitted to the box.
        {"Conditional Saving Throws", 30, 7, {"100,60 \u2026", "100,70 I\u2026"}, true},
        {"Skills", 30, 5, {"100,60 \u2026", "100,70 i"}, false},
        {"Spell Levels", 80, 7, {"100,60 \u2026", "100,70 \u2026", "100,80 \u2026", "100,90 \u2026"}, false},
        {"Spell Levels", 30, 7, {"102,60 +"}, true}, // no room for a table: the mark alone
    };
    for (const auto& k : kinds) {
        for (const int width : {-40, 0, 3, k.narrowest - 1, k.narrowest}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 units wide").arg(k.kind).arg(width).toStdString());
            const DATALISTS box = Box(k.kind, 100, 50, width, k.height);
            ProportionalSurface g;
            DrawOn(g, box);
            const QStringList texts = Texts(g);
            if (width < k.narrowest) {
                EXPECT_EQ(texts.join(" | ").toStdString(), "");
                continue;
            }
            const QStringList shown = k.whole ? texts : texts.mid(0, k.printed.size());
            EXPECT_EQ(shown.join(" | ").toStdString(), k.printed.join(" | ").toStdString());
            for (const RecordingSurface::Call& c : g.calls)
                if (c.kind == RecordingSurface::Kind::Text && !c.text.isEmpty())
                    EXPECT_LE(c.from.x() + g.TextWidth(c.text), box.X + box.Width) << c.text.toStdString();
        }
    }
    // Letters half as wide as their font is high: the skills table's rows in a 20-unit font need 10
    // units, though its headings (6 units high) would fit in 3.
    RecordingSurface narrow, wide;
    DrawOn(narrow, Box("Skills", 100, 50, 9, 30, 10, 20));
    DrawOn(wide, Box("Skills", 100, 50, 10, 30, 10, 20));
    EXPECT_EQ(Texts(narrow).join(" | ").toStdString(), "");
    EXPECT_FALSE(Texts(wide).isEmpty());
}

namespace {

class OverflowTest : public PrintTest {
protected:
    // Three queued pages; the last holds a first rectangle, a first label and the spell list box
    // (4 lines of 10 units from y 100).
    void Pages(bool spellListOnFirstPage = false)
    {
        PrintDesign one = LabelDesign("page one");
        PrintDesign two = LabelDesign("page two");
        PrintDesign three = LabelDesign("page three");
        RECTS frame;
        frame.X = 5;
        frame.Y = 5;
        frame.Width = 10;
        frame.Height = 10;
        frame.PenSize = 1;
        frame.FillColor = kNoFillColor;
        three.Rects << frame;
        DATALISTS spells = Box("Spell List", 0, 100, 500, 40);
        if (spellListOnFirstPage) {
            // The overflow pages take the box of the same number from the last page's design.
            one.DataLists << spells;
            three.DataLists << Box("Feats", 0, 100, 500, 40);
        } else {
            three.DataLists << spells;
        }
        WriteDesign("One", one);
        WriteDesign("Two", two);
        WriteDesign("Three", three);
        Queue({"One", "Two", "Three"});
    }
    void Spells(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("spell %1").arg(i);
        sheet.SetText("SpellListEdit", lines.join(QChar(13)));
    }
};

} // namespace

TEST_F(OverflowTest, ALongSpellListGoesOnOverTwoOverflowPagesEachCopy)
{
    Pages();
    Spells(10); // 4 a page; each overflow page begins again with the line that ended the one before
    RecordingSurface g(kFiveWide);
    PrintOn(g, sheet, 0, 0, 2);
    const QString copy = "page one|page two|page three spell 1 spell 2 spell 3 spell 4|"
                         "page three spell 4 spell 5 spell 6 spell 7|page three spell 7 spell 8 spell 9 spell 10";
    EXPECT_EQ(TextsByPage(g), copy + "|" + copy);
    EXPECT_EQ(g.Pages(), 10);
    // Each overflow page repeats the first rectangle and the first label.
    int frames = 0;
    for (const RecordingSurface::Call& c : g.calls)
        frames += c.kind == RecordingSurface::Kind::Frame;
    EXPECT_EQ(frames, 6);
}

TEST_F(OverflowTest, ASpellListOnAnEarlierPageGoesOnAfterTheLastPage)
{
    Pages(true);
    Spells(6);
    RecordingSurface g(kFiveWide);
    PrintOn(g, sheet);
    EXPECT_EQ(TextsByPage(g),
              "page one spell 1 spell 2 spell 3 spell 4|page two|page three|page three spell 4 spell 5 spell 6");
}

TEST_F(OverflowTest, AListThatFitsOrAFullLastLineEndsRight)
{
    Pages();
    Spells(3);
    RecordingSurface fits(kFiveWide);
    PrintOn(fits, sheet);
    EXPECT_EQ(fits.Pages(), 3);
    Spells(4); // fills the box exactly with its last line: one overflow page with that line alone
    RecordingSurface exact(kFiveWide);
    PrintOn(exact, sheet);
    EXPECT_EQ(TextsByPage(exact), "page one|page two|page three spell 1 spell 2 spell 3 spell 4|page three spell 4");
}

TEST_F(OverflowTest, EveryOverflowPageGetsFurtherWhateverItsBox)
{
    // A box with room for one line: each page goes on after the line it printed.
    PrintDesign only = LabelDesign("only");
    only.DataLists << Box("Spell List", 0, 100, 500, 10);
    WriteDesign("Only", only);
    Queue({"Only"});
    Spells(5);
    RecordingSurface g(kFiveWide);
    PrintOn(g, sheet);
    EXPECT_EQ(TextsByPage(g), "only spell 1|only spell 2|only spell 3|only spell 4|only spell 5");
    // A box without room for a line prints none, and makes no pages to go on in.
    only.DataLists = {Box("Spell List", 0, 100, 500, 5)};
    WriteDesign("Only", only);
    RecordingSurface none(kFiveWide);
    PrintOn(none, sheet);
    EXPECT_EQ(TextsByPage(none), "only");
    // A last design without a data list of the spell list's number: the overflow pages use the box
    // where the list began.
    PrintDesign first = LabelDesign("first");
    first.DataLists << Box("Spell List", 0, 100, 500, 20);
    WriteDesign("First", first);
    WriteDesign("Plain", LabelDesign("plain"));
    Queue({"First", "Plain"});
    RecordingSurface h(kFiveWide);
    PrintOn(h, sheet);
    EXPECT_EQ(TextsByPage(h),
              "first spell 1 spell 2|plain|plain spell 2 spell 3|plain spell 3 spell 4|plain spell 4 spell 5");
}

// A spell list box too narrow for one letter prints nothing and makes no pages, where the list
// begins and where its overflow pages would go on alike. One that holds a letter goes on, a letter
// a line, page after page to the list's last letter.
TEST_F(OverflowTest, ABoxTooNarrowForOneLetterMakesNoPages)
{
    Spells(40);
    for (const int width : {-40, 0, 3, 5, 8}) {
        SCOPED_TRACE(width);
        // The box where the list begins.
        PrintDesign only = LabelDesign("only");
        only.DataLists << Box("Spell List", 0, 100, width, 40);
        WriteDesign("Only", only);
        Queue({"Only"});
        RecordingSurface g(kFiveWide);
        PrintOn(g, sheet);
        EXPECT_EQ(TextsByPage(g).toStdString(), "only");
        EXPECT_EQ(g.Pages(), 1);
        // The box of the last page, which the overflow pages go on in.
        PrintDesign first = LabelDesign("first");
        first.DataLists << Box("Spell List", 0, 100, 500, 20);
        PrintDesign narrow = LabelDesign("narrow");
        narrow.DataLists << Box("Feats", 0, 100, width, 40);
        WriteDesign("First", first);
        WriteDesign("Narrow", narrow);
        Queue({"First", "Narrow"});
        RecordingSurface h(kFiveWide);
        PrintOn(h, sheet);
        EXPECT_EQ(TextsByPage(h).toStdString(), "first spell 1 spell 2|narrow");
        EXPECT_EQ(h.Pages(), 2);
    }
    // Nine units: one letter a line, four lines a page.
    Spells(2);
    PrintDesign only = LabelDesign("only");
    only.DataLists << Box("Spell List", 0, 100, 9, 40);
    WriteDesign("Only", only);
    Queue({"Only"});
    RecordingSurface g(kFiveWide);
    PrintOn(g, sheet);
    EXPECT_EQ(TextsByPage(g).toStdString(), "only s p e l|only l 1 s p|only s p e l|only l 2");
}

TEST_F(OverflowTest, AnEntryTallerThanItsBoxGoesOnWhereThePageStopped)
{
    // Forty spells, the twentieth a description of 3,000 characters pasted without a line break:
    // 500 words of 5 letters, 16 to a line of the box, four lines a page.
    Pages();
    QStringList words, lines;
    for (int w = 1; w <= 500; ++w)
        words << QStringLiteral("w%1").arg(w, 4, 10, QLatin1Char('0'));
    for (int i = 1; i <= 40; ++i)
        lines << (i == 20 ? words.join(' ') : QStringLiteral("spell %1").arg(i));
    sheet.SetText("SpellListEdit", lines.join(QChar(13)));
    RecordingSurface g(kFiveWide);
    PrintOn(g, sheet);

    // The words and the spells in the order they were printed, the lines each page began again
    // with left out once.
    QStringList printed;
    qsizetype longLines = 0;
    for (const RecordingSurface::Call& c : g.calls) {
        if (c.kind != RecordingSurface::Kind::Text || c.text.startsWith("page "))
            continue;
        if (c.text.startsWith("spell ")) {
            if (!printed.contains(c.text))
                printed << c.text;
            continue;
        }
        ++longLines;
        for (const QString& w : c.text.split(' ', Qt::SkipEmptyParts))
            if (!printed.contains(w))
                printed << w;
    }
    QStringList expected = lines.mid(0, 19);
    expected << words << lines.mid(20);
    EXPECT_EQ(printed, expected);
    // The long entry's 32 lines go on from page to page, only the three that the first page held
    // of it printed again, with the whole entry, at the top of the next.
    EXPECT_EQ(longLines, 32 + 3);
    EXPECT_TRUE(TextsByPage(g).endsWith("spell 39 spell 40"));
}

namespace {
// A sheet that counts how often each of its fields is read.
class CountingSheet : public MemoryRecord {
public:
    QString Text(const QString& control, int index = -1) const override
    {
        ++reads[control];
        return MemoryRecord::Text(control, index);
    }
    mutable QHash<QString, int> reads;
};
} // namespace

TEST_F(OverflowTest, AListOfOverAThousandPagesPrintsEveryLineInOrderReadingTheSheetOnce)
{
    Pages();
    const int n = 3500; // 3 new lines a page: about 1,170 pages a copy
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("spell %1").arg(i);
    CountingSheet counting;
    counting.SetText("SpellListEdit", lines.join(QChar(13)));
    RecordingSurface g(kFiveWide);
    PrintOn(g, counting, 0, 0, 2);

    // The spell lines of each page, the pages of each copy after its three queued ones.
    QList<QStringList> pages{{}};
    for (const RecordingSurface::Call& c : g.calls) {
        if (c.kind == RecordingSurface::Kind::NewPage)
            pages << QStringList();
        else if (c.kind == RecordingSurface::Kind::Text && c.text.startsWith("spell "))
            pages.last() << c.text;
    }
    const qsizetype perCopy = pages.size() / 2;
    ASSERT_EQ(perCopy * 2, pages.size());
    EXPECT_GT(perCopy, 1000);
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        // Each overflow page begins with the line the page before ended with; with that line left
        // out, every line appears once, in order.
        QStringList printed;
        for (qsizetype p = copy * perCopy + 2; p < (copy + 1) * perCopy; ++p) {
            QStringList page = pages[p];
            ASSERT_FALSE(page.isEmpty()) << "page " << p;
            if (!printed.isEmpty()) {
                ASSERT_EQ(page.front(), printed.back()) << "page " << p;
                page.removeFirst();
            }
            printed << page;
        }
        // The first line that differs, if any, and the counts.
        const qsizetype common = std::min(printed.size(), lines.size());
        qsizetype at = 0;
        while (at < common && printed[at] == lines[at])
            ++at;
        EXPECT_EQ(at, common) << printed[at].toStdString() << " printed where " << lines[at].toStdString() << " belongs";
        EXPECT_EQ(printed.size(), lines.size());
    }
    // The field is read from the sheet once a run, not once a page.
    EXPECT_EQ(counting.reads.value("SpellListEdit"), 1);
}

namespace {
// The recording surface that also counts the characters it was asked to measure.
class CountingSurface : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    int TextWidth(const QString& text) const override
    {
        measured += text.size();
        return RecordingSurface::TextWidth(text);
    }
    mutable qint64 measured = 0;
};
} // namespace

TEST_F(DataListsTest, AFieldOfAMegabyteCostsWhatItsBoxShows)
{
    // A word of a megabyte between two feats, in a box of ten lines of 20 characters; and a skill
    // of a megabyte's name.
    const QString word(1 << 20, u'w');
    sheet.SetText("FeatsEdit", "Cleave\r" + word + "\rDodge");
    CountingSurface g(kFiveWide);
    PrintClass job;
    job.ResFactor = 1.0;
    job.PrintChar = &sheet;
    job.DataListItem = {Box("Feats", 0, 0, 104, 100)};
    job.DrawDataListItem(1, g);
    QStringList expected{"2,10 Cleave"};
    for (int line = 2; line <= 9; ++line)
        expected << QStringLiteral("2,%1 ").arg(line * 10) + QString(20, u'w');
    expected << "2,100 ... 2 more lines";
    EXPECT_EQ(Texts(g), expected);
    EXPECT_LT(g.measured, 20000);

    AddSkill(sheet, word, "2");
    CountingSurface skills(kFiveWide);
    job.DataListItem = {Box("Skills", 0, 0, 200, 120)};
    job.DrawDataListItem(1, skills);
    EXPECT_TRUE(Texts(skills).contains("15,20 wwww ..."));
    EXPECT_LT(skills.measured, 20000);

    // A data field of a megabyte, fitted to the 60 units before the paper's edge.
    sheet.SetText("NameEdit", word);
    DATAS name;
    name.X = 500;
    name.Y = 30;
    name.Font = "Geneva";
    name.Size = 10;
    name.Text = "Name";
    job.DataItem = {name};
    CountingSurface field(kFiveWide);
    job.DrawSingleData(1, field);
    EXPECT_EQ(Texts(field), QStringList("500,30 " + QString(16, u'w') + QStringLiteral("\u2026")));
    EXPECT_LT(field.measured, 20000);
}
