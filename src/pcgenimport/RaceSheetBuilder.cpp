#include "pcgenimport/RaceSheetBuilder.h"

#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "pcgenimport/PcgenText.h"

#include <QStringList>

#include <array>

namespace {

using PcgenText::Item;
using PcgenText::ItemCount;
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

    // The first row of the skill list whose name contains `key`, or -1. An empty key names no
    // skill.
    int SkillRow(QStringView key) const
    {
        if (key.isEmpty())
            return -1;
        const QString list = QStringLiteral("SkillsListBox");
        const int rows = w.RowCount(list);
        for (int row = 0; row < rows; ++row)
            if (TextContains(w.Cell(list, row, kSkillColumn), key))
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
        const int lines = ItemCount(r.MovementModes, kLineBreak);
        for (int i = 1; i <= lines; ++i) {
            const QStringView line = Item(r.MovementModes, kLineBreak, i);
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
        for (int i = 1; i <= ItemCount(r.WeaponProf, kBar); ++i)
            weapons << Item(r.WeaponProf, kBar, i).toString();
        w.AppendLines(QStringLiteral("WeaponProfEdit"), weapons);
    }

    void Skills()
    {
        const QString list = QStringLiteral("SkillsListBox");
        // Ranks first: each entry adds to the first skill whose name contains its key.
        const int entries = ItemCount(r.SkillRanks, kLineBreak);
        for (int i = 1; i <= entries; ++i) {
            const QStringView entry = Item(r.SkillRanks, kLineBreak, i);
            const int row = SkillRow(Item(entry, kColon, 1));
            if (row >= 0)
                w.SetCell(list, row, kRanksColumn,
                          NumText(Val(w.Cell(list, row, kRanksColumn)) + Val(Item(entry, kColon, 2))));
        }
        // Then the class skills: the first skill whose name contains the key is marked.
        const int keys = ItemCount(r.ClassSkills, kBar);
        for (int i = 1; i <= keys; ++i) {
            const int row = SkillRow(Item(r.ClassSkills, kBar, i));
            if (row >= 0)
                w.SetCell(list, row, kMarkColumn, QStringLiteral("C"));
        }
        s.UpdateSkillListbox();
        // The race's skill points are the points its racial ranks use.
        Set("SkillPointsEdit", Get("SkillPointsUsedEdit"));
    }

    void Languages(const QString& label, const QString& languages)
    {
        if (languages.isEmpty())
            return;
        QString line = label;
        const int count = ItemCount(languages, kComma);
        for (int i = 1; i <= count; ++i) {
            if (i > 1)
                line += QStringLiteral(", ");
            line += Item(languages, kComma, i);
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
            s.SetTextColour(QStringLiteral("RaceEdit"), RaceSheetBuilder::kTemplateRed);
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
        // Groups of three items: the spell, its uses per day ("-1" at will) and its kind.
        const int count = ItemCount(r.Spells, kBar);
        for (int i = 1; i <= count; i += 3) {
            const QStringView uses = Item(r.Spells, kBar, i + 1);
            QString line = Item(r.Spells, kBar, i).toString() + QStringLiteral(", ");
            line += TextEquals(uses, u"-1") ? QStringLiteral("at will") : uses.toString() + QStringLiteral(" per day");
            if (TextContains(Item(r.Spells, kBar, i + 2), u"Psionic"))
                line += QStringLiteral(", Psionic Power");
            AppendNoteLine("SpellListEdit", line);
        }
    }

    // ---- Stage 4: feat effects and attack adjustments -------------------------------------------

    void FeatEffects()
    {
        bool multiattack = false;
        bool multidexterity = false;
        bool multiweapon = false;
        const QString feats = Get("FeatsEdit");
        const int lines = ItemCount(feats, kLineBreak);
        for (int i = 1; i <= lines; ++i) {
            const QStringView feat = Item(feats, kLineBreak, i);
            if (TextEquals(feat, u"Alertness"))
                Alertness();
            else if (TextEquals(feat, u"Great Fortitude"))
                Add("FortMiscModEdit", 2);
            else if (TextEquals(feat, RaceSheetBuilder::kReflexFeat))
                Add("RefMiscModEdit", 2);
            else if (TextEquals(feat, u"Iron Will"))
                Add("WillMiscModEdit", 2);
            else if (TextEquals(feat, u"Improved Initiative"))
                Add("InitMiscModEdit", 4);
            else if (TextEquals(feat, u"Toughness"))
                Toughness();
            else if (TextEquals(feat, u"Multiattack"))
                multiattack = true;
            else if (TextEquals(feat, u"Multidexterity"))
                multidexterity = true;
            else if (TextEquals(feat, u"Multiweapon Fighting"))
                multiweapon = true;
            else if (TextContains(feat, u"Weapon Finesse"))
                WeaponFinesse(feat);
        }
        AttackAdjustments(multiattack, multidexterity, multiweapon);
    }

    void Alertness()
    {
        // The totals are left for the sheet's next skill update.
        const QString list = QStringLiteral("SkillsListBox");
        const int rows = w.RowCount(list);
        for (int row = 0; row < rows; ++row) {
            const QString skill = w.Cell(list, row, kSkillColumn);
            if (TextContains(skill, u"Listen") || TextContains(skill, u"Spot"))
                w.SetCell(list, row, kMiscColumn, NumText(Val(w.Cell(list, row, kMiscColumn)) + 2));
        }
    }

    void Toughness()
    {
        // "+3" ends the notes' first line, the hit dice line, also when it is the only line.
        QString notes = Get("RaceandClassNotesEdit");
        const qsizetype lineEnd = notes.indexOf(kLineBreak);
        notes.insert(lineEnd < 0 ? notes.size() : lineEnd, QStringLiteral("+3"));
        Set("RaceandClassNotesEdit", notes);
        Add("HitPointsTotalEdit", 3);
        Set("HitPointsCurrentEdit", Get("HitPointsTotalEdit"));
    }

    void WeaponFinesse(QStringView feat)
    {
        // The weapon is named between the brackets ("Weapon Finesse (Bite)"); a line that names
        // none marks nothing, and an empty slot is never marked.
        const qsizetype open = feat.indexOf(QLatin1Char('('));
        const qsizetype close = feat.indexOf(QLatin1Char(')'));
        if (open < 0 || close <= open + 1)
            return;
        const QStringView weapon = feat.mid(open + 1, close - open - 1);
        for (int slot = 1; slot <= 3; ++slot) {
            const QString name = Get("WeaponNameEdit", slot);
            if (!name.isEmpty() && TextContains(name, weapon))
                w.SetFlag(QStringLiteral("WeaponRangedCheckBox"), true, slot);
        }
        const QString special = Get("SpecialAttackEdit");
        if (!special.isEmpty() && TextContains(special, weapon))
            w.SetFlag(QStringLiteral("SArangedCheckBox"), true);
    }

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

} // namespace

namespace RaceSheetBuilder {

void Fill(const CharacterRec& rec, RaceSheet& sheet)
{
    Builder(rec, sheet).Run();
}

} // namespace RaceSheetBuilder
