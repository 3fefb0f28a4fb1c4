#include "statblock/StatBlockStyles.h"

#include "core/AppCore.h"
#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLines.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace StatBlock {

QString StyleName(Style style)
{
    switch (style) {
    case Style::Undead:
        return u"Undead"_s;
    case Style::QZStandard:
        return u"QZ Standard"_s;
    case Style::Magazine:
        break;
    }
    return u"Magazine"_s;
}

bool NonHumanoid(const ControlRecord& sheet)
{
    return !TextEquals(sheet.Text(u"RaceTypeEdit"_s), u"Humanoid");
}

bool MultiClass(const ControlRecord& sheet)
{
    return sheet.RowCount(u"ClassListBox"_s) > 1;
}

void GenerateStyledBlock(const ControlRecord& sheet, StyleWord style, const HitDieTable& hitDice,
                         const SpellLists& spells, StyledText& out)
{
    const bool nonHumanoid = NonHumanoid(sheet);
    const bool multiClass = MultiClass(sheet);
    const QString cr(kCR);
    auto text = [&](const QString& control) { return sheet.Text(control); };
    auto plain = [&](const QString& t) { out.Append(t, RunStyle::Plain); };
    auto italic = [&](const QString& t) { out.Append(t, RunStyle::Italic); };

    // The statistics paragraph.
    out.Append(BuildClassLevelString(sheet, nonHumanoid, multiClass, style) + u": "_s, RunStyle::Bold);
    plain(u"CR "_s + text(u"ChallengeRatingEdit"_s) + u"; "_s);
    plain(BuildSizeAndTypeString(sheet, style) + u"; "_s);
    plain(hitDice.BuildHDString(sheet, nonHumanoid, multiClass, style) + u"; "_s);
    plain(u"hp "_s + text(u"HitPointsTotalEdit"_s) + u"; "_s);
    plain(BuildInitString(sheet, style) + u"; "_s);
    plain(BuildSpeedListString(sheet, style) + u"; "_s);
    plain(BuildACModsString(sheet, style) + u"; "_s);
    plain(BuildAttackString(sheet, style) + u"; "_s);
    if (const QString faceReach = text(u"FaceReachEdit"_s); !faceReach.isEmpty())
        plain(u"Face/Reach "_s + faceReach + u"; "_s);
    if (!text(u"SpecialAttackEdit"_s).isEmpty())
        plain(BuildSpecialAttackString(sheet, style) + u"; "_s);
    if (!text(u"SpecialAbilEdit"_s).isEmpty())
        plain(BuildSpecialQualityString(sheet, style) + u"; "_s);
    plain(BuildAlignmentString(sheet, style) + u"; "_s);
    plain(u"SV Fort "_s + AddNumSignToString(text(u"FORTtotalEdit"_s)));
    plain(u", Ref "_s + AddNumSignToString(text(u"REFtotalEdit"_s)));
    plain(u", Will "_s + AddNumSignToString(text(u"WILLtotalEdit"_s)) + u"; "_s);
    plain(u"Str "_s + text(u"STRengthEdit"_s) + u", "_s);
    plain(u"Dex "_s + text(u"DEXerityEdit"_s) + u", "_s);
    plain(u"Con "_s + text(u"CONstitutionEdit"_s) + u", "_s);
    plain(u"Int "_s + text(u"INTelligenceEdit"_s) + u", "_s);
    plain(u"Wis "_s + text(u"WISdomEdit"_s) + u", "_s);
    plain(u"Cha "_s + text(u"CHArismaEdit"_s) + u'.');
    plain(cr);

    // Skills and feats.
    italic(u"   Skills:  "_s);
    plain(BuildSkillsString(sheet, style) + u"; "_s);
    italic(u"Feats:  "_s);
    plain(BuildFeatsString(sheet, style) + u'.');

    auto possessions = [&] {
        const QString items = BuildPossessionsString(sheet, style);
        if (items.isEmpty())
            return;
        plain(cr);
        italic(u"   Possessions:  "_s);
        plain(items + u'.');
    };
    if (style == StyleWord::Magazine)
        possessions();

    // One line per spell group: the class name in the first cell of its first row.
    const int spellRows = sheet.RowCount(u"SpellListBox"_s); // builders change no control
    for (int r = 0; r <= spellRows - 1; r += 4) {
        const QString className = sheet.Cell(u"SpellListBox"_s, r, 0);
        if (className.isEmpty())
            continue;
        plain(cr);
        italic(u"   "_s + BuildSpellHeaderString(sheet, style, className));
        plain(BuildSpellListString(sheet, style, className, spells));
    }

    if (style == StyleWord::UndeadMage)
        possessions();
    plain(cr);
    plain(cr);
}

// ---- "QZ Standard" ----

namespace {

// The text's lines joined by `joint` in place of each CR.
QString Joined(const QString& text, const QString& joint)
{
    QString out = text;
    return out.replace(kCR, joint);
}

// The text before its first "/", the whole text without one.
QString FirstPart(const QString& text)
{
    return text.section(u'/', 0, 0);
}

} // namespace

QString FormatQZ(const ControlRecord& sheet)
{
    auto text = [&](const char* control, int index = -1) { return sheet.Text(QString::fromLatin1(control), index); };
    auto cell = [&](const char* list, int row, int column) {
        return CellOrEmpty(sheet, QString::fromLatin1(list), row, column);
    };
    const QString cr(kCR);
    QString b;

    b += text("NameEdit") + cr;

    // Size, classes, race.
    b += text("SizeEdit") + u"   "_s;
    for (int r = 0; r < sheet.RowCount(u"ClassListBox"_s); ++r)
        if (Val(cell("ClassListBox", r, 1)) > 0)
            b += cell("ClassListBox", r, 0) + u' ' + cell("ClassListBox", r, 1) + u" / "_s;
    const QString gender = text("GenderEdit");
    b += u'(' + (TextEquals(gender, u"Other") ? QString() : gender) + u' ' + text("RaceEdit") + u')' + cr;

    b += u"Hitpoints: "_s + text("HitPointsTotalEdit") + cr;

    b += u"Initiative: "_s + text("InitTotalEdit") + u" (Dex "_s + text("DEXmodEdit");
    if (const QString misc = text("InitMiscModEdit"); !TextEquals(misc, u"0"))
        b += u", Misc "_s + misc;
    b += u')' + cr;

    // Speed: the first mode's, unless an armour slot gives a lower one.
    QString speed = cell("MovementModeList", 0, 1);
    for (int i = 1; i <= 3; ++i) {
        const QString armour = text("ArmorSpeedEdit", i);
        const QString first = FirstPart(armour);
        if (!first.isEmpty() && !TextEquals(first, u"-") && Val(first) < Val(FirstPart(speed)))
            speed = armour;
    }
    b += u"Speed: "_s + speed + cr;

    // Armour class and its parts.
    b += u"AC: "_s + text("ACtotalEdit") + u" ("_s;
    struct Part {
        const char* control;
        const char* label;
        bool always;
        const char* after;
    };
    static constexpr Part kParts[] = {
        {"ACarmorBonusEdit", "Armor ", false, "  "},   {"ACshieldBonusEdit", "Shield ", false, "  "},
        {"ACdexModEdit", "Dex ", true, "  "},          {"ACsizeModEdit", "Size ", false, "  "},
        {"ACnaturalArEdit", "Natural Armor ", false, "  "}, {"ACmiscModEdit", "Misc ", false, "  "},
        {"ACMonkLvLEdit", "Monk Lvl ", false, "  "},   {"ACMonkWisEdit", " Monk Wis ", false, ""},
    };
    for (const Part& p : kParts) {
        const QString value = text(p.control);
        if (p.always || !TextEquals(value, u"0"))
            b += QLatin1String(p.label) + value + QLatin1String(p.after);
    }
    b += u')' + cr;

    // Attacks and damage, one entry per weapon.
    QString attacks = u"Attacks: ("_s + text("NumberAttacksEdit") + u")  "_s;
    QString damage = u"Damage: "_s;
    for (int i = 1; i <= 3; ++i) {
        const QString name = text("WeaponNameEdit", i);
        if (name.isEmpty())
            continue;
        attacks += name + u' ' + App::SignString(text("WeaponTotalAttackBonusEdit", i)) + u" / "_s;
        damage += name + u' ' + text("WeaponDamageEdit", i) + App::SignString(text("WeaponDamageBonusEdit", i)) + u" / "_s;
    }
    b += attacks + cr + damage + cr;

    b += u"Face/Reach: "_s + text("FaceReachEdit") + u"   Height/Weight: "_s + text("HeightEdit") + u'/'
         + text("WeightEdit") + cr;

    b += u"Special Attacks: "_s;
    if (const QString attack = text("SpecialAttackEdit"); attack.isEmpty()) {
        b += u"None"_s;
    } else {
        b += attack + u' ' + App::SignString(text("SAtotalAttackBonusEdit")) + u' '
             + (sheet.Flag(u"SArangedCheckBox"_s) ? u"Ranged / "_s : u"Melee / "_s) + text("SAdamageEdit")
             + App::SignString(text("SAdamageBonusEdit")) + u" / "_s + text("SAspecialpropEdit");
    }
    b += cr;

    b += u"Special Qualities: "_s;
    if (const QString reduction = text("DamageReductionEdit"); !TextEquals(reduction, u"0"))
        b += u"Damage Reduction "_s + reduction + u" / "_s;
    const QString abilities = text("SpecialAbilEdit");
    b += (abilities.isEmpty() ? u"None"_s : Joined(abilities, u", "_s)) + cr;

    b += u"Feats: "_s + Joined(text("FeatsEdit"), u", "_s) + cr;

    b += u"SKills: "_s;
    for (int r = 0; r < sheet.RowCount(u"SkillsListBox"_s); ++r) {
        const QString ranks = cell("SkillsListBox", r, 5);
        if (!ranks.isEmpty() && !TextEquals(ranks, u"0"))
            b += cell("SkillsListBox", r, 1) + u" +"_s + cell("SkillsListBox", r, 3) + u", "_s;
    }
    b += cr;

    b += u"Saves: Fort "_s + App::SignString(text("FORTtotalEdit")) + u", Ref "_s + App::SignString(text("REFtotalEdit"))
         + u", Will "_s + App::SignString(text("WILLtotalEdit")) + cr;
    b += u"Abilities: STR "_s + text("STRengthEdit") + u", DEX "_s + text("DEXerityEdit") + u", CON "_s
         + text("CONstitutionEdit") + u", INT "_s + text("INTelligenceEdit") + u", WIS "_s + text("WISdomEdit")
         + u", CHA "_s + text("CHArismaEdit") + cr;
    b += u"Climate / Terrain: "_s + text("ClimateTerrainEdit") + cr;

    b += u"Treasure: "_s;
    static constexpr std::pair<const char*, const char*> kCoins[] = {
        {"CopperEdit", "CP "}, {"SilverEdit", "SP "}, {"GoldEdit", "GP "}, {"PlatinumEdit", "PP "}};
    for (const auto& [control, label] : kCoins)
        if (const QString coins = text(control); !coins.isEmpty() && !TextEquals(coins, u"0"))
            b += QLatin1String(label) + coins + u" / "_s;
    b += Joined(text("TreasureEdit"), u" / "_s) + cr;

    if (const QString equipment = text("EquipmentEdit"); !equipment.isEmpty())
        b += u"Equipment: "_s + Joined(equipment, u" / "_s);
    b += cr;

    b += u"Challenge Rating: "_s + text("ChallengeRatingEdit") + cr;
    b += u"Alignment: "_s + text("AlignmentEdit") + cr;
    b += u"Description: "_s + text("DescriptionEdit") + cr;
    if (const QString points = text("PsionicPointsTotalEdit"); !TextEquals(points, u"0"))
        b += u"Psi pts: "_s + points + cr;

    // Spells: every group, then the character's list on one line.
    const int spellRows = sheet.RowCount(u"SpellListBox"_s);
    if (spellRows > 0 && !cell("SpellListBox", 0, 0).isEmpty()) {
        b += cr;
        for (int g = 0; g <= spellRows - 1; g += 4) {
            b += u"Spells: "_s + cell("SpellListBox", g, 0) + cr;
            b += u"Spells per Day: "_s;
            for (int c = 2; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g, c); !TextEquals(v, u"-"))
                    b += v + u" / "_s;
            b += cr + u"Bonus Spells:    0 / "_s;
            for (int c = 3; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g + 1, c); !v.isEmpty())
                    b += v + u" / "_s;
            b += cr + u"Known Spells: "_s;
            for (int c = 2; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g + 2, c); !TextEquals(v, u"-"))
                    b += v + u" / "_s;
            b += cr + u"Spell Save DC: "_s;
            for (int c = 2; c <= 11; ++c)
                b += cell("SpellListBox", g + 3, c) + u" / "_s;
            b += cr + cr;
        }
        b += cr + u"Spell List: "_s + cr + Joined(text("SpellListEdit"), u" / "_s);
    }
    b += kBlockSeparator;
    return b;
}

QString ConvertSoftWrapToHard(const QString& before, const QString& block, const QFont& font, qreal textWidth,
                              qreal documentMargin)
{
    if (block.isEmpty() || textWidth <= 0)
        return block;
    // The field's last line (its text since the last CR) and the block, laid out as the field lays
    // them out.
    const QString tail = before.mid(before.lastIndexOf(kCR) + 1);
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(documentMargin);
    document.setTextWidth(textWidth);
    document.setPlainText(CrToLf(tail + block));
    (void)document.size(); // lays the text out
    std::vector<qsizetype> wraps; // positions in the block where a display line begins after a soft wrap
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const qsizetype at = b.position() + layout->lineAt(i).textStart() - tail.size();
            if (at >= 0 && (at > 0 || !tail.isEmpty()))
                wraps.push_back(at);
        }
    }
    QString out = block;
    for (auto it = wraps.rbegin(); it != wraps.rend(); ++it)
        out.insert(*it, kCR);
    return out;
}

} // namespace StatBlock
