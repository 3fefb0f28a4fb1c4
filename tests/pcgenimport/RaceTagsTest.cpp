// The chain of tag tests of a PCGen race line: which row takes a field, and what each tag stores in
// the race record (the worked examples of each tag, and the edge cases that show its rule).
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceTags.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>

// Checks how the tab-separated fields of a race line end up in a CharacterRec, on two levels. The
// chain tests call RaceTags::Apply on a record and compare the row number it returns, where 0
// means that no row took the field. The value tests go through Line, which puts a race name in
// front and runs the text through RaceFileReader::ReadRaceLine, so several fields in one string
// act on the same record in order. Case tables hold pointers to record members, which lets one
// loop check many fields. The QString printer stands outside the unnamed namespace because
// GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The record of a race line named "Race" holding the given tab fields ("\t" between them).
CharacterRec Line(const char* fields)
{
    // The name is itself offered to the tags, as the last test shows, so it must hold no tag word.
    // "Race" qualifies because letter case counts.
    return RaceFileReader::ReadRaceLine(QStringLiteral("Race\t") + QString::fromUtf8(fields));
}

// Rows count from 1 in the order they are tried, so this test pins the order itself. Inserting or
// moving a row shifts the numbers expected here and in the next test.
TEST(RaceTagsTest, EachTagWordReachesItsRowInChainOrder)
{
    // A word's index plus one is its row. The colon is part of a word where it is written:
    // "HITDICE:" in row 24 therefore leaves "HITDICEADVANCEMENT:" to row 29.
    const char* const words[] = {"FAVCLASS", "STARTFEATS", "SIZE", "MOVE:", "REACH", "VISION", "HEIGHT:", "WEIGHT:",
                                 "AGE:", "PREALIGN:", "LANGAUTO", "LANGBONUS", "WEAPONAUTO:", "BONUS:STAT",
                                 "BONUS:COMBAT", "BONUS:SKILLRANK", "BONUS:CHECKS", "CSKILL", "FEAT", "HANDS:",
                                 "NATURALATTACKS", "RACENAME", "SA:", "HITDICE:", "SR:", "DR:", "MONSTERCLASS",
                                 "TYPE:", "HITDICEADVANCEMENT:", "CR:", "SPELL:", "TEMPLATE:"};
    // The bound 32 is written by hand and has to match the length of the list, as does the 33 used
    // after the loop.
    for (int row = 1; row <= 32; ++row) {
        const QString word = QString::fromLatin1(words[row - 1]);
        SCOPED_TRACE(words[row - 1]);
        EXPECT_EQ(RaceTags::TagWord(row), word);
        CharacterRec rec;
        // The trailing "x" shows that a word listed without a colon needs none: "SIZEx" still
        // reaches row 3. It also proves that the row is chosen before the value is judged, since
        // "x" is no usable size.
        EXPECT_EQ(RaceTags::Apply(word + QStringLiteral("x"), rec), row);
    }
    // Numbers just outside the chain give an empty word, so a caller can tell the end of the rows
    // without knowing their count.
    EXPECT_TRUE(RaceTags::TagWord(0).isEmpty());
    EXPECT_TRUE(RaceTags::TagWord(33).isEmpty());
}

// A field goes to one row only, the first whose test it passes, even when a later row's word opens
// the field.
TEST(RaceTagsTest, TheEarliestRowTakesAFieldHoldingSeveralTagWords)
{
    // The row is the number Apply must return, with 0 for a field that passes no test.
    struct Case {
        const char* field;
        int row;
    };
    // Some rows find their word anywhere in the field, others only at its start. AGE: is row 9,
    // yet "BONUS:STAT|STR|1|AGE:20" passes it by and reaches row 14. PREALIGN: in row 10 does
    // search the whole field, so it takes "SA:Smite|PREALIGN:0" before SA: in row 23 is tried.
    // Changing either the order or the kind of match moves fields to another row.
    const Case cases[] = {
        {"MOVE:Walk,30|SIZE", 3},             // size before movement
        {"SA:VISION OF THE DEAD", 6},          // vision anywhere in the field
        {"SA:Low-light vision", 23},           // letter case counts: no vision tag
        {"HEIGHT:M:1|WEIGHT:F:2", 7},          // height before weight
        {"BONUS:STAT|STR|1|AGE:20", 14},       // "AGE:" after the start is no age field
        {"SA:Smite|PREALIGN:0", 10},           // a PREALIGN condition takes the field
        {"MONCSKILL:Climb|Hide", 18},          // CSKILL inside a longer word
        {"FEAT:Dodge", 19},                    // plain feat field
        {"xFEAT:Dodge", 0},                    // FEAT only at the start
        {"STARTFEATS:2", 2},                   // never a feat field
        {"HITDICEADVANCEMENT:3,6", 29},        // not a hit dice field
        {"RACESUBTYPE:Aquatic", 28},           // any tag ending in TYPE:
        {"sa:Scent", 0},                       // lower-case tag words are no tags
        {"cr:1", 0},
        {"SPELLS:Darkness", 0},                // SPELL: needs its colon right after
        {"SR:11|SA:x", 23},                    // SA: before SR:
        {"BONUS:SKILL|Hide|2", 0},             // a plain skill bonus passes no bonus test
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CharacterRec rec;
        // Only the choice of row is compared here; what a row writes into the record is left to
        // the tests below.
        EXPECT_EQ(RaceTags::Apply(QString::fromUtf8(c.field), rec), c.row);
    }
}

// Repeated tags follow different rules. Movement, skill ranks, feats and special abilities append,
// with "\r" between entries, while vision, type and languages replace what was there. A size
// letter or alignment number that is not known leaves the earlier value: SIZE:L followed by SIZE:Q
// stays "Large".
TEST(RaceTagsTest, TextTagsStoreTheirForms)
{
    // The member pointer names the one text field a case looks at; the rest of the record goes
    // unchecked in that case.
    struct Case {
        const char* what;
        const char* fields;
        QString CharacterRec::*field;
        const char* stored;
    };
    // Height and weight ranges are a base plus the lowest and highest dice roll, plus a last
    // addend for height. "M:40:2:10:4" gives 40+2+4=46 and 40+2*10+4=64; weight "M:120:2:4" gives
    // 120+2=122 and 120+2*4=128. Groups count by position, not by letter: with the F group written
    // first, its 42-60 is stored under "M:". Missing numbers count as 0, hence "F:0-0".
    const Case cases[] = {
        // Class, feats, size, movement, reach, vision, height and weight.
        {"favoured class", "FAVCLASS:Fighter", &CharacterRec::FavoredClass, "Fighter"},
        {"bare favoured class", "FAVCLASS", &CharacterRec::FavoredClass, ""},
        {"size letter", "SIZE:L", &CharacterRec::Size, "Large"},
        {"each size letter", "SIZE:F\tSIZE:C", &CharacterRec::Size, "Colossal"},
        {"size word stores nothing", "SIZE:Large", &CharacterRec::Size, ""},
        {"unknown letter keeps the size", "SIZE:L\tSIZE:Q", &CharacterRec::Size, "Large"},
        {"movement pairs", "MOVE:Walk,30,Swim,20", &CharacterRec::MovementModes, "Walk:30\rSwim:20"},
        {"movement fields add up", "MOVE:Walk,30\tMOVE:Walk,30", &CharacterRec::MovementModes, "Walk:30\rWalk:30"},
        {"odd movement item", "MOVE:Walk,30,Fly", &CharacterRec::MovementModes, "Walk:30\rFly:"},
        {"empty movement adds nothing", "MOVE:", &CharacterRec::MovementModes, ""},
        {"reach", "REACH:10:x", &CharacterRec::Reach, "10"},
        {"vision modes", "VISION:Darkvision (60')|Low-light", &CharacterRec::Vision,
         "Vision Modes: Darkvision (60'), Low-light"},
        {"vision cut at a colon", "VISION:Darkvision:60", &CharacterRec::Vision, "Vision Modes: Darkvision"},
        {"second vision replaces", "VISION:A\tVISION:B|C", &CharacterRec::Vision, "Vision Modes: B, C"},
        {"empty vision", "VISION", &CharacterRec::Vision, "Vision Modes: "},
        {"height", "HEIGHT:M:40:2:10:4:F:38:2:10:2", &CharacterRec::Height, "M:46-64/F:42-60"},
        {"height, second group first", "HEIGHT:F:38:2:10:2:M:40:2:10:4", &CharacterRec::Height, "M:42-60/F:46-64"},
        {"weight", "WEIGHT:M:120:2:4:F:85:2:4", &CharacterRec::Weight, "M:122-128/F:87-93"},
        {"weight without second group", "WEIGHT:M:120:2:4", &CharacterRec::Weight, "M:122-128/F:0-0"},
        {"bare height", "HEIGHT:", &CharacterRec::Height, "M:0-0/F:0-0"},
        {"fractional height", "HEIGHT:M:40:1:4.5:0", &CharacterRec::Height, "M:41-44.5/F:0-0"},
        // Age, alignment, languages, proficiencies, class skills and feats.
        {"age", "AGE:15:1:1:1:2:6", &CharacterRec::Age, "17-27"},
        {"age, base only", "AGE:15", &CharacterRec::Age, "15-15"},
        {"alignment", "PREALIGN:4", &CharacterRec::Alignment, "Neutral"},
        {"alignment 8", "PREALIGN:8", &CharacterRec::Alignment, "Chaotic Evil"},
        {"alignment list stores nothing", "PREALIGN:0,1", &CharacterRec::Alignment, ""},
        {"alignment 9 keeps the earlier", "PREALIGN:0\tPREALIGN:9", &CharacterRec::Alignment, "Lawful Good"},
        {"languages", "LANGAUTO:Common,Elven", &CharacterRec::AutomaticLang, "Common,Elven"},
        {"languages cut at a colon", "LANGAUTO:Common:x", &CharacterRec::AutomaticLang, "Common"},
        {"bare languages empty them", "LANGAUTO:Common\tLANGAUTO", &CharacterRec::AutomaticLang, ""},
        {"bonus languages", "LANGBONUS:Draconic,Gnoll", &CharacterRec::BonusLang, "Draconic,Gnoll"},
        {"weapons", "WEAPONAUTO:Longsword|Rapier", &CharacterRec::WeaponProf, "Longsword|Rapier"},
        {"skill ranks", "BONUS:SKILLRANK|Hide,Listen|4\tBONUS:SKILLRANK|Climb|2", &CharacterRec::SkillRanks,
         "Hide:4\rListen:4\rClimb:2"},
        {"skill ranks without number", "BONUS:SKILLRANK|Hide", &CharacterRec::SkillRanks, "Hide:0"},
        {"class skills", "CSKILL:Climb|Hide|Listen", &CharacterRec::ClassSkills, "Climb|Hide|Listen"},
        {"feats of all three forms", "MFEAT:Alertness|Dodge\tVFEAT:Toughness\tFEAT:Run", &CharacterRec::Feats,
         "Alertness\rDodge\rToughness\rRun"},
        // Hands, names, special abilities, hit dice, resistances, type, advancement, CR, spells, template.
        {"hands", "HANDS:2", &CharacterRec::NumberOfAttacks, "2"},
        {"bare hands", "HANDS:", &CharacterRec::NumberOfAttacks, ""},
        {"race name", "RACENAME:Goblin", &CharacterRec::RaceName, "Goblin"},
        {"special abilities", "SA:Scent,Light sensitivity", &CharacterRec::SpecialAbilities,
         "Scent\rLight sensitivity"},
        {"special ability fields add up", "SA:Scent\tSA:Stench", &CharacterRec::SpecialAbilities, "Scent\rStench"},
        {"special ability cut at a colon", "SA:Spell-like abilities: darkness, light", &CharacterRec::SpecialAbilities,
         "Spell-like abilities"},
        {"leading empty ability", "SA:,Scent", &CharacterRec::SpecialAbilities, "Scent"},
        {"hit dice", "HITDICE:2,8", &CharacterRec::HitDice, "2D8"},
        {"hit dice, extra item", "HITDICE:3,10,x", &CharacterRec::HitDice, "3D10"},
        {"hit dice without size", "HITDICE:1", &CharacterRec::HitDice, "1D"},
        {"spell resistance", "SR:11", &CharacterRec::SpellResistance, "11"},
        {"damage reduction", "DR:5/silver", &CharacterRec::DamageReduction, "5/silver"},
        {"monster class", "MONSTERCLASS:Humanoid:2", &CharacterRec::MonsterClass_Level, "Humanoid,2"},
        {"monster class without level", "MONSTERCLASS:Giant", &CharacterRec::MonsterClass_Level, "Giant,"},
        {"monster class without colon", "MONSTERCLASS", &CharacterRec::MonsterClass_Level, ","},
        {"type", "TYPE:Humanoid", &CharacterRec::RaceType, "Humanoid"},
        {"subtype, later wins", "TYPE:Outsider\tSUBTYPE:Aquatic", &CharacterRec::RaceType, "Aquatic"},
        {"hit dice advancement", "HITDICEADVANCEMENT:4,7,10", &CharacterRec::HitDiceAdvancement, "4,7,10"},
        {"challenge rating", "CR:1/2", &CharacterRec::ChallengeRating, "1/2"},
        {"spells", "SPELL:Darkness|-1|Innate", &CharacterRec::Spells, "Darkness|-1|Innate"},
        {"spells cut at a colon", "SPELL:Summon:x", &CharacterRec::Spells, "Summon"},
        {"template", "TEMPLATE:Half-Fiend:x", &CharacterRec::Template, "Half-Fiend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record Line returns is a temporary that lives until the comparison is finished, so
        // its member may be read through the pointer here but not kept by reference for later.
        EXPECT_EQ(Line(c.fields).*c.field, QString::fromUtf8(c.stored));
    }
}

// Text that is no number gives 0, fractions are cut toward zero, and values outside the range stop
// at its ends instead of wrapping.
TEST(RaceTagsTest, NumberTagsStoreWholeNumbers)
{
    // 99999999999 does not fit in 32 bits, so this limit, 2147483647, is the value expected for
    // it.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        const char* fields;
        std::int32_t CharacterRec::*field;
        std::int32_t stored;
    };
    // An ability amount is added to a base of 10, not to the current score: STR 2 and then STR 4
    // gives 14, not 16. WIS with 2147483647 would pass the limit once 10 is added and is held
    // there. An ability key must be a single name, so "STR,DEX" changes nothing, whereas a save
    // key may name several: "BASE.Fortitude,BASE.Reflex" sets both to 3. Without "BASE." a save
    // bonus is not stored as a base save.
    const Case cases[] = {
        {"starting feats", "STARTFEATS:1", &CharacterRec::StartingFeats, 1},
        {"starting feats in words", "STARTFEATS:two", &CharacterRec::StartingFeats, 0},
        {"fraction truncated", "STARTFEATS:2.9", &CharacterRec::StartingFeats, 2},
        {"negative fraction toward zero", "STARTFEATS:-2.9", &CharacterRec::StartingFeats, -2},
        {"beyond 32 bits saturates", "STARTFEATS:99999999999", &CharacterRec::StartingFeats, kMax},
        {"below 32 bits saturates", "STARTFEATS:-99999999999", &CharacterRec::StartingFeats, kMin},
        {"ability bonus on 10", "BONUS:STAT|CON|-2", &CharacterRec::CONattribute, 8},
        {"second ability field replaces", "BONUS:STAT|STR|2\tBONUS:STAT|STR|4", &CharacterRec::STRattribute, 14},
        {"ability without amount", "BONUS:STAT|STR", &CharacterRec::STRattribute, 10},
        {"ability list stores nothing", "BONUS:STAT|STR,DEX|2", &CharacterRec::STRattribute, 10},
        {"huge ability saturates", "BONUS:STAT|WIS|2147483647", &CharacterRec::WISattribute, kMax},
        {"natural armour", "BONUS:COMBAT|AC|3|TYPE=NaturalArmor", &CharacterRec::ACNaturalArmor, 3},
        {"deflection", "BONUS:COMBAT|AC|1|TYPE=Deflection", &CharacterRec::ACDeflection, 1},
        {"both words: natural armour only", "BONUS:COMBAT|AC|2|NaturalArmor|Deflection", &CharacterRec::ACDeflection, 0},
        {"armour of no kind", "BONUS:COMBAT|AC|2|TYPE=Dodge", &CharacterRec::ACNaturalArmor, 0},
        {"base attack", "BONUS:COMBAT|BAB|2", &CharacterRec::BaseAttackBonus, 2},
        {"reflex save", "BONUS:CHECKS|BASE.Reflex|2", &CharacterRec::BaseReflexSave, 2},
        {"save without number", "BONUS:CHECKS|BASE.Reflex|x", &CharacterRec::BaseReflexSave, 0},
        {"will save", "BONUS:CHECKS|BASE.Willpower|1|PREDEFAULTMONSTER:Y", &CharacterRec::BaseWillSave, 1},
        {"several saves in one key: fortitude", "BONUS:CHECKS|BASE.Fortitude,BASE.Reflex|3",
         &CharacterRec::BaseFortSave, 3},
        {"several saves in one key: reflex", "BONUS:CHECKS|BASE.Fortitude,BASE.Reflex|3",
         &CharacterRec::BaseReflexSave, 3},
        {"several saves in one key: will not named", "BONUS:CHECKS|BASE.Fortitude,BASE.Reflex|3",
         &CharacterRec::BaseWillSave, 0},
        {"racial save bonus is no base save", "BONUS:CHECKS|Fortitude,Reflex,Willpower|1|TYPE=Racial",
         &CharacterRec::BaseFortSave, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case sees one member only, which is why the key with several saves appears three
        // times, once for each save.
        EXPECT_EQ(Line(c.fields).*c.field, c.stored);
    }
}

// Attacks are written by position from element 0, and elements the field does not reach keep their
// content. A second field therefore overwrites instead of appending.
TEST(RaceTagsTest, NaturalAttacksFillTheFourElementsInPlace)
{
    struct Case {
        const char* what;
        const char* fields;
        std::array<const char*, 4> names;
        std::array<const char*, 4> damages;
    };
    // In "Claw,Natural,*2,1d4" the first item is the name, the third the count and the fourth the
    // damage, giving "Claw X2" and "1d4". With a star present, only the text after it counts, so
    // "x*3" gives "X3" and "2*" gives a bare "X". Blanks stay in the damage, as in " 1d4".
    const Case cases[] = {
        {"two attacks", "NATURALATTACKS:Claw,Natural,*2,1d4|Bite,Natural,*1,1d6",
         {"Claw X2", "Bite X1", "", ""}, {"1d4", "1d6", "", ""}},
        {"count without star", "NATURALATTACKS:Slam,Natural,1,2d6", {"Slam X1", "", "", ""}, {"2d6", "", "", ""}},
        {"no count", "NATURALATTACKS:Gore", {"Gore X", "", "", ""}, {"", "", "", ""}},
        {"text before the star", "NATURALATTACKS:Claw,Natural,x*3,1d4", {"Claw X3", "", "", ""}, {"1d4", "", "", ""}},
        {"nothing after the star", "NATURALATTACKS:Claw,Natural,2*,1d4", {"Claw X", "", "", ""}, {"1d4", "", "", ""}},
        {"blanks kept", "NATURALATTACKS:Claw, Natural, *2, 1d4", {"Claw X2", "", "", ""}, {" 1d4", "", "", ""}},
        {"five attacks: the fifth is dropped", "NATURALATTACKS:A,N,1,1|B,N,1,2|C,N,1,3|D,N,1,4|E,N,1,5",
         {"A X1", "B X1", "C X1", "D X1"}, {"1", "2", "3", "4"}},
        {"empty value still writes element 0", "NATURALATTACKS:", {" X", "", "", ""}, {"", "", "", ""}},
        {"second field rewrites what it reaches", "NATURALATTACKS:A,N,1,1|B,N,1,2|C,N,1,3\tNATURALATTACKS:Z,N,2,9",
         {"Z X2", "B X1", "C X1", ""}, {"9", "2", "3", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CharacterRec rec = Line(c.fields);
        // All four elements are compared, so a write beyond the attacks listed would show up as
        // well.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rec.NaturalAttack[size_t(i)].Name, QString::fromUtf8(c.names[size_t(i)])) << i;
            EXPECT_EQ(rec.NaturalAttack[size_t(i)].Damage, QString::fromUtf8(c.damages[size_t(i)])) << i;
            // To-hit and critical stay empty in every case, since the tag's items supply only
            // names, counts and damage.
            EXPECT_TRUE(rec.NaturalAttack[size_t(i)].ToHit.isEmpty());
            EXPECT_TRUE(rec.NaturalAttack[size_t(i)].Critical.isEmpty());
        }
    }
}

// Runs many tags over one record, to show that they do not disturb each other's fields.
TEST(RaceTagsTest, WorkedExampleOfTheMiddleTags)
{
    // The adjacent literals join into one string. Each piece but the last must end in "\t", or its
    // last field would merge with the first field of the next piece.
    const CharacterRec rec = Line(
        "AGE:20:1:1:1:2:6\tPREALIGN:3\tLANGAUTO:Common,Sylvan\tLANGBONUS:Elven,Gnome\tWEAPONAUTO:Longbow|Shortbow\t"
        "BONUS:STAT|DEX|2\tBONUS:STAT|CON|-2\tBONUS:COMBAT|AC|1|TYPE=NaturalArmor\tBONUS:COMBAT|BAB|1\t"
        "BONUS:SKILLRANK|Hide,Listen|4\tBONUS:SKILLRANK|Climb|2\tBONUS:CHECKS|BASE.Reflex|2\t"
        "CSKILL:Climb|Hide|Listen\tMFEAT:Alertness|Dodge\tVFEAT:Toughness");
    // 20+2=22 at the low end and 20+2*6=32 at the high end.
    EXPECT_EQ(rec.Age, "22-32");
    EXPECT_EQ(rec.Alignment, "Neutral Good");
    EXPECT_EQ(rec.AutomaticLang, "Common,Sylvan");
    EXPECT_EQ(rec.BonusLang, "Elven,Gnome");
    EXPECT_EQ(rec.WeaponProf, "Longbow|Shortbow");
    // No field names STR, so it keeps the starting 10, while DEX becomes 10+2 and CON 10-2.
    EXPECT_EQ(rec.STRattribute, 10);
    EXPECT_EQ(rec.DEXattribute, 12);
    EXPECT_EQ(rec.CONattribute, 8);
    EXPECT_EQ(rec.INTattribute, 10);
    EXPECT_EQ(rec.ACNaturalArmor, 1);
    // The armour bonus names NaturalArmor, so deflection must stay untouched.
    EXPECT_EQ(rec.ACDeflection, 0);
    EXPECT_EQ(rec.BaseAttackBonus, 1);
    // One amount is given to each skill in the list, and the second field's skill follows after
    // them.
    EXPECT_EQ(rec.SkillRanks, "Hide:4\rListen:4\rClimb:2");
    EXPECT_EQ(rec.BaseReflexSave, 2);
    EXPECT_EQ(rec.BaseFortSave, 0);
    EXPECT_EQ(rec.ClassSkills, "Climb|Hide|Listen");
    // MFEAT and VFEAT share one list, in the order of their fields.
    EXPECT_EQ(rec.Feats, "Alertness\rDodge\rToughness");
    // PREALIGN fills Alignment, not this similarly named field.
    EXPECT_TRUE(rec.RequiredAlignment.isEmpty());
    // The MFEAT values went to Feats, so this field stays empty despite its name.
    EXPECT_TRUE(rec.MFeats.isEmpty());
}

// Guards the starting values that the other tests rely on when they expect an untouched field.
TEST(RaceTagsTest, ANameOnlyLineLeavesEveryFieldAtItsStart)
{
    const CharacterRec rec = RaceFileReader::ReadRaceLine(u"Kobold");
    const CharacterRec fresh;
    EXPECT_EQ(rec.MainName, "Kobold");
    // Ability scores start at 10 rather than 0, which is the base that ability bonuses are added
    // to.
    for (auto score : {&CharacterRec::STRattribute, &CharacterRec::DEXattribute, &CharacterRec::CONattribute,
                       &CharacterRec::INTattribute, &CharacterRec::WISattribute, &CharacterRec::CHAattribute})
        EXPECT_EQ(rec.*score, 10);
    for (auto number : {&CharacterRec::StartingFeats, &CharacterRec::ACNaturalArmor, &CharacterRec::ACDeflection,
                        &CharacterRec::BaseAttackBonus, &CharacterRec::BaseFortSave, &CharacterRec::BaseReflexSave,
                        &CharacterRec::BaseWillSave})
        EXPECT_EQ(rec.*number, 0);
    EXPECT_TRUE(rec.Size.isEmpty());
    EXPECT_TRUE(rec.Feats.isEmpty());
    EXPECT_TRUE(rec.HitDice.isEmpty());
    // Compares the whole array with that of a newly made record, so a stray write to any element
    // fails the test.
    EXPECT_EQ(rec.NaturalAttack, fresh.NaturalAttack);

    // A race name holding a tag word is also read as that tag.
    EXPECT_EQ(RaceFileReader::ReadRaceLine(u"SIZE:L").Size, "Large");
}

} // namespace
