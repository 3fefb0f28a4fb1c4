// The stat block of a character whose fields are anything a saved character can hold (fields of any
// length, any characters, lists of any rows): every style is made, shown in a field's layout and
// printed, on a counting surface, into a picture and (one input in eight) through Qt's PDF writer. No field gives a block more than its
// bounded part, and no word of a block is too long to wrap.
//
// Input: parts separated by LF. The first parts fill the controls of kTexts in order (CR inside a
// part stays, as multi-line fields hold it); every later part is a list row whose first character
// names the list (C classes, S skills, M movement, P spells) and whose cells follow, separated by
// "|".
#include "FuzzSupport.h"

#include "core/MemoryRecord.h"
#include "core/TextUtil.h"
#include "statblock/BoundedRecord.h"
#include "statblock/HitDice.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockOutput.h"
#include "statblock/StatBlockStyles.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

struct Slot {
    const char* control;
    int index;
};

// BEGIN the controls an input fills, in order
constexpr Slot kTexts[] = {
    {"NameEdit", -1}, {"GenderEdit", -1}, {"RaceEdit", -1}, {"RaceTypeEdit", -1}, {"SizeEdit", -1},
    {"FeatsEdit", -1}, {"SpecialAbilEdit", -1}, {"DescriptionEdit", -1}, {"EquipmentEdit", -1},
    {"SpellListEdit", -1}, {"TreasureEdit", -1}, {"HeightEdit", -1}, {"WeightEdit", -1},
    {"CombatTrackerEdit", -1}, {"ChallengeRatingEdit", -1}, {"HitPointsTotalEdit", -1}, {"InitTotalEdit", -1},
    {"InitDexModEdit", -1}, {"InitMiscModEdit", -1}, {"DEXmodEdit", -1}, {"ACtotalEdit", -1},
    {"ACarmorBonusEdit", -1}, {"ACshieldBonusEdit", -1}, {"ACnaturalArEdit", -1}, {"ACdexModEdit", -1},
    {"ACsizeModEdit", -1}, {"ACMonkLvLEdit", -1}, {"ACMonkWisEdit", -1}, {"ACmiscModEdit", -1},
    {"BaseAttackBonusEdit", -1}, {"MeleeSTRmodEdit", -1}, {"RangeDexModEdit", -1}, {"NumberAttacksEdit", -1},
    {"FaceReachEdit", -1}, {"SpecialAttackEdit", -1}, {"SAtotalAttackBonusEdit", -1}, {"SAdamageEdit", -1},
    {"SAdamageBonusEdit", -1}, {"SAspecialpropEdit", -1}, {"DamageReductionEdit", -1}, {"AlignmentEdit", -1},
    {"FORTtotalEdit", -1}, {"REFtotalEdit", -1}, {"WILLtotalEdit", -1}, {"STRengthEdit", -1},
    {"DEXerityEdit", -1}, {"CONstitutionEdit", -1}, {"INTelligenceEdit", -1}, {"WISdomEdit", -1},
    {"CHArismaEdit", -1}, {"CONmodEdit", -1}, {"ClimateTerrainEdit", -1}, {"CopperEdit", -1},
    {"SilverEdit", -1}, {"GoldEdit", -1}, {"PlatinumEdit", -1}, {"PsionicPointsTotalEdit", -1},
    {"WeaponNameEdit", 1}, {"WeaponDamageEdit", 1}, {"WeaponDamageBonusEdit", 1}, {"WeaponCriticalEdit", 1},
    {"WeaponFeatBonusEdit", 1}, {"WeaponSpecialPropertiesEdit", 1}, {"WeaponTotalAttackBonusEdit", 1},
    {"WeaponNameEdit", 2}, {"WeaponDamageEdit", 2}, {"WeaponTotalAttackBonusEdit", 2},
    {"WeaponNameEdit", 3}, {"WeaponDamageEdit", 3}, {"WeaponTotalAttackBonusEdit", 3},
    {"ArmorNameEdit", 1}, {"ArmorSpeedEdit", 1}, {"ArmorNameEdit", 2}, {"ArmorSpeedEdit", 2},
    {"ArmorNameEdit", 3}, {"ArmorSpeedEdit", 3},
};
// END the controls an input fills

const char* ListOf(QChar c)
{
    switch (c.unicode()) {
    case u'C':
        return "ClassListBox";
    case u'S':
        return "SkillsListBox";
    case u'M':
        return "MovementModeList";
    case u'P':
        return "SpellListBox";
    default:
        return nullptr;
    }
}

// The longest stretch of a text without a place to wrap.
qsizetype LongestUnbroken(const QString& text)
{
    qsizetype longest = 0, run = 0;
    for (QChar c : text) {
        const bool breaks = c == u' ' || c == u'\t' || c == kCR || c == u'\n' || c == StatBlock::kBreakOpportunity;
        run = breaks ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// A surface that only counts and measures by a fixed rule.
class CountingSurface : public PrintSurface {
public:
    PrintPage Page() const override { return {560, 738, 72, 72}; }
    void SetFont(const PrintFont& font) override { m_font = font; }
    PrintFont Font() const override { return m_font; }
    void SetColor(const QColor& color) override { m_color = color; }
    QColor Color() const override { return m_color; }
    void SetPenSize(int size) override { m_pen = size; }
    int PenSize() const override { return m_pen; }
    int TextWidth(const QString& text) const override { return int(text.size()) * (m_font.size / 2); }
    int Ascent() const override { return m_font.size; }
    int LineSpacing() const override { return m_font.size; }
    void DrawText(int x, int, const QString& text) override
    {
        // Every printed line ends on the paper (the blanks at its end print as nothing).
        qsizetype ink = text.size();
        while (ink > 0 && (text.at(ink - 1) == u' ' || text.at(ink - 1) == u'\t'))
            --ink;
        FUZZ_CHECK(m_font.size <= 1 || x + TextWidth(text.left(ink)) <= Page().width);
        ++calls;
    }
    void DrawLine(int, int, int, int) override { ++calls; }
    void FillRect(const QRect&) override { ++calls; }
    void FrameRect(const QRect&) override { ++calls; }
    void DrawPicture(const QImage&, const QRect&, const QRect&) override { ++calls; }
    void NewPage() override { ++calls; }
    long calls = 0;

private:
    PrintFont m_font{QStringLiteral("Geneva"), 10};
    QColor m_color;
    int m_pen = 1;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SpellLists spells = [] {
        SpellLists s;
        s.PopulateSpellLists();
        s.PopulateDomainSpellsLists();
        return s;
    }();

    const QStringList parts = QString::fromUtf8(FuzzSupport::Bytes(data, size)).split(u'\n');
    MemoryRecord sheet;
    qsizetype i = 0;
    for (const Slot& slot : kTexts)
        if (i < parts.size())
            sheet.SetText(QString::fromLatin1(slot.control), parts[i++], slot.index);
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (const char* list = part.isEmpty() ? nullptr : ListOf(part.at(0)))
            sheet.AddRow(QString::fromLatin1(list), part.mid(1).split(u'|'));
    }
    for (int slot = 1; slot <= 3; ++slot)
        sheet.SetFlag(QStringLiteral("WeaponRangedCheckBox"), sheet.Text(QStringLiteral("WeaponNameEdit"), slot).size() % 2,
                      slot);

    HitDieTable hitDice;
    hitDice.PopulateHDList(sheet);
    QFont font(QStringLiteral("Geneva"));
    font.setPixelSize(10);
    // Far beyond anything one sheet's fields could give the block: each field gives at most its
    // bounded part, and the block holds some hundred of them.
    const qsizetype most = 4 * StatBlock::kMostShown * qsizetype(std::size(kTexts) + 8) + 8 * qsizetype(size);
    for (StatBlock::Style style : {StatBlock::Style::Magazine, StatBlock::Style::Undead, StatBlock::Style::QZStandard}) {
        StyledText block;
        if (style == StatBlock::Style::QZStandard) {
            block.Append(StatBlock::ConvertSoftWrapToHard(QString(), StatBlock::FormatQZ(sheet), font, 540, 4),
                         RunStyle::Plain);
        } else {
            StatBlock::GenerateStyledBlock(sheet,
                                           style == StatBlock::Style::Magazine ? StatBlock::StyleWord::Magazine
                                                                               : StatBlock::StyleWord::UndeadMage,
                                           hitDice, spells, block);
        }
        const QString text = block.PlainText();
        FUZZ_CHECK(LongestUnbroken(text) <= StatBlock::kLongestWord + 1);
        FUZZ_CHECK(text.size() <= most);

        // Shown as the window shows it, then printed with the field's line breaks.
        QTextDocument shown;
        shown.setDocumentMargin(4);
        shown.setTextWidth(548);
        FillDocument(shown, block, font);
        StatBlockOutput::PrintSetup setup{font.family(), 10, 540, SoftWraps(shown)};
        for (size_t w = 1; w < setup.softWraps.size(); ++w)
            FUZZ_CHECK(setup.softWraps[w - 1] < setup.softWraps[w]);
        CountingSurface counting;
        StatBlockOutput::PrintSB(block, true, counting, setup);
        // With the fonts' own widths: into a picture, and (one input in eight, it costs more than
        // all the rest) through Qt's PDF writer.
        QImage image(150, 200, QImage::Format_ARGB32_Premultiplied);
        PainterSurface onImage(&image);
        StatBlockOutput::PrintSB(block, style == StatBlock::Style::QZStandard, onImage, setup, 0, 3);
        onImage.End();
        if (size % 8 != 0)
            continue;
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(72);
        PainterSurface onPdf(&writer);
        StatBlockOutput::PrintSB(block, style == StatBlock::Style::QZStandard, onPdf, setup, 0, 3);
        FUZZ_CHECK(onPdf.End());
    }
    return 0;
}
