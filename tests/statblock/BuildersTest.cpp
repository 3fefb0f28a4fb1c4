// The pieces of the styled stat blocks, each builder over a memory record: the rules of the title,
// armour class, attacks, the short lines and the lists, with the cases that decide them.
#include "StatBlockFixtures.h"

#include "statblock/Builders.h"

#include <functional>

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(MemoryRecord&)>;
// Stands for "leave the fixture unchanged". Check calls the change of each case without testing
// it, and calling an empty std::function throws std::bad_function_call, so a case with nothing to
// alter still needs this one.
const Change kAsIs = [](MemoryRecord&) {};

// One row of a table: a fixture, an edit to it and the text expected in each of the two styles.
// The fixture is held as a function and not as a record, so every case begins from a newly built
// one.
struct Case {
    const char* what;
    MemoryRecord (*character)();
    // Runs after the fixture is built and before either style is read, so a case sets just the
    // fields that decide it and takes the rest from the fixture.
    Change change;
    const char* magazine;
    const char* undead;
};

// Runs `build` over every case in both styles.
template <class Build>
void Check(const std::vector<Case>& cases, Build build)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so an edit made for one case cannot reach the next and the
        // order of the table does not matter.
        MemoryRecord r = c.character();
        c.change(r);
        // Both styles read the same edited record, so a difference between the two texts comes
        // from the style alone. EXPECT_EQ rather than ASSERT_EQ lets the second style and the
        // later cases run after a mismatch.
        EXPECT_EQ(build(r, StyleWord::Magazine), QString::fromUtf8(c.magazine));
        EXPECT_EQ(build(r, StyleWord::UndeadMage), QString::fromUtf8(c.undead));
    }
}

} // namespace

// Two flags choose the form. A creature with one class row is written as its name and race, so the
// dire wolf shows neither "female" nor "Animal6", while humanoids and anything with a second class
// get gender, race and classes. A count other than 1 follows the race of a creature in both
// styles, but stands before the gender of a humanoid in the undead style only.
TEST(StatBlockBuilders, TitleNamesTheCharacterOrTheCreature)
{
    auto title = [](const MemoryRecord& r, StyleWord style) {
        // The flags are worked out from the record here and not passed by the case, so editing
        // RaceTypeEdit or the class rows is enough to switch forms. Whatever is not "Humanoid"
        // counts as a creature, an empty race type included: that case loses gender and class and
        // leaves "Aldric, human".
        return BuildClassLevelString(r, !TextEquals(r.Text(u"RaceTypeEdit"_s), u"Humanoid"),
                                     r.RowCount(u"ClassListBox"_s) > 1, style);
    };
    const std::vector<Case> cases = {
        {"human fighter", HumanFighter, kAsIs, "Aldric, male human Ftr1", "Aldric, male human Ftr1"},
        {"multi-class dwarf", DwarfFighterWizard, kAsIs, "Ilsa, female dwarf Ftr3/Wiz2", "Ilsa, female dwarf Ftr3/Wiz2"},
        {"a count of four shows in the undead style only", HumanFighter,
         [](MemoryRecord& r) { Set(r, "CombatTrackerEdit", "4"); }, "Aldric, male human Ftr1",
         "Aldric, (4 )male human Ftr1"},
        {"an empty count is left out", HumanFighter, [](MemoryRecord& r) { Set(r, "CombatTrackerEdit", ""); },
         "Aldric, male human Ftr1", "Aldric, male human Ftr1"},
        {"1.0 and 01 count as one", HumanFighter, [](MemoryRecord& r) { Set(r, "CombatTrackerEdit", "01"); },
         "Aldric, male human Ftr1", "Aldric, male human Ftr1"},
        {"an empty gender leaves no blank", HumanFighter, [](MemoryRecord& r) { Set(r, "GenderEdit", ""); },
         "Aldric, human Ftr1", "Aldric, human Ftr1"},
        {"an empty name leaves no comma", HumanFighter, [](MemoryRecord& r) { Set(r, "NameEdit", ""); },
         "male human Ftr1", "male human Ftr1"},
        {"a name alone", HumanFighter,
         [](MemoryRecord& r) {
             Set(r, "GenderEdit", "");
             // A single blank, not an empty text: a race of blanks must count as no race, or the
             // title would keep a comma and blanks after the name.
             Set(r, "RaceEdit", " ");
             Rows(r, "ClassListBox", {});
         },
         "Aldric", "Aldric"},
        {"no class rows", HumanFighter, [](MemoryRecord& r) { Rows(r, "ClassListBox", {}); }, "Aldric, male human",
         "Aldric, male human"},
        {"an unnamed creature of one class", DireWolf, kAsIs, "dire wolf", "dire wolf"},
        {"a named creature", DireWolf, [](MemoryRecord& r) { Set(r, "NameEdit", "Krag"); }, "Krag, dire wolf",
         "Krag, dire wolf"},
        {"a generated monster without gender and race", DireWolf,
         [](MemoryRecord& r) {
             // With a name but no race the creature form must stop after the name, with no comma
             // left behind.
             Set(r, "NameEdit", "Hraka");
             Set(r, "GenderEdit", "");
             Set(r, "RaceEdit", "");
         },
         "Hraka", "Hraka"},
        {"three creatures without race", DireWolf,
         [](MemoryRecord& r) {
             // The wolf has no name either, so the count is all that remains, and it must come
             // without the blank that parts it from a race in "dire wolf (3 )".
             Set(r, "RaceEdit", "");
             Set(r, "CombatTrackerEdit", "3");
         },
         "(3 )", "(3 )"},
        {"a creature named as its race", DireWolf, [](MemoryRecord& r) { Set(r, "NameEdit", "Dire Wolf"); },
         "dire wolf", "dire wolf"},
        {"three creatures", DireWolf, [](MemoryRecord& r) { Set(r, "CombatTrackerEdit", "3"); }, "dire wolf (3 )",
         "dire wolf (3 )"},
        {"a creature with a second class is written in full", DireWolf,
         [](MemoryRecord& r) {
             Set(r, "NameEdit", "Krag");
             // The second row is what switches the wolf to the full form, and with it the gender
             // from the fixture appears. Each class is its abbreviation with the level directly
             // after it, joined by slashes: Animal has no short form and stays whole, Fighter
             // becomes Ftr.
             Rows(r, "ClassListBox", {{"Animal", "6"}, {"Fighter", "2"}});
         },
         "Krag, female dire wolf Animal6/Ftr2", "Krag, female dire wolf Animal6/Ftr2"},
        {"an empty race type is not humanoid", HumanFighter, [](MemoryRecord& r) { Set(r, "RaceTypeEdit", ""); },
         "Aldric, human", "Aldric, human"},
        {"level texts are copied", DireWolf,
         [](MemoryRecord& r) {
             // The level is copied as text, never read as a number: "1/2" stays "1/2", although
             // the slash between classes is the same character.
             Rows(r, "ClassListBox", {{"Aberration", "1/2"}, {"Rogue", "1"}});
             Set(r, "NameEdit", "Gib");
         },
         "Gib, female dire wolf Aberration1/2/Rog1", "Gib, female dire wolf Aberration1/2/Rog1"},
    };
    Check(cases, title);
}

// The lookup is exact. A trailing blank or a small first letter misses the table, and a name that
// misses comes back unchanged, so an unknown class still shows in the title.
TEST(StatBlockBuilders, ClassesAreAbbreviatedByTheTable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Fighter", "Ftr"},         {"Sorceror", "Sor"},         {"Sorcerer", "Sor"},
        {"Dwarven Defender", "Def"}, {"Seer Psion", "Psion(Seer)"}, {"Soulknife", "Soulknife"},
        {"Psion", "Psion"},         {"Fighter ", "Fighter "},    {"Aberration", "Aberration"},
        {"fighter", "fighter"},
    };
    for (const auto& [name, abbreviation] : cases)
        EXPECT_EQ(AbbreviateClass(QString::fromLatin1(name)), QString::fromLatin1(abbreviation)) << name;
}

// Touch is the total less armour, shield and natural armour; flat-footed is the total less Dex,
// but only a positive Dex. With total 13, natural 3 and Dex -1, touch is 13 - 3 = 10 and
// flat-footed stays 13. Parts of 0 are left out, and the undead style gives the total and parts
// without touch and flat-footed.
TEST(StatBlockBuilders, ArmourClassGivesTotalTouchFlatFootedAndSignedParts)
{
    // The arguments are the total, then armour, shield, natural, Dex, size, monk level, monk Wis
    // and misc, the order in which the block lists the parts. The total is given by itself and not
    // summed, which allows the case of a total of 2 under parts worth 6: touch is 2 - 6 = -4.
    auto ac = [](int t, int a, int s, int n, int d, int z, int l, int w, int m) {
        return [=](MemoryRecord& r) { SetAC(r, t, a, s, n, d, z, l, w, m); };
    };
    const std::vector<Case> cases = {
        {"armour, shield and Dex", HumanFighter, ac(17, 4, 2, 0, 1, 0, 0, 0, 0),
         "AC 17, touch 11, flat-footed 16 (+4 armor, +2 shield, +1 Dex)", "AC 17 (+4 armor, +2 shield, +1 Dex)"},
        {"natural before a negative Dex, then size", HumanFighter, ac(13, 0, 0, 3, -1, 1, 0, 0, 0),
         "AC 13, touch 10, flat-footed 13 (+3 natural, -1 Dex, +1 size)", "AC 13 (+3 natural, -1 Dex, +1 size)"},
        {"monk parts before misc", HumanFighter, ac(16, 0, 0, 0, 2, 0, 1, 2, 1),
         "AC 16, touch 16, flat-footed 14 (+2 Dex, +1 monk level, +2 monk Wis, +1 misc)",
         "AC 16 (+2 Dex, +1 monk level, +2 monk Wis, +1 misc)"},
        {"all parts 0: no parentheses", HumanFighter, ac(10, 0, 0, 0, 0, 0, 0, 0, 0),
         "AC 10, touch 10, flat-footed 10", "AC 10"},
        {"only misc", HumanFighter, ac(8, 0, 0, 0, 0, 0, 0, 0, -2), "AC 8, touch 8, flat-footed 8 (-2 misc)",
         "AC 8 (-2 misc)"},
        {"a negative armour part first", HumanFighter, ac(10, -1, 0, 0, 1, 0, 0, 0, 0),
         "AC 10, touch 11, flat-footed 9 (-1 armor, +1 Dex)", "AC 10 (-1 armor, +1 Dex)"},
        {"parts above a typed total give negative values", HumanFighter, ac(2, 4, 2, 0, 0, 0, 0, 0, 0),
         "AC 2, touch -4, flat-footed 2 (+4 armor, +2 shield)", "AC 2 (+4 armor, +2 shield)"},
        {"an empty total, a word and a dash count 0", HumanFighter,
         [](MemoryRecord& r) {
             // The numbers go in first and the texts over them, so the texts are what the builder
             // reads. Each counts as 0: the total is written as 0, touch is 0 - 3 = -3, and the
             // Dex and size parts vanish from the parentheses.
             SetAC(r, 0, 3, 0, 0, 0, 0, 0, 0, 0);
             Set(r, "ACtotalEdit", "");
             Set(r, "ACdexModEdit", "-");
             Set(r, "ACsizeModEdit", "none");
         },
         "AC 0, touch -3, flat-footed 0 (+3 armor)", "AC 0 (+3 armor)"},
        {"the dire wolf", DireWolf, kAsIs, "AC 14, touch 11, flat-footed 12 (+3 natural, +2 Dex, -1 size)",
         "AC 14 (+3 natural, +2 Dex, -1 size)"},
    };
    Check(cases, BuildACModsString);
}

// The first value is base attack bonus plus ability modifier plus the weapon's own bonus; the
// number of values depends on the base bonus alone. Base 6 with modifier -2 gives two values, +4
// and -1, while base 5 gives one and 16 gives four. Magazine style puts the critical next to the
// damage and omits the extra damage; the undead style adds it after "plus" and puts the critical
// last.
TEST(StatBlockBuilders, AttacksStepDownByFiveAndMeleeComesFirst)
{
    auto base = [](const char* bab, const char* melee) {
        // The lambda keeps the pointers, not copies of the text, and runs only later inside Check.
        // String literals outlive that; the characters of a temporary string would not.
        return [=](MemoryRecord& r) {
            Set(r, "BaseAttackBonusEdit", bab);
            Set(r, "MeleeSTRmodEdit", melee);
            SetWeapon(r, 1, {"Club", "0", "1d6"});
        };
    };
    const std::vector<Case> cases = {
        {"the worked example", HumanFighter,
         [](MemoryRecord& r) {
             Set(r, "BaseAttackBonusEdit", "6");
             Set(r, "MeleeSTRmodEdit", "3");
             Set(r, "RangeDexModEdit", "2");
             // The closing true makes the weapon ranged, so it takes the range modifier: 6 + 2 + 0
             // = +8, then +3. It sits in slot 1 and must still be written after the melee weapon
             // of slot 2. Its damage bonus of 0 is not written.
             SetWeapon(r, 1, {"longbow", "0", "1d8", "0", "x3", "", true});
             // Melee: 6 + 3 + 1 = +10, and the base of 6 gives the second value, +5.
             SetWeapon(r, 2, {"longsword", "1", "1d8", "3", "19-20/x2", "1d6 fire"});
         },
         "Atk +10/+5 melee (1d8+3/crit 19-20/x2, longsword) or +8/+3 ranged (1d8/crit x3, longbow)",
         "Atk +10/+5 melee (1d8+3 plus 1d6 fire, longsword, crit 19-20/x2) or +8/+3 ranged (1d8, longbow, crit x3)"},
        {"human fighter", HumanFighter, kAsIs, "Atk +5 melee (1d8+3/crit 19-20/x2, Longsword)",
         "Atk +5 melee (1d8+3, Longsword, crit 19-20/x2)"},
        {"a melee weapon in slot 2 before a ranged one in slot 1", DwarfFighterWizard, kAsIs,
         "Atk +6 melee (1d8+2/crit x3, Battleaxe) or +4 ranged (1d8/crit 19-20/x2, Light crossbow)",
         "Atk +6 melee (1d8+2 plus 1d6 fire, Battleaxe, crit x3) or +4 ranged (1d8, Light crossbow, crit 19-20/x2)"},
        {"a natural attack", DireWolf, kAsIs, "Atk +10 melee (1d8+10, Bite)", "Atk +10 melee (1d8+10 plus trip, Bite)"},
        {"no weapon names", HumanFighter, [](MemoryRecord& r) { SetWeapon(r, 1, {"", "1", "1d8", "3", "x2"}); },
         "Atk ", "Atk "},
        {"an empty base attack bonus", HumanFighter, base("", "3"), "Atk +3 melee (1d6, Club)", "Atk +3 melee (1d6, Club)"},
        {"0 is written +0, a negative value with its minus", HumanFighter, base("6", "-2"),
         "Atk +4/-1 melee (1d6, Club)", "Atk +4/-1 melee (1d6, Club)"},
        {"5 gives one value", HumanFighter, base("5", "0"), "Atk +5 melee (1d6, Club)", "Atk +5 melee (1d6, Club)"},
        {"16 gives four", HumanFighter, base("16", "0"), "Atk +16/+11/+6/+1 melee (1d6, Club)",
         "Atk +16/+11/+6/+1 melee (1d6, Club)"},
        {"21 gives five", HumanFighter, base("21", "0"), "Atk +21/+16/+11/+6/+1 melee (1d6, Club)",
         "Atk +21/+16/+11/+6/+1 melee (1d6, Club)"},
        {"-7 gives one value", HumanFighter, base("-7", "0"), "Atk -7 melee (1d6, Club)", "Atk -7 melee (1d6, Club)"},
        {"a negative damage bonus brings its sign", HumanFighter,
         [](MemoryRecord& r) { SetWeapon(r, 1, {"Dagger", "0", "1d4", "-1"}); }, "Atk +4 melee (1d4-1, Dagger)",
         "Atk +4 melee (1d4-1, Dagger)"},
        {"a dash as damage bonus adds nothing", HumanFighter,
         [](MemoryRecord& r) { SetWeapon(r, 1, {"Dagger", "0", "1d4", "-"}); }, "Atk +4 melee (1d4, Dagger)",
         "Atk +4 melee (1d4, Dagger)"},
        {"two melee weapons keep their slot order", HumanFighter,
         [](MemoryRecord& r) {
             // Slot 3 is filled before slot 1 on purpose: the block follows the slot numbers, not
             // the order in which the weapons were set.
             SetWeapon(r, 3, {"Dagger", "0", "1d4"});
             SetWeapon(r, 1, {"Longsword", "0", "1d8"});
         },
         "Atk +4 melee (1d8, Longsword) or +4 melee (1d4, Dagger)", "Atk +4 melee (1d8, Longsword) or +4 melee (1d4, Dagger)"},
    };
    Check(cases, BuildAttackString);
}

// The count of values grows with the base bonus, so a typed number of this size, beyond a 32-bit
// int, needs a limit to keep the text short.
TEST(StatBlockBuilders, ATypedHugeBaseAttackBonusStopsAtTheProgramsMostAttacks)
{
    MemoryRecord r = HumanFighter();
    Set(r, "BaseAttackBonusEdit", "99999999999");
    const QString attacks = BuildAttackString(r, StyleWord::Magazine);
    // Counts separators, one fewer than the values. The slashes in the damage and critical text
    // are not followed by a plus, so they do not add to the count; a negative value would be
    // joined by "/-" and make it fall short.
    EXPECT_EQ(attacks.count(u"/+"_s), 19); // twenty values
}

TEST(StatBlockBuilders, SizeInitiativeSpeedAlignmentAndSigns)
{
    // Magazine writes size and type in words with capitals and the height in parentheses. The
    // undead style writes the first letter of the size, drops the type when it is humanoid and
    // never shows the height. Missing parts must take their blanks with them, down to a bare "SZ".
    const std::vector<Case> sizes = {
        {"medium humanoid", HumanFighter,
         [](MemoryRecord& r) {
             Set(r, "SizeEdit", "medium");
             // In small letters, to show that the type is capitalised in one style and still
             // recognised as humanoid, and so dropped, in the other.
             Set(r, "RaceTypeEdit", "humanoid");
         },
         "Medium Humanoid", "SZ M"},
        {"large undead with a height", HumanFighter,
         [](MemoryRecord& r) {
             Set(r, "SizeEdit", "Large");
             Set(r, "RaceTypeEdit", "undead");
             Set(r, "HeightEdit", "9 ft.");
         },
         "Large Undead (9 ft.)", "SZ L Undead"},
        {"an empty size leaves no blank", DireWolf, [](MemoryRecord& r) { Set(r, "SizeEdit", ""); }, "Animal",
         "SZ Animal"},
        {"an empty size, humanoid", HumanFighter, [](MemoryRecord& r) { Set(r, "SizeEdit", ""); }, "Humanoid", "SZ"},
        {"nothing but a height", HumanFighter,
         [](MemoryRecord& r) {
             Set(r, "SizeEdit", "");
             Set(r, "RaceTypeEdit", " ");
             Set(r, "HeightEdit", "6 ft.");
         },
         "(6 ft.)", "SZ"},
        {"multi-word type", HumanFighter, [](MemoryRecord& r) { Set(r, "RaceTypeEdit", "monstrous humanoid"); },
         "Medium Monstrous Humanoid", "SZ M Monstrous Humanoid"},
    };
    Check(sizes, BuildSizeAndTypeString);

    auto init = [](const char* total, const char* dex, const char* other) {
        return [=](MemoryRecord& r) {
            Set(r, "InitTotalEdit", total);
            Set(r, "InitDexModEdit", dex);
            Set(r, "InitMiscModEdit", other);
        };
    };
    // Only the undead style lists the parts, and a part of 0 is left out; with both 0 the
    // parentheses go too. A total of 0 has no sign here, unlike an attack value, which is written
    // +0.
    const std::vector<Case> inits = {
        {"dex and other", HumanFighter, init("3", "2", "1"), "Init +3", "Init +3 (+2 Dex, +1 Other)"},
        {"other alone opens the parentheses", HumanFighter, init("4", "0", "4"), "Init +4", "Init +4 (+4 Other)"},
        {"negative", HumanFighter, init("-1", "-1", "0"), "Init -1", "Init -1 (-1 Dex)"},
        {"all zero", HumanFighter, init("0", "0", "0"), "Init 0", "Init 0"},
        {"other typed with its sign", HumanFighter, init("-2", "-3", "+1"), "Init -2", "Init -2 (-3 Dex, +1 Other)"},
    };
    Check(inits, BuildInitString);

    auto speeds = [](std::vector<QStringList> rows) {
        return [=](MemoryRecord& r) {
            // AddRow adds to what is there, so rows from the fixture would otherwise stay in the
            // list and could take the place of the first speed.
            r.DeleteAllRows(u"MovementModeList"_s);
            for (const QStringList& row : rows)
                r.AddRow(u"MovementModeList"_s, row);
        };
    };
    // Speeds of 0 are skipped and the first one left loses its name, whichever mode it is:
    // Standard 0 and Fly 60 give "Spd 60ft.". The number is read from the front of the text, so
    // "30 ft." is 30 and the unit is not doubled.
    const std::vector<Case> spds = {
        {"standard and fly", HumanFighter,
         speeds({{"Standard", "30"}, {"Burrow", "0"}, {"Climb", "0"}, {"Fly", "60"}, {"Swim", "0"}}),
         "Spd 30ft., Fly 60ft.", "Spd 30ft., Fly 60ft."},
        {"the first positive speed goes without its name", HumanFighter,
         speeds({{"Standard", "0"}, {"Fly", "60"}}), "Spd 60ft.", "Spd 60ft."},
        {"a unit after the number; a word counts 0", HumanFighter,
         speeds({{"Standard", "30 ft."}, {"Swim", "fast"}}), "Spd 30ft.", "Spd 30ft."},
        {"no speed", HumanFighter, speeds({}), "Spd", "Spd"},
    };
    Check(spds, BuildSpeedListString);

    // The letters are the first of each of two words, in the case they were typed. Two words of
    // neutral give one N, and with two blanks between the words the second word is empty, so
    // "Lawful  Good" gives just L.
    const std::pair<const char*, const char*> alignments[] = {
        {"Lawful Good", "AL LG"},    {"Neutral", "AL N"},     {"Neutral Neutral", "AL N"}, {"", "AL "},
        {"chaotic evil", "AL ce"},   {"Lawful  Good", "AL L"}, {"Lawful", "AL L"},
    };
    for (const auto& [text, expected] : alignments) {
        MemoryRecord r = HumanFighter();
        Set(r, "AlignmentEdit", text);
        EXPECT_EQ(BuildAlignmentString(r, StyleWord::Magazine), QString::fromLatin1(expected)) << text;
    }

    // A plus goes only before a positive number that has no sign yet. Zero, negative numbers,
    // words and texts already signed come back as they were, leading blank included, so a value
    // typed as "+1" does not become "++1".
    const std::pair<const char*, const char*> signs[] = {
        {"3", "+3"}, {"0", "0"}, {"-2", "-2"}, {"", ""}, {"abc", "abc"}, {"2.5", "+2.5"},
        {"+1", "+1"}, {" +2", " +2"}, {"+0", "+0"},
    };
    for (const auto& [text, expected] : signs)
        EXPECT_EQ(AddNumSignToString(QString::fromLatin1(text)), QString::fromLatin1(expected)) << text;

    MemoryRecord wolf = DireWolf();
    Set(wolf, "SpecialAttackEdit", Lines({"Trip", "Howl"}));
    // Special attacks keep the line break of the field, unlike the special qualities, which are
    // joined with commas.
    EXPECT_EQ(BuildSpecialAttackString(wolf, StyleWord::UndeadMage), u"SA Trip\rHowl"_s);
}

TEST(StatBlockBuilders, SpecialQualitiesSkillsFeatsAndPossessions)
{
    // Has one expected text where Case has two, because these lists read the same in both styles,
    // and carries its own builder so that one table can cover four of them.
    struct ListCase {
        const char* what;
        Change change;
        QString (*build)(const ControlRecord&, StyleWord);
        const char* expected;
    };
    const ListCase cases[] = {
        {"special qualities lose their first note and go to small letters",
         [](MemoryRecord& r) {
             // Only the bracketed note is cut, not the blank before it, which is why the expected
             // text has a blank ahead of the comma.
             Set(r, "SpecialAbilEdit",
                 Lines({"Darkvision 60 ft. [Race Ability]", "Low-light vision [Race Ability]", "Rage 1/day"}));
         },
         BuildSpecialQualityString, "SQ darkvision 60 ft. , low-light vision , rage 1/day"},
        {"a note alone leaves an empty item; a trailing CR an empty last item",
         [](MemoryRecord& r) { Set(r, "SpecialAbilEdit", Lines({"[Ex]", "Scent [a] [b]", ""})); },
         BuildSpecialQualityString, "SQ , scent  [b], "},
        {"the monk marker line is listed", [](MemoryRecord& r) { Set(r, "SpecialAbilEdit", "WIS mod to AC"); },
         BuildSpecialQualityString, "SQ wis mod to ac"},
        {"skills with ranks, sorted, markers dropped",
         [](MemoryRecord& r) {
             // The second cell is the name, the fourth the modifier shown and the sixth the ranks.
             // Hide has a modifier of 3 but 0 ranks and is left out; Climb loses its marker.
             Rows(r, "SkillsListBox", {{"", "Listen", "", "2", "", "1"},
                                       {"", "Hide", "", "3", "", "0"},
                                       {"", "Climb•", "", "4", "", "2"},
                                       {"", "Balance", "", "6", "", "4"}});
         },
         BuildSkillsString, "Balance +6, Climb +4, Listen +2"},
        {"a negative modifier after the plus; ranks 1 and modifier 0",
         [](MemoryRecord& r) {
             // Ranks decide, not the modifier: Tumble at 0 with one rank is listed, while Spot at
             // 5 with empty ranks is not.
             Rows(r, "SkillsListBox", {{"", "Swim", "", "-2", "", "1"}, {"", "Tumble", "", "0", "", "1"},
                                       {"", "Spot", "", "5", "", ""}});
         },
         BuildSkillsString, "Swim +-2, Tumble +0"},
        {"no skill with ranks", [](MemoryRecord& r) { Rows(r, "SkillsListBox", {{"", "Hide", "", "3", "", "0"}}); },
         BuildSkillsString, ""},
        {"feats sorted, notes kept",
         [](MemoryRecord& r) {
             // Feats keep their bracketed notes, unlike special qualities. They are sorted as
             // whole lines, so in the next case the empty line after a closing CR sorts to the
             // front and leaves a leading separator.
             Set(r, "FeatsEdit", Lines({"Weapon Focus (longsword)", "Alertness [Race Feat]", "Dodge"}));
         },
         BuildFeatsString, "Alertness [Race Feat], Dodge, Weapon Focus (longsword)"},
        {"feats ending in a CR begin with a separator",
         [](MemoryRecord& r) { Set(r, "FeatsEdit", Lines({"Dodge", ""})); }, BuildFeatsString, ", Dodge"},
        {"no feats", [](MemoryRecord& r) { Set(r, "FeatsEdit", ""); }, BuildFeatsString, ""},
        {"possessions from every slot and the equipment, sorted",
         [](MemoryRecord& r) {
             // Weapon names, both armour slots and the equipment lines go into one sorted list.
             // Empty names and the empty equipment line are skipped, so no doubled separators
             // appear.
             SetWeapon(r, 1, {"longsword"});
             SetWeapon(r, 2, {""});
             SetWeapon(r, 3, {"shortbow"});
             Set(r, "ArmorNameEdit", "chain shirt", 1);
             Set(r, "ArmorNameEdit", "", 2);
             Set(r, "EquipmentEdit", Lines({"backpack", "", "bedroll"}));
         },
         BuildPossessionsString, "backpack, bedroll, chain shirt, longsword, shortbow"},
        {"a name twice is listed twice, blanks are an item",
         [](MemoryRecord& r) {
             SetWeapon(r, 1, {"Dagger"});
             SetWeapon(r, 2, {"Dagger"});
             Set(r, "ArmorNameEdit", "", 1);
             Set(r, "ArmorNameEdit", "", 2);
             // A blank is not an empty line, so it stays as an item and sorts before the daggers.
             Set(r, "EquipmentEdit", " ");
         },
         BuildPossessionsString, " , Dagger, Dagger"},
        {"nothing held", [](MemoryRecord& r) {
             // Empties what the fixture fills, so that no name is left from any source and the
             // result is an empty text.
             SetWeapon(r, 1, {""});
             Set(r, "ArmorNameEdit", "", 1);
             Set(r, "ArmorNameEdit", "", 2);
             Set(r, "EquipmentEdit", "");
         },
         BuildPossessionsString, ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fighter is the base of all list cases, so fields a case does not set keep the
        // fighter's values.
        MemoryRecord r = HumanFighter();
        c.change(r);
        EXPECT_EQ(c.build(r, StyleWord::Magazine), QString::fromUtf8(c.expected));
        EXPECT_EQ(c.build(r, StyleWord::UndeadMage), QString::fromUtf8(c.expected));
    }
}

// The cut runs from the first opening bracket to the closing one after it and happens once: "a [b]
// c [d]" keeps "[d]", and the blanks on both sides of the note stay, giving two in a row. Without
// a closing bracket after an opening one the text comes back whole.
TEST(StatBlockBuilders, BracketedNotesAreCutOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Rage [Ex]", "Rage "},          {"[Ex] Rage", " Rage"},   {"a [b] c [d]", "a  c [d]"},
        {"Plain", "Plain"},              {"Open [only", "Open [only"}, {"Close] only", "Close] only"},
        {"Wrong ] way [", "Wrong ] way ["},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RemoveBracketedInfo(QString::fromLatin1(text)), QString::fromLatin1(expected)) << text;
}
