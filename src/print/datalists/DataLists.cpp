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

// The pieces of `s` (an entry with a blank appended) that fit `width`, broken at blanks; each piece
// keeps its trailing blank. A word too wide for a line of its own is cut where it stops fitting (at
// least one character per piece), so every piece moves on and none runs past the box.
QStringList Pieces(const QString& s, int width, const PrintSurface& g)
{
    QStringList pieces;
    qsizetype start = 0, search = 0;
    QString fitting;
    while (true) {
        const qsizetype blank = s.indexOf(QLatin1Char(' '), search);
        if (blank < 0)
            break;
        const QString candidate = s.mid(start, blank - start + 1);
        if (g.TextWidthReal(candidate) <= width) {
            fitting = candidate;
            search = blank + 1;
            continue;
        }
        if (candidate.trimmed().isEmpty()) {
            // A blank that does not fit at the start of a line is dropped.
            start = search = blank + 1;
            continue;
        }
        if (!fitting.isEmpty()) {
            // The word that did not fit begins the next piece.
            pieces << fitting;
            fitting.clear();
            start = search;
            continue;
        }
        qsizetype keep = 1;
        while (keep + 1 < candidate.size() && g.TextWidthReal(candidate.left(keep + 1)) <= width)
            ++keep;
        pieces << candidate.left(keep);
        start = search = start + keep;
    }
    if (start < s.size() - 1)
        pieces << s.mid(start);
    return pieces;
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
    DataStrings = QStringList{QString()};
    const char* control = ControlOf(kTextKeys, listKey);
    const QString text = control && PrintChar ? PrintChar->Text(QLatin1String(control)) : QString();
    DataStrings << text.split(kCR);
}

void PrintClass::Extract2ColumnStrings(const QString& listKey)
{
    MultiDataStrings.clear();
    const char* list = ControlOf(kListKeys, listKey);
    if (!list || !PrintChar)
        return;
    const QString name = QLatin1String(list);
    const int rows = PrintChar->RowCount(name);
    for (int r = 0; r < rows; ++r)
        MultiDataStrings.append({PrintChar->Cell(name, r, 0), PrintChar->Cell(name, r, 1)});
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
        const QString& entry = DataStrings[i];
        const QString spaced = entry + QLatin1Char(' ');
        if (ToInt32(g.TextWidthReal(spaced)) > width) {
            for (const QString& piece : Pieces(spaced, width, g)) {
                g.DrawText(textLeft, ToInt32(top + double(line) * step), piece);
                ++line;
                if (double(line) * step > depth)
                    break;
            }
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
        g.DrawText(textLeft, baseline, MultiDataStrings[r].value(0));
        g.DrawText(valueLeft, baseline, MultiDataStrings[r].value(1));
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
    if (g.TextWidthReal(name) <= room)
        return name;
    for (qsizetype m = name.size() - 1; m >= 1; --m) {
        if (ToInt32(g.TextWidthReal(name.left(m))) < room)
            return m <= 3 ? QStringLiteral(" ...") : name.left(m - 3) + QStringLiteral(" ...");
    }
    return name.left(1);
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
