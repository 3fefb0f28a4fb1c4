/*
 * Writes the pieces of a stat block, each builder reading a few named controls or list columns of
 * the sheet and returning one finished text. The builders share no state and leave the sheet
 * unchanged, so they can be called in any order. They lean on the helpers at the end: WholeNumber
 * reads typed numbers, JoinFilled drops blank parts together with their separators, and Lines
 * splits multi-line fields. StyleWord::Magazine selects a different wording in some builders;
 * those that leave the parameter unnamed give the same text for both styles.
 */
#include "statblock/Builders.h"

#include "core/AppCore.h"
#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "platform/TitleCase.h"
#include "sheet/logic/TouchAndFlatFooted.h"

#include <QChar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace StatBlock {

namespace {

// The program's cap on iterative attacks: a typed slip (a base attack bonus of 99999999) does not
// grow the line without end.
constexpr qint64 kMostAttacks = App::kMaxIterativeAttacks;

// Weapon and armour slots on the sheet, numbered from 1 when they are passed as a control index.
constexpr int kSlots = 3;

QString Signed(qint64 value)
{
    return value >= 0 ? u"+"_s + QString::number(value) : QString::number(value);
}

QString SignedReal(double value)
{
    // Whole values (all a sheet makes) the quick way; the same text as NumText gives.
    const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
    // The size test also protects the cast: a double beyond the range of qint64 must not be
    // converted to it.
    const QString digits = whole ? QString::number(qint64(value)) : NumText(value);
    return value >= 0 ? u"+"_s + digits : digits;
}

// The sorted texts joined by ", ".
QString SortedJoin(QStringList items)
{
    std::sort(items.begin(), items.end());
    return items.join(u", "_s);
}

} // namespace

// ---- Class and level ----

QString AbbreviateClass(const QString& className)
{
    struct Short {
        const char* name;
        const char* abbreviation;
    };
    // Names are compared whole and with letter case, so "fighter" is not found. A class missing
    // from the table is shown by its full name.
    static constexpr Short kTable[] = {
        {"Fighter", "Ftr"},
        {"Barbarian", "Bbn"},
        {"Paladin", "Pal"},
        {"Ranger", "Ran"},
        {"Wizard", "Wiz"},
        {"Sorceror", "Sor"},
        // The shipped class file spells the class this way.
        {"Sorcerer", "Sor"},
        {"Aristocrat", "Ari"},
        {"Warrior", "War"},
        {"Assassin", "Asn"},
        {"Loremaster", "Lor"},
        {"Cleric", "Clr"},
        {"Druid", "Drd"},
        {"Rogue", "Rog"},
        {"Bard", "Brd"},
        {"Monk", "Mnk"},
        {"Expert", "Exp"},
        {"Commoner", "Com"},
        {"Adept", "Adp"},
        {"Arcane Archer", "Arc"},
        {"Shadowdancer", "Shd"},
        {"Blackguard", "Blk"},
        {"Dwarven Defender", "Def"},
        {"Abjurer", "Abj"},
        {"Conjurer", "Cjr"},
        {"Diviner", "Div"},
        {"Enchanter", "Enc"},
        {"Evoker", "Evo"},
        {"Illusionist", "Ill"},
        {"Necromancer", "Nec"},
        {"Transmuter", "Tra"},
        {"Psychic Warrior", "PsyW"},
        {"Egoist Psion", "Psion(Egoist)"},
        {"Nomad Psion", "Psion(Nomad)"},
        {"Savant Psion", "Psion(Savant)"},
        {"Shaper Psion", "Psion(Shaper)"},
        {"Seer Psion", "Psion(Seer)"},
        {"Telepath Psion", "Psion(Telepath)"},
        {"Metamind", "MetaMind"},
        {"Pyrokineticist", "Pyro"},
        {"Slayer", "Slayer"},
        {"Soulknife", "Soulknife"},
    };
    for (const Short& s : kTable)
        if (className == QLatin1String(s.name))
            return QString::fromLatin1(s.abbreviation);
    return className;
}

QString BuildClassLevelString(const ControlRecord& sheet, bool nonHumanoid, bool multiClass, StyleWord style)
{
    const QString name = sheet.Text(u"NameEdit"_s);
    const QString race = sheet.Text(u"RaceEdit"_s);
    const QString gender = sheet.Text(u"GenderEdit"_s).toLower();
    const QString count = sheet.Text(u"CombatTrackerEdit"_s);
    // Decides between one creature, shown by name, and a group, shown with its count.
    const bool one = WholeNumber(count) == 1;
    // "(4 )": how many creatures the block stands for; nothing when the count is empty.
    const QString countPiece = IsBlank(count) ? QString() : u'(' + count + u" )"_s;

    // Class levels are shown for humanoids, and for other creatures only when they have several
    // classes.
    if (!nonHumanoid || multiClass) {
        QStringList classes;
        const int rows = sheet.RowCount(u"ClassListBox"_s);
        for (int r = 0; r < rows; ++r)
            classes << AbbreviateClass(sheet.Cell(u"ClassListBox"_s, r, 0)) + sheet.Cell(u"ClassListBox"_s, r, 1);
        // Column 0 is the class and column 1 is joined straight onto it, so Fighter 5 and Wizard 3
        // give "male human Ftr5/Wiz3". An empty gender or race leaves no stray space.
        const QString who = JoinFilled({gender, race.toLower(), classes.join(u'/')}, u" "_s);
        if (style == StyleWord::Magazine || one)
            return JoinFilled({name, who}, u", "_s);
        return JoinFilled({name, countPiece + who}, u", "_s);
    }
    // A creature of one class: its race, named when its name is its own.
    if (one)
        return IsBlank(name) || TextEquals(name, race) ? race.toLower() : JoinFilled({name, race.toLower()}, u", "_s);
    // A group has no name of its own, so only the race and the count remain, as in "ogre (4 )".
    return JoinFilled({race.toLower(), countPiece}, u" "_s);
}

// ---- Armour class ----

QString BuildACModsString(const ControlRecord& sheet, StyleWord style)
{
    struct Part {
        QString control;
        QString label;
    };
    // Natural armour before Dex; the miscellaneous part last, after the two monk parts.
    static const Part kParts[] = {
        {u"ACarmorBonusEdit"_s, u" armor"_s}, {u"ACshieldBonusEdit"_s, u" shield"_s},
        {u"ACnaturalArEdit"_s, u" natural"_s}, {u"ACdexModEdit"_s, u" Dex"_s},
        {u"ACsizeModEdit"_s, u" size"_s},     {u"ACMonkLvLEdit"_s, u" monk level"_s},
        {u"ACMonkWisEdit"_s, u" monk Wis"_s}, {u"ACmiscModEdit"_s, u" misc"_s},
    };
    auto number = [&](const QString& control) { return qint64(WholeNumber(sheet.Text(control))); };
    // The total is the sheet's own figure and not a sum of the parts below, so the two need not
    // agree when a field was typed by hand.
    const qint64 total = number(u"ACtotalEdit"_s);
    QString out = u"AC "_s + QString::number(total);
    if (style == StyleWord::Magazine) {
        // The sheet's rule, on the whole numbers the stat block shows.
        const TouchAndFlatFooted::Values shown = TouchAndFlatFooted::Of(
            {double(total), double(number(kParts[0].control)), double(number(kParts[1].control)),
             double(number(kParts[2].control)), double(number(kParts[3].control))});
        out += u", touch "_s + QString::number(qint64(shown.touch)) + u", flat-footed "_s
               + QString::number(qint64(shown.flatFooted));
    }
    // Parts of 0 are left out, and the brackets with them if none remains: a total of 15 with
    // armour 4, Dex 2 and size -1 gives "AC 15 (+4 armor, +2 Dex, -1 size)".
    QStringList parts;
    for (const Part& p : kParts)
        if (const qint64 value = number(p.control); value != 0)
            parts << Signed(value) + p.label;
    if (!parts.isEmpty())
        out += u" ("_s + parts.join(u", "_s) + u')';
    return out;
}

// ---- Attacks ----

QString BuildAttackString(const ControlRecord& sheet, StyleWord style)
{
    // Adds the fields as real numbers and converts once at the end, so fractions are added up
    // before they can be lost.
    auto sum = [&](std::initializer_list<QString> controls) {
        double total = 0;
        for (const QString& c : controls)
            total += Val(sheet.Text(c));
        return qint64(ToInt32(total));
    };
    const double base = Val(sheet.Text(u"BaseAttackBonusEdit"_s));
    const qint64 melee = sum({u"MeleeSTRmodEdit"_s, u"MeleeSizeModEdit"_s, u"MeleeMiscModEdit"_s, u"MeleeTempModEdit"_s});
    const qint64 ranged = sum({u"RangeDexModEdit"_s, u"RangeSizeModEdit"_s, u"RangeMiscModEdit"_s, u"RangeTempModEdit"_s});

    // One value per 5 points of base attack bonus (at least one), each 5 lower than the one before.
    const double count = std::ceil(base / 5) - 1;
    // An endless or undefined count must not reach the cast, and the cap is applied while the
    // value is still a double, so the conversion stays in range. A base of 0 gives -1 here and
    // still yields one attack.
    const qint64 further = std::isfinite(count) && count > 0 ? qint64(std::min<double>(count, kMostAttacks - 1)) : 0;
    auto sequence = [&](double featBonus, qint64 modifier) {
        QStringList values;
        // With base 11, a feat bonus of 1 and a modifier of 3, the values are +15/+10/+5. The
        // number of attacks follows from the base alone; bonuses raise each value but add no
        // attack.
        for (qint64 k = 0; k <= further; ++k)
            values << SignedReal(base - 5.0 * double(k) + featBonus + double(modifier));
        return values.join(u'/');
    };

    // One element more than there are slots, so that the sheet's slot number is the index; element
    // 0 stays unused.
    QString meleePieces[kSlots + 1];
    QString rangedPieces[kSlots + 1];
    bool isMelee[kSlots + 1] = {};
    for (int i = 1; i <= kSlots; ++i) {
        // A slot without a weapon name is skipped whole, even if its other fields are filled.
        const QString name = sheet.Text(u"WeaponNameEdit"_s, i);
        if (name.isEmpty())
            continue;
        const double feat = Val(sheet.Text(u"WeaponFeatBonusEdit"_s, i));
        const QString critical = sheet.Text(u"WeaponCriticalEdit"_s, i);
        const QString special = sheet.Text(u"WeaponSpecialPropertiesEdit"_s, i);
        QString damage = sheet.Text(u"WeaponDamageEdit"_s, i);
        const QString bonus = sheet.Text(u"WeaponDamageBonusEdit"_s, i);
        // A bonus of 0 adds nothing to the damage, while "+3" turns "1d8" into "1d8+3".
        if (Val(bonus) != 0)
            damage += App::SignString(bonus);

        const bool isRanged = sheet.Flag(u"WeaponRangedCheckBox"_s, i);
        QString piece = isRanged ? sequence(feat, ranged) + u" ranged ("_s : sequence(feat, melee) + u" melee ("_s;
        piece += damage;
        // The styles order the same facts differently. For a longsword, Magazine gives
        // "(1d8+3/crit 19-20, Longsword)" and leaves out the special properties; the other style
        // gives "(1d8+3 plus fire, Longsword, crit 19-20)".
        if (style == StyleWord::Magazine) {
            if (!critical.isEmpty())
                piece += u"/crit "_s + critical;
            piece += u", "_s + name + u')';
        } else {
            if (!special.isEmpty())
                piece += u" plus "_s + special;
            piece += u", "_s + name;
            if (!critical.isEmpty())
                piece += u", crit "_s + critical;
            piece += u')';
        }
        if (isRanged) {
            rangedPieces[i] = piece;
        } else {
            meleePieces[i] = piece;
            isMelee[i] = true;
        }
    }

    // Melee attacks come first, then ranged ones, in slot order within each group: a bow in slot 1
    // and a sword in slot 2 give the sword, " or ", the bow.
    QStringList pieces;
    for (int i = 1; i <= kSlots; ++i)
        if (isMelee[i] && !meleePieces[i].isEmpty())
            pieces << meleePieces[i];
    if (pieces.size() < kSlots)
        for (int i = 1; i <= kSlots; ++i)
            if (!isMelee[i] && !rangedPieces[i].isEmpty())
                pieces << rangedPieces[i];
    return u"Atk "_s + pieces.join(u" or "_s);
}

// ---- Size and type, initiative, speed, special attack, alignment ----

QString AddNumSignToString(const QString& text)
{
    // A text that begins with its sign keeps it alone, as App::SignString keeps it: a modifier
    // typed "+1" is "+1", not "++1", which reads as no number at all.
    return !BeginsWithSign(text) && Val(text) > 0 ? u"+"_s + text : text;
}

QString BuildSizeAndTypeString(const ControlRecord& sheet, StyleWord style)
{
    const QString size = CapitalizeWords(sheet.Text(u"SizeEdit"_s));
    const QString type = CapitalizeWords(sheet.Text(u"RaceTypeEdit"_s));
    if (style == StyleWord::Magazine) {
        const QString height = sheet.Text(u"HeightEdit"_s);
        return JoinFilled({size, type, IsBlank(height) ? QString() : u'(' + height + u')'}, u" "_s);
    }
    // Only the first letter of the size is shown, and the common type goes without saying: a
    // medium undead is "SZ M Undead", a medium humanoid just "SZ M".
    return JoinFilled({u"SZ"_s, size.left(1), TextEquals(type, u"Humanoid") ? QString() : type}, u" "_s);
}

QString BuildInitString(const ControlRecord& sheet, StyleWord style)
{
    QString out = u"Init "_s + AddNumSignToString(sheet.Text(u"InitTotalEdit"_s));
    if (style == StyleWord::Magazine)
        return out;
    const QString dex = AddNumSignToString(sheet.Text(u"InitDexModEdit"_s));
    const QString other = AddNumSignToString(sheet.Text(u"InitMiscModEdit"_s));
    // True once the bracket has been opened. It tells the second part whether to write a comma or
    // the bracket, and the end whether to close it: "Init +6 (+2 Dex, +4 Other)", but "Init +4 (+4
    // Other)" with no Dex modifier.
    bool open = false;
    if (Val(dex) != 0) {
        out += u" ("_s + dex + u" Dex"_s;
        open = true;
    }
    if (Val(other) != 0) {
        out += (open ? u", "_s : u" ("_s) + other + u" Other"_s;
        open = true;
    }
    if (open)
        out += u')';
    return out;
}

QString BuildSpeedListString(const ControlRecord& sheet, StyleWord)
{
    QString out = u"Spd"_s;
    // Cleared only when a row has been printed, so skipped rows cannot cause a leading comma. The
    // first speed shown goes without its mode name, as in "Spd 30ft., Fly 60ft.".
    bool first = true;
    const int rows = sheet.RowCount(u"MovementModeList"_s);
    for (int r = 0; r < rows; ++r) {
        const int speed = WholeNumber(sheet.Cell(u"MovementModeList"_s, r, 1));
        // Rows without a positive speed are left out, including those whose speed reads as 0.
        if (speed <= 0)
            continue;
        if (!first)
            out += u", "_s + sheet.Cell(u"MovementModeList"_s, r, 0);
        out += u' ' + QString::number(speed) + u"ft."_s;
        first = false;
    }
    return out;
}

QString BuildSpecialAttackString(const ControlRecord& sheet, StyleWord)
{
    return u"SA "_s + sheet.Text(u"SpecialAttackEdit"_s);
}

QString BuildAlignmentString(const ControlRecord& sheet, StyleWord)
{
    const QString alignment = sheet.Text(u"AlignmentEdit"_s);
    // Takes the first letters of the first two words: "Lawful Good" gives "LG". A single word has
    // no second part, so "Neutral" is already "N".
    QString code = alignment.left(1) + alignment.section(u' ', 1, 1).left(1);
    if (TextEquals(code, u"NN"))
        code = u"N"_s;
    return u"AL "_s + code;
}

// ---- Special qualities, skills, feats, possessions ----

QString RemoveBracketedInfo(const QString& text)
{
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    // A note that does not open before it closes is no note: the line stays as it is.
    if (open < 0 || close < open)
        return text;
    // Only the first bracketed note goes, along with its brackets: "Darkvision[60 ft.]" becomes
    // "Darkvision". Text after the note is kept.
    return text.left(open) + text.mid(close + 1);
}

QString BuildSpecialQualityString(const ControlRecord& sheet, StyleWord)
{
    QStringList items;
    // Notes are removed line by line, before joining, so a bracket left open in one line cannot
    // pair with one in another.
    for (const QString& line : Lines(sheet.Text(u"SpecialAbilEdit"_s)))
        items << RemoveBracketedInfo(line);
    return u"SQ "_s + items.join(u", "_s).toLower();
}

QString BuildSkillsString(const ControlRecord& sheet, StyleWord)
{
    QStringList items;
    const int rows = sheet.RowCount(u"SkillsListBox"_s);
    // Column 5 decides whether a skill is listed, but the number printed is the one in column 3.
    for (int r = 0; r < rows; ++r)
        if (WholeNumber(sheet.Cell(u"SkillsListBox"_s, r, 5)) > 0)
            items << sheet.Cell(u"SkillsListBox"_s, r, 1) + u" +"_s
                         + QString::number(WholeNumber(sheet.Cell(u"SkillsListBox"_s, r, 3)));
    // Sorted with the markers in, shown without them.
    return SortedJoin(items).remove(QChar(0x2022));
}

QString BuildFeatsString(const ControlRecord& sheet, StyleWord)
{
    return SortedJoin(Lines(sheet.Text(u"FeatsEdit"_s)));
}

QString BuildPossessionsString(const ControlRecord& sheet, StyleWord)
{
    QStringList items;
    for (int i = 1; i <= kSlots; ++i)
        items << sheet.Text(u"WeaponNameEdit"_s, i) << sheet.Text(u"ArmorNameEdit"_s, i);
    items << Lines(sheet.Text(u"EquipmentEdit"_s));
    std::sort(items.begin(), items.end());
    // Unused slots and empty equipment lines end up here as empty texts and must go before the
    // join, or they would leave bare commas. Repeated names stay, so two daggers are listed twice.
    items.removeAll(QString());
    return items.join(u", "_s);
}

// ---- Helpers ----

QStringList Lines(const QString& text)
{
    // Splitting an empty text would give one empty item; callers get no items instead.
    if (text.isEmpty())
        return {};
    return text.split(kCR);
}

QString CapitalizeWords(const QString& text)
{
    return TitleCase(text, TitleCaseRest::AsTyped);
}

QString CellOrEmpty(const ControlRecord& sheet, const QString& list, int row, int column)
{
    // Checks the row only, so a row below 0 or past the end gives an empty text. The column must
    // be one the list has.
    if (row < 0 || row >= sheet.RowCount(list))
        return QString();
    return sheet.Cell(list, row, column);
}

int WholeNumber(const QString& text)
{
    return IntVal(text);
}

bool IsBlank(const QString& text)
{
    // An empty text counts as blank too, since all_of holds when there is nothing to test.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString JoinFilled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    // The test ignores spaces, but a part that is kept is joined exactly as it came, with any
    // spaces around it.
    for (const QString& p : parts)
        if (!IsBlank(p))
            filled << p;
    return filled.join(separator);
}

} // namespace StatBlock
