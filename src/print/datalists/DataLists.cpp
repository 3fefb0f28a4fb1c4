// The data lists of a printed page: boxes filled with a multi-line piece of the sheet (the feats,
// the equipment, the classes with their levels, the skills table, the spell tables), and the spell
// list going on over overflow pages. Every list draws text only, in the box's font and colour.
// The spell list goes on over the overflow pages; any other list that does not fit its box gives
// the box's last line to a word of how much was left out ("... 3 more lines not printed"), so
// nothing is lost without the paper saying so.
//
// Everything a list draws stays inside its box, whatever the design made of the box: a line is
// drawn only where its baseline lies between the box's top and bottom edges, and a text that would
// pass a side of the box is moved in, or, where the box is narrower than the text, set in narrower
// type and then shortened with "…" (print/TextFit.h), so nothing runs into a box beside or below
// it. The texts of one line (a table's columns, a spell table's title line) never lie over each
// other. A box without room for one line, or too narrow for one letter, prints nothing (and a spell
// list makes no pages in it).
#include "print/PrintClass.h"

#include "core/ControlRecord.h"
#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "platform/PrintSurface.h"
#include "print/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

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

using TextFit::WidthUpTo;

// Whether a text is blanks only: an entry of blanks prints nothing, and blanks that do not fit at
// the start of a line are dropped.
bool Blank(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Whether line `line` of a box lies in it: its baseline, `line` steps below the box's top, is
// neither above the top nor below the box's depth.
bool LineFits(qint64 line, int step, double depth)
{
    const double below = double(line) * step;
    return below >= 0 && below <= depth;
}

// The narrowest a line of text can be in the font set on the surface: its widest letter or figure,
// or "+" (the shortest word of what a list left out) where that is wider. A narrower line would
// keep some letters and drop others: a column of stray letters, a letter a line.
double OneLetter(const PrintSurface& g)
{
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+");
    double widest = 0;
    for (const QChar c : kLetters)
        widest = std::max(widest, g.TextWidthReal(QString(c)));
    return widest;
}

// Whether a box has room for its list: its first line lies in it, and a line of it, `width` units
// from where its text begins to where it must end, holds one letter in each of the fonts the list
// prints in. Every list asks this first: a box without room prints nothing, and a spell list
// cannot go on in it. The surface keeps the font it had.
bool HasRoom(PrintSurface& g, int step, double depth, double width, std::initializer_list<PrintFont> fonts)
{
    if (!LineFits(1, step, depth) || !(width > 0))
        return false;
    const PrintFont kept = g.Font();
    bool room = true;
    for (const PrintFont& font : fonts) {
        g.SetFont(font);
        if (OneLetter(g) > width) {
            room = false;
            break;
        }
    }
    g.SetFont(kept);
    return room;
}

// Draws `text` on `baseline` inside the box between `left` and `right`, from x where it fits: a
// text that would pass the box's right edge is moved left to end at it, one that would begin
// before the left edge moves right to begin at it, so that a value in a column at the box's edge
// keeps every figure. A text wider than the box is fitted to it (narrower type, then "…"). Only
// the characters up to the edge are measured, however long the text.
void DrawInBox(PrintSurface& g, int left, int right, int x, int baseline, const QString& text)
{
    if (text.isEmpty() || right <= left)
        return;
    const TextFit::Fitted fitted = TextFit::Fit(g, text, right - left);
    double width = fitted.width;
    if (x + width > right && fitted.text == text && fitted.stretch == 100)
        width = WidthUpTo(g, text, right - left); // the width was a bound: measured, it may fit from x
    const int shifted = x + width > right ? ToInt32(std::floor(right - width)) : x;
    TextFit::Draw(g, std::max(shifted, left), baseline, fitted);
}

// One text of a line of a list: where its column begins, the text and its font.
struct Cell {
    int x;
    QString text;
    PrintFont font;
};

// The cells of a line that print something, in the order given.
std::vector<std::size_t> Printing(const std::vector<Cell>& cells)
{
    std::vector<std::size_t> printing;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].text.isEmpty())
            printing.push_back(i);
    return printing;
}

// Draws the texts of one line of a box between `left` and `right`, each in its font, none over
// another: texts stand a blank of their font apart at least. Each begins at its column, unless the
// text before it needs the room (it then moves right, while the line has room) or it would pass
// the box's right edge (it then moves left, into room the texts before it leave free). A line too
// narrow for all its texts whole shares its room out: a text that needs no more than an equal share
// keeps its width, and the others share the rest, each fitted to its share (narrower type, then
// "…"); where a share would not hold even "…", the line's last texts give up their room to the
// ones before them. The cells are given in their order along the line and drawn in that order;
// the surface keeps its font.
void DrawRow(PrintSurface& g, int left, int right, int baseline, const std::vector<Cell>& cells)
{
    if (right <= left)
        return;
    const PrintFont kept = g.Font();
    const std::vector<std::size_t> shown = Printing(cells);
    const std::size_t all = shown.size();
    std::vector<double> width(all), blank(all), room(all), at(all);
    for (std::size_t k = 0; k < all; ++k) {
        g.SetFont(cells[shown[k]].font);
        width[k] = WidthUpTo(g, cells[shown[k]].text, right - left);
        blank[k] = g.TextWidthReal(QStringLiteral(" "));
    }
    // The least a text shows: "…" in the narrowest type.
    auto least = [&](std::size_t k) {
        PrintFont font = cells[shown[k]].font;
        font.stretch = TextFit::kNarrowest;
        g.SetFont(font);
        return g.TextWidthReal(QStringLiteral("\u2026"));
    };
    // The room of each of the first `n` texts: its width, or its share.
    auto share = [&](std::size_t n) {
        double needed = 0, available = right - left;
        for (std::size_t k = 0; k < n; ++k) {
            room[k] = width[k];
            needed += width[k];
            if (k > 0)
                available -= blank[k - 1];
        }
        if (needed <= available)
            return true;
        std::vector<bool> whole(n, false);
        std::size_t sharing = n;
        double rest = std::max(available, 0.0);
        for (bool settled = true; settled && sharing > 0;) {
            settled = false;
            const double each = rest / double(sharing);
            for (std::size_t k = 0; k < n; ++k)
                if (!whole[k] && width[k] <= each) {
                    whole[k] = settled = true;
                    rest -= width[k];
                    --sharing;
                }
        }
        bool holds = true;
        for (std::size_t k = 0; k < n; ++k)
            if (!whole[k]) {
                room[k] = rest / double(sharing);
                holds = holds && room[k] >= least(k);
            }
        return holds;
    };
    std::size_t n = all;
    while (n > 1 && !share(n))
        --n;
    if (n == 1)
        share(1);
    // Pushed right past the text before, then pulled left to end inside the box.
    for (std::size_t k = 0; k < n; ++k)
        at[k] = k == 0 ? std::max<double>(cells[shown[0]].x, left)
                       : std::max<double>(cells[shown[k]].x, at[k - 1] + room[k - 1] + blank[k - 1]);
    double bound = right;
    for (std::size_t k = n; k-- > 0;) {
        at[k] = std::min(at[k], bound - room[k]);
        bound = at[k] - (k > 0 ? blank[k - 1] : 0);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const Cell& c = cells[shown[k]];
        g.SetFont(c.font);
        // (The rooms add up to the line's width at most: a sum a hair below the left edge is at it.)
        TextFit::Draw(g, ToInt32(std::floor(at[k] + 1e-6)), baseline, TextFit::Fit(g, c.text, room[k], width[k]));
    }
    g.SetFont(kept);
}

// Draws the texts of one line of a table between `left` and `right`, each in its font and in its
// column, so that the columns stay in line: a text has the room from where its column begins to a
// blank before where the next text that prints something begins. A text that would pass the box's
// right edge moves left, into the room the text before it leaves free; any text that still has too
// little room is fitted to it (narrower type, then "…"), so none runs into the next. The cells are
// laid out in the order of their columns and drawn in the order given; the surface keeps its font.
void DrawColumns(PrintSurface& g, int left, int right, int baseline, const std::vector<Cell>& cells)
{
    if (right <= left)
        return;
    const PrintFont kept = g.Font();
    std::vector<std::size_t> order = Printing(cells); // along the line
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cells[a].x < cells[b].x; });
    std::vector<int> at(cells.size());
    std::vector<TextFit::Fitted> fitted(cells.size());
    double free = left; // where the line is free from
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Cell& c = cells[order[k]];
        g.SetFont(c.font);
        const double blank = g.TextWidthReal(QStringLiteral(" "));
        const double end = k + 1 < order.size() ? std::min<double>(right, cells[order[k + 1]].x - blank) : right;
        double start = std::max<double>(c.x, free);
        if (end == right) {
            const double width = WidthUpTo(g, c.text, right - left);
            if (start + width > end)
                start = std::max(free, end - width);
        }
        fitted[order[k]] = TextFit::Fit(g, c.text, end - start);
        at[order[k]] = ToInt32(std::floor(start));
        if (!fitted[order[k]].text.isEmpty())
            free = start + fitted[order[k]].width + blank;
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!fitted[i].text.isEmpty()) {
            g.SetFont(cells[i].font);
            TextFit::Draw(g, at[i], baseline, fitted[i]);
        }
    g.SetFont(kept);
}

// The lines an entry takes in a box `width` wide: broken greedily at blanks, a piece at a time, so
// that a list can stop after any piece and go on later from where it stopped. The entry is read as
// if a blank followed it, and each piece keeps its trailing blank. A blank that does not fit at the
// start of a line is dropped, and so are blanks that would make a line of their own or follow a cut
// word. A word too wide for a line of its own is cut where it stops fitting (at least one character
// a piece, a pair of surrogates counting as one), so every piece moves on and none runs past the box.
// Each character is looked at a bounded number of times and the entry is never copied whole, so a
// field of megabytes costs what the box shows.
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
                // The word that did not fit begins the next line; blanks alone make no line.
                m_start = m_search;
                m_fitting = -1;
                if (Blank(View(from, m_start)))
                    continue;
                Give(from, m_start);
                return;
            }
            const qsizetype cut = m_start + LongestFit(m_start);
            // Blanks right after the cut are dropped: the next line begins with the next word.
            m_start = m_search = cut;
            while (m_start < m_text.size() && m_text.at(m_start) == QLatin1Char(' '))
                m_start = m_search = m_start + 1;
            Give(from, cut);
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
// "... 3 more lines", "... 3 more", "+3"; where even that is, "+" alone (a number cut short would
// tell a wrong count), and nothing in a box narrower than that. The mark never runs into what lies
// beside the box.
QString LeftOutMark(const PrintSurface& g, qint64 count, const char* one, const char* many, double room)
{
    const QString things = QLatin1String(count == 1 ? one : many);
    const QString forms[] = {
        QStringLiteral("... %L1 more %2 not printed").arg(count).arg(things),
        QStringLiteral("... %L1 more %2").arg(count).arg(things),
        QStringLiteral("... %L1 more").arg(count),
        QStringLiteral("+%L1").arg(count),
        QStringLiteral("+"),
    };
    for (const QString& form : forms)
        if (g.TextWidthReal(form) <= room)
            return form;
    return QString();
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
    const int right = ToInt32(left + e.Width * ResFactor);
    const double depth = e.Height * ResFactor;
    const bool spellList = TextEquals(listKey, kSpellListKey);
    if (!SimpleListHasRoom(e, g)) {
        // Nothing is printed, and a spell list cannot go on in such a box.
        if (continuing)
            SplOverflowItem = SplOverflowStart = SplOverflowTotal = SplOverflowFrom = 0;
        return;
    }

    qint64 line = 1;
    auto full = [&] { return !LineFits(line, step, depth); };
    // Draws the next line of entry `i`, unless it is the box's last line and more of the list
    // follows: then that line says how many of the list's lines were left out (this entry and the
    // entries after it that print something), and the list ends (false). The spell list needs no
    // such line: it goes on over the overflow pages.
    auto draw = [&](const QString& text, int i, bool moreOfEntry) {
        const int baseline = ToInt32(top + double(line) * step);
        if (!spellList && !LineFits(line + 1, step, depth)) {
            const qint64 after = std::count_if(DataStrings.cbegin() + i + 1, DataStrings.cend(),
                                               [](const QString& entry) { return !Blank(entry); });
            if (moreOfEntry || after > 0) {
                const qint64 notPrinted = std::max<qint64>(after + !Blank(DataStrings.at(i)), 1);
                DrawInBox(g, left, right, textLeft, baseline, LeftOutMark(g, notPrinted, "line", "lines", width));
                return false;
            }
        }
        DrawInBox(g, left, right, textLeft, baseline, text);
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

bool PrintClass::SimpleListHasRoom(const DATALISTS& e, PrintSurface& g) const
{
    return HasRoom(g, Scaled(e.LineSpacing), e.Height * ResFactor, Scaled(e.Width - 4.0),
                   {Plain(e.Font, Scaled(e.Size))});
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
    const int valueLeft = ToInt32((right - w2) + w2 / 2.0);
    if (!HasRoom(g, step, depth, right - textLeft, {font}))
        return;
    // The headings take line 1 and row r line r + 2; the box holds the rows whose lines lie in it.
    const qsizetype rows = MultiDataStrings.size();
    qsizetype room = 0;
    while (room < rows && LineFits(room + 2, step, depth))
        ++room;
    // A box that cannot hold every row gives its last line to the word of how many it could not
    // hold: the last row's line, or the headings' line where no row fits.
    const qsizetype drawn = room < rows ? std::max<qsizetype>(room - 1, 0) : rows;
    auto mark = [&](qint64 line) {
        DrawInBox(g, left, right, textLeft, ToInt32(top + double(line) * step),
                  LeftOutMark(g, rows - drawn, "line", "lines", right - textLeft));
    };
    if (room == 0 && rows > 0) {
        mark(1);
        return;
    }
    PrintFont headings = font;
    headings.underline = true;
    DrawRow(g, left, right, top + step, {{textLeft, heading1, headings}, {right - w2, heading2, headings}});
    for (qsizetype r = 0; r < drawn; ++r) {
        const int baseline = ToInt32(top + double(r + 2) * step);
        const QStringList& row = MultiDataStrings.at(r);
        DrawRow(g, left, right, baseline, {{textLeft, row.value(0), font}, {valueLeft, row.value(1), font}});
    }
    if (drawn < rows)
        mark(drawn + 2);
}

void PrintClass::DrawSkillList(int index, PrintSurface& g)
{
    const DATALISTS* e = At(DataListItem, index);
    if (!e || !PrintChar)
        return;
    const int depth = Scaled(e->Height - 20.0);
    const double box = e->Height * ResFactor;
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
    PrintFont rowFont = Plain(e->Font, Scaled(e->Size));
    PrintFont boldRow = rowFont;
    boldRow.bold = true;
    if (!HasRoom(g, step, box, right - left, {font, rowFont, boldRow}))
        return;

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
    std::array<int, 7> v = x;
    for (int k = 4; k < 7; ++k)
        v[k] = ToInt32(x[k] + w[k] / 2.0);
    const int room = x[2] - x[1];

    const bool all = TextEquals(EasyPrefs::GetPrefString(QStringLiteral("PrintWhichSkills"), QStringLiteral("All skills")),
                                u"All skills");
    const QString list = QStringLiteral("SkillsListBox");
    QList<int> printed; // the rows the preference lets through
    for (int r = 0, rows = PrintChar->RowCount(list); r < rows; ++r)
        if (all || TextEndsWith(PrintChar->Cell(list, r, 1), u"\u2022") || Val(PrintChar->Cell(list, r, 5)) > 0)
            printed << r;

    // Row k takes line k + 2. The table ends 20 design units above the box's bottom, but for its
    // first row, which needs only to lie in the box.
    const qsizetype count = printed.size();
    qsizetype fit = 0;
    while (fit < count && LineFits(fit + 2, step, box) && (fit == 0 || LineFits(fit + 2, step, depth)))
        ++fit;
    // A box that cannot hold every skill gives its last line to the word of how many it could not
    // hold: the last row's line, or the headings' line where no row fits.
    const qsizetype drawn = fit < count ? std::max<qsizetype>(fit - 1, 0) : count;
    auto mark = [&](qint64 line) {
        g.SetFont(rowFont);
        DrawInBox(g, left, right, x[0], ToInt32(top + double(line) * step),
                  LeftOutMark(g, count - drawn, "skill", "skills", right - x[0]));
    };
    if (fit == 0 && count > 0) {
        mark(1);
        return;
    }
    std::vector<Cell> headings;
    for (int k = 0; k < 7; ++k)
        headings.push_back({x[k], kHeadings[k], font});
    DrawColumns(g, left, right, top + step, headings);
    g.SetFont(rowFont);

    for (qsizetype k = 0; k < drawn; ++k) {
        auto cell = [&](int c) { return PrintChar->Cell(list, printed[k], c); };
        DrawColumns(g, left, right, ToInt32(top + double(k + 2) * step),
                    {{x[0], cell(0), rowFont},
                     {x[1], FitSkillName(cell(1), room, g), rowFont},
                     {x[3], cell(2), rowFont},
                     {x[2], cell(3), boldRow},
                     {v[4], cell(4), rowFont},
                     {v[5], cell(5), rowFont},
                     {v[6], cell(6), rowFont}});
    }
    if (drawn < count)
        mark(drawn + 2);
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
    const int right = ToInt32(x0 + e->Width * ResFactor);
    const int quarter = ToInt32((e->Width - 10.0) * ResFactor / 4);
    const int twelfth = ToInt32((e->Width - 10.0) * ResFactor / 12);
    const int step = Scaled(e->LineSpacing);
    const int depth = Scaled(e->Height);
    auto level = [&](int l) { return x0 + twelfth * (l + 3); };
    auto draw = [&](int x, int baseline, const QString& text) { DrawInBox(g, x0, right, x, baseline, text); };
    PrintFont font = Plain(e->Font, Scaled(e->Size));
    PrintFont headings = font;
    headings.bold = headings.underline = true;
    g.SetColor(e->TextColor.ToQColor());
    g.SetFont(font);
    if (!HasRoom(g, step, depth, right - (x0 + 2), {font, headings}))
        return;

    // Every table (a class's spell group: seven lines, the last one blank) is printed whole inside
    // the box or not at all, and the tables left over are told by a mark on a line of the box: the
    // blank line after the last table printed, or, where the box ends before that line, in place of
    // that table. A line is inside the box when its baseline is.
    const int groups = std::max(1, (rows + 3) / 4);
    auto fits = [&](int line) { return LineFits(line, step, depth); };
    int printed = 0;
    while (printed < groups && fits(7 * printed + 6))
        ++printed;
    if (printed < groups && printed > 0 && !fits(7 * printed))
        --printed;
    for (int n = 0; n < printed; ++n) {
        const int row = 4 * n;
        auto baseline = [&](int j) { return ToInt32(y0 + double(j) * step + double(n) * 7 * step); };
        // The title line: a long class name moves what follows it right, as far as the line has room.
        DrawRow(g, x0, right, baseline(1),
                {{x0 + 2, cell(row, 0) + QStringLiteral(" Spells"), font},
                 {x0 + quarter + 2, cell(row + 1, 0), font},
                 {x0 + 2 * quarter, cell(row + 2, 0), font},
                 {x0 + 3 * quarter, QStringLiteral("Ability: ") + cell(row + 3, 0), font}});
        std::vector<Cell> line;
        for (int l = 0; l <= 9; ++l)
            line.push_back({level(l), QStringLiteral("  %1  ").arg(l), headings});
        DrawColumns(g, x0, right, baseline(2), line);
        for (int j = 0; j < 4; ++j) {
            line = {{x0 + 2, cell(row + j, 1), font}};
            for (int l = 0; l <= 9; ++l)
                line.push_back({level(l), cell(row + j, l + 2), font});
            DrawColumns(g, x0, right, baseline(3 + j), line);
        }
    }
    const int markLine = printed > 0 ? 7 * printed : 1;
    if (printed < groups && fits(markLine))
        draw(x0 + 2, ToInt32(y0 + double(markLine) * step),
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
    if (!SimpleListHasRoom(e, g)) {
        // A box without room for a line or a letter would make pages without end, each printing
        // nothing or a stray letter.
        SplOverflowItem = SplOverflowStart = SplOverflowTotal = SplOverflowFrom = 0;
        return;
    }
    g.NewPage();
    DrawSingleRect(1, g);
    DrawSingleText(1, g);
    DrawSimpleList(e, SplOverflowItem, SplOverflowStart, SplOverflowFrom, true, g, kSpellListKey);
}
