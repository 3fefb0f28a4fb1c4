// The tagged character file's layout, written from and read into a plain record.
#include "core/MemoryRecord.h"
#include "charfile/TaggedFormat.h"
#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = MacRoman::Decode(bytes).split(QChar(13));
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with CR";
    lines.removeLast();
    return lines;
}

// The value lines of element `tag`.
QStringList ValueLines(const QByteArray& bytes, const QString& tag)
{
    const QStringList lines = Lines(bytes);
    const qsizetype open = lines.indexOf("<" + tag + ">");
    const qsizetype close = lines.indexOf("</" + tag + ">");
    EXPECT_GE(open, 0) << tag.toStdString();
    EXPECT_GT(close, open) << tag.toStdString();
    return lines.mid(open + 1, close - open - 1);
}

MemoryRecord ReadText(const QByteArray& text, MemoryRecord record = {})
{
    TextInputStream_QZ in(text);
    TaggedFormat::Read(record, in);
    return record;
}

TEST(TaggedFormat, TableHasTheElementsInFileOrder)
{
    const auto& e = TaggedFormat::Elements();
    ASSERT_EQ(e.size(), 63u);
    EXPECT_EQ(e.front().openLine, "<NameEdit>");
    EXPECT_EQ(e[34].tag, "Weapons");
    EXPECT_EQ(e[34].values.size(), 30u);
    EXPECT_EQ(e[38].tag, "Armor");
    EXPECT_EQ(e[38].values.size(), 33u);
    EXPECT_EQ(e.back().closeLine, "</RaceandClassInfoEdit>");
    EXPECT_EQ(e.back().control, "RaceandClassNotesEdit");
}

TEST(TaggedFormat, EmptyCharacterGives311Lines)
{
    MemoryRecord empty;
    const QByteArray bytes = TaggedFormat::Write(empty);
    EXPECT_FALSE(bytes.contains('\n'));
    const QStringList lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 311);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Oakenmirror Character Record", "Version 3.0.8 Tagged",
                                            "QZML version 1.0", "<NameEdit>", "", "</NameEdit>"}));
    EXPECT_EQ(lines[lines.indexOf("<ClassListBox>") + 1], "</ClassListBox>");
    EXPECT_EQ(lines.last(), "</RaceandClassInfoEdit>");
    // A weapon slot with nothing in it still takes nine empty lines and "False".
    const QStringList weapons = ValueLines(bytes, "Weapons");
    EXPECT_EQ(weapons.mid(0, 10), QStringList(9, QString()) << "False");
}

TEST(TaggedFormat, ValuesStandAtTheirPositions)
{
    MemoryRecord r;
    r.texts["WeaponNameEdit#2"] = "Longbow";
    r.flags["ArmorInUseCheck#3"] = true;
    r.flags["SArangedCheckBox"] = true;
    r.texts["SAspecialpropEdit"] = "Flurry";
    r.texts["FORTtotalEdit"] = "+5";
    r.texts["RaceandClassNotesEdit"] = "Notes";
    r.lists["ClassListBox"] = {{"Fighter", "3"}, {"Rogue", "1"}};
    r.lists["SkillsListBox"] = {QStringList(7, QString())};
    for (int row = 0; row < 8; ++row)
        r.lists["SpellListBox"].push_back(QStringList(12, QString::number(row)));
    const QByteArray bytes = TaggedFormat::Write(r);

    EXPECT_EQ(ValueLines(bytes, "Weapons")[10], "Longbow");
    EXPECT_EQ(ValueLines(bytes, "Armor")[32], "True");
    EXPECT_EQ(ValueLines(bytes, "Armor")[21], "False");
    EXPECT_EQ(ValueLines(bytes, "SpecialAttack").mid(9), (QStringList{"True", "Flurry"}));
    EXPECT_EQ(ValueLines(bytes, "FortitudeSave")[5], "+5");
    EXPECT_EQ(ValueLines(bytes, "RaceandClassInfoEdit"), QStringList{"Notes"});
    EXPECT_EQ(ValueLines(bytes, "ClassListBox"), (QStringList{"Fighter;3", "Rogue;1"}));
    EXPECT_EQ(ValueLines(bytes, "SkillsList"), QStringList{";;;;;;"});
    EXPECT_EQ(ValueLines(bytes, "SpellListBox").size(), 96);
    EXPECT_EQ(ValueLines(bytes, "SpellListBox")[12], "1");
    EXPECT_EQ(Lines(bytes).size(), 311 + 3 + 96);
}

TEST(TaggedFormat, TextBlocksTakeOneLinePerLine)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"Bow\rRope", {"Bow", "Rope"}},
        {"Bow\r", {"Bow", ""}},
        {"Bow\nRope", {"Bow", "Rope"}}, // LF from elsewhere becomes the file's CR
    };
    for (const auto& c : cases) {
        MemoryRecord r;
        r.texts["EquipmentEdit"] = c.text;
        const QByteArray bytes = TaggedFormat::Write(r);
        EXPECT_EQ(ValueLines(bytes, "EquipmentEdit"), c.lines) << c.text.toStdString();
        EXPECT_FALSE(bytes.contains('\n'));
    }
}

TEST(TaggedFormat, MacRomanBytes)
{
    MemoryRecord r;
    r.texts["NameEdit"] = QString::fromUtf8("Ren\u00e9e");
    const QByteArray bytes = TaggedFormat::Write(r);
    EXPECT_TRUE(bytes.contains(QByteArray("<NameEdit>\rRen\x8E" "e\r</NameEdit>\r")));
}

// The format has no escapes: a line break in a one-line value or a cell, a ";" in a cell or a close
// tag line inside a text would shift what follows, so the writer keeps them out of the file.
TEST(TaggedFormat, LineBreaksNeverLeaveTheirValue)
{
    MemoryRecord r;
    r.texts["NameEdit"] = "Ann\rLee";
    r.texts["SAspecialpropEdit"] = "Flurry\r-2/-2";
    r.lists["SkillsListBox"] = {{"C", "Climb\nup", "STR", "0", "0", "1", "0"}};
    r.lists["SpellListBox"] = {QStringList(12, "a\rb")};
    r.lists["ClassListBox"] = {{"Fighter;Rogue", "3"}};
    r.texts["EquipmentEdit"] = "Rope\r</EquipmentEdit>\rTorch";
    const QByteArray bytes = TaggedFormat::Write(r);
    EXPECT_EQ(Lines(bytes).size(), 311 + 2 + 12 + 2);
    const MemoryRecord back = ReadText(bytes);
    EXPECT_EQ(back.Text("NameEdit"), "Ann Lee");
    EXPECT_EQ(back.Text("SAspecialpropEdit"), "Flurry -2/-2");
    EXPECT_EQ(back.Cell("SkillsListBox", 0, 1), "Climb up");
    EXPECT_EQ(back.Cell("SkillsListBox", 0, 6), "0");
    EXPECT_EQ(back.Cell("SpellListBox", 0, 11), "a b");
    EXPECT_EQ(back.lists["ClassListBox"], (MemoryRecord::Rows{{"Fighter,Rogue", "3"}}));
    EXPECT_EQ(back.Text("EquipmentEdit"), "Rope\r</EquipmentEdit> \rTorch");
}

TEST(TaggedFormat, WriteReadWriteGivesTheSameBytes)
{
    MemoryRecord r;
    for (const TaggedFormat::Element& e : TaggedFormat::Elements()) {
        for (const TaggedFormat::Value& v : e.values) {
            if (v.flag)
                r.flags[MemoryRecord::Key(v.control, v.index)] = (v.index != 2);
            else
                r.texts[MemoryRecord::Key(v.control, v.index)] = v.control + QString::number(v.index) + " \u00e9";
        }
        if (e.kind == TaggedFormat::Kind::TextBlock)
            r.texts[MemoryRecord::Key(e.control, e.index)] = e.tag + "\r\rsecond line\r";
        if (e.kind == TaggedFormat::Kind::Rows)
            r.lists[e.control] = {QStringList(e.columns, "x"), QStringList(e.columns, "")};
    }
    r.texts["RaceInfoEdit"] = "Vision:\rDarkvision 60 ft.";
    for (int row = 0; row < 5; ++row)
        r.lists["SpellListBox"].push_back(QStringList(12, "s" + QString::number(row)));

    const QByteArray first = TaggedFormat::Write(r);
    const MemoryRecord back = ReadText(first);
    EXPECT_EQ(TaggedFormat::Write(back), first);
    EXPECT_EQ(back.bold, (QSet<QString>{"SpellListBox:0:0", "SpellListBox:4:0"}));
    EXPECT_EQ(back.styled, (QStringList{"b:Vision:", "p:\rDarkvision 60 ft."}));
}

// A text whose first lines are blank, or hold nothing but control characters (which are never
// written), keeps those lines where they were, through any number of saves and openings: the
// reader joins the lines of such a block exactly as they were split. Every kind of text block is
// read so: collected, appended to its control, and the styled race information.
TEST(TaggedFormat, BlankFirstLinesComeBackThroughEverySave)
{
    const struct {
        const char* control; // the record's key
        QString text;
        QString readBack;
    } cases[] = {
        {"DescriptionEdit", "\rTall and quiet.", "\rTall and quiet."},
        {"FeatsEdit", "\r\rDodge\r\rMobility\r", "\r\rDodge\r\rMobility\r"},
        {"EquipmentEdit", "\r", "\r"},
        {"TreasureEdit", "\r\r", "\r\r"},
        {"SpellListEdit", "\x01\x02\rBless", "\rBless"},
        {"SpecialAbilEdit", "\x7F\r\x1B\rTurn undead", "\r\rTurn undead"},
        {"WeaponProfEdit", "\rSimple weapons", "\rSimple weapons"},
        {"ArmorSpecialPropEdit#2", "\r\rSpiked", "\r\rSpiked"},
        {"WeaponSpecialPropertiesEdit#3", "\x0E\rMasterwork", "\rMasterwork"},
        {"RaceInfoEdit", "\rVision:\rDarkvision 60 ft.", "\rVision:\rDarkvision 60 ft."},
        {"RaceandClassNotesEdit", "\r</RaceandClassInfoEdit>\rOrc blood", "\r</RaceandClassInfoEdit> \rOrc blood"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        MemoryRecord r;
        r.texts[c.control] = c.text;
        r.texts["GoldEdit"] = "12"; // the element after most blocks
        QByteArray bytes = TaggedFormat::Write(r);
        for (int round = 1; round <= 3; ++round) {
            const MemoryRecord back = ReadText(bytes);
            EXPECT_EQ(back.texts.value(c.control).toStdString(), c.readBack.toStdString()) << "round " << round;
            EXPECT_EQ(back.Text("GoldEdit"), "12") << "round " << round;
            const QByteArray again = TaggedFormat::Write(back);
            EXPECT_EQ(again, bytes) << "round " << round;
            bytes = again;
        }
    }
    if (HasFailure())
        return;
    // Styled, the line break after the race information's blank first line goes with the heading
    // after it: a break takes the style of the line it begins.
    MemoryRecord r;
    r.texts["RaceInfoEdit"] = "\rVision:\rDarkvision 60 ft.";
    EXPECT_EQ(ReadText(TaggedFormat::Write(r)).styled, (QStringList{"b:\rVision:", "p:\rDarkvision 60 ft."}));
}

// The race information's lines of one style next to each other, and the line breaks between and
// before them, are one run: a heading on every line is read as one bold run, however many lines.
TEST(TaggedFormat, RaceInformationLinesOfOneStyleAreOneRun)
{
    QStringList headings;
    for (int i = 0; i < 300; ++i)
        headings << (i % 2 ? "Languages:" : "Vision:");
    const QByteArray bytes = "<RaceInfoEdit>\r" + headings.join(QChar(13)).toLatin1()
                             + "\r\rLow-light vision\rSees in dim light\rFavored Class:\r</RaceInfoEdit>\r";
    const MemoryRecord back = ReadText(bytes);
    EXPECT_EQ(back.styled, (QStringList{"b:" + headings.join(QChar(13)), "p:\r\rLow-light vision\rSees in dim light",
                                        "b:\rFavored Class:"}));
    EXPECT_EQ(back.Text("RaceInfoEdit"),
              headings.join(QChar(13)) + "\r\rLow-light vision\rSees in dim light\rFavored Class:");
}

TEST(TaggedFormat, ReaderIsLenientBetweenElementsAndStrictInside)
{
    // No header, foreign lines, elements out of order, a tag with a trailing blank, a fixed
    // element one line short, a name that looks like a tag.
    const QByteArray text = "junk\r<RaceEdit>\rElf\r</RaceEdit>\r\r<NameEdit>\r<RaceEdit>\r</NameEdit>\r"
                            "<GoldEdit> \r12\r<HitPoints>\r10\r8\r</HitPoints>\r<Initiative>\r+2\r+2\r0\r"
                            "</Initiative>\r";
    const MemoryRecord r = ReadText(text);
    EXPECT_EQ(r.Text("RaceEdit"), "Elf");
    EXPECT_EQ(r.Text("NameEdit"), "<RaceEdit>");
    EXPECT_FALSE(r.texts.contains("GoldEdit"));
    EXPECT_EQ(r.Text("SubdualDamageEdit"), "</HitPoints>");
    EXPECT_EQ(r.Text("InitTotalEdit"), "+2");
}

TEST(TaggedFormat, ListsAndBlocksAsTheReaderTakesThem)
{
    MemoryRecord start;
    start.lists["MovementModeList"] = {{"Walk", "30"}};
    start.lists["ClassListBox"] = {{"Old", "1"}};
    start.texts["WeaponProfEdit"] = "Simple";
    const QByteArray text = "<ClassListBox>\rFighter\rWizard;3;extra\r</ClassListBox>\r"
                            "<MovementModeList>\rFly;60;good\r</MovementModeList>\r"
                            "<ConditionalSaveList>\r</ConditionalSaveList>\r"
                            "<WeaponProficiencies>\rMartial\r</WeaponProficiencies>\r"
                            "<Feats>\r\r\rDodge\r\rMobility\r</Feats>\r"
                            "<TreasureEdit>\rA\r</TreasureEdit>\r<TreasureEdit>\rB\r</TreasureEdit>\r"
                            "<SkillsList>\r</SkillsList>\r"
                            "<EquipmentEdit>\rRope\rTorch"; // close tag missing: read to the end
    start.lists["SkillsListBox"] = {QStringList(7, "s")};
    const MemoryRecord r = ReadText(text, start);
    EXPECT_EQ(r.lists["ClassListBox"],
              (MemoryRecord::Rows{{"Old", "1"}, {"Fighter", ""}, {"Wizard", "3"}}));
    EXPECT_EQ(r.lists["MovementModeList"], (MemoryRecord::Rows{{"Fly", "60"}}));
    EXPECT_EQ(r.Text("WeaponProfEdit"), "Simple\rMartial");
    EXPECT_EQ(r.Text("FeatsEdit"), "Dodge\r\rMobility");
    EXPECT_EQ(r.Text("TreasureEdit"), "B");
    EXPECT_TRUE(r.lists["SkillsListBox"].empty());
    EXPECT_EQ(r.Text("EquipmentEdit"), "Rope\rTorch");
}

TEST(TaggedFormat, BadInputNeverStopsTheReader)
{
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("<Weapons>\rDagger\r"),         // cut short inside a fixed element
        QByteArray("<SpellListBox>\ra\rb\r"),      // cut short inside a spell row
        QByteArray("\x00\x01\xFF\r\n\r<Armor>\r\x00", 12),
    };
    for (const QByteArray& text : cases) {
        const MemoryRecord r = ReadText(text);
        (void)r;
    }
    const MemoryRecord cut = ReadText("<Weapons>\rDagger\r");
    EXPECT_EQ(cut.Text("WeaponNameEdit", 1), "Dagger");
    EXPECT_FALSE(cut.texts.contains("WeaponTotalAttackBonusEdit#1"));
    const MemoryRecord spells = ReadText("<SpellListBox>\ra\rb\r");
    ASSERT_EQ(spells.RowCount("SpellListBox"), 1);
    EXPECT_EQ(spells.Cell("SpellListBox", 0, 1), "b");
}

// Counts the writes of each control, to show how often a reader writes one.
struct CountingRecord : MemoryRecord {
    QMap<QString, int> writes;
    void SetText(const QString& c, const QString& t, int i = -1) override
    {
        ++writes[Key(c, i)];
        MemoryRecord::SetText(c, t, i);
    }
};

TEST(TaggedFormat, ARepeatedAppendedBlockIsWrittenOnceWithAllItsLines)
{
    // A block added to what its control holds, repeated thousands of times (a fuzzing find): the
    // reader puts the lines together and writes each control once, so opening stays linear.
    QByteArray text = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r";
    for (int i = 0; i < 2000; ++i) {
        text += "<WeaponProficiencies>\rweapon " + QByteArray::number(i) + "\r</WeaponProficiencies>\r";
        text += "<ArmorSpecialProperties2>\rarmour " + QByteArray::number(i) + "\r</ArmorSpecialProperties2>\r";
    }
    CountingRecord r;
    r.texts["WeaponProfEdit"] = "Simple";
    TextInputStream_QZ in(text);
    TaggedFormat::Read(r, in);
    EXPECT_EQ(r.writes.value("WeaponProfEdit"), 1);
    EXPECT_EQ(r.writes.value("ArmorSpecialPropEdit#2"), 1);
    const QStringList weapons = r.Text("WeaponProfEdit").split(QChar(13));
    ASSERT_EQ(weapons.size(), 2001);
    EXPECT_EQ(weapons.first(), "Simple");
    EXPECT_EQ(weapons[1], "weapon 0");
    EXPECT_EQ(weapons.last(), "weapon 1999");
    EXPECT_EQ(r.Text("ArmorSpecialPropEdit", 2).split(QChar(13)).size(), 2000);
    // An appended block that adds nothing leaves its control unwritten.
    CountingRecord quiet;
    TextInputStream_QZ empty("<ArmorProficiencies>\r</ArmorProficiencies>\r");
    TaggedFormat::Read(quiet, empty);
    EXPECT_EQ(quiet.writes.value("ArmorProfEdit"), 0);
}

TEST(TaggedFormat, NoControlCharacterButTheLineEndsAndTabsReachesTheFile)
{
    MemoryRecord r;
    r.texts["NameEdit"] = QString::fromUtf8("Ann\tLee\x01");
    r.texts["DescriptionEdit"] = QStringLiteral("A") + QChar(0) + QStringLiteral("B\rsecond\x7f line");
    r.texts["WeaponNameEdit#1"] = QStringLiteral("Club") + QChar(0);
    r.lists["SkillsListBox"] = {{"C", QStringLiteral("Cl") + QChar(0x1b) + "imb", "STR", "", "", "", ""}};
    const QByteArray bytes = TaggedFormat::Write(r);
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            EXPECT_TRUE(c == '\r' || c == '\t') << "control character " << int(u);
    }
    // A tab is kept as the user gave it, as every writer keeps it.
    EXPECT_EQ(ValueLines(bytes, "NameEdit"), QStringList{"Ann\tLee"});
    EXPECT_EQ(ValueLines(bytes, "DescriptionEdit"), (QStringList{"AB", "second line"}));
    EXPECT_EQ(ValueLines(bytes, "SkillsList"), QStringList{"C;Climb;STR;;;;"});
    EXPECT_EQ(ReadText(bytes).Text("WeaponNameEdit", 1), "Club");
}

// A line that leaving out its control characters turns into its element's close tag line keeps its
// element open: the rest of the value is read back in its place, and a line after it that looks
// like another element's open tag stays text instead of running over that element.
TEST(TaggedFormat, ALineWrittenAsItsCloseTagKeepsTheRestOfItsValue)
{
    const QString runOn = QStringLiteral("\r<PlatinumEdit>\r9");
    const struct {
        const char* what;
        const char* control;
        QString value;
        QString readBack;
    } cases[] = {
        {"a control character before the tag", "DescriptionEdit", "Tall.\r\x0E</DescriptionEdit>\rScar." + runOn,
         "Tall.\r</DescriptionEdit> \rScar." + runOn},
        {"a NUL inside the tag", "FeatsEdit", "Dodge\r</Fe" + QString(QChar(0)) + "ats>" + runOn,
         "Dodge\r</Feats> " + runOn},
        {"a DEL after the tag, in an appended block", "WeaponSpecialPropertiesEdit#2",
         "</WeaponSpecialProperties2>\x7F" + runOn, "</WeaponSpecialProperties2> " + runOn},
        {"the race information", "RaceInfoEdit", "Vision:\r\x1B</RaceInfoEdit>" + runOn,
         "Vision:\r</RaceInfoEdit> " + runOn},
        {"a spell group's first cell", "SpellListBox", "\x01</SpellListBox>", "</SpellListBox> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r;
        r.texts["PlatinumEdit"] = "5";
        r.texts["RaceandClassNotesEdit"] = "Notes";
        const bool spells = QLatin1String(c.control) == QLatin1String("SpellListBox");
        if (spells)
            r.lists["SpellListBox"] = {QStringList{c.value} + QStringList(11, "a"), QStringList(12, "b")};
        else
            r.texts[c.control] = c.value;

        const QByteArray bytes = TaggedFormat::Write(r);
        const MemoryRecord back = ReadText(bytes);
        if (spells)
            EXPECT_EQ(back.lists["SpellListBox"],
                      (MemoryRecord::Rows{QStringList{c.readBack} + QStringList(11, "a"), QStringList(12, "b")}));
        else
            EXPECT_EQ(back.texts.value(c.control).toStdString(), c.readBack.toStdString());
        EXPECT_EQ(back.Text("PlatinumEdit").toStdString(), "5");
        EXPECT_EQ(back.Text("RaceandClassNotesEdit").toStdString(), "Notes");
        EXPECT_TRUE(TaggedFormat::Write(back) == bytes) << "what was read back is written otherwise";
    }
}

} // namespace
