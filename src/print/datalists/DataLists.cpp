// The data lists of a printed page: boxes filled with a multi-line piece of the sheet (the feats,
// the equipment, the classes with their levels, the skills table, the spell tables), and the spell
// list going on over overflow pages. Every list draws text only, in the box's font and colour;
// what does not fit its box is left out, except the spell list's lines, which the overflow pages
// print.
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

// The width of `text`, measured a stretch at a time and only until it passes `limit` (a longer text
// gives some width above the limit): what a box holds is decided without measuring all of a
// field that holds megabytes.
double WidthUpTo(const PrintSurface& g, QStringView text, double limit)
{
    constexpr qsizetype kStretch = 256;
    if (text.size() <= kStretch)
        return g.TextWidthReal(text.toString());
    double width = 0;
    for (qsizetype from = 0; from < text.size() && width <= limit;) {
        qsizetype end = std::min(text.size(), from + kStretch);
        if (end < text.size() && text.at(end).isLowSurrogate())
            --end;
        width += g.TextWidthReal(text.mid(from, end - from).toString());
        from = end;
    }
    return width;
}

// How many characters from `from` on fit `width` (at least one character, a pair of surrogates
// counting as one): the piece a word too wide for a line of its own is cut to.
qsizetype LongestFit(const PrintSurface& g, const QString& s, qsizetype from, double width)
{
    auto next = [&](qsizetype i) { return i + (s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1); };
    qsizetype end = next(from);
    double used = g.TextWidthReal(s.mid(from, end - from));
    while (end < s.size()) {
        const qsizetype after = next(end);
        used += g.TextWidthReal(s.mid(end, after - end));
        if (used > width)
            break;
        end = after;
    }
    return end - from;
}

// Breaks `s` (an entry with a blank appended) into pieces that fit `width`, at blanks, and hands
// them to `take` in order until it returns false (the box is full). Each piece keeps its trailing
// blank. A word too wide for a line of its own is cut where it stops fitting (at least one
// character per piece), so every piece moves on and none runs past the box. Each character is
// looked at a bounded number of times, so a field of megabytes costs what the box shows.
template <class Take>
void Pieces(const QString& s, double width, const PrintSurface& g, Take take)
{
    qsizetype start = 0, search = 0;
    qsizetype fitting = -1; // the end of the last candidate that fits, or -1
    qsizetype blank = -1;   // the next blank at or after `search`, once looked for
    while (true) {
        if (blank < search)
            blank = s.indexOf(QLatin1Char(' '), search);
        if (blank < 0)
            break;
        const QStringView candidate = QStringView(s).mid(start, blank - start + 1);
        if (WidthUpTo(g, candidate, width) <= width) {
            fitting = blank + 1;
            search = blank + 1;
            continue;
        }
        if (candidate.trimmed().isEmpty()) {
            // A blank that does not fit at the start of a line is dropped.
            start = search = blank + 1;
            continue;
        }
        if (fitting > start) {
            // The word that did not fit begins the next piece.
            if (!take(s.mid(start, fitting - start)))
                return;
            fitting = -1;
            start = search;
            continue;
        }
        const qsizetype keep = LongestFit(g, s, start, width);
        if (!take(s.mid(start, keep)))
            return;
        start = search = start + keep;
    }
    if (start < s.size() - 1)
        take(s.mid(start));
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
    const DATALISTS* e = At(DataListItem, index);
    if (!e)
        return;
    const int top = Scaled(e->Y);
    const int left = Scaled(e->X);
    const int step = Scaled(e->LineSpacing);
    g.SetColor(e->TextColor.ToQColor());
    g.SetFont(Plain(e->Font, Scaled(e->Size)));
    ExtractDataStrings(index, listKey);
    const int n = int(DataStrings.size()) - 1;
    const int textLeft = ToInt32(left + 2 * ResFactor);
    const int width = Scaled(e->Width - 4.0);
    const double depth = e->Height * ResFactor;
    const bool spellList = TextEquals(listKey, kSpellListKey);

    qint64 line = 1;
    for (int i = std::max(first, 1); i <= n; ++i) {
        const QString& entry = DataStrings.at(i); // never detaches the lines shared with the run
        const QString spaced = entry + QLatin1Char(' ');
        if (ToInt32(WidthUpTo(g, spaced, width)) > width) {
            Pieces(spaced, width, g, [&](const QString& piece) {
                g.DrawText(textLeft, ToInt32(top + double(line) * step), piece);
                ++line;
                return !(double(line) * step > depth);
            });
        } else {
            g.DrawText(textLeft, ToInt32(top + double(line) * step), entry);
            ++line;
        }
        if (i == n && first > 1)
            SplOverflowItem = SplOverflowStart = SplOverflowTotal = 0; // the continuation reached the end
        if (double(line) * step > depth) {
            if (spellList) {
                if (first == 1) {
                    SplOverflowItem = index;
                    SplOverflowTotal = n;
                }
                SplOverflowStart = i;
            }
            break;
        }
    }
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
    for (int r = 0; r < MultiDataStrings.size(); ++r) {
        const int baseline = ToInt32(top + double(r + 2) * step);
        g.DrawText(textLeft, baseline, MultiDataStrings.at(r).value(0));
        g.DrawText(valueLeft, baseline, MultiDataStrings.at(r).value(1));
        if (double(r + 3) * step > depth)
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
    const int rows = PrintChar->RowCount(list);
    int k = 0;
    for (int r = 0; r < rows; ++r) {
        auto cell = [&](int c) { return PrintChar->Cell(list, r, c); };
        const QString name = cell(1);
        if (!all && !TextEndsWith(name, u"\u2022") && !(Val(cell(5)) > 0))
            continue;
        const int baseline = ToInt32(top + double(k + 2) * step);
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
        if (depth < double(k + 3) * step)
            break;
        ++k;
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

    for (int n = 0;; ++n) {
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
        if (row + 4 >= rows || depth < step + double(n + 1) * 7 * step)
            break;
    }
}

void PrintClass::DoOverflowPage(PrintSurface& g)
{
    // Without a data list of that number in the design loaded last there is nothing to go on with.
    if (!At(DataListItem, SplOverflowItem)) {
        SplOverflowItem = SplOverflowStart = SplOverflowTotal = 0;
        return;
    }
    g.NewPage();
    DrawSingleRect(1, g);
    DrawSingleText(1, g);
    DoSimpleList(SplOverflowItem, SplOverflowStart, g, kSpellListKey);
}
