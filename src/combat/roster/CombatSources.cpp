#include "combat/roster/CombatSources.h"

#include "campaign/CampaignFile.h"
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "charfile/TaggedFormat.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "sheet/logic/TouchAndFlatFooted.h"

#include <QFileInfo>

#include <array>

namespace CombatSources {

namespace {

// The header test reads this much of a file at most: the three header lines of a character file
// are far shorter, and a folder listing tests every file in it.
constexpr qint64 kHeaderBytes = 4096;

const QString kSheetPrefix = QStringLiteral("Character Record:");

// The sheet's texts as a combatant needs them; the file and the sheet fill the same fields, by the
// same rules: touch and flat-footed armour class come off the total as the sheet's two labels do (a
// file holds the total and the parts, not those two labels).
CombatCharRecord FromCharacter(const ControlRecord& c, const QString& file)
{
    CombatCharRecord r;
    r.CharFile = file;
    r.Abilities = AbilitySummary({c.Text(QStringLiteral("STRengthEdit")), c.Text(QStringLiteral("DEXerityEdit")),
                                  c.Text(QStringLiteral("CONstitutionEdit")), c.Text(QStringLiteral("INTelligenceEdit")),
                                  c.Text(QStringLiteral("WISdomEdit")), c.Text(QStringLiteral("CHArismaEdit"))});
    r.Name = CutName(c.Text(QStringLiteral("NameEdit")));
    r.CharClass = c.Text(QStringLiteral("ClassEdit"));
    r.HPtotal = c.Text(QStringLiteral("HitPointsTotalEdit"));
    r.HPDamage = c.Text(QStringLiteral("HitPointsCurrentEdit"));
    r.HPSubd = c.Text(QStringLiteral("SubdualDamageEdit"));
    r.DamageReduction = c.Text(QStringLiteral("DamageReductionEdit"));
    r.SAVEfort = c.Text(QStringLiteral("FORTtotalEdit"));
    r.SAVEref = c.Text(QStringLiteral("REFtotalEdit"));
    r.SAVEwill = c.Text(QStringLiteral("WILLtotalEdit"));
    r.Nattacks = c.Text(QStringLiteral("NumberAttacksEdit"));
    r.ArmorClass = c.Text(QStringLiteral("ACtotalEdit"));
    const TouchAndFlatFooted::Texts armorClass = TouchAndFlatFooted::TextsOf(c);
    r.FlatAC = armorClass.flatFooted;
    r.TouchAC = armorClass.touch;
    r.Initiative = c.Text(QStringLiteral("InitTotalEdit"));
    const QString movement = QStringLiteral("MovementModeList");
    r.Speed = c.RowCount(movement) > 0 ? c.Cell(movement, 0, 1) : QString();

    WeaponRecord* weapons[3] = {&r.Weapon1, &r.Weapon2, &r.Weapon3};
    for (int i = 1; i <= 3; ++i) {
        WeaponRecord& w = *weapons[i - 1];
        w.Name = c.Text(QStringLiteral("WeaponNameEdit"), i);
        w.ToHit = c.Text(QStringLiteral("WeaponTotalAttackBonusEdit"), i);
        w.Damage = c.Text(QStringLiteral("WeaponDamageEdit"), i);
        w.DamageBonus = c.Text(QStringLiteral("WeaponDamageBonusEdit"), i);
        w.Range = c.Text(QStringLiteral("WeaponRangeEdit"), i);
        w.Critical = c.Text(QStringLiteral("WeaponCriticalEdit"), i);
        w.SpecialProperties = c.Text(QStringLiteral("WeaponSpecialPropertiesEdit"), i);
    }
    WeaponRecord& sa = r.SpecialAttack;
    sa.Name = c.Text(QStringLiteral("SpecialAttackEdit"));
    sa.ToHit = c.Text(QStringLiteral("SAtotalAttackBonusEdit"));
    sa.Damage = c.Text(QStringLiteral("SAdamageEdit"));
    sa.DamageBonus = c.Text(QStringLiteral("SAdamageBonusEdit"));
    sa.Range = c.Text(QStringLiteral("SArangeEdit"));
    sa.Critical = c.Text(QStringLiteral("SAcriticalEdit"));
    sa.SpecialProperties = c.Text(QStringLiteral("SAspecialpropEdit"));
    return r;
}

// The first lines of a file, at most `maxBytes` of it read; an empty list when it cannot be read
// (only a regular file is read).
QByteArray Head(const QString& path, qint64 maxBytes)
{
    return OutsideFiles::ReadStart(path, maxBytes).bytes;
}

// True when `bytes` (a file's start, or all of it) begin with the three header lines of a tagged
// character file.
bool HasTaggedHeader(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(kHeaderBytes);
    if (CharacterFile::LooksBinary(head))
        return false;
    TextInputStream_QZ in(head);
    const QString line1 = in.ReadLine();
    const QString line2 = in.ReadLine();
    const QString line3 = in.ReadLine();
    return TextEquals(line1, u"Oakenmirror Character Record") && TextContains(line2, u"Tagged") &&
           TextContains(line3, u"QZML");
}

} // namespace

QString CutName(const QString& name)
{
    if (name.size() <= kMaxNameLength)
        return name;
    const qsizetype cut = name.at(kMaxNameLength - 1).isHighSurrogate() ? kMaxNameLength - 1 : kMaxNameLength;
    return name.left(cut);
}

QString SheetTitle(const QString& name)
{
    return kSheetPrefix + name;
}

std::optional<QString> SheetName(const QString& title)
{
    if (!TextBeginsWith(title, kSheetPrefix))
        return std::nullopt;
    return CutName(title.mid(kSheetPrefix.size()));
}

CombatCharRecord FromSheet(const ControlRecord& sheet, const QString& file)
{
    return FromCharacter(sheet, file);
}

bool ValidCharFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Only a regular file of a character file's size counts as a text file worth opening.
    if (!info.isFile() || info.size() > OutsideFiles::LargestFile(OutsideFiles::Kind::Character))
        return false;
    return HasTaggedHeader(Head(path, kHeaderBytes));
}

CombatCharRecord FromTaggedBytes(const QByteArray& bytes, const QString& path)
{
    MemoryRecord c;
    TextInputStream_QZ in(bytes);
    TaggedFormat::Read(c, in);
    CombatCharRecord r = FromCharacter(c, path);
    // A file without ability scores has no summary, one without the armour class no touch and
    // flat-footed values (a sheet always has both).
    if (!c.texts.contains(QStringLiteral("STRengthEdit")))
        r.Abilities.clear();
    if (!c.texts.contains(QStringLiteral("ACtotalEdit"))) {
        r.FlatAC.clear();
        r.TouchAC.clear();
    }
    return r;
}

std::optional<CombatCharRecord> ReadCharFile(const QString& path, OutsideFiles::Refusal* refusal)
{
    // Read once, as a whole: the header is tested on the bytes that are then read as the character.
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::Character);
    if (refusal)
        *refusal = read.refusal;
    if (!read.ok() || !HasTaggedHeader(read.bytes))
        return std::nullopt;
    return FromTaggedBytes(read.bytes, path);
}

bool ValidCampaignFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    TextInputStream_QZ in(Head(path, kHeaderBytes));
    QString first;
    return in.NextLine(first) && TextEquals(first, CampaignFile::VersionLine());
}

QString ExtractCharFileItemFromBytes(const QByteArray& bytes, const QString& startTag, const QString& endTag)
{
    TextInputStream_QZ in(bytes);
    QString line;
    bool found = false;
    while (in.NextLine(line)) {
        if (TextEquals(line, startTag)) {
            found = true;
            break;
        }
    }
    QString result;
    if (!found)
        return result;
    while (in.NextLine(line) && !TextEquals(line, endTag)) {
        if (!result.isEmpty())
            result += QLatin1Char(';');
        result += line;
    }
    return result;
}

QString ExtractCharFileItem(const QString& path, const QString& startTag, const QString& endTag)
{
    if (path.isEmpty())
        return QString();
    return ExtractCharFileItemFromBytes(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Character), startTag,
                                        endTag);
}

QString CharFileName(const QString& path)
{
    return CutName(ExtractCharFileItem(path, QStringLiteral("<NameEdit>"), QStringLiteral("</NameEdit>")));
}

QStringList CampaignNamesFromBytes(const QByteArray& bytes)
{
    TextInputStream_QZ in(bytes);
    QStringList names;
    QString line;
    if (!in.NextLine(line)) // the version line
        return names;
    while (in.NextLine(line) && !TextEquals(line, CampaignFile::PartyEndLine())) {
        const qsizetype cut = line.indexOf(CampaignFile::kSeparator);
        names << CutName(cut < 0 ? line : line.left(cut));
    }
    return names;
}

QStringList CampaignNames(const QString& path)
{
    if (path.isEmpty())
        return {};
    return CampaignNamesFromBytes(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Campaign));
}

} // namespace CombatSources
