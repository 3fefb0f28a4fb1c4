#include "statblock/StatBlockStyles.h"

#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLines.h"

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
    auto text = [&](const char* control) { return sheet.Text(QString::fromLatin1(control)); };
    auto plain = [&](const QString& t) { out.Append(t, RunStyle::Plain); };
    auto italic = [&](const QString& t) { out.Append(t, RunStyle::Italic); };

    // The statistics paragraph.
    out.Append(BuildClassLevelString(sheet, nonHumanoid, multiClass, style) + u": "_s, RunStyle::Bold);
    plain(u"CR "_s + text("ChallengeRatingEdit") + u"; "_s);
    plain(BuildSizeAndTypeString(sheet, style) + u"; "_s);
    plain(hitDice.BuildHDString(sheet, nonHumanoid, multiClass, style) + u"; "_s);
    plain(u"hp "_s + text("HitPointsTotalEdit") + u"; "_s);
    plain(BuildInitString(sheet, style) + u"; "_s);
    plain(BuildSpeedListString(sheet, style) + u"; "_s);
    plain(BuildACModsString(sheet, style) + u"; "_s);
    plain(BuildAttackString(sheet, style) + u"; "_s);
    if (const QString faceReach = text("FaceReachEdit"); !faceReach.isEmpty())
        plain(u"Face/Reach "_s + faceReach + u"; "_s);
    if (!text("SpecialAttackEdit").isEmpty())
        plain(BuildSpecialAttackString(sheet, style) + u"; "_s);
    if (!text("SpecialAbilEdit").isEmpty())
        plain(BuildSpecialQualityString(sheet, style) + u"; "_s);
    plain(BuildAlignmentString(sheet, style) + u"; "_s);
    plain(u"SV Fort "_s + AddNumSignToString(text("FORTtotalEdit")));
    plain(u", Ref "_s + AddNumSignToString(text("REFtotalEdit")));
    plain(u", Will "_s + AddNumSignToString(text("WILLtotalEdit")) + u"; "_s);
    plain(u"Str "_s + text("STRengthEdit") + u", "_s);
    plain(u"Dex "_s + text("DEXerityEdit") + u", "_s);
    plain(u"Con "_s + text("CONstitutionEdit") + u", "_s);
    plain(u"Int "_s + text("INTelligenceEdit") + u", "_s);
    plain(u"Wis "_s + text("WISdomEdit") + u", "_s);
    plain(u"Cha "_s + text("CHArismaEdit") + u'.');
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
    for (int r = 0; r <= sheet.RowCount(u"SpellListBox"_s) - 1; r += 4) {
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

} // namespace StatBlock
