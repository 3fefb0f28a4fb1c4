/*
 * Turns one character record into finished stat block text, either as a series of styled runs or
 * as one plain string. Both ways read the record through a BoundedRecord, so field lengths are
 * limited before any text is built, and both pass their text through BreakLongWords. The styled
 * way hands the bounded record to the builders and adds labels and separators around their
 * results; the plain way reads the fields itself. The plain block can then go through
 * ConvertSoftWrapToHard, which lays it out in a scratch document and turns soft wraps into CRs.
 * Nothing is kept between calls.
 */
#include "statblock/StatBlockStyles.h"

#include "core/AppCore.h"
#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "statblock/BoundedRecord.h"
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
    // Magazine leaves through the common return at the end, so a value outside the enumerators
    // also yields a valid menu text.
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

// Works in two passes: the first only looks for a word that is too long, the second rebuilds the
// text with the breaks. A word of 2500 characters gets breaks before indexes 1024 and 2048, which
// leaves pieces of 1024, 1024 and 452.
QString BreakLongWords(const QString& text)
{
    // An existing break opportunity counts as a break, so a text that was already broken comes out
    // unchanged.
    auto breaks = [](QChar c) { return c == u' ' || c == u'\t' || c == kCR || c == u'\n' || c == kBreakOpportunity; };
    qsizetype run = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        run = breaks(text.at(i)) ? 0 : run + 1;
        // The test is strict: a word of exactly kLongestWord characters needs no break.
        if (run > kLongestWord)
            break;
    }
    if (i == text.size())
        return text; // the usual case: nothing to do, no copy
    QString out;
    out.reserve(text.size() + text.size() / kLongestWord + 1);
    run = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        // Never between the two halves of one character.
        if (run >= kLongestWord && !breaks(c) && !c.isLowSurrogate()) {
            out += QChar(kBreakOpportunity);
            // The count restarts here and the character appended below becomes the first of the
            // new piece.
            run = 0;
        }
        out += c;
        run = breaks(c) ? 0 : run + 1;
    }
    return out;
}

// Appends behind whatever `out` already holds. Each call of plain or italic adds one run, so the
// order of the statements is the order of the text.
void GenerateStyledBlock(const ControlRecord& record, StyleWord style, const HitDieTable& hitDice,
                         const SpellLists& spells, StyledText& out)
{
    // The builders get this bounded view and not `record`, so that the length limit also holds for
    // the fields they read themselves.
    const BoundedRecord sheet(record);
    // Worked out once and passed on, so the title and the hit dice are built from the same two
    // answers.
    const bool nonHumanoid = NonHumanoid(sheet);
    const bool multiClass = MultiClass(sheet);
    const QString cr(kCR);
    auto text = [&](const QString& control) { return sheet.Text(control); };
    auto plain = [&](const QString& t) { out.Append(BreakLongWords(t), RunStyle::Plain); };
    auto italic = [&](const QString& t) { out.Append(BreakLongWords(t), RunStyle::Italic); };

    // The statistics paragraph.
    // The bold title; a sheet with nothing to name gives no title and no ": ".
    const QString title = BuildClassLevelString(sheet, nonHumanoid, multiClass, style);
    // The run is appended even when the title is empty, so the first run of the block is bold in
    // either case.
    out.Append(BreakLongWords(title.isEmpty() ? QString() : title + u": "_s), RunStyle::Bold);
    plain(u"CR "_s + text(u"ChallengeRatingEdit"_s) + u"; "_s);
    plain(BuildSizeAndTypeString(sheet, style) + u"; "_s);
    plain(hitDice.BuildHDString(sheet, nonHumanoid, multiClass, style) + u"; "_s);
    plain(u"hp "_s + text(u"HitPointsTotalEdit"_s) + u"; "_s);
    plain(BuildInitString(sheet, style) + u"; "_s);
    plain(BuildSpeedListString(sheet, style) + u"; "_s);
    plain(BuildACModsString(sheet, style) + u"; "_s);
    plain(BuildAttackString(sheet, style) + u"; "_s);
    // For the three optional entries the field is tested first, because the "; " is added whatever
    // text comes before it; without the test an empty field would leave a label or a lone
    // separator behind.
    if (const QString faceReach = text(u"FaceReachEdit"_s); !faceReach.isEmpty())
        plain(u"Face/Reach "_s + faceReach + u"; "_s);
    if (!text(u"SpecialAttackEdit"_s).isEmpty())
        plain(BuildSpecialAttackString(sheet, style) + u"; "_s);
    if (!text(u"SpecialAbilEdit"_s).isEmpty())
        plain(BuildSpecialQualityString(sheet, style) + u"; "_s);
    plain(BuildAlignmentString(sheet, style) + u"; "_s);
    // The three saves form one entry, so only the last of them closes with "; ".
    plain(u"SV Fort "_s + AddNumSignToString(text(u"FORTtotalEdit"_s)));
    plain(u", Ref "_s + AddNumSignToString(text(u"REFtotalEdit"_s)));
    plain(u", Will "_s + AddNumSignToString(text(u"WILLtotalEdit"_s)) + u"; "_s);
    plain(u"Str "_s + text(u"STRengthEdit"_s) + u", "_s);
    plain(u"Dex "_s + text(u"DEXerityEdit"_s) + u", "_s);
    plain(u"Con "_s + text(u"CONstitutionEdit"_s) + u", "_s);
    plain(u"Int "_s + text(u"INTelligenceEdit"_s) + u", "_s);
    plain(u"Wis "_s + text(u"WISdomEdit"_s) + u", "_s);
    plain(u"Cha "_s + text(u"CHArismaEdit"_s) + u'.');
    // Ends the statistics paragraph. The sections after the feats bring their own leading CR
    // instead.
    plain(cr);

    // Skills and feats.
    italic(u"   Skills:  "_s);
    plain(BuildSkillsString(sheet, style) + u"; "_s);
    italic(u"Feats:  "_s);
    plain(BuildFeatsString(sheet, style) + u'.');

    // The CR is added only after the test for empty, so a sheet without possessions gets neither
    // runs nor a blank line. The style tests around the two calls let at most one of them run.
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
    const SpellGroupLines spellLines(sheet, spells);
    // A group takes four rows, so 8 rows give groups at 0 and 4. An empty list makes the bound -1
    // and the loop does not start. A group without a class name is skipped whole, and the later
    // ones are still looked at.
    for (int r = 0; r <= spellRows - 1; r += 4) {
        const QString className = sheet.Cell(u"SpellListBox"_s, r, 0);
        if (className.isEmpty())
            continue;
        plain(cr);
        italic(u"   "_s + spellLines.Header(style, className));
        plain(spellLines.List(className));
    }

    if (style == StyleWord::UndeadMage)
        possessions();
    // The first CR ends the last line, whichever section wrote it; the second leaves an empty line
    // before a block appended later.
    plain(cr);
    plain(cr);
}

// ---- "QZ Standard" ----

namespace {

// The text's lines joined by `joint` in place of each CR.
QString Joined(const QString& text, const QString& joint)
{
    // The replacement works in place, so it is done on a copy. With ", " as the joint, "Dodge",
    // CR, "Mobility" becomes "Dodge, Mobility".
    QString out = text;
    return out.replace(kCR, joint);
}

// A number through App::SignString; an empty text stays empty instead of becoming a lone "+".
QString Signed(const QString& text)
{
    return IsBlank(text) ? QString() : App::SignString(text);
}

// The text before its first "/", the whole text without one.
QString FirstPart(const QString& text)
{
    return text.section(u'/', 0, 0);
}

} // namespace

// Builds the block from top to bottom in one string, each labelled line closed by a CR. Many
// labels are printed even when their field is empty, so the lines keep their order and place.
QString FormatQZ(const ControlRecord& record)
{
    const BoundedRecord sheet(record);
    // The default index of -1 is for controls that stand alone; the armour and weapon fields are
    // read with 1 to 3.
    auto text = [&](const char* control, int index = -1) { return sheet.Text(QString::fromLatin1(control), index); };
    auto cell = [&](const char* list, int row, int column) {
        return CellOrEmpty(sheet, QString::fromLatin1(list), row, column);
    };
    const QString cr(kCR);
    QString b;

    b += text("NameEdit") + cr;

    // Size, classes, race: "Medium   Fighter 3 / Wizard 2 / (Male Elf)", an empty field left out
    // with its separator.
    QString classes;
    // A class row counts only with a level above zero. Each one kept brings its own " / ", so the
    // bracket with gender and race can follow directly.
    for (int r = 0; r < sheet.RowCount(u"ClassListBox"_s); ++r)
        if (Val(cell("ClassListBox", r, 1)) > 0)
            classes += JoinFilled({cell("ClassListBox", r, 0), cell("ClassListBox", r, 1)}, u" "_s) + u" / "_s;
    // The gender "Other" is not printed: with the race "Elf" the bracket reads "(Elf)". With
    // neither gender nor race there is no bracket at all.
    const QString gender = text("GenderEdit");
    const QString who = JoinFilled({TextEquals(gender, u"Other") ? QString() : gender, text("RaceEdit")}, u" "_s);
    b += JoinFilled({text("SizeEdit"), classes + (who.isEmpty() ? QString() : u'(' + who + u')')}, u"   "_s) + cr;

    b += u"Hitpoints: "_s + text("HitPointsTotalEdit") + cr;

    // The bracket stays open until the optional part is decided. A total of 5 with Dex 3 and Misc
    // 2 reads "Initiative: 5 (Dex 3, Misc 2)"; a Misc of "0" or blank is left out.
    b += u"Initiative: "_s + text("InitTotalEdit") + u" (Dex "_s + text("DEXmodEdit");
    if (const QString misc = text("InitMiscModEdit"); !TextEquals(misc, u"0") && !IsBlank(misc))
        b += u", Misc "_s + misc;
    b += u')' + cr;

    // Speed: the first mode's, unless an armour slot gives a lower one.
    QString speed = cell("MovementModeList", 0, 1);
    // Compares the numbers before the "/" but takes over the whole text. Each slot is measured
    // against the lowest speed so far: from "30", a slot with "20/30" wins, and a later "25/30"
    // changes nothing. An empty slot or "-" is sorted out before its text is read as a number.
    for (int i = 1; i <= 3; ++i) {
        const QString armour = text("ArmorSpeedEdit", i);
        const QString first = FirstPart(armour);
        if (!first.isEmpty() && !TextEquals(first, u"-") && Val(first) < Val(FirstPart(speed)))
            speed = armour;
    }
    b += u"Speed: "_s + speed + cr;

    // Armour class and its parts.
    b += u"AC: "_s + text("ACtotalEdit") + u" ("_s;
    // One part of the armour class: the field to read, the text before and after its value, and
    // whether a value of "0" is still shown.
    struct Part {
        const char* control;
        const char* label;
        bool always;
        const char* after;
    };
    // The order here is the printed order. Only Dex is shown at "0".
    static constexpr Part kParts[] = {
        {"ACarmorBonusEdit", "Armor ", false, "  "},   {"ACshieldBonusEdit", "Shield ", false, "  "},
        {"ACdexModEdit", "Dex ", true, "  "},          {"ACsizeModEdit", "Size ", false, "  "},
        {"ACnaturalArEdit", "Natural Armor ", false, "  "}, {"ACmiscModEdit", "Misc ", false, "  "},
        {"ACMonkLvLEdit", "Monk Lvl ", false, "  "},   {"ACMonkWisEdit", " Monk Wis ", false, ""},
    };
    // A blank value is skipped even for a part marked `always`. Armour 4, Dex 0 and Size 0 give
    // "Armor 4  Dex 0  ", with Size left out.
    for (const Part& p : kParts) {
        const QString value = text(p.control);
        if (!IsBlank(value) && (p.always || !TextEquals(value, u"0")))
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
        attacks += JoinFilled({name, Signed(text("WeaponTotalAttackBonusEdit", i))}, u" "_s) + u" / "_s;
        damage += JoinFilled({name, text("WeaponDamageEdit", i) + Signed(text("WeaponDamageBonusEdit", i))}, u" "_s)
                  + u" / "_s;
    }
    b += attacks + cr + damage + cr;

    // The slash is left out only when both fields are blank.
    const QString height = text("HeightEdit");
    const QString weight = text("WeightEdit");
    b += u"Face/Reach: "_s + text("FaceReachEdit") + u"   Height/Weight: "_s
         + (IsBlank(height) && IsBlank(weight) ? QString() : height + u'/' + weight) + cr;

    b += u"Special Attacks: "_s;
    if (const QString attack = text("SpecialAttackEdit"); attack.isEmpty()) {
        b += u"None"_s;
    } else {
        // The inner join puts name, bonus and kind together with spaces, the outer one sets damage
        // and special properties apart with " / ". "Bite" in melee with damage "1d6" and the other
        // fields empty gives "Bite Melee / 1d6".
        const QString how = sheet.Flag(u"SArangedCheckBox"_s) ? u"Ranged"_s : u"Melee"_s;
        b += JoinFilled({JoinFilled({attack, Signed(text("SAtotalAttackBonusEdit")), how}, u" "_s),
                         text("SAdamageEdit") + Signed(text("SAdamageBonusEdit")), text("SAspecialpropEdit")},
                        u" / "_s);
    }
    b += cr;

    b += u"Special Qualities: "_s;
    if (const QString reduction = text("DamageReductionEdit"); !TextEquals(reduction, u"0"))
        b += u"Damage Reduction "_s + reduction + u" / "_s;
    const QString abilities = text("SpecialAbilEdit");
    b += (abilities.isEmpty() ? u"None"_s : Joined(abilities, u", "_s)) + cr;

    b += u"Feats: "_s + Joined(text("FeatsEdit"), u", "_s) + cr;

    b += u"SKills: "_s;
    // Column 5 decides whether a row is shown, while columns 1 and 3 are what is printed: "Hide",
    // "7" and a column 5 of "4" give "Hide +7, ".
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
    // Coins that are empty or "0" are left out. Each one shown ends in " / ", so the treasure text
    // can follow on the same line: 12 gold gives "GP 12 / " before it.
    static constexpr std::pair<const char*, const char*> kCoins[] = {
        {"CopperEdit", "CP "}, {"SilverEdit", "SP "}, {"GoldEdit", "GP "}, {"PlatinumEdit", "PP "}};
    for (const auto& [control, label] : kCoins)
        if (const QString coins = text(control); !coins.isEmpty() && !TextEquals(coins, u"0"))
            b += QLatin1String(label) + coins + u" / "_s;
    b += Joined(text("TreasureEdit"), u" / "_s) + cr;

    // Label and text depend on the field, but the CR after them is written either way.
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
    // The first group's name decides whether the whole section appears. The row count is tested
    // first, so row 0 is not read from an empty list.
    if (spellRows > 0 && !cell("SpellListBox", 0, 0).isEmpty()) {
        b += cr;
        // Within a group, row g holds the spells per day, g + 1 the bonus spells, g + 2 the known
        // spells and g + 3 the save DCs.
        for (int g = 0; g <= spellRows - 1; g += 4) {
            b += u"Spells: "_s + cell("SpellListBox", g, 0) + cr;
            b += u"Spells per Day: "_s;
            for (int c = 2; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g, c); !TextEquals(v, u"-"))
                    b += v + u" / "_s;
            // The fixed "0" stands in for column 2, which is why this loop starts at column 3:
            // bonus cells "1" and "1" there read "0 / 1 / 1 / ". Unused cells are empty in this
            // row, where the rows before and after it are tested for "-".
            b += cr + u"Bonus Spells:    0 / "_s;
            for (int c = 3; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g + 1, c); !v.isEmpty())
                    b += v + u" / "_s;
            b += cr + u"Known Spells: "_s;
            for (int c = 2; c <= 11; ++c)
                if (const QString v = cell("SpellListBox", g + 2, c); !TextEquals(v, u"-"))
                    b += v + u" / "_s;
            b += cr + u"Spell Save DC: "_s;
            // All ten cells are printed, empty ones too, so a value's place in the line still
            // tells its column.
            for (int c = 2; c <= 11; ++c)
                b += cell("SpellListBox", g + 3, c) + u" / "_s;
            b += cr + cr;
        }
        b += cr + u"Spell List: "_s + cr + Joined(text("SpellListEdit"), u" / "_s);
    }
    b += kBlockSeparator;
    // Breaking the finished text once covers every field. The block separator passes unchanged,
    // since CR and TAB count as breaks.
    return BreakLongWords(b);
}

// The wraps are found in the text of `tail` plus `block` and carried back to the block by
// subtracting the tail's length. This relies on the text keeping its length when its CRs become
// LFs.
QString ConvertSoftWrapToHard(const QString& before, const QString& block, const QFont& font, qreal textWidth,
                              qreal documentMargin, QTextOption::WrapMode wrap)
{
    // Without a positive width there is no edge to wrap at, so the block is returned as it is.
    if (block.isEmpty() || textWidth <= 0)
        return block;
    // The field's last line (its text since the last CR) and the block, laid out as the field lays
    // them out.
    const QString tail = before.mid(before.lastIndexOf(kCR) + 1);
    QTextDocument document;
    document.setDefaultFont(font);
    // Qt takes the margin out of the text width, so a margin other than the field's would move the
    // wraps.
    document.setDocumentMargin(documentMargin);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(textWidth);
    document.setPlainText(CrToLf(tail + block));
    // One pass: the block's characters with a CR in front of each display line that a soft wrap
    // began inside the block.
    QString out;
    out.reserve(block.size() + block.size() / 16);
    qsizetype from = 0;
    // The positions come in ascending order, so `from` only moves forward. Inside the loop `wrap`
    // is such a position and hides the wrap mode, which has been applied by then.
    for (const qsizetype wrap : SoftWraps(document)) {
        // With a tail of 10 characters, a wrap at 6 gives -4 and is skipped, and one at 40 puts a
        // CR before the block's character 30. A result of 0 after a tail puts a CR in front of the
        // whole block.
        const qsizetype at = wrap - tail.size();
        if (at < 0 || (at == 0 && tail.isEmpty()))
            continue; // in the earlier text, or at the block's start with nothing before it
        out += QStringView(block).mid(from, at - from);
        out += kCR;
        from = at;
    }
    // The rest after the last wrap, or the whole block if nothing wrapped.
    out += QStringView(block).mid(from);
    return out;
}

} // namespace StatBlock
