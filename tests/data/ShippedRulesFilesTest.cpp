// Checks the shipped rules files (classes, creature classes, races), the rules tables and the three
// menu lists, read straight from the source tree: every rules file is laid out line for line as its
// editor writes it, passes the program's own type and existence tests, names only skills, weapons
// and armour of the shipped lists and holds the SRD's numbers; the menu lists name every shipped
// rules file and nothing else, and the menu-list editor shows them ticked on a fresh install.
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "editors/lists/ClassMenuSelector.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"
#include "rulesdata/SkillList.h"

#include "ShippedFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <span>

using RulesFile::Kind;
using ShippedFiles::DataFolder;
using ShippedFiles::ReadLines;
using ShippedFiles::TableRows;

namespace {

// One section of a rules file as its writer lays it out: start and end line and how many lines it
// holds (-1: any number). A flag line has no end line; its start holds the texts it may be, split
// by "|".
struct Group {
    const char* start;
    const char* end;
    int minLines;
    int maxLines;
    bool optional;
};

constexpr int kAny = -1;

// The class file, in the order of its writer; optional groups are written only when the class has
// them.
constexpr Group kClassLayout[] = {
    {"HitDieStart", "HitDieEnd", 1, 1, false},
    {"StartClassSkills", "EndClassSkills", 0, kAny, false},
    {"StartCrossClassSkills", "EndCrossClassSkills", 0, kAny, false},
    {"SkillPointsStart", "SkillPointsEnd", 2, 2, false},
    {"WeaponPStart", "WeaponPEnd", 0, kAny, false},
    {"ArmorPStart", "ArmorPEnd", 0, kAny, false},
    {"StartingWeaponsStart", "StartingWeaponsEnd", 1, 3, true},
    {"StartingArmorStart", "StartingArmorEnd", 1, 3, true},
    {"SpecialAbilStart", "SpecialAbilEnd", 0, kAny, false},
    {"AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", 20, 20, false},
    {"AbilityForSpellsStart", "AbilityForSpellsEnd", 0, 1, true},
    {"SpellsChartStart", "SpellsChartEnd", 20, 20, true},
    {"SpellTypeStart", "SpellTypeEnd", 0, 1, true},
    {"SLAclassListStart", "SLAclassListEnd", 0, kAny, true},
    {"SpellLevelAdjustmentListStart", "SpellLevelAdjustmentListEnd", 20, 20, true},
    {"SpeedAdjustmentListStart", "SpeedAdjustmentListEnd", 20, 20, true},
    {"PsionSpecialStart", "PsionSpecialEnd", 20, 20, true},
    {"AllowBonusPsionicPoints|DoNotAllowBonusPsionicPoints", nullptr, 0, 0, true},
    {"MonkWISmodACcheck|NoMonkWISmodACcheck", nullptr, 0, 0, true},
    {"MonkSpecialStart", "MonkSpecialEnd", 20, 20, true},
    {"StartingGoldStart", "StartingGoldEnd", 1, 1, false},
    {"PreferredWeaponsStart", "PreferredWeaponsEnd", 0, kAny, false},
    {"PreferredArmorStart", "PreferredArmorEnd", 0, kAny, false},
    {"NotesStart", "NotesEnd", 0, kAny, false},
};

// The creature class file: every section always, the natural attacks one row per damage text.
constexpr int kDamageRows = -2; // stands for the number of lines of the damage list
// The damage list's lines and one more: a Fine row above a smallest damage that is Diminutive's.
constexpr int kDamageRowsAndFine = -3;
constexpr Group kCreatureLayout[] = {
    {"HitDieStart", "HitDieEnd", 1, 1, false},
    {"StartClassSkills", "EndClassSkills", 0, kAny, false},
    {"StartCrossClassSkills", "EndCrossClassSkills", 0, kAny, false},
    {"CreatureSkillPointsStart", "CreatureSkillPointsEnd", 2, 2, false},
    {"BaseAttackMultiplierStart", "BaseAttackMultiplierEnd", 1, 1, false},
    {"AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", 20, 20, false},
    {"SpecialAbilStart", "SpecialAbilEnd", 0, kAny, false},
    {"ClawAttackStart", "ClawAttackEnd", kDamageRows, kDamageRowsAndFine, false},
    {"BiteAttackStart", "BiteAttackEnd", kDamageRows, kDamageRowsAndFine, false},
    {"SlamAttackStart", "SlamAttackEnd", kDamageRows, kDamageRowsAndFine, false},
    {"GoreAttackStart", "GoreAttackEnd", kDamageRows, kDamageRowsAndFine, false},
    {"HDsizeChartStart", "HDsizeChartEnd", 9, 9, false},
    {"StartingFeatsStart", "StartingFeatsEnd", 1, 1, false},
    {"SizeAbilityAdjustmentStart", "SizeAbilityAdjustmentEnd", 9, 9, false},
    {"HitpointSizeAdjustmentStart", "HitpointSizeAdjustmentEnd", 9, 9, false},
    {"NotesStart", "NotesEnd", 0, kAny, false},
};

// The race file after its race type line: twenty-eight sections, the random powers only when on.
constexpr Group kRaceLayout[] = {
    {"SpecialAbilitiesStart", "SpecialAbilitiesEnd", 0, kAny, false},
    {"FeatsStart", "FeatsEnd", 0, kAny, false},
    {"SkillAdjustmentListStart", "SkillAdjustmentListEnd", 0, kAny, false},
    {"BonusSkillPointsL1Start", "BonusSkillPointsL1End", 1, 1, false},
    {"BonusSkillPointsL2Start", "BonusSkillPointsL2End", 1, 1, false},
    {"BonusFeatsStart", "BonusFeatsEnd", 1, 1, false},
    {"SavingThrowBonusesStart", "SavingThrowBonusesEnd", 3, 3, false},
    {"CondSaveBonusesListStart", "CondSaveBonusesListEnd", 0, kAny, false},
    {"VisionStart", "VisionEnd", 0, kAny, false},
    {"LanguagesStart", "LanguagesEnd", 0, kAny, false},
    {"EnemiesStart", "EnemiesEnd", 0, kAny, false},
    {"WeaponProfStart", "WeaponProfEnd", 0, kAny, false},
    {"ArmorProfStart", "ArmorProfEnd", 0, kAny, false},
    {"RaceSizeStart", "RaceSizeEnd", 1, 1, false},
    {"MovementListStart", "MovementListEnd", 1, kAny, false},
    {"NaturalArmorStart", "NaturalArmorEnd", 1, 1, false},
    {"MiscACadjustmentStart", "MiscACadjustmentEnd", 1, 1, false},
    {"HitPointAdjustmentStart", "HitPointAdjustmentEnd", 0, 1, false},
    {"AbilityAdjustmentListStart", "AbilityAdjustmentListEnd", 6, 6, false},
    {"NaturalAttackListStart", "NaturalAttackListEnd", 0, 3, false},
    {"MinMaxHeightStart", "MinMaxHeightEnd", 2, 2, false},
    {"MinMaxWeightStart", "MinMaxWeightEnd", 2, 2, false},
    {"FavoredClassStart", "FavoredClassEnd", 0, kAny, false},
    {"SpellLevelAdjustmentStart", "SpellLevelAdjustmentEnd", 0, kAny, false},
    {"SpellListStart", "SpellListEnd", 0, kAny, false},
    {"RNDpowersListStart", "RNDpowersListEnd", 0, kAny, true},
    {"RNDpowersPerLevelListStart", "RNDpowersPerLevelListEnd", 20, 20, true},
    {"NotesStart", "NotesEnd", 0, kAny, false},
};

using SectionMap = QMap<QString, QStringList>;

// Walks the lines from `from` through the groups in their order: every line must belong to a
// group, and each group holds as many lines as it may. Returns each group found, by start line.
SectionMap WalkLayout(const QStringList& lines, qsizetype from, std::span<const Group> groups, int damageRows,
                    const std::string& file)
{
    SectionMap found;
    qsizetype i = from;
    for (const Group& g : groups) {
        const QString start = QString::fromLatin1(g.start);
        if (!g.end) {
            if (i < lines.size() && start.split(QLatin1Char('|')).contains(lines[i]))
                found[start] = QStringList{lines[i++]};
            else
                EXPECT_TRUE(g.optional) << file << ": no flag line " << g.start;
            continue;
        }
        if (i >= lines.size() || lines[i] != start) {
            EXPECT_TRUE(g.optional) << file << ": line " << i + 1 << " is not " << g.start;
            continue;
        }
        const QString end = QString::fromLatin1(g.end);
        QStringList content;
        for (++i; i < lines.size() && lines[i] != end; ++i)
            content << lines[i];
        if (i == lines.size()) {
            ADD_FAILURE() << file << ": " << g.start << " has no " << g.end;
            return found;
        }
        ++i;
        const int least = g.minLines == kDamageRows ? damageRows : g.minLines;
        const int most = g.maxLines == kDamageRows ? damageRows : g.maxLines == kDamageRowsAndFine ? damageRows + 1 : g.maxLines;
        EXPECT_GE(content.size(), least) << file << ": " << g.start;
        if (most != kAny)
            EXPECT_LE(content.size(), most) << file << ": " << g.start;
        found[start] = content;
    }
    EXPECT_EQ(i, lines.size()) << file << ": a line outside the sections: "
                               << (i < lines.size() ? lines[i].toStdString() : std::string());
    return found;
}

bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    return number.match(text).hasMatch();
}

bool IsDice(const QString& text)
{
    static const QRegularExpression dice(QStringLiteral("^[0-9]+d[0-9]+$"));
    return dice.match(text).hasMatch();
}

QString Field(const QString& line, char separator, int n)
{
    return Sections::Field(line, QLatin1Char(separator), n);
}

// The rules lists the files name: the skill list and the item lines of the weapon and armour lists.
struct ShippedLists {
    QStringList skills;       // every skill of the skill list, in order
    QStringList activeSkills; // the skills it ships switched on
    QSet<QString> weaponLines;
    QSet<QString> armorLines;
    QStringList sizes;        // the size chart of the startup rules, smallest first
    QStringList saveTable;    // the data lines of the base save table
    QStringList damageList;   // the damage texts of the natural attacks

    ShippedLists()
    {
        for (const SkillRecord& s : SkillList::Read(DataFolder() + QStringLiteral("/UserData/SkillsList"))) {
            skills << s.name;
            if (s.active)
                activeSkills << s.name;
        }
        weaponLines = ItemLines(QStringLiteral("/Weapons"));
        armorLines = ItemLines(QStringLiteral("/Armor"));
        EXPECT_TRUE(StartupItems::ReadStartupFileAt(DataFolder() + QStringLiteral("/StartupItemsData")));
        for (const auto& row : StartupItems::ChSizeAdjustment)
            sizes << row[0];
        StartupItems::Reset();
        saveTable = TableRows(DataFolder() + QStringLiteral("/Tables/SavingThrowTable"));
        damageList = TableRows(DataFolder() + QStringLiteral("/UserData/Tables/DamageList"));
    }

    static QSet<QString> ItemLines(const QString& folder)
    {
        QSet<QString> items;
        for (const QString& path : ShippedFiles::FilesIn(DataFolder() + folder)) {
            const QStringList lines = ReadLines(path);
            const qsizetype header = lines.indexOf(QStringLiteral("</ListHeader>"));
            for (const QString& line : lines.mid(header + 1))
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    items.insert(line);
        }
        return items;
    }
};

const ShippedLists& Lists()
{
    static const ShippedLists lists;
    return lists;
}

// A rules file of the shipped folders, read and walked through its writer's layout.
struct RulesFileRead {
    QString name;
    QStringList lines;
    SectionMap sections;
};

QList<RulesFileRead> ReadRulesFiles(Kind kind)
{
    const QString folder = kind == Kind::CharacterClass ? QStringLiteral("/ClassFiles")
                           : kind == Kind::CreatureClass ? QStringLiteral("/CreatureClassFiles")
                                                         : QStringLiteral("/RaceFiles");
    QList<RulesFileRead> files;
    for (const QString& path : ShippedFiles::FilesIn(DataFolder() + folder)) {
        RulesFileRead f;
        f.name = QFileInfo(path).fileName();
        f.lines = ReadLines(path);
        const std::string file = f.name.toStdString();
        if (f.lines.size() < 3) {
            ADD_FAILURE() << file << ": too short";
            continue;
        }
        EXPECT_EQ(f.lines[0], ShippedFiles::kOpenContentLine) << file;
        if (kind == Kind::CharacterClass) {
            EXPECT_EQ(f.lines[1], QLatin1String(RulesFile::kStandardClassType)) << file;
            f.sections = WalkLayout(f.lines, 2, kClassLayout, 0, file);
        } else if (kind == Kind::CreatureClass) {
            EXPECT_EQ(f.lines[1], QLatin1String(RulesFile::kCreatureClassType)) << file;
            f.sections = WalkLayout(f.lines, 2, kCreatureLayout, int(Lists().damageList.size()), file);
        } else {
            EXPECT_EQ(f.lines[1], QLatin1String(RulesFile::kRaceType)) << file;
            f.sections = WalkLayout(f.lines, 3, kRaceLayout, 0, file);
        }
        files << f;
    }
    return files;
}

// The attack and save chart of a class or creature class: the number of attacks follows the base
// attack bonus as the writers work it out, the bonus follows one of the SRD's three progressions
// (or the creature's multiplier), and every save is the base save table's good or poor value, good
// exactly when the first row holds "2".
void CheckChart(const QStringList& chart, const std::string& file, double multiplier = 0)
{
    ASSERT_EQ(chart.size(), 20) << file;
    const QStringList& table = Lists().saveTable;
    ASSERT_GE(table.size(), 20);
    bool high[3];
    for (int k = 0; k < 3; ++k)
        high[k] = Field(chart[0], ',', 3 + k) == QStringLiteral("2");
    int progression[3] = {0, 0, 0}; // rows matching full, three-quarter and half progressions
    for (int n = 1; n <= 20; ++n) {
        const QString& row = chart[n - 1];
        const std::string where = file + " row " + std::to_string(n);
        ASSERT_EQ(row.count(QLatin1Char(',')), 4) << where;
        bool ok = false;
        const int bab = Field(row, ',', 2).toInt(&ok);
        ASSERT_TRUE(ok) << where;
        EXPECT_EQ(Field(row, ',', 1).toInt(), bab == 0 ? 1 : (bab + 4) / 5) << where;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Field(row, ',', 3 + k), Field(table[n - 1], ',', high[k] ? 1 : 2)) << where << " save " << k;
        progression[0] += bab == n;
        progression[1] += bab == n * 3 / 4;
        progression[2] += bab == n / 2;
        if (multiplier > 0)
            EXPECT_EQ(bab, int(std::floor(n * multiplier))) << where;
    }
    EXPECT_TRUE(progression[0] == 20 || progression[1] == 20 || progression[2] == 20) << file << ": base attack";
}

// Special abilities by level: "level,text" with the level from 1 to 20 in rising order; a text
// that holds "Feat" is the free choice "Bonus Feat" or a feat's name followed by " Feat", as the
// editors write them (the appliers count every text holding "Feat" as a feat).
void CheckSpecialAbilities(const QStringList& rows, const std::string& file)
{
    int last = 1;
    for (const QString& row : rows) {
        ASSERT_EQ(row.count(QLatin1Char(',')), 1) << file << ": " << row.toStdString();
        const int level = Field(row, ',', 1).toInt();
        const QString text = Field(row, ',', 2);
        EXPECT_TRUE(level >= last && level <= 20) << file << ": " << row.toStdString();
        last = level;
        EXPECT_FALSE(text.trimmed().isEmpty()) << file;
        if (text.contains(QStringLiteral("Feat")))
            EXPECT_TRUE(text == QStringLiteral("Bonus Feat") || text.endsWith(QStringLiteral(" Feat"))) << file << ": " << text.toStdString();
    }
}

// The rows of a size-keyed section: one per size of the size chart, in its order.
void CheckSizeRows(const QStringList& rows, int fields, const std::string& file)
{
    ASSERT_EQ(rows.size(), Lists().sizes.size()) << file;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Field(rows[i], ';', 1), Lists().sizes[i]) << file;
        EXPECT_EQ(rows[i].count(QLatin1Char(';')), fields - 1) << file << ": " << rows[i].toStdString();
    }
}

const QStringList kAbilities = {QStringLiteral("STR"), QStringLiteral("DEX"), QStringLiteral("CON"),
                                QStringLiteral("INT"), QStringLiteral("WIS"), QStringLiteral("CHA")};

} // namespace

class ShippedRulesFiles : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
    }
};

// The class files as the class editor writes them, passing the class editor's validity test, with
// every section's lines in the shape their readers take.
TEST_F(ShippedRulesFiles, ClassFilesAreValidAndLaidOutAsTheEditorWritesThem)
{
    const QList<RulesFileRead> files = ReadRulesFiles(Kind::CharacterClass);
    EXPECT_EQ(files.size(), 18);
    for (const RulesFileRead& f : files) {
        const std::string file = f.name.toStdString();
        const RulesFile::Existence exists = RulesFile::VerifyExistance(Kind::CharacterClass, f.name);
        EXPECT_TRUE(exists.valid && exists.place == RulesFile::Place::Standard) << file;
        const SectionMap& s = f.sections;
        EXPECT_TRUE(QStringList({"4", "6", "8", "10", "12"}).contains(s.value("HitDieStart").value(0))) << file;
        const QStringList points = s.value("SkillPointsStart");
        EXPECT_TRUE(points.size() == 2 && points[0] == points[1] && points[0].toInt() > 0) << file;
        CheckChart(s.value("AttackRolls/SaveChartStart"), file);
        CheckSpecialAbilities(s.value("SpecialAbilStart"), file);

        // Spells: the three sections together; 20 rows of 20 counts ("-" for none).
        const bool spells = s.contains("SpellsChartStart");
        EXPECT_EQ(s.contains("AbilityForSpellsStart"), spells) << file;
        EXPECT_EQ(s.contains("SpellTypeStart"), spells) << file;
        if (spells) {
            EXPECT_TRUE(kAbilities.contains(s.value("AbilityForSpellsStart").value(0))) << file;
            EXPECT_TRUE(QStringList({"Arcane", "Divine", "Psionics", "Other"}).contains(s.value("SpellTypeStart").value(0))) << file;
            static const QRegularExpression count(QStringLiteral("^(-|[0-9]+(\\+1)?)$"));
            for (const QString& row : s.value("SpellsChartStart")) {
                const QStringList cells = row.split(QLatin1Char(','));
                ASSERT_EQ(cells.size(), 20) << file << ": " << row.toStdString();
                for (const QString& c : cells)
                    EXPECT_TRUE(count.match(c).hasMatch()) << file << ": " << row.toStdString();
            }
        }
        // Psionics: 20 gains of power points and the bonus line, for the spell type "Psionics".
        const bool psionic = s.value("SpellTypeStart").value(0) == QStringLiteral("Psionics");
        EXPECT_EQ(s.contains("PsionSpecialStart"), psionic) << file;
        EXPECT_EQ(s.contains("AllowBonusPsionicPoints|DoNotAllowBonusPsionicPoints"), psionic) << file;
        for (const QString& line : s.value("PsionSpecialStart"))
            EXPECT_TRUE(IsWholeNumber(line) && line.toInt() >= 0) << file;
        // The monk table: its switch line, then 20 rows of damage (small, medium), AC bonus and
        // the two speed gains.
        EXPECT_EQ(s.contains("MonkWISmodACcheck|NoMonkWISmodACcheck"), s.contains("MonkSpecialStart")) << file;
        for (const QString& row : s.value("MonkSpecialStart")) {
            const QStringList f5 = row.split(QLatin1Char(';'));
            ASSERT_EQ(f5.size(), 5) << file;
            EXPECT_TRUE(IsDice(f5[0]) && IsDice(f5[1]) && IsWholeNumber(f5[2]) && IsWholeNumber(f5[3]) && IsWholeNumber(f5[4]))
                << file << ": " << row.toStdString();
        }
        const QStringList speed = s.value("SpeedAdjustmentListStart");
        for (qsizetype i = 0; i < speed.size(); ++i)
            EXPECT_TRUE(Field(speed[i], ';', 1) == QString::number(i + 1) && IsWholeNumber(Field(speed[i], ';', 2))) << file;
        EXPECT_TRUE(IsWholeNumber(s.value("StartingGoldStart").value(0))) << file;
        const QStringList armor = s.value("PreferredArmorStart");
        EXPECT_FALSE(armor.mid(1).contains(QStringLiteral("RandomShields"))) << file << ": RandomShields comes first";
    }
}

// The creature class files as the creature class editor writes them: the chart from the
// multiplier, the four natural attacks as the editor labels the damage list, and one row per size.
TEST_F(ShippedRulesFiles, CreatureClassFilesAreValidAndLaidOutAsTheEditorWritesThem)
{
    const QList<RulesFileRead> files = ReadRulesFiles(Kind::CreatureClass);
    EXPECT_EQ(files.size(), 15);
    const QStringList& damage = Lists().damageList;
    ASSERT_GE(damage.size(), 9);
    static const QRegularExpression firstHd(QStringLiteral("^([0-3];[0-9]+|4;None);[X0]$"));
    static const QRegularExpression furtherHd(QStringLiteral("^(0;[0-9]+|1;None);[X0]$"));
    static const QRegularExpression feats(QStringLiteral("^([01];[0-9]+|2;None)$"));
    static const QRegularExpression hitDice(QStringLiteral("^([0-9]+|1/[0-9]+)$"));
    for (const RulesFileRead& f : files) {
        const std::string file = f.name.toStdString();
        const RulesFile::Existence exists = RulesFile::VerifyExistance(Kind::CreatureClass, f.name);
        EXPECT_TRUE(exists.valid && exists.place == RulesFile::Place::Standard) << file;
        const SectionMap& s = f.sections;
        EXPECT_TRUE(QStringList({"4", "6", "8", "10", "12"}).contains(s.value("HitDieStart").value(0))) << file;
        const QStringList points = s.value("CreatureSkillPointsStart");
        ASSERT_EQ(points.size(), 2) << file;
        EXPECT_TRUE(firstHd.match(points[0]).hasMatch()) << file << ": " << points[0].toStdString();
        EXPECT_TRUE(furtherHd.match(points[1]).hasMatch()) << file << ": " << points[1].toStdString();
        const QString multiplier = s.value("BaseAttackMultiplierStart").value(0);
        EXPECT_TRUE(QStringList({"1", "0.75", "0.5"}).contains(multiplier)) << file;
        CheckChart(s.value("AttackRolls/SaveChartStart"), file, multiplier.toDouble());
        CheckSpecialAbilities(s.value("SpecialAbilStart"), file);

        // Each natural attack repeats the damage list; the ticked row is the Colossal damage and
        // the rows above it take the next smaller sizes, as the editor labels them on a tick. Where
        // that leaves Fine without a row (the smallest damage is Diminutive's), a Fine row of the
        // smallest damage stands above, so that no size strikes for 0.
        for (const char* attack : {"ClawAttackStart", "BiteAttackStart", "SlamAttackStart", "GoreAttackStart"}) {
            QStringList rows = s.value(attack);
            if (rows.size() == damage.size() + 1) {
                EXPECT_EQ(rows.takeFirst(), QStringLiteral("O;Fine;") + damage[0]) << file << " " << attack;
                EXPECT_EQ(Field(rows[0], ';', 2), QStringLiteral("Diminutive")) << file << " " << attack;
            }
            EXPECT_TRUE(s.value(attack).indexOf(QRegularExpression(QStringLiteral("O;Fine;.*"))) >= 0) << file << " " << attack;
            ASSERT_EQ(rows.size(), damage.size()) << file << " " << attack;
            const qsizetype tick = rows.indexOf(QRegularExpression(QStringLiteral("X;.*")));
            ASSERT_GE(tick, 0) << file << " " << attack;
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const qsizetype size = 8 - (tick - r);
                const QString label = r <= tick && size >= 0 ? Lists().sizes[size] : QStringLiteral("-");
                EXPECT_EQ(rows[r], (r == tick ? QStringLiteral("X;") : QStringLiteral("O;")) + label + QLatin1Char(';') + damage[r])
                    << file << " " << attack;
            }
        }
        CheckSizeRows(s.value("HDsizeChartStart"), 2, file);
        for (const QString& row : s.value("HDsizeChartStart"))
            EXPECT_TRUE(hitDice.match(Field(row, ';', 2)).hasMatch()) << file << ": " << row.toStdString();
        EXPECT_TRUE(feats.match(s.value("StartingFeatsStart").value(0)).hasMatch()) << file;
        CheckSizeRows(s.value("SizeAbilityAdjustmentStart"), 4, file);
        CheckSizeRows(s.value("HitpointSizeAdjustmentStart"), 2, file);
        for (const QString& row : s.value("HitpointSizeAdjustmentStart"))
            EXPECT_TRUE(IsWholeNumber(Field(row, ';', 2))) << file;
    }
}

// The race files as the race editor writes them, based on a shipped creature class, with value
// sections of numbers and the six ability rows in their fixed order.
TEST_F(ShippedRulesFiles, RaceFilesAreValidAndLaidOutAsTheEditorWritesThem)
{
    const QList<RulesFileRead> files = ReadRulesFiles(Kind::Race);
    EXPECT_EQ(files.size(), 7);
    for (const RulesFileRead& f : files) {
        const std::string file = f.name.toStdString();
        const RulesFile::Existence exists = RulesFile::VerifyExistance(Kind::Race, f.name);
        EXPECT_TRUE(exists.valid && exists.place == RulesFile::Place::Standard) << file;
        EXPECT_TRUE(RulesFile::VerifyExistance(Kind::CreatureClass, f.lines.value(2)).valid) << file << ": race type";
        const SectionMap& s = f.sections;
        for (const char* value : {"BonusSkillPointsL1Start", "BonusSkillPointsL2Start", "BonusFeatsStart",
                                  "NaturalArmorStart", "MiscACadjustmentStart"})
            EXPECT_TRUE(IsWholeNumber(s.value(value).value(0))) << file << ": " << value;
        for (const QString& save : s.value("SavingThrowBonusesStart"))
            EXPECT_TRUE(IsWholeNumber(save)) << file;
        EXPECT_TRUE(Lists().sizes.contains(s.value("RaceSizeStart").value(0))) << file;
        const QStringList moves = s.value("MovementListStart");
        EXPECT_EQ(Field(moves.value(0), ';', 1), QStringLiteral("Standard")) << file;
        for (const QString& move : moves)
            EXPECT_EQ(move.count(QLatin1Char(';')), 1) << file;
        const QStringList abilities = s.value("AbilityAdjustmentListStart");
        for (qsizetype i = 0; i < abilities.size(); ++i)
            EXPECT_TRUE(Field(abilities[i], ';', 1) == kAbilities[i] && IsWholeNumber(Field(abilities[i], ';', 2))) << file;
        for (const char* range : {"MinMaxHeightStart", "MinMaxWeightStart"}) {
            const QStringList r = s.value(range);
            EXPECT_TRUE(r.size() == 2 && IsWholeNumber(r[0]) && IsWholeNumber(r[1]) && r[0].toInt() > 0 && r[0].toInt() <= r[1].toInt())
                << file << ": " << range;
        }
        for (const QString& row : s.value("CondSaveBonusesListStart"))
            EXPECT_TRUE(!Field(row, ';', 1).isEmpty() && IsWholeNumber(Field(row, ';', 2))) << file;
        for (const QString& row : s.value("SkillAdjustmentListStart"))
            EXPECT_TRUE(row.count(QLatin1Char(';')) == 2 && IsWholeNumber(Field(row, ';', 3))) << file;
        EXPECT_FALSE(s.value("FavoredClassStart").isEmpty()) << file;
    }
}

// The names the rules files give to skills, weapons and armour are those of the shipped lists: a
// class or creature marks every skill the skill list ships switched on as a class or a cross-class
// skill (never both), a switched-off (psionic) skill only in a psionic class; gear lines are whole
// lines of the weapon and armour lists.
TEST_F(ShippedRulesFiles, RulesFilesNameOnlyShippedSkillsWeaponsAndArmor)
{
    const ShippedLists& lists = Lists();
    for (Kind kind : {Kind::CharacterClass, Kind::CreatureClass}) {
        for (const RulesFileRead& f : ReadRulesFiles(kind)) {
            const std::string file = f.name.toStdString();
            const QStringList classSkills = f.sections.value("StartClassSkills");
            const QStringList crossSkills = f.sections.value("StartCrossClassSkills");
            const bool psionic = f.sections.value("SpellTypeStart").value(0) == QStringLiteral("Psionics");
            EXPECT_FALSE(classSkills.isEmpty()) << file;
            for (const QString& skill : classSkills + crossSkills) {
                EXPECT_TRUE(lists.skills.contains(skill)) << file << ": " << skill.toStdString();
                EXPECT_TRUE(psionic || lists.activeSkills.contains(skill)) << file << ": " << skill.toStdString();
                EXPECT_EQ(classSkills.count(skill) + crossSkills.count(skill), 1) << file << ": " << skill.toStdString();
            }
            for (const QString& skill : lists.activeSkills)
                EXPECT_TRUE(classSkills.contains(skill) || crossSkills.contains(skill)) << file << ": " << skill.toStdString();
            for (const char* weapons : {"StartingWeaponsStart", "PreferredWeaponsStart"})
                for (const QString& line : f.sections.value(weapons))
                    EXPECT_TRUE(lists.weaponLines.contains(line)) << file << ": " << line.toStdString();
            for (const char* armor : {"StartingArmorStart", "PreferredArmorStart"})
                for (const QString& line : f.sections.value(armor))
                    EXPECT_TRUE(line == QStringLiteral("RandomShields") || lists.armorLines.contains(line)) << file << ": " << line.toStdString();
        }
    }
    for (const RulesFileRead& f : ReadRulesFiles(Kind::Race))
        for (const QString& row : f.sections.value("SkillAdjustmentListStart"))
            EXPECT_TRUE(lists.activeSkills.contains(Field(row, ';', 2))) << f.name.toStdString() << ": " << row.toStdString();
}

// Numbers against the SRD. A key that is a number picks that line of the section; a size name
// picks the line that names that size and gives what follows the name; no key gives every line.
TEST_F(ShippedRulesFiles, SrdSpotChecks)
{
    struct Spot {
        const char* file;
        const char* start;
        const char* end;
        const char* key;
        const char* expected;
    };
    const Spot spots[] = {
        {"ClassFiles/Fighter", "HitDieStart", "HitDieEnd", "1", "10"},
        {"ClassFiles/Fighter", "AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", "1", "1,1,2,0,0"},
        {"ClassFiles/Fighter", "AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", "20", "4,20,12,6,6"},
        {"ClassFiles/Wizard", "SpellsChartStart", "SpellsChartEnd", "5", "4,3,2,1,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-"},
        {"ClassFiles/Sorcerer", "SpellsChartStart", "SpellsChartEnd", "4", "6,6,3,-,-,-,-,-,-,-,6,3,1,-,-,-,-,-,-,-"},
        {"ClassFiles/Cleric", "SpellsChartStart", "SpellsChartEnd", "3", "4,2+1,1+1,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-"},
        {"ClassFiles/Rogue", "AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", "20", "3,15,6,12,6"},
        {"ClassFiles/Monk", "MonkSpecialStart", "MonkSpecialEnd", "1", "1d4;1d6;0;0;0"},
        {"ClassFiles/Monk", "MonkSpecialStart", "MonkSpecialEnd", "10", "1d8;1d10;2;0;0"},
        {"ClassFiles/Clairsentience (Seer Psion)", "PsionSpecialStart", "PsionSpecialEnd", "5", "8"},
        {"RaceFiles/Dwarf", "AbilityAdjustmentListStart", "AbilityAdjustmentListEnd", "", "STR;0|DEX;0|CON;2|INT;0|WIS;0|CHA;-2"},
        {"RaceFiles/Dwarf", "MovementListStart", "MovementListEnd", "1", "Standard;20"},
        {"RaceFiles/Halfling", "SavingThrowBonusesStart", "SavingThrowBonusesEnd", "", "1|1|1"},
        {"CreatureClassFiles/Dragon", "HitDieStart", "HitDieEnd", "1", "12"},
        {"CreatureClassFiles/Dragon", "BiteAttackStart", "BiteAttackEnd", "Large", "2d6"},
        {"CreatureClassFiles/Dragon", "ClawAttackStart", "ClawAttackEnd", "Large", "1d8"},
        {"CreatureClassFiles/Undead", "AttackRolls/SaveChartStart", "AttackRolls/SaveChartEnd", "4", "1,2,1,1,4"},
        {"CreatureClassFiles/Construct", "HitpointSizeAdjustmentStart", "HitpointSizeAdjustmentEnd", "Large", "30"},
        {"Tables/SavingThrowTable", nullptr, nullptr, "20", "12,6"},
        {"Tables/StandardSize-AbilityBonuses", nullptr, nullptr, "Huge", "16;-4;8"},
        {"UserData/Tables/NaturalArmorSizeChart", nullptr, nullptr, "Gargantuan", "9"},
    };
    for (const Spot& spot : spots) {
        const QString path = DataFolder() + QLatin1Char('/') + QString::fromUtf8(spot.file);
        QStringList lines = TableRows(path);
        if (spot.start) {
            const QString start = QString::fromLatin1(spot.start);
            const QString end = QString::fromLatin1(spot.end);
            const auto section = Sections::FindSection(ReadLines(path), start, end);
            ASSERT_TRUE(section) << spot.file << " " << spot.start;
            lines = *section;
        }
        const QString key = QString::fromLatin1(spot.key);
        QString got;
        bool ok = false;
        const int row = key.toInt(&ok);
        if (key.isEmpty()) {
            got = lines.join(QLatin1Char('|'));
        } else if (ok) {
            got = lines.value(row - 1);
        } else {
            for (const QString& line : lines) {
                const qsizetype at = line.split(QLatin1Char(';')).indexOf(key);
                if (at == 0 || at == 1)
                    got = line.section(QLatin1Char(';'), int(at) + 1);
            }
        }
        EXPECT_EQ(got.toStdString(), spot.expected) << spot.file << " " << (spot.start ? spot.start : "") << " " << spot.key;
    }
}

// The rules tables: twenty levels of base saves, good ones from 2; one row per size of the size
// chart in both size tables; a damage list of whole dice texts, growing.
TEST_F(ShippedRulesFiles, TablesHoldEveryLevelAndSize)
{
    const QStringList saves = Lists().saveTable;
    ASSERT_EQ(saves.size(), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(saves[n - 1], QStringLiteral("%1,%2").arg(2 + n / 2).arg(n / 3)) << "level " << n;
    CheckSizeRows(TableRows(DataFolder() + QStringLiteral("/Tables/StandardSize-AbilityBonuses")), 4,
                  "StandardSize-AbilityBonuses");
    CheckSizeRows(TableRows(DataFolder() + QStringLiteral("/UserData/Tables/NaturalArmorSizeChart")), 2,
                  "NaturalArmorSizeChart");
    double last = 0;
    for (const QString& d : Lists().damageList) {
        const double average = d.contains(QLatin1Char('d')) ? Field(d, 'd', 1).toInt() * (Field(d, 'd', 2).toInt() + 1) / 2.0 : d.toInt();
        EXPECT_TRUE((IsDice(d) || d == QStringLiteral("1")) && average > last) << d.toStdString();
        last = average;
    }
}

// Each menu list names only valid rules files of its kind in the shipped folders, each once, and
// every one of them, so the editor adds nothing; every class, creature class and race is ticked in
// both columns (offered by the generators and for multiclassing).
TEST_F(ShippedRulesFiles, MenuListsNameEveryShippedFileAndNothingElse)
{
    struct List {
        const char* name;
        int files;
    };
    const List lists[] = {
        {MenuList::kClassList, 18},
        {MenuList::kCreatureList, 15},
        {MenuList::kRaceList, 7},
    };
    for (const List& list : lists) {
        const QString listName = QString::fromLatin1(list.name);
        ReadLines(DataFolder() + QStringLiteral("/UserData/") + listName); // bytes as every shipped file
        const QList<MenuListEntry> entries = MenuList::Read(MenuList::FilePath(listName));
        QStringList names;
        for (const MenuListEntry& e : entries) {
            EXPECT_TRUE(e.second) << list.name << ": " << e.name.toStdString();
            if (e.name == MenuList::Separator())
                continue;
            EXPECT_TRUE(MenuList::VerifyExistance(listName, e.name)) << list.name << ": " << e.name.toStdString();
            EXPECT_EQ(RulesFile::FindRulesFile(*MenuList::KindOf(listName), e.name).place, RulesFile::Place::Standard);
            EXPECT_FALSE(names.contains(e.name)) << list.name << ": " << e.name.toStdString();
            names << e.name;
            EXPECT_TRUE(e.first) << list.name << ": " << e.name.toStdString();
        }
        EXPECT_EQ(names.size(), list.files) << list.name;
        EXPECT_EQ(MenuList::UnlistedFiles(listName, names), QStringList()) << list.name;
    }
}

// A fresh install (the data folder as shipped): the menu-list editor, opened as the Customize
// menu opens it, shows every shipped file of the list ticked as shipped and adds no row; closing it
// writes the list back unchanged.
TEST_F(ShippedRulesFiles, MenuListEditorShowsTheShippedListsTickedOnAFreshInstall)
{
    CopyShippedData();
    Paths::SetAppFolder(appDir.path());
    for (const char* list : {MenuList::kClassList, MenuList::kCreatureList, MenuList::kRaceList}) {
        const QString listName = QString::fromLatin1(list);
        const QString path = DataDir() + QStringLiteral("/UserData/") + listName;
        const QByteArray shipped = TestEnv::ReadFile(path);
        const QList<MenuListEntry> entries = MenuList::Parse(shipped);
        ASSERT_FALSE(entries.isEmpty()) << list;

        QPointer<ClassMenuSelector> window = ClassMenuSelector::OpenOnList(listName);
        ASSERT_TRUE(window) << list;
        auto* rows = Control<ListBox>(window, QStringLiteral("ClassMenuList"));
        ASSERT_EQ(rows->ListCount(), entries.size()) << list;
        for (int r = 0; r < rows->ListCount(); ++r) {
            EXPECT_EQ(rows->Cell(r, 2), entries[r].name) << list;
            EXPECT_EQ(rows->CellCheck(r, 0), entries[r].first) << list << ": " << entries[r].name.toStdString();
            EXPECT_EQ(rows->CellCheck(r, 1), entries[r].second) << list << ": " << entries[r].name.toStdString();
        }
        EXPECT_TRUE(window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(TestEnv::ReadFile(path), shipped) << list;
    }
}
