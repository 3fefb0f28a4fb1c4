#include "charfile/TaggedFormat.h"

#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"

#include <QHash>
#include <QStringTokenizer>

#include <algorithm>
#include <utility>

namespace TaggedFormat {

namespace {

Value T(const char* control, int index = -1)
{
    return Value{QString::fromLatin1(control), index, false};
}
Value F(const char* control, int index = -1)
{
    return Value{QString::fromLatin1(control), index, true};
}

Element Fixed(const char* tag, std::vector<Value> values)
{
    Element e;
    e.tag = QString::fromLatin1(tag);
    e.kind = Kind::Fixed;
    e.values = std::move(values);
    return e;
}
// An element of one text value.
Element One(const char* tag, const char* control)
{
    return Fixed(tag, {T(control)});
}
Element Block(const char* tag, const char* control, BlockRead read, int index = -1)
{
    Element e;
    e.tag = QString::fromLatin1(tag);
    e.kind = Kind::TextBlock;
    e.control = QString::fromLatin1(control);
    e.index = index;
    e.blockRead = read;
    return e;
}
Element Rows(const char* tag, const char* list, int columns, bool emptyFirst, int nameColumn = 0)
{
    Element e;
    e.tag = QString::fromLatin1(tag);
    e.kind = Kind::Rows;
    e.control = QString::fromLatin1(list);
    e.columns = columns;
    e.emptyFirst = emptyFirst;
    e.nameColumn = nameColumn;
    return e;
}

std::vector<Element> BuildElements()
{
    std::vector<Value> weapons;
    std::vector<Value> armor;
    for (int i = 1; i <= 3; ++i) {
        for (const char* c : {"WeaponNameEdit", "WeaponTotalAttackBonusEdit", "WeaponFeatBonusEdit", "WeaponDamageEdit",
                              "WeaponDamageBonusEdit", "WeaponRangeEdit", "WeaponWeightEdit", "WeaponTypeEdit",
                              "WeaponCriticalEdit"})
            weapons.push_back(T(c, i));
        weapons.push_back(F("WeaponRangedCheckBox", i));
        for (const char* c : {"ArmorNameEdit", "ArmorBonusEdit", "ArmorMagicBonusEdit", "ArmorSpeedEdit",
                              "ArmorCheckPenaltyEdit", "ArmorMaxDexBonusEdit", "ArmorWeightEdit", "ArmorTypeEdit",
                              "ArmorSpellFailureEdit"})
            armor.push_back(T(c, i));
        armor.push_back(F("ArmorShieldCheck", i));
        armor.push_back(F("ArmorInUseCheck", i));
    }

    std::vector<Element> e;
    e.reserve(63);
    e.push_back(One("NameEdit", "NameEdit"));
    e.push_back(One("RaceEdit", "RaceEdit"));
    e.push_back(One("AlignmentEdit", "AlignmentEdit"));
    e.push_back(One("ClassEdit", "ClassEdit"));
    e.push_back(One("LevelEdit", "LevelEdit"));
    e.push_back(Rows("ClassListBox", "ClassListBox", 2, false));
    e.push_back(One("SizeEdit", "SizeEdit"));
    e.push_back(One("AgeEdit", "AgeEdit"));
    e.push_back(One("GenderEdit", "GenderEdit"));
    e.push_back(One("HeightEdit", "HeightEdit"));
    e.push_back(One("WeightEdit", "WeightEdit"));
    e.push_back(One("RaceTypeEdit", "RaceTypeEdit"));
    e.push_back(Fixed("AbilityAdjustments", {T("STRadjustEdit"), T("DEXadjustEdit"), T("CONadjustEdit"),
                                             T("INTadjustEdit"), T("WISadjustEdit"), T("CHAadjustEdit")}));
    e.push_back(Fixed("AbilityBases", {T("STRbaseEdit"), T("DEXbaseEdit"), T("CONbaseEdit"), T("INTbaseEdit"),
                                       T("WISbaseEdit"), T("CHAbaseEdit")}));
    e.push_back(Fixed("AbilityTotals", {T("STRengthEdit"), T("DEXerityEdit"), T("CONstitutionEdit"),
                                        T("INTelligenceEdit"), T("WISdomEdit"), T("CHArismaEdit")}));
    e.push_back(One("BonusAbility", "BonusAbilityEdit"));
    e.push_back(Fixed("FortitudeSave", {T("FortBaseSaveEdit"), T("FortAbilModEdit"), T("FortMagicModEdit"),
                                        T("FortMiscModEdit"), T("FortTempModEdit"), T("FORTtotalEdit")}));
    e.push_back(Fixed("ReflexSave", {T("RefBaseSaveEdit"), T("RefAbilModEdit"), T("RefMagicModEdit"),
                                     T("RefMiscModEdit"), T("RefTempModEdit"), T("REFtotalEdit")}));
    e.push_back(Fixed("WillSave", {T("WillBaseSaveEdit"), T("WillAbilModEdit"), T("WillMagicModEdit"),
                                   T("WillMiscModEdit"), T("WillTempModEdit"), T("WILLtotalEdit")}));
    e.push_back(Fixed("ArmorClass", {T("ACtotalEdit"), T("ACarmorBonusEdit"), T("ACshieldBonusEdit"),
                                     T("ACdexModEdit"), T("ACsizeModEdit"), T("ACnaturalArEdit"),
                                     T("ACmiscModEdit"), T("ACMonkLvLEdit"), T("ACMonkWisEdit")}));
    e.push_back(Fixed("HitPoints", {T("HitPointsTotalEdit"), T("HitPointsCurrentEdit"), T("SubdualDamageEdit")}));
    e.push_back(One("DamageReduction", "DamageReductionEdit"));
    e.push_back(Fixed("Initiative", {T("InitTotalEdit"), T("InitDexModEdit"), T("InitMiscModEdit")}));
    e.push_back(Rows("ConditionalSaveList", "CondSaveList", 2, false));
    e.push_back(Rows("MovementModeList", "MovementModeList", 2, true));
    e.push_back(Fixed("MeleeAttackScores", {T("MeleeAttackBonusEdit"), T("MeleeBaseAttackBonusEdit"),
                                            T("MeleeSTRmodEdit"), T("MeleeSizeModEdit"), T("MeleeMiscModEdit"),
                                            T("MeleeTempModEdit")}));
    e.push_back(Fixed("RangedAttackScores", {T("RangedAttackBonusEdit"), T("RangeBaseAttackBonusEdit"),
                                             T("RangeDexModEdit"), T("RangeSizeModEdit"), T("RangeMiscModEdit"),
                                             T("RangeTempModEdit")}));
    e.push_back(One("BaseAttackBonus", "BaseAttackBonusEdit"));
    e.push_back(One("NumberOfAttacks", "NumberAttacksEdit"));
    e.push_back(Fixed("SpecialAttack", {T("SpecialAttackEdit"), T("SAtotalAttackBonusEdit"), T("SAfeatBonusEdit"),
                                        T("SAdamageEdit"), T("SAdamageBonusEdit"), T("SArangeEdit"),
                                        T("SAweightEdit"), T("SAtypeEdit"), T("SAcriticalEdit"),
                                        F("SArangedCheckBox"), T("SAspecialpropEdit")}));
    e.push_back(One("ChallengeRating", "ChallengeRatingEdit"));
    e.push_back(One("FaceAndReach", "FaceReachEdit"));
    e.push_back(Block("WeaponProficiencies", "WeaponProfEdit", BlockRead::Append));
    e.push_back(Block("ArmorProficiencies", "ArmorProfEdit", BlockRead::Append));
    e.push_back(Fixed("Weapons", weapons));
    e.push_back(Block("WeaponSpecialProperties1", "WeaponSpecialPropertiesEdit", BlockRead::Append, 1));
    e.push_back(Block("WeaponSpecialProperties2", "WeaponSpecialPropertiesEdit", BlockRead::Append, 2));
    e.push_back(Block("WeaponSpecialProperties3", "WeaponSpecialPropertiesEdit", BlockRead::Append, 3));
    e.push_back(Fixed("Armor", armor));
    e.push_back(Block("ArmorSpecialProperties1", "ArmorSpecialPropEdit", BlockRead::Append, 1));
    e.push_back(Block("ArmorSpecialProperties2", "ArmorSpecialPropEdit", BlockRead::Append, 2));
    e.push_back(Block("ArmorSpecialProperties3", "ArmorSpecialPropEdit", BlockRead::Append, 3));
    e.push_back(Block("EquipmentEdit", "EquipmentEdit", BlockRead::Collect));
    e.push_back(Block("TreasureEdit", "TreasureEdit", BlockRead::Collect));
    e.push_back(Block("DescriptionEdit", "DescriptionEdit", BlockRead::Collect));
    e.push_back(One("PlatinumEdit", "PlatinumEdit"));
    e.push_back(One("GoldEdit", "GoldEdit"));
    e.push_back(One("SilverEdit", "SilverEdit"));
    e.push_back(One("CopperEdit", "CopperEdit"));
    e.push_back(One("ClimateEdit", "ClimateTerrainEdit"));
    e.push_back(One("SocialStatusEdit", "SocialStatusEdit"));
    e.push_back(Rows("SkillsList", "SkillsListBox", 7, true, 1));
    e.push_back(One("MaxRanksCSedit", "MaxRanksCSEdit"));
    e.push_back(One("MaxRanksMainEdit", "MaxRanksMainEdit"));
    e.push_back(One("SkillPoints", "SkillPointsEdit"));
    e.push_back(One("NumberOfFeats", "NumberOfFeatsEdit"));
    e.push_back(Block("SpecialAbilities", "SpecialAbilEdit", BlockRead::Collect));
    e.push_back(Block("Feats", "FeatsEdit", BlockRead::Collect));
    {
        Element spells;
        spells.tag = QStringLiteral("SpellListBox");
        spells.kind = Kind::CellLines;
        spells.control = QStringLiteral("SpellListBox");
        spells.columns = 12;
        e.push_back(spells);
    }
    e.push_back(Block("SpellListEdit", "SpellListEdit", BlockRead::Collect));
    e.push_back(Fixed("PsionicPoints", {T("PsionicPointsTotalEdit"), T("PsionicPointsRemainEdit")}));
    e.push_back(Block("RaceInfoEdit", "RaceInfoEdit", BlockRead::Styled));
    e.push_back(Block("RaceandClassInfoEdit", "RaceandClassNotesEdit", BlockRead::Collect));

    for (Element& el : e) {
        el.openLine = QLatin1Char('<') + el.tag + QLatin1Char('>');
        el.closeLine = QStringLiteral("</") + el.tag + QLatin1Char('>');
    }
    return e;
}

// One-line values cannot hold a line break in this format. Code may have put one into a one-line
// field, and a multi-line field stored as one value may hold several lines: the lines are joined
// with a blank, so no two words run together.
QString OneLine(const QString& text)
{
    return ::OneLine(text);
}

// Nor can list cells, which are also split at ";": a ";" in a cell would move every later cell of
// its row one column on, so it is written as its stand-in. A save has named such a cell before it
// writes (ListSeparatorTable); a writer reading a window without asking still writes a row that
// reads back.
QString CellText(const QString& text)
{
    QString cell = OneLine(text);
    cell.replace(kCellSeparator, kCellSeparatorStandIn);
    return cell;
}

// A text as the file holds it: each character as MacRoman::Fit writes it, and no control character
// but the line ends and the tab. A NUL would make the file look like one of another kind to the
// reader's binary check, so the user could no longer open their own character, and the other
// control characters mean nothing in a text; a tab is kept as the user gave it. The line ends are
// the callers' business.
QString WithoutControls(const QString& text)
{
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || u == 0x7F;
    };
    // Nearly every text is printable ASCII, or held as it is with no control character: it is
    // written itself, in one pass and with no copy made.
    const bool asItIs = std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u < 0x7F) || u == u'\r' || u == u'\n' || u == u'\t')
            return true;
        return u >= 0x80 && MacRoman::Holds(QStringView(&c, 1));
    });
    if (asItIs)
        return text;
    const QString fitted = MacRoman::Fit(text);
    if (std::none_of(fitted.begin(), fitted.end(), isControl))
        return fitted;
    QString clean;
    clean.reserve(fitted.size());
    for (QChar c : fitted) {
        if (!isControl(c))
            clean += c;
    }
    return clean;
}

// A text block, and the spell table's rows, end at their close tag line: a line of a value that
// reads the same gets a blank after it, so the rest of the value is not cut off on reading. The
// test is made on the line as it is written (WithoutControls: "\x0E</Feats>" and "</Fe\u200Bats>"
// are both written "</Feats>").
QString Unclosed(QString line, const QString& closeLine)
{
    if (TextEquals(line, closeLine))
        line += QLatin1Char(' ');
    return line;
}

// A text block's lines as they are written: the field's own CRs become the file's line ends.
// `closed` is set when a line was its close tag line and was written with a blank.
QString BlockText(const QString& text, const QString& closeLine, bool* closed)
{
    QString block = LfToCr(WithoutControls(text));
    if (!block.contains(closeLine))
        return block;
    QStringList lines = block.split(kCR);
    for (QString& l : lines) {
        const QString written = Unclosed(l, closeLine);
        *closed = *closed || written.size() != l.size();
        l = written;
    }
    return lines.join(kCR);
}


// Puts a text block's lines together, one line at a time, into `text`. The join rule of text
// blocks: a CR before each line only when the text so far is not empty, so empty lines before the
// first line of text add nothing (as every file without the mark below has always read). A block
// that the mark line announces is joined as it was split: a CR before every line but its first,
// and before that one too when the text so far is not empty, so its blank first lines come back.
class BlockLines {
public:
    BlockLines(QString& text, bool keepBlankFirstLines) : m_text(text), m_keep(keepBlankFirstLines) {}
    void Add(const QString& line)
    {
        if (!m_text.isEmpty() || (m_keep && !m_first))
            m_text += kCR;
        m_text += line;
        m_first = false;
    }

private:
    QString& m_text;
    const bool m_keep;
    bool m_first = true;
};

void ReadFixed(ControlRecord& record, TextInputStream_QZ& in, const Element& e)
{
    QString line;
    for (const Value& v : e.values) {
        // A file cut short leaves the remaining positions as they were.
        if (!in.NextLine(line))
            return;
        if (v.flag)
            record.SetFlag(v.control, TextEquals(line, u"True"), v.index);
        else
            record.SetText(v.control, line, v.index);
    }
}

// A list's rows as they are read, handed to the list a stretch at a time: a list element of
// many rows fills its list in few changes, and no more than a stretch of rows waits here.
class RowsOut {
public:
    RowsOut(ControlRecord& record, const QString& list) : m_record(record), m_list(list) {}
    void Add(QStringList cells)
    {
        m_rows.append(std::move(cells));
        if (m_rows.size() >= kStretch)
            Flush();
    }
    void Flush()
    {
        if (m_rows.isEmpty())
            return;
        m_record.AddRows(m_list, m_rows);
        m_rows.clear();
    }

private:
    static constexpr qsizetype kStretch = 4096;
    ControlRecord& m_record;
    const QString& m_list;
    QList<QStringList> m_rows;
};

void ReadRows(ControlRecord& record, TextInputStream_QZ& in, const Element& e)
{
    if (e.emptyFirst)
        record.DeleteAllRows(e.control);
    RowsOut rows(record, e.control);
    // A row of empty cells (an empty line, or one of ";" alone) is this one row, shared: a list of
    // many such rows costs no cells of its own while it is read.
    const QStringList blank(e.columns);
    QString line;
    while (in.NextLine(line) && !TextEquals(line, e.closeLine)) {
        if (std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == kCellSeparator; })) {
            rows.Add(blank);
            continue;
        }
        // Missing fields give empty cells; fields beyond the last column are dropped. The row is
        // made at its size, as the list keeps it.
        QStringList cells;
        cells.reserve(e.columns);
        for (const QStringView field : QStringView(line).tokenize(kCellSeparator)) {
            if (cells.size() == e.columns)
                break;
            cells.append(field.toString());
        }
        while (cells.size() < e.columns)
            cells.append(QString());
        rows.Add(std::move(cells));
    }
    rows.Flush();
}

void ReadCells(ControlRecord& record, TextInputStream_QZ& in, const Element& e)
{
    record.DeleteAllRows(e.control);
    RowsOut out(record, e.control);
    QString line;
    while (in.NextLine(line) && !TextEquals(line, e.closeLine)) {
        // The row's first cell, then the next eleven lines whatever they hold.
        QStringList cells;
        cells.reserve(e.columns);
        cells.append(line);
        while (cells.size() < e.columns && in.NextLine(line))
            cells.append(line);
        while (cells.size() < e.columns)
            cells.append(QString());
        out.Add(std::move(cells));
    }
    out.Flush();
    const int rows = record.RowCount(e.control);
    for (int r = 0; r < rows; r += 4)
        record.SetCellBold(e.control, r, 0, true);
}

// The texts of the appended blocks, collected over the whole file and written once at its end:
// a file may repeat such a block any number of times, and writing the growing text back into the
// control at every repeat would cost time with the square of the repeats.
struct Appended {
    QString before; // what the control held before the file
    QString text;   // that, with every block's lines added
};
using AppendedBlocks = QHash<const Element*, Appended>;

// The styled race information, collected so too: its lines as runs of one style each, appended in
// one write at the end of the file, so a text of many lines costs a write per run of lines in one
// style, not one per line. A line break shows no style: it takes the style of the line after it
// (which is what Qt types an emptied line in), so lines of one style next to each other, a heading
// on every line among them, make one run, and a break costs no run of its own.
struct Styled {
    bool empty = true; // the field and every run so far hold no text
    QList<ControlRecord::StyledRun> runs;

    void Add(const QString& text, bool bold)
    {
        if (text.isEmpty())
            return;
        if (!runs.isEmpty() && runs.back().bold == bold)
            runs.back().text += text;
        else
            runs.append(ControlRecord::StyledRun{text, bold});
        empty = false;
    }
};
using StyledBlocks = QHash<const Element*, Styled>;

void ReadBlock(ControlRecord& record, TextInputStream_QZ& in, const Element& e, AppendedBlocks& appended,
               StyledBlocks& styledBlocks, bool keepBlankFirstLines)
{
    QString line;
    switch (e.blockRead) {
    case BlockRead::Append: {
        // Added to what the control holds; the control has no change handling of its own.
        auto it = appended.find(&e);
        if (it == appended.end()) {
            const QString before = record.Text(e.control, e.index);
            it = appended.insert(&e, Appended{before, before});
        }
        BlockLines lines(it->text, keepBlankFirstLines);
        while (in.NextLine(line) && !TextEquals(line, e.closeLine))
            lines.Add(line);
        return;
    }
    case BlockRead::Collect: {
        QString text;
        BlockLines lines(text, keepBlankFirstLines);
        while (in.NextLine(line) && !TextEquals(line, e.closeLine))
            lines.Add(line);
        record.SetText(e.control, text, e.index);
        return;
    }
    case BlockRead::Styled: {
        // The join rule of BlockLines, the line break in the style of the line after it.
        auto it = styledBlocks.find(&e);
        if (it == styledBlocks.end())
            it = styledBlocks.insert(&e, Styled{record.Text(e.control, e.index).isEmpty(), {}});
        Styled& styled = *it;
        bool first = true;
        while (in.NextLine(line) && !TextEquals(line, e.closeLine)) {
            const bool heading = IsRaceHeading(line);
            if (!styled.empty || (keepBlankFirstLines && !first))
                styled.Add(QString(kCR), heading);
            styled.Add(line, heading);
            first = false;
        }
        return;
    }
    }
}

} // namespace

bool IsRaceHeading(QStringView line)
{
    return TextEquals(line, u"Vision:") || TextEquals(line, u"Racial Enemies:") ||
           TextEquals(line, u"Favored Class:") || TextEquals(line, u"Languages:");
}

const std::vector<Element>& Elements()
{
    static const std::vector<Element> elements = BuildElements();
    return elements;
}

const SeparatorTable& ListSeparatorTable()
{
    static const SeparatorTable table = [] {
        SeparatorTable t;
        for (const Element& e : Elements())
            if (e.kind == Kind::Rows)
                t.append(ListSeparators{e.control, QString(kCellSeparator), kCellSeparatorStandIn, e.nameColumn});
        return t;
    }();
    return table;
}

const QString& KeepBlankFirstLinesLine()
{
    static const QString line = QStringLiteral("<KeepBlankFirstLines/>");
    return line;
}

const QStringList& HeaderLines()
{
    static const QStringList lines{QStringLiteral("Oakenmirror Character Record"),
                                   QStringLiteral("Version 3.0.8 Tagged"), QStringLiteral("QZML version 1.0")};
    return lines;
}

QByteArray Write(const ControlRecord& record)
{
    QString out;
    out.reserve(16384);
    auto line = [&out](const QString& text) {
        out += WithoutControls(text);
        out += kCR;
    };
    for (const QString& h : HeaderLines())
        line(h);
    for (const Element& e : Elements()) {
        QString block;
        if (e.kind == Kind::TextBlock) {
            bool closed = false;
            block = BlockText(record.Text(e.control, e.index), e.closeLine, &closed);
            // The record that reads a window for the save names the line and shows the text as
            // written once the file is.
            if (closed)
                record.NoteEndLine(e.control, e.index, block, e.closeLine, Unclosed(e.closeLine, e.closeLine));
            // The join rule would drop a blank first line: the mark line before the element has
            // the block read back as it was split.
            if (block.startsWith(kCR))
                line(KeepBlankFirstLinesLine());
        }
        line(e.openLine);
        switch (e.kind) {
        case Kind::Fixed:
            for (const Value& v : e.values) {
                if (v.flag)
                    line(record.Flag(v.control, v.index) ? QStringLiteral("True") : QStringLiteral("False"));
                else
                    line(OneLine(record.Text(v.control, v.index)));
            }
            break;
        case Kind::TextBlock:
            line(block);
            break;
        case Kind::Rows:
            for (int r = 0, rows = record.RowCount(e.control); r < rows; ++r) {
                for (int c = 0; c < e.columns; ++c) {
                    if (c > 0)
                        out += kCellSeparator;
                    out += WithoutControls(CellText(record.Cell(e.control, r, c)));
                }
                out += kCR;
            }
            break;
        case Kind::CellLines:
            // The reader takes a row's first cell as the close tag line when it reads so.
            for (int r = 0, rows = record.RowCount(e.control); r < rows; ++r) {
                const QString first = WithoutControls(CellText(record.Cell(e.control, r, 0)));
                const QString written = Unclosed(first, e.closeLine);
                if (written.size() != first.size())
                    record.NoteCellEndLine(e.control, r, 0, written, first);
                line(written);
                for (int c = 1; c < e.columns; ++c)
                    line(CellText(record.Cell(e.control, r, c)));
            }
            break;
        }
        line(e.closeLine);
    }
    return MacRoman::Encode(out);
}

void Read(ControlRecord& record, TextInputStream_QZ& in)
{
    static const QHash<QString, const Element*> byOpenLine = [] {
        QHash<QString, const Element*> h;
        for (const Element& e : Elements())
            h.insert(e.openLine, &e);
        return h;
    }();

    AppendedBlocks appended;
    StyledBlocks styled;
    QString line;
    bool keepBlankFirstLines = false; // the line before was the mark line
    while (in.NextLine(line)) {
        const Element* e = byOpenLine.value(line);
        if (!e) {
            // Header lines, close tags of fixed elements, the mark line, anything else.
            keepBlankFirstLines = TextEquals(line, KeepBlankFirstLinesLine());
            continue;
        }
        switch (e->kind) {
        case Kind::Fixed:
            ReadFixed(record, in, *e);
            break;
        case Kind::Rows:
            ReadRows(record, in, *e);
            break;
        case Kind::CellLines:
            ReadCells(record, in, *e);
            break;
        case Kind::TextBlock:
            ReadBlock(record, in, *e, appended, styled, keepBlankFirstLines);
            break;
        }
        keepBlankFirstLines = false;
    }
    for (const Element& e : Elements()) {
        const auto it = appended.constFind(&e);
        if (it != appended.cend() && it->text != it->before)
            record.SetText(e.control, it->text, e.index);
        const auto runs = styled.constFind(&e);
        if (runs != styled.cend() && !runs->runs.isEmpty())
            record.AppendStyledRuns(e.control, runs->runs);
    }
}

} // namespace TaggedFormat
