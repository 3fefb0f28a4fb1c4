#include "pcgenimport/RaceSheetBuilder.h"

#include "core/BoundedField.h"
#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "pcgenimport/PcgenText.h"

#include <QStringList>

#include <array>

namespace {

using PcgenText::Item;
using PcgenText::ItemCount;
using PcgenText::Items;
using PcgenText::kLineBreak;

constexpr QChar kBar = QLatin1Char('|');
constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kColon = QLatin1Char(':');

// The sheet's skill list columns the import uses.
constexpr int kMarkColumn = 0;
constexpr int kSkillColumn = 1;
constexpr int kRanksColumn = 5;
constexpr int kMiscColumn = 6;

const std::array<QString, 9> kSizeNames = {
    QStringLiteral("Fine"),  QStringLiteral("Diminutive"), QStringLiteral("Tiny"),
    QStringLiteral("Small"), QStringLiteral("Medium"),     QStringLiteral("Large"),
    QStringLiteral("Huge"),  QStringLiteral("Gargantuan"), QStringLiteral("Colossal")};

class Builder {
public:
    Builder(const CharacterRec& rec, RaceSheet& sheet) : r(rec), s(sheet), w(sheet.Record()) {}

    void Run()
    {
        Identity();
        Description();
        Attacks();
        FeatEffects();
    }

private:
    // ---- Small writes ---------------------------------------------------------------------------

    void Set(const char* control, const QString& text, int index = -1)
    {
        w.SetText(QLatin1String(control), text, index);
    }
    QString Get(const char* control, int index = -1) const { return w.Text(QLatin1String(control), index); }

    // Adds `amount` to the number a field holds.
    void Add(const char* control, double amount, int index = -1)
    {
        w.AddNumber(QLatin1String(control), amount, index);
    }

    // Adds one line to a multi-line control (a CR first when it holds text).
    void AppendNoteLine(const char* control, const QString& line)
    {
        w.AppendLines(QLatin1String(control), {line});
    }

    // The first of `skills` (the skill list's names, row by row) that contains `key`, or -1. An
    // empty key names no skill.
    static int SkillRow(const QStringList& skills, QStringView key)
    {
        if (key.isEmpty())
            return -1;
        for (int row = 0; row < skills.size(); ++row)
            if (TextContains(skills[row], key))
                return row;
        return -1;
    }

    // ---- Stage 1: identity, abilities, size, movement, armour and hit points ---------------------

    void Identity()
    {
        Set("NameEdit", r.MainName);
        Set("RaceTypeEdit", r.RaceType);
        Set("RaceEdit", Item(r.MainName, QLatin1Char('('), 1).toString());
        Set("ClassEdit", Item(r.MonsterClass_Level, kComma, 1).toString());
        Set("LevelEdit", Item(r.MonsterClass_Level, kComma, 2).toString());
        w.AddRow(QStringLiteral("ClassListBox"), {Get("ClassEdit"), Get("LevelEdit")});

        const std::pair<const char*, std::int32_t> scores[] = {
            {"STRbaseEdit", r.STRattribute}, {"DEXbaseEdit", r.DEXattribute}, {"CONbaseEdit", r.CONattribute},
            {"INTbaseEdit", r.INTattribute}, {"WISbaseEdit", r.WISattribute}, {"CHAbaseEdit", r.CHAattribute}};
        for (const auto& [control, score] : scores)
            Set(control, NumText(score));

        Set("SizeEdit", r.Size);
        Movement();
        Set("BaseAttackBonusEdit", NumText(r.BaseAttackBonus));
        Armor();
        HitPoints();
    }

    void Movement()
    {
        const QString list = QStringLiteral("MovementModeList");
        w.DeleteAllRows(list);
        for (const QStringView line : Items(r.MovementModes, kLineBreak)) {
            const QStringView mode = Item(line, kColon, 1);
            const int row = w.AddRow(list, {TextEquals(mode, u"Walk") ? QStringLiteral("Standard") : mode.toString()});
            w.SetCell(list, row, 1, Item(line, kColon, 2).toString());
        }
    }

    void Armor()
    {
        // The sheet has no field of its own for a deflection bonus: both go into natural armour.
        Add("ACnaturalArEdit", r.ACNaturalArmor);
        if (r.ACNaturalArmor > 0)
            AppendNoteLine("DescriptionEdit", QStringLiteral("Natural Armor +") + NumText(r.ACNaturalArmor));
        Add("ACnaturalArEdit", r.ACDeflection);
        if (r.ACDeflection > 0)
            AppendNoteLine("DescriptionEdit", QStringLiteral("Deflection +") + NumText(r.ACDeflection));
    }

    void HitPoints()
    {
        // The average roll of the dice, plus the Constitution modifier once per die; each step is
        // made whole before the next.
        const double dice = Val(Item(r.HitDice, QLatin1Char('D'), 1));
        const double sides = Val(Item(r.HitDice, QLatin1Char('D'), 2));
        const double conMod = Val(Get("CONmodEdit"));
        std::int32_t hp = ToInt32(dice * sides / 2.0);
        hp = ToInt32(hp + dice / 2.0);
        hp = ToInt32(hp + conMod * dice);
        Set("HitPointsTotalEdit", NumText(hp));
        Set("HitPointsCurrentEdit", NumText(hp));

        // The hit dice line is the notes' first line (Toughness adds to it later).
        AppendNoteLine("RaceandClassNotesEdit", QStringLiteral("Hit Dice:") + r.HitDice);
        const double mod = Val(Get("CONmodEdit"));
        if (mod > 0)
            Set("RaceandClassNotesEdit", Get("RaceandClassNotesEdit") + QLatin1Char('+') + NumText(mod * dice));
    }

    // ---- Stage 2: description, saves, skills, race notes, languages and proficiencies ------------

    void Description()
    {
        Set("AgeEdit", r.Age);
        Set("WeightEdit", r.Weight);
        Set("HeightEdit", r.Height);
        Set("AlignmentEdit", r.Alignment);
        Set("RefBaseSaveEdit", NumText(r.BaseReflexSave));
        Set("FortBaseSaveEdit", NumText(r.BaseFortSave));
        Set("WillBaseSaveEdit", NumText(r.BaseWillSave));
        Skills();

        if (!r.FavoredClass.isEmpty())
            AppendNoteLine("RaceInfoEdit", QStringLiteral("Favored Class: ") + r.FavoredClass);
        if (r.StartingFeats != 0)
            AppendNoteLine("RaceandClassNotesEdit", QStringLiteral("Starting Feats:") + NumText(r.StartingFeats));
        Set("FaceReachEdit", r.Reach + QLatin1Char('\''));
        if (!r.Vision.isEmpty())
            AppendNoteLine("RaceInfoEdit", r.Vision);
        Languages(QStringLiteral("Languages: "), r.AutomaticLang);
        Languages(QStringLiteral("Bonus Languages: "), r.BonusLang);

        QStringList weapons;
        for (const QStringView weapon : Items(r.WeaponProf, kBar))
            weapons << weapon.toString();
        w.AppendLines(QStringLiteral("WeaponProfEdit"), weapons);
    }

    void Skills()
    {
        const QString list = QStringLiteral("SkillsListBox");
        QStringList skills;
        const int rows = w.RowCount(list);
        for (int row = 0; row < rows; ++row)
            skills << w.Cell(list, row, kSkillColumn);
        // Ranks first: each entry adds to the first skill whose name contains its key. The entries
        // are summed per skill, and each skill's ranks written once.
        std::vector<double> ranks(std::size_t(rows), 0.0);
        std::vector<bool> ranked(std::size_t(rows), false);
        for (const QStringView entry : Items(r.SkillRanks, kLineBreak)) {
            const int row = SkillRow(skills, Item(entry, kColon, 1));
            if (row >= 0) {
                ranks[std::size_t(row)] += Val(Item(entry, kColon, 2));
                ranked[std::size_t(row)] = true;
            }
        }
        // Then the class skills: the first skill whose name contains the key is marked.
        std::vector<bool> marked(std::size_t(rows), false);
        for (const QStringView key : Items(r.ClassSkills, kBar)) {
            const int row = SkillRow(skills, key);
            if (row >= 0)
                marked[std::size_t(row)] = true;
        }
        for (int row = 0; row < rows; ++row) {
            if (ranked[std::size_t(row)])
                w.SetCell(list, row, kRanksColumn,
                          NumText(Val(w.Cell(list, row, kRanksColumn)) + ranks[std::size_t(row)]));
            if (marked[std::size_t(row)])
                w.SetCell(list, row, kMarkColumn, QStringLiteral("C"));
        }
        // The race's skill points are the points its racial ranks use, read here, within the
        // import's change: the skill figures are worked out now rather than when the change ends.
        s.UpdateSkillListbox();
        Set("SkillPointsEdit", Get("SkillPointsUsedEdit"));
    }

    void Languages(const QString& label, const QString& languages)
    {
        if (languages.isEmpty())
            return;
        QString line = label;
        bool first = true;
        for (const QStringView language : Items(languages, kComma)) {
            if (!first)
                line += QStringLiteral(", ");
            line += language;
            first = false;
        }
        AppendNoteLine("RaceInfoEdit", line);
    }

    // ---- Stage 3: attacks, feats, special abilities, resistances, advancement, CR, spells -------

    void Attacks()
    {
        Set("NumberAttacksEdit", r.NumberOfAttacks);
        if (Get("NumberAttacksEdit").isEmpty())
            Set("NumberAttacksEdit", QStringLiteral("1"));

        // The first three natural attacks are the weapon slots, the fourth the special attack.
        for (int slot = 1; slot <= 3; ++slot) {
            const WeaponRecord& attack = r.NaturalAttack[std::size_t(slot - 1)];
            if (attack.Name.isEmpty())
                continue;
            Set("WeaponNameEdit", attack.Name, slot);
            Set("WeaponDamageEdit", attack.Damage, slot);
            Set("WeaponCriticalEdit", QStringLiteral("X2"), slot);
        }
        const WeaponRecord& special = r.NaturalAttack[3];
        if (!special.Name.isEmpty()) {
            Set("SpecialAttackEdit", special.Name);
            Set("SAdamageEdit", special.Damage);
            Set("SAcriticalEdit", QStringLiteral("X2"));
        }

        Set("FeatsEdit", r.Feats);
        Set("SpecialAbilEdit", r.SpecialAbilities);
        if (!r.SpellResistance.isEmpty()) {
            const QString line = QStringLiteral("Spell Resistance:") + r.SpellResistance;
            AppendNoteLine("RaceandClassNotesEdit", line);
            AppendNoteLine("SpecialAbilEdit", line);
        }
        if (!r.DamageReduction.isEmpty())
            Set("DamageReductionEdit", r.DamageReduction);
        Advancement();
        Set("ChallengeRatingEdit", r.ChallengeRating);
        Spells();
        if (!r.Template.isEmpty()) {
            w.SetTextColour(QStringLiteral("RaceEdit"), RaceSheetBuilder::kTemplateRed);
            w.AddRow(QStringLiteral("CondSaveList"), {r.Template});
        }
    }

    void Advancement()
    {
        // The advancement items are the hit dice of the sheet's size and of each larger size in
        // turn; a sheet of no known size starts at Colossal. Items past Colossal have no size to
        // stand beside and are left out.
        const int count = ItemCount(r.HitDiceAdvancement, kComma);
        if (count < 1)
            return;
        const QString size = Get("SizeEdit");
        int start = int(kSizeNames.size()) - 1;
        for (int i = 0; i < int(kSizeNames.size()); ++i)
            if (TextEquals(size, kSizeNames[std::size_t(i)])) {
                start = i;
                break;
            }
        QString line = QStringLiteral("Hit Dice Advancement: ");
        const int last = std::min(start + count - 1, int(kSizeNames.size()) - 1);
        for (int k = start; k <= last; ++k) {
            if (k > start)
                line += QStringLiteral(", ");
            line += kSizeNames[std::size_t(k)] + QStringLiteral(": ")
                    + Item(r.HitDiceAdvancement, kComma, k - start + 1).toString();
        }
        AppendNoteLine("RaceandClassNotesEdit", line);
    }

    void Spells()
    {
        // Groups of three items: the spell, its uses per day ("-1" at will) and its kind. One line
        // each, written at once.
        const QList<QStringView> items = Items(r.Spells, kBar);
        const auto item = [&items](qsizetype i) { return i < items.size() ? items[i] : QStringView(); };
        QStringList lines;
        for (qsizetype i = 0; i < items.size(); i += 3) {
            const QStringView uses = item(i + 1);
            QString line = items[i].toString() + QStringLiteral(", ");
            line += TextEquals(uses, u"-1") ? QStringLiteral("at will") : uses.toString() + QStringLiteral(" per day");
            if (TextContains(item(i + 2), u"Psionic"))
                line += QStringLiteral(", Psionic Power");
            lines << line;
        }
        w.AppendLines(QStringLiteral("SpellListEdit"), lines);
    }

    // ---- Stage 4: feat effects and attack adjustments -------------------------------------------

    void FeatEffects()
    {
        // Every line takes effect, a feat listed twice twice over; the effects of one feat add up,
        // so each is counted over the whole list and written once.
        int alertness = 0;
        int fortitude = 0;
        int reflex = 0;
        int will = 0;
        int initiative = 0;
        int toughness = 0;
        bool multiattack = false;
        bool multidexterity = false;
        bool multiweapon = false;
        Finesse finesse(*this);
        const QString feats = Get("FeatsEdit");
        for (const QStringView feat : Items(feats, kLineBreak)) {
            if (TextEquals(feat, u"Alertness"))
                ++alertness;
            else if (TextEquals(feat, u"Great Fortitude"))
                ++fortitude;
            else if (TextEquals(feat, RaceSheetBuilder::kReflexFeat))
                ++reflex;
            else if (TextEquals(feat, u"Iron Will"))
                ++will;
            else if (TextEquals(feat, u"Improved Initiative"))
                ++initiative;
            else if (TextEquals(feat, u"Toughness"))
                ++toughness;
            else if (TextEquals(feat, u"Multiattack"))
                multiattack = true;
            else if (TextEquals(feat, u"Multidexterity"))
                multidexterity = true;
            else if (TextEquals(feat, u"Multiweapon Fighting"))
                multiweapon = true;
            else if (TextContains(feat, u"Weapon Finesse"))
                finesse.Add(feat);
        }
        if (alertness > 0)
            Alertness(2.0 * alertness);
        if (fortitude > 0)
            Add("FortMiscModEdit", 2.0 * fortitude);
        if (reflex > 0)
            Add("RefMiscModEdit", 2.0 * reflex);
        if (will > 0)
            Add("WillMiscModEdit", 2.0 * will);
        if (initiative > 0)
            Add("InitMiscModEdit", 4.0 * initiative);
        if (toughness > 0)
            Toughness(toughness);
        finesse.Mark();
        AttackAdjustments(multiattack, multidexterity, multiweapon);
    }

    void Alertness(double bonus)
    {
        // The totals follow the Misc mod once the import is over, as they follow every writer of
        // the skill rows.
        const QString list = QStringLiteral("SkillsListBox");
        const int rows = w.RowCount(list);
        for (int row = 0; row < rows; ++row) {
            const QString skill = w.Cell(list, row, kSkillColumn);
            if (TextContains(skill, u"Listen") || TextContains(skill, u"Spot"))
                w.SetCell(list, row, kMiscColumn, NumText(Val(w.Cell(list, row, kMiscColumn)) + bonus));
        }
    }

    void Toughness(int times)
    {
        // Each adds "+3" to the end of the notes' first line, the hit dice line (also when it is the
        // only line), and 3 hit points.
        QString notes = Get("RaceandClassNotesEdit");
        const qsizetype lineEnd = notes.indexOf(kLineBreak);
        notes.insert(lineEnd < 0 ? notes.size() : lineEnd, QStringLiteral("+3").repeated(times));
        Set("RaceandClassNotesEdit", notes);
        Add("HitPointsTotalEdit", 3.0 * times);
        Set("HitPointsCurrentEdit", Get("HitPointsTotalEdit"));
    }

    // Weapon Finesse: the weapon is named between the brackets ("Weapon Finesse (Bite)"), and the
    // weapon slots and the special attack whose names contain it are marked ranged. A line that
    // names none marks nothing, and an empty slot is never marked. Marks are only ever set.
    class Finesse {
    public:
        explicit Finesse(Builder& b)
        {
            for (int slot = 1; slot <= 3; ++slot)
                m_names[std::size_t(slot - 1)] = b.Get("WeaponNameEdit", slot);
            m_names[3] = b.Get("SpecialAttackEdit");
            m_b = &b;
        }
        void Add(QStringView feat)
        {
            const qsizetype open = feat.indexOf(QLatin1Char('('));
            const qsizetype close = feat.indexOf(QLatin1Char(')'));
            if (open < 0 || close <= open + 1)
                return;
            const QStringView weapon = feat.mid(open + 1, close - open - 1);
            for (std::size_t i = 0; i < m_names.size(); ++i)
                if (!m_names[i].isEmpty() && TextContains(m_names[i], weapon))
                    m_marked[i] = true;
        }
        void Mark()
        {
            for (int slot = 1; slot <= 3; ++slot)
                if (m_marked[std::size_t(slot - 1)])
                    m_b->w.SetFlag(QStringLiteral("WeaponRangedCheckBox"), true, slot);
            if (m_marked[3])
                m_b->w.SetFlag(QStringLiteral("SArangedCheckBox"), true);
        }

    private:
        Builder* m_b = nullptr;
        std::array<QString, 4> m_names; // slots 1 to 3, then the special attack
        std::array<bool, 4> m_marked = {};
    };

    void AttackAdjustments(bool multiattack, bool multidexterity, bool multiweapon)
    {
        const std::int32_t secondary = multiattack ? -2 : -5;
        if (!multiweapon && !multidexterity) {
            // Secondary natural attacks: a fixed to-hit value and half the damage bonus. Slot 1,
            // the primary attack, keeps its figures.
            const auto adjust = [this, secondary](const char* name, const char* feat, const char* damage, int index) {
                if (Get(name, index).isEmpty())
                    return;
                Set(feat, NumText(secondary), index);
                Set(damage, NumText(IntVal(Get(damage, index)) / 2), index);
            };
            adjust("WeaponNameEdit", "WeaponFeatBonusEdit", "WeaponDamageBonusEdit", 2);
            adjust("WeaponNameEdit", "WeaponFeatBonusEdit", "WeaponDamageBonusEdit", 3);
            adjust("SpecialAttackEdit", "SAfeatBonusEdit", "SAdamageBonusEdit", -1);
            return;
        }
        const std::int32_t primary = multiweapon ? -4 : -6;
        const std::int32_t offHand = multidexterity ? primary : -8;
        AppendNoteLine("RaceandClassNotesEdit", QStringLiteral("Primary Hand Weapon (to hit adjustment): ") + NumText(primary));
        AppendNoteLine("RaceandClassNotesEdit", QStringLiteral("Off Hand Weapon (to hit adjustment): ") + NumText(offHand));
        AppendNoteLine("RaceandClassNotesEdit",
                       QStringLiteral("Secondary Natural Attacks (to hit adjustment): ") + NumText(secondary));
    }

    const CharacterRec& r;
    RaceSheet& s;
    ControlRecord& w;
};

// The record with each of its texts cut to at most kMostFieldChars characters (BoundedField): one
// value of a race line gives the sheet no more, however long the line (a race file may hold one
// line of megabytes, which would hold the sheet for as long as Qt takes to lay it out).
CharacterRec Bounded(CharacterRec rec)
{
    QString* const texts[] = {&rec.CharacterName,   &rec.FavoredClass,      &rec.Size,
                              &rec.MovementModes,   &rec.Reach,             &rec.Vision,
                              &rec.Height,          &rec.Weight,            &rec.Age,
                              &rec.RequiredAlignment, &rec.AutomaticLang,   &rec.BonusLang,
                              &rec.WeaponProf,      &rec.ClassSkills,       &rec.MFeats,
                              &rec.Feats,           &rec.NumberOfAttacks,   &rec.RaceName,
                              &rec.SpecialAbilities, &rec.HitDice,          &rec.SpellResistance,
                              &rec.DamageReduction, &rec.MonsterClass_Level, &rec.RaceType,
                              &rec.HitDiceAdvancement, &rec.ChallengeRating, &rec.Spells,
                              &rec.SkillRanks,      &rec.MainName,          &rec.Alignment,
                              &rec.Template};
    for (QString* text : texts)
        *text = BoundedField(*text);
    for (WeaponRecord& attack : rec.NaturalAttack) {
        attack.Name = BoundedField(attack.Name);
        attack.Damage = BoundedField(attack.Damage);
    }
    return rec;
}

} // namespace

namespace RaceSheetBuilder {

void Fill(const CharacterRec& rec, RaceSheet& sheet)
{
    const CharacterRec bounded = Bounded(rec);
    Builder(bounded, sheet).Run();
}

} // namespace RaceSheetBuilder
