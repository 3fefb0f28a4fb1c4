// A sheet handed over as the character generator hands it over becomes a complete character of
// its class, race and level; the kinds of class file; the failures that stop a sheet.
#include "ClassApplySupport.h"

#include "classapply/ClassAppliers.h"
#include "common/UnusableClassFiles.h"
#include "core/OutsideFiles.h"

#include <QFile>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace Qt::StringLiterals;

namespace {

// An expected text of one control. The index picks a numbered slot such as the second weapon; -1
// stands for a control that is not numbered.
struct Field {
    const char* control;
    QString text;
    int index = -1;
};

// What a finished sheet must show. The movement and spell rows are compared as whole lists, so an
// empty spellRows demands an empty spell list. Fields, marks and misc are samples: what they leave
// out is not checked.
struct HandOverCase {
    const char* what;
    Choice choice;
    std::vector<Field> fields;
    QStringList movement;     // "mode:speed" per row
    QStringList spellRows;    // RowText of every spell list row
    std::vector<std::pair<QString, QString>> marks; // skill, mark
    std::vector<std::pair<QString, QString>> misc;  // skill, miscellaneous modifier
};

// Builds a row as RowText gives it, with cells parted by tabs. The split keeps empty parts, so a
// string of bare commas still turns into a full set of empty cells.
QString SpellRow(const QString& info, const QString& label, const QString& values)
{
    QStringList cells{info, label};
    cells << values.split(u',');
    return cells.join(u'\t');
}

// Spells known for classes that prepare their spells, a dash at each spell level. The row is
// compared in full, unlike the rows built from kEmpty10, of which the test compares the two
// captions alone.
const QString kDash10 = u"-,-,-,-,-,-,-,-,-,-"_s;
const QString kEmpty10 = u",,,,,,,,,"_s;

} // namespace

TEST_F(ClassApplyTest, AHandedOverSheetBecomesACharacterOfItsClassRaceAndLevel)
{
    // Skill points are four times the first level's share plus one share per later level. Human
    // fighter 8 with INT 12: (2+1)*4+4 = 16, then 7*(2+1+1) = 28, together 44. Elf wizard 20 with
    // INT 18: 6*4 + 19*6 = 138. The bonus ability count is the level divided by 4, rounded down: 0
    // at level 1, 2 at 8 and 5 at 20. The hit point field holds the class's hit die, without CON
    // or level: 10 for the dwarf fighter with CON 14, 4 for the wizard of level 5.
    const HandOverCase cases[] = {
        {"dwarf fighter 1",
         {"Fighter", "Dwarf", 1, {16, 12, 14, 10, 10, 8}},
         {
             {"HitPointsTotalEdit", "10"},
             {"RaceTypeEdit", "Humanoid"},
             {"SizeEdit", "Medium"},
             {"SkillPointsEdit", "8"},
             {"NumberOfFeatsEdit", "2"},
             {"FeatsEdit", ""},
             {"BonusAbilityEdit", "0"},
             {"NumberAttacksEdit", "1"},
             {"BaseAttackBonusEdit", "1"},
             {"FortBaseSaveEdit", "2"},
             {"RefBaseSaveEdit", "0"},
             {"WillBaseSaveEdit", "0"},
             {"WeaponProfEdit", Lines({"Simple", "Martial", "Dwarven waraxe", "Dwarven urgrosh"})},
             {"ArmorProfEdit", Lines({"Light", "Medium", "Heavy", "Shields"})},
             {"SpecialAbilEdit", Lines({"Darkvision 60 ft. [Race Ability]", "Stonecunning [Race Ability]",
                                        "Stability [Race Ability]", "Weapon Familiarity [Race Ability]"})},
             {"RaceInfoEdit", Lines({"Vision:", "Darkvision 60 ft.", "Languages:", "Common", "Dwarven",
                                     "Racial Enemies:", "Orcs and goblinoids (+1 on attack rolls)", "Favored Class:",
                                     "Fighter"})},
             {"RaceandClassNotesEdit", Lines({"Race Notes: Dwarf", "+4 dodge bonus to Armor Class against giants.", "",
                                              "Class Notes: Fighter",
                                              "Bonus feats are drawn from the fighter bonus feats."})},
             {"WeaponNameEdit", "Longsword", 1},
             {"WeaponNameEdit", "Light crossbow", 2},
             {"ArmorNameEdit", "Scale mail", 1},
             {"ArmorNameEdit", "Heavy wooden shield", 2},
             {"ACarmorBonusEdit", "4"},
             {"ACshieldBonusEdit", "2"},
             {"GoldEdit", "6d4x10"},
         },
         {"Standard:20", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {},
         {{"Climb", "C"}, {"Intimidate", "C"}, {"Appraise", "X"}, {"Spellcraft", "X"}},
         {{"Appraise", "2"}, {"Craft", "2"}, {"Climb", "0"}}},
        {"human fighter 8",
         {"Fighter", "Human", 8, {16, 12, 14, 12, 10, 8}},
         {
             {"SkillPointsEdit", "44"},
             {"NumberOfFeatsEdit", "9"},
             {"BonusAbilityEdit", "2"},
             {"NumberAttacksEdit", "2"},
             {"BaseAttackBonusEdit", "8"},
             {"FortBaseSaveEdit", "6"},
             {"RefBaseSaveEdit", "2"},
             {"WillBaseSaveEdit", "2"},
             {"RaceInfoEdit", Lines({"Vision:", "Languages:", "Common", "Racial Enemies:", "Favored Class:", "Any"})},
         },
         {"Standard:30", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {},
         {{"Ride", "C"}, {"Hide", "X"}},
         {}},
        {"elf wizard 5 with its spell group",
         {"Wizard", "Elf", 5, {8, 14, 12, 16, 12, 10}},
         {
             {"HitPointsTotalEdit", "4"},
             {"SkillPointsEdit", "40"},
             {"NumberOfFeatsEdit", "3"},
             {"FeatsEdit", "Scribe Scroll Feat"},
             {"SpecialAbilEdit", Lines({"Immunity to magic sleep effects [Race Ability]", "Low-light vision [Race Ability]",
                                        "Keen senses [Race Ability]", "Summon Familiar"})},
             {"NumberAttacksEdit", "1"},
             {"BaseAttackBonusEdit", "2"},
             {"FortBaseSaveEdit", "1"},
             {"RefBaseSaveEdit", "1"},
             {"WillBaseSaveEdit", "4"},
             {"WeaponProfEdit", Lines({"Club", "Dagger", "Heavy crossbow", "Light crossbow", "Quarterstaff", "Longsword",
                                       "Rapier", "Longbow", "Composite longbow", "Shortbow", "Composite shortbow"})},
             {"ArmorProfEdit", ""},
             {"RaceInfoEdit", Lines({"Vision:", "Low-light vision", "Languages:", "Common", "Elven", "Racial Enemies:",
                                     "Favored Class:", "Wizard"})},
             {"RaceandClassNotesEdit", Lines({"Class Notes: Wizard", "A wizard prepares spells from a spellbook.",
                                              "Arcane spell failure applies in armor."})},
             {"WeaponNameEdit", "", 1},
         },
         {"Standard:30", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {SpellRow("Wizard", "Spells per Day", "4,3,2,1,-,-,-,-,-,-"), SpellRow("Type:Arcane", "Bonus Spells", kEmpty10),
          SpellRow("Spell Level:5", "Spells Known", kDash10), SpellRow("INT", "Spell Save DC", kEmpty10)},
         {{"Spellcraft", "C"}, {"Knowledge (arcana)", "C"}, {"Knowledge (the planes)", "C"}, {"Climb", "X"}},
         {{"Listen", "2"}, {"Search", "2"}, {"Spot", "2"}}},
        {"elf wizard 20",
         {"Wizard", "Elf", 20, {8, 14, 12, 18, 12, 10}},
         {
             {"SkillPointsEdit", "138"},
             {"NumberOfFeatsEdit", "11"},
             {"BonusAbilityEdit", "5"},
             {"NumberAttacksEdit", "2"},
             {"BaseAttackBonusEdit", "10"},
             {"FortBaseSaveEdit", "6"},
             {"WillBaseSaveEdit", "12"},
         },
         {"Standard:30", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {SpellRow("Wizard", "Spells per Day", "4,4,4,4,4,4,4,4,4,4"), SpellRow("Type:Arcane", "Bonus Spells", kEmpty10),
          SpellRow("Spell Level:20", "Spells Known", kDash10), SpellRow("INT", "Spell Save DC", kEmpty10)},
         {},
         {}},
        {"halfling monk 3",
         {"Monk", "Halfling", 3, {12, 14, 12, 10, 14, 8}},
         {
             {"HitPointsTotalEdit", "8"},
             {"SizeEdit", "Small"},
             {"ACsizeModEdit", "+1"},
             {"SkillPointsEdit", "24"},
             {"NumberOfFeatsEdit", "4"},
             {"FeatsEdit", "Improved Unarmed Strike Feat"},
             {"SpecialAbilEdit", Lines({"WIS mod to AC", "Fearless [Race Ability]", "Evasion", "Still Mind"})},
             {"SpecialAttackEdit", "Unarmed Attack(s) / Flurry of Blows"},
             {"SAdamageEdit", "1d4"},
             {"SAtypeEdit", "Monk"},
             {"ACMonkLvLEdit", "0"},
             {"ACMonkWisEdit", "2"},
             {"FortBaseSaveEdit", "3"},
             {"FortMiscModEdit", "1"},
             {"RefMiscModEdit", "1"},
             {"WillMiscModEdit", "1"},
             {"WeaponProfEdit", Lines({"Club", "Light crossbow", "Heavy crossbow", "Dagger", "Handaxe", "Javelin", "Kama",
                                       "Nunchaku", "Quarterstaff", "Sai", "Shuriken", "Siangham", "Sling"})},
         },
         {"Standard:30", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {},
         {{"Tumble", "C"}},
         {{"Climb", "2"}, {"Move Silently", "2"}}},
        {"human monk 12",
         {"Monk", "Human", 12, {12, 14, 12, 10, 14, 8}},
         {
             {"SAdamageEdit", "2d6"},
             {"ACMonkLvLEdit", "2"},
             {"BaseAttackBonusEdit", "9"},
             {"NumberAttacksEdit", "2"},
         },
         {"Standard:70", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {},
         {},
         {}},
        {"dwarf cleric 5",
         {"Cleric", "Dwarf", 5, {12, 10, 14, 10, 16, 12}},
         {
             {"HitPointsTotalEdit", "8"},
             {"WeaponProfEdit", Lines({"Simple", "Dwarven waraxe", "Dwarven urgrosh"})},
             {"ArmorProfEdit", Lines({"Light", "Medium", "Shields"})},
             {"SpecialAbilEdit", Lines({"Darkvision 60 ft. [Race Ability]", "Stonecunning [Race Ability]",
                                        "Stability [Race Ability]", "Weapon Familiarity [Race Ability]",
                                        "Turn or Rebuke Undead", "Aura", "Spontaneous Casting"})},
             {"WeaponNameEdit", "Heavy mace", 1},
             {"ArmorNameEdit", "Heavy wooden shield", 2},
         },
         {"Standard:20", "Burrow:", "Climb:", "Fly:", "Swim:"},
         {SpellRow("Cleric", "Spells per Day", "5,3+1,2+1,1+1,-,-,-,-,-,-"), SpellRow("Type:Divine", "Bonus Spells", kEmpty10),
          SpellRow("Spell Level:5", "Spells Known", kDash10), SpellRow("WIS", "Spell Save DC", kEmpty10)},
         {{"Heal", "C"}, {"Knowledge (history)", "C"}, {"Knowledge (nature)", "X"}},
         {}},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Create(c.choice);
        // "last" is the outcome of the latest Create, so it must be read before another sheet is
        // made.
        EXPECT_TRUE(last.completed) << last.failure.toStdString();
        EXPECT_EQ(last.kind, "StandardCharacterClass");
        for (const Field& f : c.fields)
            EXPECT_EQ(Text(sheet, f.control, f.index), f.text) << f.control << " " << f.index;
        QStringList movement;
        // Joins mode and speed into one text per row. A mode the race lacks keeps its row with an
        // empty speed, which gives "Burrow:". The speed already includes the class's share: 70 for
        // the human monk 12 against 30 for the human fighter.
        for (int row = 0; row < List(sheet, "MovementModeList")->ListCount(); ++row)
            movement << List(sheet, "MovementModeList")->Cell(row, 0) + u':' + List(sheet, "MovementModeList")->Cell(row, 1);
        EXPECT_EQ(movement, c.movement);
        // The bonus spells and save DC rows are the sheet's own: only their captions are the class's.
        ListBox* spellList = List(sheet, "SpellListBox");
        // Asserts instead of expecting, because the loop below indexes spellRows by the sheet's
        // row count and would run past its end on a longer list.
        ASSERT_EQ(spellList->ListCount(), c.spellRows.size());
        for (int row = 0; row < spellList->ListCount(); ++row) {
            // Within a group of four, rows 0 and 2 hold the class's spells per day and spells
            // known and are compared in full. Rows 1 and 3 are cut to their first two cells.
            if (row % 2 == 0)
                EXPECT_EQ(spellList->RowText(row), c.spellRows[row]);
            else
                EXPECT_EQ(spellList->RowText(row).section(u'\t', 0, 1), c.spellRows[row].section(u'\t', 0, 1));
        }
        // The class name heads its spell group in bold; without a group there is no such cell to
        // ask for.
        if (!c.spellRows.isEmpty())
            EXPECT_TRUE(List(sheet, "SpellListBox")->CellBold(0, 0));
        // "C" marks a class skill and "X" one that is not: the fighter has "C" for Climb and the
        // wizard "X".
        for (const auto& [skill, mark] : c.marks)
            EXPECT_EQ(Mark(sheet, skill), mark) << skill.toStdString();
        ListBox* skills = List(sheet, "SkillsListBox");
        // Looks the skill up by its name in column 1 and reads the miscellaneous modifier from
        // column 6. The search goes on after a hit, so when a name stands in several rows each of
        // them must carry the modifier.
        for (const auto& [skill, misc] : c.misc)
            for (int row = 0; row < skills->ListCount(); ++row)
                if (skills->Cell(row, 1) == skill)
                    EXPECT_EQ(skills->Cell(row, 6), misc) << skill.toStdString();
    }
}

TEST_F(ClassApplyTest, RaceInformationLabelsAreBoldAndTheirLinesPlain)
{
    CharacterW* sheet = Create({"Fighter", "Dwarf", 1});
    QStringList bold, plain;
    const QTextDocument* doc = Control<TextArea>(sheet, u"RaceInfoEdit"_s)->document();
    // Walks the document run by run. A fragment is a stretch of text with one format, so a label
    // and the line under it arrive as separate pieces and can be sorted by weight. Each of the two
    // lists keeps the order of the document.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            (it.fragment().charFormat().fontWeight() == QFont::Bold ? bold : plain) << it.fragment().text();
    EXPECT_EQ(bold, QStringList({"Vision:", "Languages:", "Racial Enemies:", "Favored Class:"}));
    EXPECT_EQ(plain, QStringList({"Darkvision 60 ft.", "Common", "Dwarven", "Orcs and goblinoids (+1 on attack rolls)",
                                  "Fighter"}));
}

TEST_F(ClassApplyTest, TheKindLineDecidesWhatIsApplied)
{
    // This file has a kind line and a hit die and nothing else, so a hit point field of 10 shows
    // that the class was applied. It is also the base for the altered contents further down.
    WriteClass(u"Plain Fighter"_s, {u"StandardCharacterClass"_s, u"HitDieStart"_s, u"10"_s, u"HitDieEnd"_s});
    WriteClass(u"Commented"_s, {u"#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a"_s,
                                u"#A second comment"_s, u"StandardCharacterClass"_s, u"HitDieStart"_s, u"10"_s, u"HitDieEnd"_s});
    WriteClass(u"Empty"_s, {});
    WriteClass(u"Comments Only"_s, {u"#one"_s, u"#two"_s});
    // The sections below the long line are valid, so the refusal comes from the kind line alone.
    // Its 5000 characters are far more than the 60 that the message quotes.
    WriteClass(u"Long Line"_s, {QString(5000, u'x'), u"HitDieStart"_s, u"10"_s, u"HitDieEnd"_s});
    // One class file and what becomes of it. The failure text also decides the expected outcome
    // flags and spell rows: empty stands for a completed sheet.
    struct Case {
        const char* what;
        const char* className;
        const char* kind;
        const char* hitDie; // "0": nothing applied; null: not looked at
        int movementRows;   // 5 on a new sheet; the race pass empties and refills it
        QString failure;    // why a file that holds no class gives no character; "" when it is completed
    };
    // A prestige class counts as completed, although hit points stay at 0 and the race is not
    // applied. Fighter exists as a standard and as a creature class, and the kind shows which was
    // taken. For the creature class the hit points are left unchecked.
    const Case cases[] = {
        {"a standard class without the comment line", "Plain Fighter", "StandardCharacterClass", "10", 5, {}},
        {"a standard class after comment lines", "Commented", "StandardCharacterClass", "10", 5, {}},
        {"a prestige class applies nothing", "Loremaster", "PrestigeCharacterClass", "0", 5, {}},
        {"a standard class wins over a creature class of the same name", "Fighter", "StandardCharacterClass", "10", 5, {}},
        {"a creature class runs the creature applier only", "Humanoid", "CreatureClass", nullptr, 5, {}},
        // A file without a kind line that names a kind of class holds no class: it goes as a missing
        // one does.
        {"an empty file has no kind", "Empty", "", "0", 5, u"The class file \"Empty\" cannot be used: it is empty."_s},
        {"a file of comments has no kind", "Comments Only", "", "0", 5,
         u"The class file \"Comments Only\" cannot be used: every line of it is a comment, so none names its kind of "
         u"class (\"StandardCharacterClass\", \"PrestigeCharacterClass\" or \"CreatureClass\")."_s},
        // The message shows the start of a kind line as long as a page.
        {"a kind line of a page of text", "Long Line", "", "0", 5,
         u"The class file \"Long Line\" cannot be used: line 1, its first line that is not a comment, reads \""_s +
             QString(60, u'x') +
             u"\u2026\"; that line must name the kind of class, \"StandardCharacterClass\", "
             u"\"PrestigeCharacterClass\" or \"CreatureClass\", and nothing else."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Create({QString::fromLatin1(c.className), u"Elf"_s, 3});
        EXPECT_EQ(last.completed, c.failure.isEmpty());
        // Tells a file that holds no class from one that was applied. In this table it is the
        // exact opposite of completed.
        EXPECT_EQ(last.noClassFile, !c.failure.isEmpty());
        EXPECT_EQ(last.failure, c.failure);
        EXPECT_EQ(last.kind, c.kind);
        if (c.hitDie)
            EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), c.hitDie);
        // Five rows fit both an untouched sheet and one refilled from the Elf file, so this check
        // catches a pass that empties the list and stops. The race type below tells the two apart.
        EXPECT_EQ(List(sheet, "MovementModeList")->ListCount(), c.movementRows);
        // The race goes with the standard class alone: the prestige and creature classes complete
        // with an empty race type.
        const bool raceApplied = QString::fromLatin1(c.kind) == "StandardCharacterClass";
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), raceApplied ? "Humanoid" : "");
        // No class here casts spells: the template group is removed; nothing at all was applied
        // from a file that holds no class, and the sheet is left as it was handed over.
        EXPECT_EQ(List(sheet, "SpellListBox")->ListCount(), c.failure.isEmpty() ? 0 : 4);
    }

    // A kind line that names no kind of class: nothing at all is applied, and the outcome says why.
    // The control, in another form, is applied as the standard class it is.
    const QByteArray plain = TestEnv::ReadFile(DataDir() + u"/ClassFiles/Plain Fighter"_s);
    // Each row is the plain fighter's file with altered bytes, together with the message expected
    // for it. The name is passed in because the messages quote it. An empty message marks content
    // that can still be used.
    for (const UnusableClassFiles::Content& c : UnusableClassFiles::Rows(plain, u"Spoilt"_s)) {
        SCOPED_TRACE(c.what);
        // Writes raw bytes, not a list of lines, so that the content reaches the reader exactly as
        // given. Each round overwrites the same file.
        TestEnv::WriteFile(DataDir() + u"/ClassFiles/Spoilt"_s, c.bytes);
        CharacterW* sheet = Create({u"Spoilt"_s, u"Elf"_s, 3});
        const bool used = c.told.isEmpty();
        EXPECT_EQ(last.completed, used);
        EXPECT_EQ(last.noClassFile, !used);
        EXPECT_EQ(last.failure, c.told);
        EXPECT_EQ(last.kind, used ? u"StandardCharacterClass"_s : QString());
        // Used content gives the hit die of 10 and the Elf's type. Refused content leaves the new
        // sheet's 0, its empty type and the four template rows of the spell list.
        EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), used ? "10" : "0");
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), used ? "Humanoid" : "");
        EXPECT_EQ(List(sheet, "SpellListBox")->ListCount(), used ? 0 : 4);
    }
}

TEST_F(ClassApplyTest, AMissingClassFileStopsTheSheetAndSaysWhichFile)
{
    // Apart from a plain missing name and an empty one, these hold a path. "../ClassFiles/Fighter"
    // would lead to an existing file if it were joined to the folder, so it shows that a class is
    // found by bare name and not by path.
    const char* names[] = {"Paladin", "", "../ClassFiles/Fighter", "Prestige/Loremaster", "Fighter/"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CharacterW* sheet = Create({QString::fromLatin1(name), u"Dwarf"_s, 2});
        EXPECT_FALSE(last.completed);
        // The message repeats the name exactly as it was asked for, path parts and all, and with
        // empty quotes for the empty name.
        EXPECT_EQ(last.failure, u"The class file \"%1\" was not found in the data folder (ClassFiles, CreatureClassFiles "
                                u"or their twins in UserData). The character was not completed."_s.arg(QString::fromLatin1(name)));
        // Nothing was applied, not even the race.
        EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "0");
        EXPECT_EQ(List(sheet, "MovementModeList")->ListCount(), 5);
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), "");
        EXPECT_EQ(List(sheet, "SpellListBox")->ListCount(), 4);
    }
}

TEST_F(ClassApplyTest, AClassFileTooLargeToReadStopsTheSheetAsAMissingOneDoes)
{
    const QString file = DataDir() + QStringLiteral("/UserData/ClassFiles/Huge");
    // The file starts as a valid standard class and is then stretched one byte past the limit, so
    // its size is the reason for the refusal and not its first line.
    TestEnv::WriteFile(file, "StandardCharacterClass\r");
    ASSERT_TRUE(QFile::resize(file, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    // Nothing is shown here: the generator tells the failure, once.
    CharacterW* sheet = Create({u"Huge"_s, u"Dwarf"_s, 2});
    EXPECT_FALSE(last.completed);
    // The message names the full path of the file, where the one for a missing class gives just
    // the class name.
    EXPECT_EQ(last.failure, OutsideFiles::TooLargeMessage(file, OutsideFiles::Kind::RulesData));
    EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "0");
    EXPECT_EQ(Text(sheet, "RaceTypeEdit"), "");
    // The search returns no path for a file that is too large, so a caller that looks at the path
    // alone treats it as missing. The refusal carries the reason and stays empty for a usable file
    // such as Fighter.
    EXPECT_EQ(App::FindClassFileToApply(u"Huge"_s).path, QString());
    EXPECT_EQ(App::FindClassFileToApply(u"Fighter"_s).refusal, QString());
}

TEST_F(ClassApplyTest, ARaceFileTooLargeToReadIsAppliedAsAMissingOne)
{
    const QString file = DataDir() + QStringLiteral("/UserData/RaceFiles/Huge");
    // A copy of the Dwarf file: if it were read in spite of its size, the dwarf's type, vision and
    // abilities would appear on the sheet and differ from those of the missing race.
    TestEnv::WriteFile(file, TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Dwarf")));
    ASSERT_TRUE(QFile::resize(file, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    // The class is applied without the race, as for a race without a file, and nothing is shown:
    // the generator tells why once.
    CharacterW* sheet = Create({u"Fighter"_s, u"Huge"_s, 2});
    // A race that has no file serves as the yardstick. The controls filled from a race are
    // compared between the two sheets, so the test does not repeat what they show for a missing
    // race.
    CharacterW* missing = Create({u"Fighter"_s, u"Gone"_s, 2});
    EXPECT_TRUE(last.completed);
    for (const char* control : {"RaceTypeEdit", "RaceInfoEdit", "SpecialAbilEdit", "FeatsEdit", "SizeEdit"})
        EXPECT_EQ(Text(sheet, control), Text(missing, control)) << control;
    // The race pass empties the five movement rows first and finds no file to refill them from.
    EXPECT_EQ(List(sheet, "MovementModeList")->ListCount(), 0);
    EXPECT_EQ(App::FindRaceFileToApply(u"Huge"_s).path, QString());
    // The refusal parts the two cases that look alike on the sheet: a file that is too large has a
    // text to tell the user, a race without a file has none.
    EXPECT_EQ(App::FindRaceFileToApply(u"Huge"_s).refusal,
              OutsideFiles::TooLargeMessage(file, OutsideFiles::Kind::RulesData));
    EXPECT_EQ(App::FindRaceFileToApply(u"Dwarf"_s).refusal, QString());
    EXPECT_EQ(App::FindRaceFileToApply(u"Gone"_s).refusal, QString());
    EXPECT_EQ(App::ReadRaceSkillPointsNfeats(u"Huge"_s), QString());
}

TEST_F(ClassApplyTest, AFormulaThatCannotBeEvaluatedStopsTheSheetWithAMessage)
{
    // An unclosed bracket, a division by zero and an unknown name: three different ways for the
    // evaluation to fail, all of which must end in the same kind of outcome.
    const QString formulas[] = {u"(Num+INTmod"_s, u"Num/0"_s, u"Num+Unknown"_s};
    for (const QString& formula : formulas) {
        SCOPED_TRACE(formula.toStdString());
        // The formula is a static of StartupItems and not part of the class file, so it has to be
        // set before Create.
        StartupItems::SkillPts1stFormula = formula;
        CharacterW* sheet = nullptr;
        // The error must be turned into an outcome before it leaves Create. The assignment stands
        // inside the macro so that a throw is reported as a failed check, and the sheet is
        // declared outside it to be usable afterwards.
        EXPECT_NO_THROW(sheet = Create({u"Fighter"_s, u"Dwarf"_s, 2}));
        EXPECT_FALSE(last.completed);
        // Looks for the class name and the name of the formula instead of the whole text, so the
        // evaluator's own wording may differ between the three formulas.
        EXPECT_TRUE(last.failure.contains(u"Fighter"_s)) << last.failure.toStdString();
        EXPECT_TRUE(last.failure.contains(u"skill point formula"_s)) << last.failure.toStdString();
        // The sections after the failing one were not applied.
        EXPECT_EQ(Text(sheet, "WeaponProfEdit"), "");
    }
}

TEST_F(ClassApplyTest, TheRacesHitPointAdjustmentIsHandedOverOnceAndTheHitDieStaysTheClasses)
{
    // Hardy's section holds a formula and Frail's is empty. The difference shows that an empty
    // section costs no roll and gives 0.
    WriteRace(u"Hardy"_s, {u"RaceFile"_s, u"Humanoid"_s, u"HitPointAdjustmentStart"_s, u"1d4+2"_s, u"HitPointAdjustmentEnd"_s});
    WriteRace(u"Frail"_s, {u"RaceFile"_s, u"Humanoid"_s, u"HitPointAdjustmentStart"_s, u"HitPointAdjustmentEnd"_s});
    struct Case {
        const char* race;
        std::deque<int> rolls;
        int extra;
    };
    // With a roll of 3, "1d4+2" gives 3+2 = 5. The fighter is level 4, yet one number is scripted:
    // the adjustment is rolled once and not per level.
    const Case cases[] = {{"Hardy", {3}, 5}, {"Frail", {}, 0}, {"Dwarf", {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        Random::Script(c.rolls);
        CharacterW* sheet = Create({u"Fighter"_s, QString::fromLatin1(c.race), 4});
        EXPECT_EQ(Random::ScriptLeft(), 0);
        // The adjustment goes out through the outcome and is not added to the field, which stays
        // at the fighter's hit die of 10 even for Hardy with its 5 extra points.
        EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "10");
        EXPECT_EQ(last.extraHitPoints, c.extra);
        Random::ClearScript();
    }
}

TEST_F(ClassApplyTest, TheRaceBonusTextKeepsEachValueInItsPlace)
{
    // The sections of a race file, the text read from them, and the totals that the text leads to
    // on a fighter of level 3.
    struct Case {
        const char* what;
        QStringList sections;
        const char* text;
        const char* skillPoints; // human-like fighter 3, INT 10: max(4, 8 + L1) + 2 * max(1, 2 + L2)
        const char* feats;       // 2 fighter bonus feats + 2 for the level + race feats
    };
    // The text is "first level;later levels;feats", whatever the order in the file. "2;1;1" gives
    // 8+2 = 10 and 2*(2+1) = 6, so 16 skill points, and 4+1 = 5 feats. In ";1;1" the empty first
    // value keeps its semicolon; without it the 1 would move to the first level and the sum would
    // no longer be 8+6 = 14. With none of the sections the text is empty, not ";;".
    const Case cases[] = {
        {"the three sections in the editor's order", {"BonusSkillPointsL1Start", "2", "BonusSkillPointsL1End",
         "BonusSkillPointsL2Start", "1", "BonusSkillPointsL2End", "BonusFeatsStart", "1", "BonusFeatsEnd"},
         "2;1;1", "16", "5"},
        {"an empty first value keeps the later ones in place", {"BonusSkillPointsL1Start", "", "BonusSkillPointsL1End",
         "BonusSkillPointsL2Start", "1", "BonusSkillPointsL2End", "BonusFeatsStart", "1", "BonusFeatsEnd"},
         ";1;1", "14", "5"},
        {"sections in another order", {"BonusFeatsStart", "2", "BonusFeatsEnd", "BonusSkillPointsL2Start", "3",
         "BonusSkillPointsL2End"}, ";3;2", "18", "6"},
        {"none of the sections", {"VisionStart", "Normal", "VisionEnd"}, "", "12", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList file{u"RaceFile"_s, u"Humanoid"_s};
        file << c.sections;
        WriteRace(u"Bonus"_s, file);
        // Checked apart from the sheet, so a failure shows whether the reading of the sections or
        // the later sum went wrong.
        EXPECT_EQ(App::ReadRaceSkillPointsNfeats(u"Bonus"_s), c.text);
        CharacterW* sheet = Create({u"Fighter"_s, u"Bonus"_s, 3});
        EXPECT_EQ(Text(sheet, "SkillPointsEdit"), c.skillPoints);
        EXPECT_EQ(Text(sheet, "NumberOfFeatsEdit"), c.feats);
    }
    EXPECT_EQ(App::ReadRaceSkillPointsNfeats(u"No Such Race"_s), "");
    // The path would lead to the Human file if it were followed; the empty text shows that a race,
    // too, is looked up by bare name.
    EXPECT_EQ(App::ReadRaceSkillPointsNfeats(u"../RaceFiles/Human"_s), "");
}

TEST_F(ClassApplyTest, AMissingRaceOnlyEmptiesTheMovementModes)
{
    // A race without a file, an empty name and a path to an existing file are all treated alike.
    for (const char* race : {"Gnome", "", "../RaceFiles/Dwarf"}) {
        SCOPED_TRACE(race);
        CharacterW* sheet = Create({u"Fighter"_s, QString::fromLatin1(race), 1});
        // Unlike a missing class, a missing race does not stop the sheet: the class part is
        // applied in full.
        EXPECT_TRUE(last.completed);
        EXPECT_EQ(List(sheet, "MovementModeList")->ListCount(), 0);
        EXPECT_EQ(Text(sheet, "RaceInfoEdit"), "");
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), "");
        EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), "");
        // The fighter's own 8 points, with nothing added for a race.
        EXPECT_EQ(Text(sheet, "SkillPointsEdit"), "8");
        // Lines in the notes are parted by a carriage return, character 13. With no race notes in
        // front, the class heading is the first line.
        EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit").section(QChar(13), 0, 0), "Class Notes: Fighter");
    }
}

TEST_F(ClassApplyTest, ARaceFileInTheUserFolderIsFoundAfterTheShippedOne)
{
    // The two Elf files differ in their type, so the sheet shows which was read: Humanoid comes
    // from the shipped file, and Fey would mean that the user's file had won.
    WriteData(u"UserData/RaceFiles/Elf"_s, {u"RaceFile"_s, u"Fey"_s});
    // Lies one folder deeper and is still found by its bare name, so the search in the user's
    // folder goes into subfolders.
    WriteData(u"UserData/RaceFiles/More/Tiefling"_s, {u"RaceFile"_s, u"Outsider"_s});
    EXPECT_EQ(Text(Create({u"Fighter"_s, u"Elf"_s, 1}), "RaceTypeEdit"), "Humanoid");
    EXPECT_EQ(Text(Create({u"Fighter"_s, u"Tiefling"_s, 1}), "RaceTypeEdit"), "Outsider");
}
