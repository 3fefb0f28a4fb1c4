// Class and race files that repeat their sections: every repeat adds its own lines in file order,
// each multi-line text is written into the record once per file however often its section stands,
// random powers stay bounded, the caster-level moves of many listings come out as one move at a
// time would give, and a creature class with an unbounded base attack multiplier is refused.
#include "ClassApplySupport.h"

#include "classapply/Application.h"
#include "classapply/CollectedTexts.h"
#include "classapply/CreatureClassApplier.h"
#include "classapply/SharedSteps.h"

#include <random>

using namespace Qt::StringLiterals;

namespace {

QStringList Of(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

class RepeatedSectionsTest : public ClassApplyTest {};

} // namespace

TEST_F(RepeatedSectionsTest, RepeatedSectionsAddTheirLinesAndEachTextIsWrittenOncePerFile)
{
    WriteRace(u"Repeating"_s,
              Of({"RaceFile", "Humanoid", "SpecialAbilitiesStart", "Darkvision", "SpecialAbilitiesEnd",
                  "SpecialAbilitiesStart", "Stonecunning", "SpecialAbilitiesEnd", "NotesStart", "Stout.", "NotesEnd",
                  "WeaponProfStart", "Longsword", "Waraxe", "WeaponProfEnd", "WeaponProfStart", "Waraxe", "Warhammer",
                  "Long", "WeaponProfEnd"}));
    WriteClass(u"Repeater"_s,
               Of({"StandardCharacterClass", "NotesStart", "One", "NotesEnd", "NotesStart", "Two", "NotesEnd",
                   "MonkWISmodACcheck", "SpecialAbilStart", "1,Evasion", "1,Dodge Feat", "SpecialAbilEnd",
                   "SpecialAbilStart", "1,Trapfinding", "1,Alertness Feat", "SpecialAbilEnd", "WeaponPStart", "Simple",
                   "WeaponPEnd", "WeaponPStart", "Longsword", "WeaponPEnd"}));
    CharacterW* sheet = HandOver({u"Repeater"_s, u"Repeating"_s, 1});
    MemoryRecord memory = Snapshot(sheet);
    WriteLog log(memory);
    CharacterRecompute nothing;
    ASSERT_TRUE(App::ReadClassFile(log, nothing, NoDraws()).completed);

    EXPECT_EQ(memory.Text(u"SpecialAbilEdit"_s),
              Lines({"WIS mod to AC", "Darkvision [Race Ability]", "Stonecunning [Race Ability]", "Evasion", "Trapfinding"}));
    EXPECT_EQ(memory.Text(u"FeatsEdit"_s), Lines({"Dodge Feat", "Alertness Feat"}));
    EXPECT_EQ(memory.Text(u"RaceandClassNotesEdit"_s),
              Lines({"Race Notes: Repeating", "Stout.", "", "Class Notes: Repeater", "One", "", "Class Notes: Repeater", "Two"}));
    // The race's lines after the class's: a line held anywhere already, also one a repeat of the
    // section added before it, is not added again ("Long" is in "Longsword").
    EXPECT_EQ(memory.Text(u"WeaponProfEdit"_s), Lines({"Simple", "Longsword", "Waraxe", "Warhammer"}));

    // The race before the class, the class, the race after it: one write of each text by each.
    const std::map<QString, int> writes{{u"SpecialAbilEdit"_s, 2},
                                        {u"FeatsEdit"_s, 1},
                                        {u"RaceandClassNotesEdit"_s, 2},
                                        {u"WeaponProfEdit"_s, 2}};
    for (const auto& [control, count] : writes)
        EXPECT_EQ(log.textWrites[control], count) << control.toStdString();
}

TEST_F(RepeatedSectionsTest, RandomPowersAreBoundedPerRowAndPerApplication)
{
    struct Case {
        const char* what;
        QStringList perLevel; // the sections of rows, each a list of rows
        qsizetype drawn;
    };
    const auto rows = [](int count, const char* row) {
        QStringList section{u"RNDpowersPerLevelListStart"_s};
        for (int i = 0; i < count; ++i)
            section << QString::fromLatin1(row);
        return section << u"RNDpowersPerLevelListEnd"_s;
    };
    const Case cases[] = {
        {"one row asks for more than a row may draw", rows(1, "1;5000"), ClassApply::RacePowers::kMaxPowerDrawsPerRow},
        {"rows past the bound are passed over", rows(150, "1;1"), ClassApply::RacePowers::kMaxPowerRows},
        {"the bound on rows counts over every section", rows(60, "1;1") + rows(60, "1;1"), ClassApply::RacePowers::kMaxPowerRows},
        {"all rows together draw a bounded number", rows(30, "1;100"), ClassApply::RacePowers::kMaxPowerDraws},
        {"rows of later levels draw nothing but count", rows(100, "2;1") + rows(5, "1;1"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRace(u"Gifted"_s, Of({"RaceFile", "Humanoid", "RNDpowersListStart", "Glow", "RNDpowersListEnd"}) + c.perLevel);
        CharacterW* sheet = Create({u"Fighter"_s, u"Gifted"_s, 1});
        EXPECT_EQ(Text(sheet, "SpecialAbilEdit").count(u"Glow [Race Ability]"_s), c.drawn);
    }
}

// The caster level after many equal moves, taken at once, is what moving one at a time gives.
TEST(MoveCasterLevel, ManyMovesAtOnceGiveWhatOneAtATimeGives)
{
    const std::int32_t adjustments[] = {-4, -3, -1, 0, 1, 3, 8};
    for (int level = -30; level <= 30; level += 3)
        for (const std::int32_t adjustment : adjustments) {
            std::int32_t oneByOne = level;
            for (int steps = 0; steps <= 40; ++steps) {
                EXPECT_EQ(ClassApply::MoveCasterLevel(level, adjustment, steps), oneByOne)
                    << level << " " << adjustment << " " << steps;
                oneByOne = ToInt32(double(oneByOne) + double(adjustment));
            }
        }
    // Held within 32 bits however many moves a file asks for.
    EXPECT_EQ(ClassApply::MoveCasterLevel(5, 2, 4'000'000'000LL), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ClassApply::MoveCasterLevel(5, -2, 4'000'000'000LL), std::numeric_limits<std::int32_t>::min());
}

// The index answers as a search of the whole text would, while the text grows.
TEST(TextIndex, HoldsExactlyThePiecesOfTheTextAsItGrows)
{
    std::mt19937 draw(7);
    const auto text = [&draw](int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += QChar(u"abc\r\u00e9"[draw() % 5]);
        return s;
    };
    ClassApply::TextIndex index;
    QString whole;
    EXPECT_TRUE(index.Contains(u""));
    EXPECT_FALSE(index.Contains(u"a"));
    for (int round = 0; round < 40; ++round) {
        const QString added = text(int(draw() % 30));
        index.Add(added);
        whole += added;
        for (int probe = 0; probe < 50; ++probe) {
            const QString piece = probe % 2 == 0 && !whole.isEmpty()
                                      ? whole.mid(qsizetype(draw() % whole.size()), qsizetype(draw() % 12))
                                      : text(1 + int(draw() % 6));
            EXPECT_EQ(index.Contains(piece), whole.contains(piece)) << piece.toStdString();
        }
    }
}

TEST(BaseAttackMultiplier, AFiniteNumberFromZeroToTen)
{
    struct Case {
        QString line;
        std::optional<double> multiplier;
    };
    const Case cases[] = {
        {u"0.75"_s, 0.75},
        {u"1"_s, 1.0},
        {u"0"_s, 0.0},
        {u"10"_s, 10.0},
        {u"not a number"_s, 0.0},
        {u"10.5"_s, std::nullopt},
        {u"-0.5"_s, std::nullopt},
        {u"1"_s + QString(308, u'0'), std::nullopt},
        {u"1"_s + QString(400, u'0'), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassApply::BaseAttackMultiplier(c.line), c.multiplier) << c.line.left(20).toStdString();
}

TEST_F(RepeatedSectionsTest, ACreatureClassWithAnUnboundedMultiplierIsRefusedWithItsMessage)
{
    const QString huge = u"1"_s + QString(308, u'0');
    WriteData(u"CreatureClassFiles/Titan Kin"_s,
              QStringList{u"CreatureClass"_s, u"HitDieStart"_s, u"12"_s, u"HitDieEnd"_s, u"BaseAttackMultiplierStart"_s,
                          u"1"_s, u"BaseAttackMultiplierStart"_s, huge, u"AttackRolls/SaveChartStart"_s, u"1,1,2,0,0"_s,
                          u"AttackRolls/SaveChartEnd"_s});
    CharacterW* sheet = Create({u"Titan Kin"_s, u"Human"_s, 27});
    EXPECT_FALSE(last.completed);
    EXPECT_EQ(last.failure, ClassApply::InvalidMultiplierMessage(u"Titan Kin"_s));
    EXPECT_FALSE(TextContains(Text(sheet, "BaseAttackBonusEdit"), u"inf"));

    WriteData(u"CreatureClassFiles/Titan Kin"_s,
              QStringList{u"CreatureClass"_s, u"HitDieStart"_s, u"12"_s, u"HitDieEnd"_s, u"BaseAttackMultiplierStart"_s,
                          u"0.75"_s, u"AttackRolls/SaveChartStart"_s, u"1,1,2,0,0"_s, u"AttackRolls/SaveChartEnd"_s});
    sheet = Create({u"Titan Kin"_s, u"Human"_s, 27});
    EXPECT_TRUE(last.completed) << last.failure.toStdString();
    EXPECT_EQ(Text(sheet, "BaseAttackBonusEdit"), u"20"_s);
}
