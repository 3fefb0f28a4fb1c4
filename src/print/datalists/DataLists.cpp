// The data lists of a printed page: boxes filled with a multi-line piece of the sheet (the feats,
// the equipment, the classes with their levels, the skills table, the spell tables), and the spell
// list going on over overflow pages. Every list draws text only, in the box's font and colour.
// The spell list goes on over the overflow pages; any other list that does not fit its box gives
// the box's last line to a word of how much was left out ("... 3 more lines not printed"), so
// nothing is lost without the paper saying so.
#include "print/PrintClass.h"

#include "core/ControlRecord.h"
#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "platform/PrintSurface.h"

#include <algorithm>
#include <array>

namespace {

const QString kSpellListKey = QStringLiteral("SpellListEdit");

enum class Drawer { Simple, TwoColumns, Skills, SpellLevels };

struct ListType {
    const char* type;
    Drawer drawer;
    const char* key; // the list key handed to the extraction
    const char* heading1;
    const char* heading2;
};

// BEGIN data list types, in the order a box's type is compared with them
constexpr ListType kTypes[] = {
    {"Armor Proficiency", Drawer::Simple, "ArmorProficiencies", "", ""},
    {"Class List/Level (Multi-Class)", Drawer::TwoColumns, "ClassListBox", "Class", "Level"},
    {"Conditional Saving Throws", Drawer::TwoColumns, "ConditionalSaveList", "Condition", "Modifier"},
    {"Description", Drawer::Simple, "DescriptionEdit", "", ""},
    {"Equipment", Drawer::Simple, "EquipmentEdit", "", ""},
    {"Feats", Drawer::Simple, "Feats", "", ""},
    {"Movement Mode List (Speed)", Drawer::TwoColumns, "MovementModeList", "Movement", "Speed"},
    {"Race and Class Notes", Drawer::Simple, "RaceandClassInfoEdit", "", ""},
    {"Race Info", Drawer::Simple, "RaceInfoEdit", "", ""},
    {"Skills", Drawer::Skills, "", "", ""},
    {"Special Abilities", Drawer::Simple, "SpecialAbilities", "", ""},
    {"Spell Levels", Drawer::SpellLevels, "", "", ""},
    {"Spell List", Drawer::Simple, "SpellListEdit", "", ""},
    {"Templates", Drawer::Simple, "Templates", "", ""},
    {"Treasure", Drawer::Simple, "TreasureEdit", "", ""},
    {"Weapon Proficiency", Drawer::Simple, "WeaponProficiencies", "", ""},
};
// END data list types

// The sheet's multi-line field of each simple list's key ("Templates" has none: it prints nothing).
struct KeyControl {
    const char* key;
    const char* control;
};
constexpr KeyControl kTextKeys[] = {
    {"ArmorProficiencies", "ArmorProfEdit"},   {"DescriptionEdit", "DescriptionEdit"},
    {"EquipmentEdit", "EquipmentEdit"},        {"Feats", "FeatsEdit"},
    {"RaceandClassInfoEdit", "RaceandClassNotesEdit"}, {"RaceInfoEdit", "RaceInfoEdit"},
    {"SpecialAbilities", "SpecialAbilEdit"},   {"SpellListEdit", "SpellListEdit"},
    {"TreasureEdit", "TreasureEdit"},          {"WeaponProficiencies", "WeaponProfEdit"},
};
constexpr KeyControl kListKeys[] = {
    {"ClassListBox", "ClassListBox"},
    {"ConditionalSaveList", "CondSaveList"},
    {"MovementModeList", "MovementModeList"},
};

template <std::size_t N>
const char* ControlOf(const KeyControl (&table)[N], const QString& key)
{
    for (const KeyControl& k : table)
        if (key == QLatin1String(k.key))
            return k.control;
    return nullptr;
}

template <class T>
const T* At(const QList<T>& list, int index)
{
    return index >= 1 && index <= list.size() ? &list[index - 1] : nullptr;
}

PrintFont Plain(const QString& family, int size)
{
    PrintFont f;
    f.family = family;
    f.size = size;
    return f;
}

// The width of `text` (with a blank after it when `blank`), measured a stretch at a time and only
// until it passes `limit` (a longer text gives some width above the limit): what a box holds is
// decided without measuring all of a field that holds megabytes.
double WidthUpTo(const PrintSurface& g, QStringView text, double limit, bool blank = false)
{
    constexpr qsizetype kStretch = 256;
    if (text.size() <= kStretch)
        return g.TextWidthReal(blank ? text.toString() + QLatin1Char(' ') : text.toString());
    double width = 0;
    for (qsizetype from = 0; from < text.size() && width <= limit;) {
        qsizetype end = std::min(text.size(), from + kStretch);
        if (end < text.size() && text.at(end).isLowSurrogate())
            --end;
        width += g.TextWidthReal(text.mid(from, end - from).toString());
        from = end;
    }
    return blank && width <= limit ? width + g.TextWidthReal(QStringLiteral(" ")) : width;
}

// Whether a text is blanks only: an entry of blanks prints nothing, and blanks that do not fit at
// the start of a line are dropped.
bool Blank(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The lines an entry takes in a box `width` wide: broken greedily at blanks, a piece at a time, so
// that a list can stop after any piece and go on later from where it stopped. The entry is read as
// if a blank followed it, and each piece keeps its trailing blank. A blank that does not fit at the
// start of a line is dropped. A word too wide for a line of its own is cut where it stops fitting
// (at least one character a piece, a pair of surrogates counting as one), so every piece moves on
// and none runs past the box. Each character is looked at a bounded number of times and the entry
// is never copied whole, so a field of megabytes costs what the box shows.
class EntryLines {
public:
    // The lines of `entry` from character `from` on.
    EntryLines(const QString& entry, qsizetype from, double width, const PrintSurface& g)
        : m_text(entry), m_width(width), m_g(g), m_start(from), m_search(from)
    {
        Advance();
    }

    // Whether every line has been taken.
    bool AtEnd() const { return !m_ready; }
    // The next line.
    QString Take()
    {
        QString piece = std::move(m_piece);
        Advance();
        return piece;
    }
    // Where in the entry the line that Take gives next begins.
    qsizetype Position() const { return m_pieceStart; }

private:
    // The entry with its blank: characters 0 to m_text.size().
    qsizetype Size() const { return m_text.size() + 1; }
    QChar At(qsizetype i) const { return i < m_text.size() ? m_text.at(i) : QChar(u' '); }
    // Characters `from` to `to` without the blank after the entry.
    QStringView View(qsizetype from, qsizetype to) const
    {
        return QStringView(m_text).mid(from, std::min(to, m_text.size()) - from);
    }
    QString Mid(qsizetype from, qsizetype to) const
    {
        QString piece = View(from, to).toString();
        if (to > m_text.size())
            piece += QLatin1Char(' ');
        return piece;
    }
    double Width(qsizetype from, qsizetype to) const
    {
        return WidthUpTo(m_g, View(from, to), m_width, to > m_text.size());
    }
    // The next blank at or after `from` (the one after the entry at the end), -1 past the end, or
    // kOutOfReach when the line that begins at m_start grows wider than the box before a blank
    // comes: a word of megabytes is not searched to its end for every line it takes.
    static constexpr qsizetype kOutOfReach = -2;
    qsizetype NextBlank(qsizetype from) const
    {
        if (from > m_text.size())
            return -1;
        for (qsizetype reach = 1024;; reach *= 2) {
            const qsizetype to = std::min(m_text.size(), from + reach);
            const qsizetype blank = QStringView(m_text).mid(from, to - from).indexOf(QLatin1Char(' '));
            if (blank >= 0)
                return from + blank;
            if (to == m_text.size())
                return to;
            if (Width(m_start, to) > m_width)
                return kOutOfReach;
        }
    }
    // How many characters from `from` on fit the width (at least one character).
    qsizetype LongestFit(qsizetype from) const
    {
        auto next = [&](qsizetype i) { return i + (At(i).isHighSurrogate() && i + 1 < Size() ? 2 : 1); };
        qsizetype end = next(from);
        double used = Width(from, end);
        while (end < Size()) {
            const qsizetype after = next(end);
            used += Width(end, after);
            if (used > m_width)
                break;
            end = after;
        }
        return end - from;
    }
    void Give(qsizetype from, qsizetype to)
    {
        m_pieceStart = from;
        m_piece = Mid(from, to);
        m_ready = true;
    }
    void Advance()
    {
        m_ready = false;
        while (true) {
            if (m_blank < m_search)
                m_blank = NextBlank(m_search);
            if (m_blank == -1)
                break;
            const bool inReach = m_blank != kOutOfReach;
            if (inReach && Width(m_start, m_blank + 1) <= m_width) {
                m_fitting = m_blank + 1;
                m_search = m_blank + 1;
                continue;
            }
            if (inReach && Blank(View(m_start, m_blank + 1))) {
                m_start = m_search = m_blank + 1;
                continue;
            }
            const qsizetype from = m_start;
            if (m_fitting > m_start) {
                // The word that did not fit begins the next line.
                m_start = m_search;
                m_fitting = -1;
                Give(from, m_start);
                return;
            }
            m_start = m_search = m_start + LongestFit(m_start);
            Give(from, m_start);
            return;
        }
        if (m_start < Size() - 1) {
            const qsizetype from = m_start;
            m_start = Size();
            Give(from, Size());
        }
    }

    const QString& m_text;
    double m_width;
    const PrintSurface& m_g;
    qsizetype m_start;      // where the next line begins
    qsizetype m_search;     // where the next blank is looked for
    qsizetype m_fitting = -1; // the end of the longest start of the line that fits, or -1
    qsizetype m_blank = -1;   // the next blank at or after m_search, once looked for
    QString m_piece;
    qsizetype m_pieceStart = 0;
    bool m_ready = false;
};

// The last line of a box that could not hold its whole list, as wide as the box lets it be (`room`
// units from where it is drawn): in full, "... 3 more lines not printed"; where that is too wide,
// "... 3 more lines", "... 3 more", "+3"; where even that is, as much of "+3" as fits (nothing in a
// box narrower than a character). The mark never runs into what lies beside the box.
QString LeftOutMark(const PrintSurface& g, qint64 count, const char* one, const char* many, double room)
{
    const QString things = QLatin1String(count == 1 ? one : many);
    const QString forms[] = {
        QStringLiteral("... %L1 more %2 not printed").arg(count).arg(things),
        QStringLiteral("... %L1 more %2").arg(count).arg(things),
        QStringLiteral("... %L1 more").arg(count),
        QStringLiteral("+%L1").arg(count),
    };
    for (const QString& form : forms)
        if (g.TextWidthReal(form) <= room)
            return form;
    QString shortest = forms[std::size(forms) - 1];
    while (!shortest.isEmpty() && g.TextWidthReal(shortest) > room)
        shortest.chop(1);
    return shortest;
}

} // namespace

void PrintClass::DrawDataListItem(int index, PrintSurface& g)
{
    const DATALISTS* e = At(DataListItem, index);
    if (!e)
        return;
    for (const ListType& t : kTypes) {
        if (e->Type != QLatin1String(t.type))
            continue;
        switch (t.drawer) {
        case Drawer::Simple:
            DoSimpleList(index, 1, g, QLatin1String(t.key));
            break;
        case Drawer::TwoColumns:
            Extract2ColumnStrings(QLatin1String(t.key));
            Do2ColumnList(index, g, QLatin1String(t.heading1), QLatin1String(t.heading2));
            break;
        case Drawer::Skills:
            DrawSkillList(index, g);
            break;
        case Drawer::SpellLevels:
            DrawSpellLevelList(index, g);
            break;
        }
        return;
    }
}

void PrintClass::ExtractDataStrings(int /*index*/, const QString& listKey)
{
    auto known = m_splitLists.constFind(listKey);
    if (known == m_splitLists.cend()) {
        QStringList lines{QString()};
        const char* control = ControlOf(kTextKeys, listKey);
        const QString text = control && PrintChar ? PrintChar->Text(QLatin1String(control)) : QString();
        lines << text.split(kCR);
        known = m_splitLists.insert(listKey, lines);
    }
    DataStrings = *known; // shared, not copied
}

void PrintClass::Extract2ColumnStrings(const QString& listKey)
{
    auto known = m_listRows.constFind(listKey);
    if (known == m_listRows.cend()) {
        QList<QStringList> rows;
        const char* list = ControlOf(kListKeys, listKey);
        if (list && PrintChar) {
            const QString name = QLatin1String(list);
            const int count = PrintChar->RowCount(name);
            for (int r = 0; r < count; ++r)
                rows.append({PrintChar->Cell(name, r, 0), PrintChar->Cell(name, r, 1)});
        }
        known = m_listRows.insert(listKey, rows);
    }
    MultiDataStrings = *known;
}

void PrintClass::DoSimpleList(int index, int first, PrintSurface& g, const QString& listKey)
{
    if (const DATALISTS* e = At(DataListItem, index))
        DrawSimpleList(*e, index, first, 0, false, g, listKey);
}

void PrintClass::DrawSimpleList(const DATALISTS& e, int index, int first, qsizetype from, bool continuing,
                                PrintSurface& g, const QString& listKey)
{
    const int top = Scaled(e.Y);
    const int left = Scaled(e.X);
    const int step = Scaled(e.LineSpacing);
    g.SetColor(e.TextColor.ToQColor());
    g.SetFont(Plain(e.Font, Scaled(e.Size)));
    ExtractDataStrings(index, listKey);
    const int n = int(DataStrings.size()) - 1;
    const int textLeft = ToInt32(left + 2 * ResFactor);
    const int width = Scaled(e.Width - 4.0);
    const double depth = e.Height * ResFactor;
    const bool spellList = TextEquals(listKey, kSpellListKey);

    qint64 line = 1;
    auto full = [&] { return double(line) * step > depth; };
    // Draws the next line of entry `i`, unless it is the box's last line and more of the list
    // follows: then that line says how many of the list's lines were left out (this entry and the
    // entries after it that print something), and the list ends (false). The spell list needs no
    // such line: it goes on over the overflow pages.
    auto draw = [&](const QString& text, int i, bool moreOfEntry) {
        const int baseline = ToInt32(top + double(line) * step);
        if (!spellList && double(line + 1) * step > depth) {
            const qint64 after = std::count_if(DataStrings.cbegin() + i + 1, DataStrings.cend(),
                                               [](const QString& entry) { return !Blank(entry); });
            if (moreOfEntry || after > 0) {
                const qint64 left = std::max<qint64>(after + !Blank(DataStrings.at(i)), 1);
                g.DrawText(textLeft, baseline, LeftOutMark(g, left, "line", "lines", width));
                return false;
            }
        }
        g.DrawText(textLeft, baseline, text);
        ++line;
        return true;
    };

    for (int i = std::max(first, 1); i <= n; ++i, from = 0) {
        const QString& entry = DataStrings.at(i); // never detaches the lines shared with the run
        const bool began = line == 1;             // the entry (or what is left of it) begins the box
        qsizetype stopped = -1;                   // where the entry's lines broke off when the box filled
        const QStringView rest = QStringView(entry).mid(from);
        if (ToInt32(WidthUpTo(g, rest, width, true)) > width) {
            EntryLines lines(entry, from, width, g);
            while (!lines.AtEnd()) {
                const QString piece = lines.Take();
                if (!draw(piece, i, !lines.AtEnd()))
                    return;
                if (full()) {
                    if (!lines.AtEnd())
                        stopped = lines.Position();
                    break;
                }
            }
        } else if (!draw(from == 0 ? entry : rest.toString(), i, false)) {
            return;
        }
        if (i == n && continuing && stopped < 0)
            SplOverflowItem = SplOverflowStart = SplOverflowTotal = SplOverflowFrom = 0; // the list is done
        if (full()) {
            if (spellList)
                KeepOverflow(e, index, i, n, began, stopped, continuing);
            break;
        }
    }
}

void PrintClass::KeepOverflow(const DATALISTS& e, int index, int last, int total, bool began, qsizetype stopped,
                              bool continuing)
{
    // The next page begins again with the entry drawn last (whole, though the box cut it), so a
    // page never opens halfway through an entry that a page can hold. An entry that began the box
    // and was cut by it is taller than a box: the next page goes on where it stopped. One that
    // began the box and ended it has been printed whole: the next page goes on after it.
    const bool cut = stopped >= 0;
    const int next = began && !cut ? last + 1 : last;
    if (next > total)
        return;
    if (!continuing) {
        SplOverflowItem = index;
        SplOverflowTotal = total;
        m_overflowBox = e;
    }
    SplOverflowStart = next;
    SplOverflowFrom = began && cut ? stopped : 0;
}

void PrintClass::Do2ColumnList(int index, PrintSurface& g, const QString& heading1, const QString& heading2)
{
    const DATALISTS* e = At(DataListItem, index);
    if (!e)
        return;
    const int top = Scaled(e->Y);
    const int left = Scaled(e->X);
    const int step = Scaled(e->LineSpacing);
    const int right = ToInt32(left + e->Width * ResFactor);
    const double depth = e->Height * ResFactor;
    PrintFont font = Plain(e->Font, Scaled(e->Size));
    g.SetColor(e->TextColor.ToQColor());
    g.SetFont(font);
    const int w2 = ToInt32(g.TextWidthReal(heading2));
    const int textLeft = ToInt32(left + 2 * ResFactor);
    font.underline = true;
    g.SetFont(font);
    g.DrawText(textLeft, top + step, heading1);
    g.DrawText(right - w2, top + step, heading2);
    font.underline = false;
    g.SetFont(font);
    const int valueLeft = ToInt32((right - w2) + w2 / 2.0);
    const qsizetype rows = MultiDataStrings.size();
    for (qsizetype r = 0; r < rows; ++r) {
        const int baseline = ToInt32(top + double(r + 2) * step);
        const bool last = double(r + 3) * step > depth;
        if (last && r + 1 < rows) {
            // The box's last line says how many rows it could not hold.
            g.DrawText(textLeft, baseline, LeftOutMark(g, rows - r, "line", "lines", right - textLeft));
            break;
        }
        g.DrawText(textLeft, baseline, MultiDataStrings.at(r).value(0));
        g.DrawText(valueLeft, baseline, MultiDataStrings.at(r).value(1));
        if (last)
            break;
    }
}

void PrintClass::DrawSkillList(int index, PrintSurface& g)
{
    const DATALISTS* e = At(DataListItem, index);
    if (!e || !PrintChar)
        return;
    const int depth = Scaled(e->Height - 20.0);
    const int step = Scaled(e->LineSpacing);
    const int gap = ToInt32(ResFactor * 5);
    const int top = Scaled(e->Y);
    const int left = Scaled(e->X);
    const int right = ToInt32(left + e->Width * ResFactor);

    // Headings: bold, underlined, 6 design units high whatever the box's size; "Misc" ends at the
    // box's right edge and the columns between are laid out leftwards from it.
    static const std::array<QString, 7> kHeadings = {"XC", "Skill", "Total", "Stat", "Ability", "Ranks", "Misc"};
    PrintFont font = Plain(e->Font, ToInt32(ResFactor * 6));
    font.bold = font.underline = true;
    g.SetColor(e->TextColor.ToQColor());
    g.SetFont(font);
    std::array<int, 7> w{}, x{};
    for (int k = 0; k < 7; ++k)
        w[k] = ToInt32(g.TextWidthReal(kHeadings[k]));
    x[0] = left;
    x[1] = x[0] + gap + w[0];
    x[6] = right - w[6];
    for (int k = 5; k >= 2; --k)
        x[k] = x[k + 1] - gap - w[k];
    for (int k = 0; k < 7; ++k)
        g.DrawText(x[k], top + step, kHeadings[k]);
    std::array<int, 7> v = x;
    for (int k = 4; k < 7; ++k)
        v[k] = ToInt32(x[k] + w[k] / 2.0);
    const int room = x[2] - x[1];
    font = Plain(e->Font, Scaled(e->Size));
    g.SetFont(font);

    const bool all = TextEquals(EasyPrefs::GetPrefString(QStringLiteral("PrintWhichSkills"), QStringLiteral("All skills")),
                                u"All skills");
    const QString list = QStringLiteral("SkillsListBox");
    QList<int> printed; // the rows the preference lets through
    for (int r = 0, rows = PrintChar->RowCount(list); r < rows; ++r)
        if (all || TextEndsWith(PrintChar->Cell(list, r, 1), u"\u2022") || Val(PrintChar->Cell(list, r, 5)) > 0)
            printed << r;
    for (int k = 0; k < printed.size(); ++k) {
        auto cell = [&](int c) { return PrintChar->Cell(list, printed[k], c); };
        const int baseline = ToInt32(top + double(k + 2) * step);
        const bool last = depth < double(k + 3) * step;
        if (last && k + 1 < printed.size()) {
            // The box's last row says how many skills it could not hold.
            g.DrawText(x[0], baseline, LeftOutMark(g, printed.size() - k, "skill", "skills", right - x[0]));
            break;
        }
        const QString name = cell(1);
        g.DrawText(x[0], baseline, cell(0));
        g.DrawText(x[1], baseline, FitSkillName(name, room, g));
        g.DrawText(x[3], baseline, cell(2));
        font.bold = true;
        g.SetFont(font);
        g.DrawText(x[2], baseline, cell(3));
        font.bold = false;
        g.SetFont(font);
        g.DrawText(v[4], baseline, cell(4));
        g.DrawText(v[5], baseline, cell(5));
        g.DrawText(v[6], baseline, cell(6));
        if (last)
            break;
    }
}

QString PrintClass::FitSkillName(const QString& name, int room, const PrintSurface& g)
{
    if (WidthUpTo(g, name, room) <= room)
        return name;
    // The longest beginning narrower than the room: first counted character by character (only as
    // far as the room reaches, however long the name), then measured whole.
    qsizetype m = 0;
    for (double used = 0; m < name.size() - 1;) {
        used += g.TextWidthReal(name.mid(m, 1));
        if (used >= room)
            break;
        ++m;
    }
    while (m >= 1 && ToInt32(g.TextWidthReal(name.left(m))) >= room)
        --m;
    while (m + 1 < name.size() && ToInt32(g.TextWidthReal(name.left(m + 1))) < room)
        ++m;
    if (m < 1)
        return name.left(1);
    return m <= 3 ? QStringLiteral(" ...") : name.left(m - 3) + QStringLiteral(" ...");
}

void PrintClass::DrawSpellLevelList(int index, PrintSurface& g)
{
    const DATALISTS* e = At(DataListItem, index);
    if (!e || !PrintChar)
        return;
    const QString list = QStringLiteral("SpellListBox");
    const int rows = PrintChar->RowCount(list);
    auto cell = [&](int r, int c) { return r < rows ? PrintChar->Cell(list, r, c) : QString(); };
    const int x0 = Scaled(e->X);
    const int y0 = Scaled(e->Y);
    const int quarter = ToInt32((e->Width - 10.0) * ResFactor / 4);
    const int twelfth = ToInt32((e->Width - 10.0) * ResFactor / 12);
    const int step = Scaled(e->LineSpacing);
    const int depth = Scaled(e->Height);
    auto level = [&](int l) { return x0 + twelfth * (l + 3); };
    PrintFont font = Plain(e->Font, Scaled(e->Size));
    g.SetColor(e->TextColor.ToQColor());
    g.SetFont(font);

    // Every table (a class's spell group: seven lines, the last one blank) is printed whole inside
    // the box or not at all, and the tables left over are told by a mark on a line of the box: the
    // blank line after the last table printed, or, where the box ends before that line, in place of
    // that table. A line is inside the box when its baseline is.
    const int groups = std::max(1, (rows + 3) / 4);
    auto fits = [&](int line) { return double(line) * step <= depth; };
    int printed = 0;
    while (printed < groups && fits(7 * printed + 6))
        ++printed;
    if (printed < groups && printed > 0 && !fits(7 * printed))
        --printed;
    for (int n = 0; n < printed; ++n) {
        const int row = 4 * n;
        auto baseline = [&](int j) { return ToInt32(y0 + double(j) * step + double(n) * 7 * step); };
        g.DrawText(x0 + 2, baseline(1), cell(row, 0) + QStringLiteral(" Spells"));
        g.DrawText(x0 + quarter + 2, baseline(1), cell(row + 1, 0));
        g.DrawText(x0 + 2 * quarter, baseline(1), cell(row + 2, 0));
        g.DrawText(x0 + 3 * quarter, baseline(1), QStringLiteral("Ability: ") + cell(row + 3, 0));
        font.bold = font.underline = true;
        g.SetFont(font);
        for (int l = 0; l <= 9; ++l)
            g.DrawText(level(l), baseline(2), QStringLiteral("  %1  ").arg(l));
        font.bold = font.underline = false;
        g.SetFont(font);
        for (int j = 0; j < 4; ++j) {
            g.DrawText(x0 + 2, baseline(3 + j), cell(row + j, 1));
            for (int l = 0; l <= 9; ++l)
                g.DrawText(level(l), baseline(3 + j), cell(row + j, l + 2));
        }
    }
    const int markLine = printed > 0 ? 7 * printed : 1;
    if (printed < groups && fits(markLine))
        g.DrawText(x0 + 2, ToInt32(y0 + double(markLine) * step),
                   LeftOutMark(g, groups - printed, "spell table", "spell tables", e->Width * ResFactor - 2));
}

void PrintClass::DoOverflowPage(PrintSurface& g)
{
    if (SplOverflowItem < 1)
        return;
    // The list goes on in the data list of its number in the design loaded last; where that design
    // has none, in the box where the list began.
    const DATALISTS* box = At(DataListItem, SplOverflowItem);
    const DATALISTS& e = box ? *box : m_overflowBox;
    g.NewPage();
    DrawSingleRect(1, g);
    DrawSingleText(1, g);
    DrawSimpleList(e, SplOverflowItem, SplOverflowStart, SplOverflowFrom, true, g, kSpellListKey);
}
