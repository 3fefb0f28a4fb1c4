#include "pcgenimport/RaceTags.h"

#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "pcgenimport/PcgenText.h"

#include <QString>

namespace {

using PcgenText::Item;
using PcgenText::ItemCount;
using PcgenText::Items;
using PcgenText::Part;

constexpr QChar kBar = QLatin1Char('|');
constexpr QChar kComma = QLatin1Char(',');

double PartValue(QStringView field, int n)
{
    return Val(Part(field, n));
}

// The handler of a tag whose value, part 2, is kept as it stands; a second field replaces it.
template <QString CharacterRec::*field>
void Value(QStringView tagField, CharacterRec& rec)
{
    rec.*field = Part(tagField, 2).toString();
}

// Appends the items of part 2 by `separator` to a line list, one line each.
void AppendItems(QString& list, QStringView tagField, QChar separator)
{
    for (const QStringView item : Items(Part(tagField, 2), separator))
        AppendLine(list, item.toString());
}

// ---- Class, feats, size, movement, reach, vision, height and weight ----------------------------

void StartingFeats(QStringView field, CharacterRec& rec)
{
    rec.StartingFeats = IntVal(Part(field, 2));
}

void Size(QStringView field, CharacterRec& rec)
{
    static constexpr struct {
        char16_t letter;
        const char16_t* name;
    } kSizes[] = {{u'F', u"Fine"},  {u'D', u"Diminutive"}, {u'T', u"Tiny"},       {u'S', u"Small"},   {u'M', u"Medium"},
                  {u'L', u"Large"}, {u'H', u"Huge"},       {u'G', u"Gargantuan"}, {u'C', u"Colossal"}};
    const QStringView letter = Part(field, 2);
    if (letter.size() != 1)
        return; // a word, two letters or nothing: the size stays as it was
    for (const auto& s : kSizes)
        if (letter[0] == QChar(s.letter)) {
            rec.Size = QString::fromUtf16(s.name);
            return;
        }
}

void Movement(QStringView field, CharacterRec& rec)
{
    // Items pair off as mode and speed; an odd count leaves the last mode without a speed.
    const QList<QStringView> items = Items(Part(field, 2), kComma);
    for (qsizetype k = 0; k < items.size(); k += 2)
        AppendLine(rec.MovementModes,
                   items[k].toString() + QLatin1Char(':') + (k + 1 < items.size() ? items[k + 1].toString() : QString()));
}

void Vision(QStringView field, CharacterRec& rec)
{
    rec.Vision = QStringLiteral("Vision Modes: ");
    bool first = true;
    for (const QStringView mode : Items(Part(field, 2), kBar)) {
        if (!first)
            rec.Vision += QStringLiteral(", ");
        rec.Vision += mode;
        first = false;
    }
}

// "M:least-greatest/F:least-greatest" from two groups of base, dice, die size and added term
// that start at the given parts (an added term at part 0 is none).
QString Range(QStringView field, int firstBase, int firstAdded, int secondBase, int secondAdded)
{
    const auto group = [field](int base, int added) {
        const double b = PartValue(field, base);
        const double dice = PartValue(field, base + 1);
        const double sides = PartValue(field, base + 2);
        const double extra = added > 0 ? PartValue(field, added) : 0.0;
        return NumText((b + dice) + extra) + QLatin1Char('-') + NumText((b + dice * sides) + extra);
    };
    return QStringLiteral("M:") + group(firstBase, firstAdded) + QStringLiteral("/F:") + group(secondBase, secondAdded);
}

void Height(QStringView field, CharacterRec& rec)
{
    rec.Height = Range(field, 3, 6, 8, 11);
}

void Weight(QStringView field, CharacterRec& rec)
{
    rec.Weight = Range(field, 3, 0, 7, 0);
}

// ---- Age, alignment, languages, proficiencies, bonuses, class skills and feats -----------------

void Age(QStringView field, CharacterRec& rec)
{
    const double base = PartValue(field, 2);
    const double dice = PartValue(field, 6);
    const double sides = PartValue(field, 7);
    rec.Age = NumText(base + dice) + QLatin1Char('-') + NumText(base + dice * sides);
}

void Alignment(QStringView field, CharacterRec& rec)
{
    static constexpr const char16_t* kAlignments[] = {u"Lawful Good",   u"Lawful Neutral",  u"Lawful Evil",
                                                      u"Neutral Good",  u"Neutral",         u"Neutral Evil",
                                                      u"Chaotic Good",  u"Chaotic Neutral", u"Chaotic Evil"};
    // The alignment is a code, one ASCII digit from 0 to 8 naming a row of the table, not a figure.
    const QStringView digit = Part(field, 2);
    if (digit.size() == 1 && digit[0] >= QLatin1Char('0') && digit[0] <= QLatin1Char('8'))
        rec.Alignment = QString::fromUtf16(kAlignments[digit[0].unicode() - u'0']);
}

void AbilityScore(QStringView field, CharacterRec& rec)
{
    static constexpr struct {
        const char16_t* key;
        std::int32_t CharacterRec::*score;
    } kAbilities[] = {{u"STR", &CharacterRec::STRattribute}, {u"DEX", &CharacterRec::DEXattribute},
                      {u"CON", &CharacterRec::CONattribute}, {u"INT", &CharacterRec::INTattribute},
                      {u"WIS", &CharacterRec::WISattribute}, {u"CHA", &CharacterRec::CHAattribute}};
    const QStringView key = Item(field, kBar, 2);
    for (const auto& a : kAbilities)
        if (TextEquals(key, QStringView(a.key))) {
            // The racial bonus on the base of 10; a second field for the ability replaces the first.
            rec.*a.score = ToInt32(CharacterRec::kNoAbilityBonus + Val(Item(field, kBar, 3)));
            return;
        }
}

void CombatBonus(QStringView field, CharacterRec& rec)
{
    const QStringView key = Item(field, kBar, 2);
    const std::int32_t amount = IntVal(Item(field, kBar, 3));
    if (TextEquals(key, u"AC")) {
        if (TextContains(field, u"NaturalArmor"))
            rec.ACNaturalArmor = amount;
        else if (TextContains(field, u"Deflection"))
            rec.ACDeflection = amount;
    } else if (TextEquals(key, u"BAB")) {
        rec.BaseAttackBonus = amount;
    }
}

void SkillRanks(QStringView field, CharacterRec& rec)
{
    const QString ranks = NumText(IntVal(Item(field, kBar, 3)));
    for (const QStringView skill : Items(Item(field, kBar, 2), kComma))
        AppendLine(rec.SkillRanks, skill.toString() + QLatin1Char(':') + ranks);
}

void BaseSaves(QStringView field, CharacterRec& rec)
{
    static constexpr struct {
        const char16_t* key;
        std::int32_t CharacterRec::*save;
    } kSaves[] = {{u"BASE.Fortitude", &CharacterRec::BaseFortSave},
                  {u"BASE.Reflex", &CharacterRec::BaseReflexSave},
                  {u"BASE.Willpower", &CharacterRec::BaseWillSave}};
    // PCGen names several saves in one key ("BASE.Fortitude,BASE.Reflex") when they share a base
    // value; each save named gets it. Anything else in the key (a racial bonus to a save) is no
    // base save and stores nothing.
    const std::int32_t amount = IntVal(Item(field, kBar, 3));
    for (const QStringView key : Items(Item(field, kBar, 2), kComma)) {
        for (const auto& s : kSaves)
            if (TextEquals(key, QStringView(s.key)))
                rec.*s.save = amount;
    }
}

void Feats(QStringView field, CharacterRec& rec)
{
    AppendItems(rec.Feats, field, kBar);
}

// ---- Hands, natural attacks, names, special abilities, hit dice, resistances, type, challenge
// rating, spells and template ---------------------------------------------------------------------

void NaturalAttacks(QStringView field, CharacterRec& rec)
{
    // Attacks 1 to 4 go to elements 0 to 3; the first element is written even from an empty value.
    const QStringView attacks = Part(field, 2);
    const int count = ItemCount(attacks, kBar);
    int i = 0;
    do {
        const QStringView attack = Item(attacks, kBar, i + 1);
        const QStringView uses = Item(attack, kComma, 3);
        const QStringView times = uses.contains(QLatin1Char('*')) ? Item(uses, QLatin1Char('*'), 2) : uses;
        WeaponRecord& element = rec.NaturalAttack[std::size_t(i)];
        element.Name = Item(attack, kComma, 1).toString() + QStringLiteral(" X") + times.toString();
        element.Damage = Item(attack, kComma, 4).toString();
        ++i;
    } while (i < CharacterRec::kNaturalAttacks && i < count);
}

void SpecialAbilities(QStringView field, CharacterRec& rec)
{
    AppendItems(rec.SpecialAbilities, field, kComma);
}

void HitDice(QStringView field, CharacterRec& rec)
{
    const QStringView dice = Part(field, 2);
    rec.HitDice = Item(dice, kComma, 1).toString() + QLatin1Char('D') + Item(dice, kComma, 2).toString();
}

void MonsterClass(QStringView field, CharacterRec& rec)
{
    rec.MonsterClass_Level = Part(field, 2).toString() + QLatin1Char(',') + Part(field, 3).toString();
}

// ---- The chain ----------------------------------------------------------------------------------

enum class Test {
    Contains,   // the word anywhere in the field
    BeginsWith, // the field begins with the word
    Feat,       // "MFEAT:" or "VFEAT:" anywhere, or the field begins with the word
};

struct Row {
    const char16_t* word;
    Test test;
    void (*handler)(QStringView, CharacterRec&);
};

// BEGIN chain of tag tests
// The rows whose words end in "SA:", "SR:", "DR:", "CR:" and "SPELL:" must respect letter case
// whatever the rest does; with the program's one rule every row does.
constexpr Row kChain[] = {
    {u"FAVCLASS", Test::Contains, &Value<&CharacterRec::FavoredClass>},
    {u"STARTFEATS", Test::Contains, &StartingFeats},
    {u"SIZE", Test::Contains, &Size},
    {u"MOVE:", Test::Contains, &Movement},
    {u"REACH", Test::Contains, &Value<&CharacterRec::Reach>},
    {u"VISION", Test::Contains, &Vision},
    {u"HEIGHT:", Test::Contains, &Height},
    {u"WEIGHT:", Test::Contains, &Weight},
    {u"AGE:", Test::BeginsWith, &Age},
    {u"PREALIGN:", Test::Contains, &Alignment},
    {u"LANGAUTO", Test::Contains, &Value<&CharacterRec::AutomaticLang>},
    {u"LANGBONUS", Test::Contains, &Value<&CharacterRec::BonusLang>},
    {u"WEAPONAUTO:", Test::Contains, &Value<&CharacterRec::WeaponProf>},
    {u"BONUS:STAT", Test::Contains, &AbilityScore},
    {u"BONUS:COMBAT", Test::Contains, &CombatBonus},
    {u"BONUS:SKILLRANK", Test::Contains, &SkillRanks},
    {u"BONUS:CHECKS", Test::Contains, &BaseSaves},
    {u"CSKILL", Test::Contains, &Value<&CharacterRec::ClassSkills>},
    {u"FEAT", Test::Feat, &Feats},
    {u"HANDS:", Test::Contains, &Value<&CharacterRec::NumberOfAttacks>},
    {u"NATURALATTACKS", Test::Contains, &NaturalAttacks},
    {u"RACENAME", Test::Contains, &Value<&CharacterRec::RaceName>},
    {u"SA:", Test::Contains, &SpecialAbilities},
    {u"HITDICE:", Test::Contains, &HitDice},
    {u"SR:", Test::Contains, &Value<&CharacterRec::SpellResistance>},
    {u"DR:", Test::Contains, &Value<&CharacterRec::DamageReduction>},
    {u"MONSTERCLASS", Test::Contains, &MonsterClass},
    {u"TYPE:", Test::Contains, &Value<&CharacterRec::RaceType>},
    {u"HITDICEADVANCEMENT:", Test::Contains, &Value<&CharacterRec::HitDiceAdvancement>},
    {u"CR:", Test::Contains, &Value<&CharacterRec::ChallengeRating>},
    {u"SPELL:", Test::Contains, &Value<&CharacterRec::Spells>},
    {u"TEMPLATE:", Test::Contains, &Value<&CharacterRec::Template>},
};
// END chain of tag tests

bool Passes(const Row& row, QStringView field)
{
    const QStringView word(row.word);
    switch (row.test) {
    case Test::Contains:
        return TextContains(field, word);
    case Test::BeginsWith:
        return TextBeginsWith(field, word);
    case Test::Feat:
        return TextContains(field, u"MFEAT:") || TextContains(field, u"VFEAT:") || TextBeginsWith(field, word);
    }
    return false;
}

} // namespace

namespace RaceTags {

int Apply(QStringView field, CharacterRec& rec)
{
    // An empty field (two tabs in a row) passes no row.
    if (field.isEmpty())
        return 0;
    int number = 0;
    for (const Row& row : kChain) {
        ++number;
        if (Passes(row, field)) {
            row.handler(field, rec);
            return number;
        }
    }
    return 0;
}

QStringView TagWord(int row)
{
    if (row < 1 || row > int(std::size(kChain)))
        return {};
    return QStringView(kChain[row - 1].word);
}

} // namespace RaceTags
