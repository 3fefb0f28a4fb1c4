// Every shipped class and creature class against the SRD's figures for base attack, base saves,
// skill points and feats to choose, at levels 1, 5, 10 and 20: once for a character or creature
// made at that level, once for one made at level 1 and raised with Level+.
//
// The figures come from the SRD's class tables and its Table: Creature Improvement by Type, not
// from the shipped files: a dwarf (no racial skill points or feats) of Intelligence 10, so the
// skill points are 4 x n at the first level and n at each further level.
#include "ClassApplySupport.h"

#include <QDir>
#include <QPushButton>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

enum class Attack { Good, Medium, Poor }; // base attack: the level, 3/4 of it, 1/2 of it

struct SrdClass {
    const char* name;
    Attack attack;
    bool fort, ref, will; // good saves
    int skillPoints;      // per level
    std::vector<int> bonusFeats; // levels with a free choice of a bonus feat
};

// clang-format off
const SrdClass kClasses[] = {
    {"Barbarian", Attack::Good, true, false, false, 4, {}},
    {"Bard", Attack::Medium, false, true, true, 6, {}},
    {"Cleric", Attack::Medium, true, false, true, 2, {}},
    {"Druid", Attack::Medium, true, false, true, 4, {}},
    {"Fighter", Attack::Good, true, false, false, 2, {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
    {"Monk", Attack::Medium, true, true, true, 4, {1, 2, 6}},
    {"Paladin", Attack::Good, true, false, false, 2, {}},
    {"Ranger", Attack::Good, true, true, false, 6, {}},
    {"Rogue", Attack::Medium, false, true, false, 8, {}},
    {"Sorcerer", Attack::Poor, false, false, true, 2, {}},
    {"Wizard", Attack::Poor, false, false, true, 2, {5, 10, 15, 20}},
    {"Adept", Attack::Poor, false, false, true, 2, {}},
    {"Aristocrat", Attack::Medium, false, false, true, 4, {}},
    {"Commoner", Attack::Poor, false, false, false, 2, {}},
    {"Expert", Attack::Medium, false, false, true, 6, {}},
    {"Warrior", Attack::Good, true, false, false, 2, {}},
    {"Clairsentience (Seer Psion)", Attack::Poor, false, false, true, 2, {1, 5, 10, 15, 20}},
    {"Psychic Warrior", Attack::Medium, true, false, false, 2, {1, 2, 5, 8, 11, 14, 17, 20}},
};

// Every type has 1 feat plus 1 per 3 hit dice. Where the SRD lets the good save vary (an elemental
// by its subtype, a humanoid any one), the shipped file takes Reflex.
const SrdClass kCreatureClasses[] = {
    {"Aberration", Attack::Medium, false, false, true, 2, {}},
    {"Animal", Attack::Medium, true, true, false, 2, {}},
    {"Construct", Attack::Medium, false, false, false, 2, {}},
    {"Dragon", Attack::Good, true, true, true, 6, {}},
    {"Elemental", Attack::Medium, false, true, false, 2, {}},
    {"Fey", Attack::Poor, false, true, true, 6, {}},
    {"Giant", Attack::Medium, true, false, false, 2, {}},
    {"Humanoid", Attack::Medium, false, true, false, 2, {}},
    {"Magical Beast", Attack::Good, true, true, false, 2, {}},
    {"Monstrous Humanoid", Attack::Good, false, true, true, 2, {}},
    {"Ooze", Attack::Medium, false, false, false, 2, {}},
    {"Outsider", Attack::Good, true, true, true, 8, {}},
    {"Plant", Attack::Medium, true, false, false, 2, {}},
    {"Undead", Attack::Poor, false, false, true, 4, {}},
    {"Vermin", Attack::Medium, true, false, false, 2, {}},
};
// clang-format on

constexpr int kLevels[] = {1, 5, 10, 20};

// Base attack, Fortitude, Reflex, Will, skill points, feats to choose.
QStringList Expected(const SrdClass& c, int level)
{
    const int attack = c.attack == Attack::Good ? level : c.attack == Attack::Medium ? level * 3 / 4 : level / 2;
    const auto save = [level](bool good) { return good ? 2 + level / 2 : level / 3; };
    int feats = 1 + level / 3;
    for (int l : c.bonusFeats)
        feats += l <= level ? 1 : 0;
    const int skills = 4 * c.skillPoints + c.skillPoints * (level - 1);
    return {QString::number(attack), QString::number(save(c.fort)), QString::number(save(c.ref)),
            QString::number(save(c.will)), QString::number(skills), QString::number(feats)};
}

QStringList Names(std::span<const SrdClass> classes)
{
    QStringList names;
    for (const SrdClass& c : classes)
        names << QString::fromLatin1(c.name);
    names.sort();
    return names;
}

class SrdProgressionTest : public ClassApplyTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        Random::Seed(29);
    }

    static QStringList Figures(CharacterW* sheet)
    {
        return {Text(sheet, "BaseAttackBonusEdit"), Text(sheet, "FortBaseSaveEdit"), Text(sheet, "RefBaseSaveEdit"),
                Text(sheet, "WillBaseSaveEdit"), Text(sheet, "SkillPointsEdit"), Text(sheet, "NumberOfFeatsEdit")};
    }

    // Made at each level, and made at level 1 and raised one level at a time; a class skill the
    // sheet lacked would show a message, which fails the test.
    void Walk(std::span<const SrdClass> classes, bool creatures)
    {
        const QString race = creatures ? QString() : u"Dwarf"_s;
        for (const SrdClass& c : classes) {
            const QString name = QString::fromLatin1(c.name);
            for (const int level : kLevels) {
                SCOPED_TRACE((name + u" made at level "_s + QString::number(level)).toStdString());
                CharacterW* sheet = Create({name, race, level});
                ASSERT_TRUE(last.completed) << last.failure.toStdString();
                EXPECT_EQ(Figures(sheet), Expected(c, level));
                delete sheet;
            }
            CharacterW* sheet = Create({name, race, 1});
            ASSERT_TRUE(last.completed) << last.failure.toStdString();
            for (int level = 2; level <= kLevels[std::size(kLevels) - 1]; ++level) {
                sheet->LevelUpButton->click();
                if (std::find(std::begin(kLevels), std::end(kLevels), level) == std::end(kLevels))
                    continue;
                SCOPED_TRACE((name + u" raised to level "_s + QString::number(level)).toStdString());
                ASSERT_EQ(Text(sheet, "LevelEdit"), QString::number(level));
                EXPECT_EQ(Figures(sheet), Expected(c, level));
            }
            delete sheet;
        }
    }
};

// Runs over every shipped file: the corpus label (see CMakeLists.txt).
using SrdProgressionCorpus = SrdProgressionTest;

TEST_F(SrdProgressionCorpus, EveryShippedClassFollowsTheSrd)
{
    const QString folder = TestEnv::ShippedAppFolder() + u"/OakenmirrorData/ClassFiles"_s;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), Names(kClasses));
    Walk(kClasses, false);
}

TEST_F(SrdProgressionCorpus, EveryShippedCreatureClassFollowsTheSrd)
{
    const QString folder = TestEnv::ShippedAppFolder() + u"/OakenmirrorData/CreatureClassFiles"_s;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), Names(kCreatureClasses));
    Walk(kCreatureClasses, true);
}

} // namespace
