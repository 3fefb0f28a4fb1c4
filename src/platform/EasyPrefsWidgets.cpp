/*
 * Keeps window bounds, popup menus and list boxes in the preferences, each control as one or more
 * entries whose names start with the caller's name. Bounds are a single text that is fitted to a
 * screen whenever it is read. Popups and lists are spread over counts, numbered items and cells:
 * their setters first delete the entries matching those name patterns and then write the present
 * state, and their getters read the counts first and then as many entries as these allow. Setters
 * and getters share no state but the preferences, so a change to a name or format must be made on
 * both sides.
 */
#include "platform/EasyPrefsWidgets.h"

#include "core/TextUtil.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// GetPrefBounds reads these four fields back by position, so their order is part of the stored
// format.
QString BoundsText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The names built here must keep matching the "Cell(" and "CellCheck(" prefixes that
// SetPrefListBox deletes by, or old cells would outlive a save.
QString CellName(const QString& base, const char* kind, int row, int column)
{
    return QStringLiteral("%1 %2(%3,%4)").arg(base, QLatin1String(kind)).arg(row).arg(column);
}

// Empty text does not count as a number, so a bare prefix such as "N Item " is not taken for a
// numbered entry.
bool AllDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "<prefix><digits>": a numbered entry such as "N Item 3" or "N Sel 0".
bool IsNumbered(const QString& entry, const QString& prefix)
{
    return TextBeginsWith(entry, prefix) && AllDigits(QStringView(entry).mid(prefix.size()));
}

// "<prefix><digits>,<digits>)": a cell entry such as "N Cell(2,1)".
bool IsCellEntry(const QString& entry, const QString& prefix)
{
    if (!TextBeginsWith(entry, prefix) || !TextEndsWith(entry, u")"))
        return false;
    // The prefix ends in "(", so an entry that also ends in ")" has at least that one character
    // left to chop: "N Cell(2,1)" leaves "2,1".
    const QStringView inner = QStringView(entry).mid(prefix.size()).chopped(1);
    const qsizetype comma = inner.indexOf(u',');
    return comma > 0 && AllDigits(inner.left(comma)) && AllDigits(inner.mid(comma + 1));
}

// Length shared by two spans, 0 when they only touch or lie apart: 0 to 100 and 60 to 160 share
// 100 - 60 = 40.
qint64 Overlap(qint64 a0, qint64 aLength, qint64 b0, qint64 bLength)
{
    return std::max<qint64>(0, std::min(a0 + aLength, b0 + bLength) - std::max(a0, b0));
}

} // namespace

namespace EasyPrefs {

// Picks the screen that shares the largest area with the rectangle, then shrinks the rectangle to
// that screen and moves it inside. On a screen area of 1920 by 1040 at 0,0, a left of 1800 with a
// width of 400 becomes 1520.
QRect FitOnScreens(qint64 left, qint64 top, qint64 width, qint64 height)
{
    width = std::max<qint64>(width, 0);
    height = std::max<qint64>(height, 0);
    QRect area(0, 0, 32768, 32768);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        area = primary->availableGeometry();
        // Only a larger share replaces the choice, so a rectangle that touches no screen, or has
        // no area, goes to the primary one.
        qint64 best = 0;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect a = screen->availableGeometry();
            const qint64 shared = Overlap(left, width, a.left(), a.width()) * Overlap(top, height, a.top(), a.height());
            if (shared > best) {
                best = shared;
                area = a;
            }
        }
    }
    const qint64 w = std::min<qint64>(width, area.width());
    const qint64 h = std::min<qint64>(height, area.height());
    // The size was cut to the area first, which keeps the upper limit from falling below the lower
    // one, as std::clamp requires.
    const qint64 x = std::clamp<qint64>(left, area.left(), qint64(area.left()) + area.width() - w);
    const qint64 y = std::clamp<qint64>(top, area.top(), qint64(area.top()) + area.height() - h);
    return QRect(int(x), int(y), int(w), int(h));
}

// The current bounds stand in for a missing entry and are fitted to a screen like stored ones, so
// the result can differ from `current` even then. Fields missing from a short text count as 0.
QRect GetPrefBounds(const QString& name, const QRect& current)
{
    const QString text = GetPrefString(name, BoundsText(current));
    const QStringList f = text.split(QLatin1Char(','));
    auto field = [&](int i) -> qint64 { return i < f.size() ? IntVal(f.at(i)) : 0; };
    return FitOnScreens(field(0), field(1), field(2), field(3));
}

void SetPrefBounds(const QString& name, const QRect& bounds)
{
    SetPrefString(name, BoundsText(bounds));
}

void GetPrefWindow(const QString& name, QWidget* window)
{
    if (window)
        window->setGeometry(GetPrefBounds(name, window->geometry()));
}

void SetPrefWindow(const QString& name, const QWidget* window)
{
    // A null window removes the stored bounds instead of leaving them as they were.
    if (!window) {
        DeletePref(name);
        return;
    }
    SetPrefBounds(name, window->geometry());
}

void GetPrefPopupMenuReplace(const QString& name, QComboBox* popup)
{
    if (!popup)
        return;
    // The limit bounds the loop below, whatever count is stored. A count of 0 leaves the popup's
    // present items alone.
    const int n = std::clamp(GetPrefNumber(name + QStringLiteral(" Items"), 0), 0, kMaxRestoredRows);
    if (n > 0) {
        popup->clear();
        for (int i = 0; i < n; ++i)
            popup->addItem(GetPrefString(name + QStringLiteral(" Item ") + QString::number(i), QString()));
    }
    // Read after the refill, so without a stored selection the index the popup has now is kept. An
    // index outside the items selects nothing (-1).
    const int sel = GetPrefNumber(name + QStringLiteral(" Selection"), popup->currentIndex());
    popup->setCurrentIndex(sel >= 0 && sel < popup->count() ? sel : -1);
}

void SetPrefPopupMenu(const QString& name, const QComboBox* popup)
{
    if (!popup)
        return;
    // Every earlier entry of the popup goes, whatever count was stored with them.
    const QString items = name + QStringLiteral(" Items");
    const QString item = name + QStringLiteral(" Item ");
    const QString selection = name + QStringLiteral(" Selection");
    // Without this, a popup that went from five items to three would leave "Item 3" and "Item 4"
    // behind. Requiring digits to the end spares longer names that merely begin the same way.
    DeletePrefsWhere([&](const QString& entry) {
        return TextEquals(entry, items) || TextEquals(entry, selection) || IsNumbered(entry, item);
    });

    SetPrefNumber(items, popup->count());
    for (int i = 0; i < popup->count(); ++i)
        SetPrefString(item + QString::number(i), popup->itemText(i));
    SetPrefNumber(selection, popup->currentIndex());
}

void GetPrefListBox(const QString& name, ListBox* list)
{
    if (!list)
        return;
    const int rows = std::clamp(GetPrefNumber(name + QStringLiteral(" NRows"), list->ListCount()), 0, kMaxRestoredRows);
    const int cols =
        std::clamp(GetPrefNumber(name + QStringLiteral(" NCols"), list->ColumnCount()), 0, ListBox::kMaxColumns);
    // The columns are set up before any row is added; the rows then go in after those the list
    // already holds.
    list->SetColumnCount(cols);
    list->SetColumnWidths(GetPrefString(name + QStringLiteral(" CWidths"), list->ColumnWidths()));
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c)
            cells << GetPrefString(CellName(name, "Cell", r, c), QString());
        const int row = list->AddRow(cells);
        for (int c = 0; c < cols; ++c) {
            // Only check-box cells show a mark; a missing entry sets it.
            if (list->CellTypeAt(row, c) == ListBox::CellType::CheckBox
                && GetPrefBoolean(CellName(name, "CellCheck", r, c), true))
                list->SetCellCheck(row, c, true);
        }
    }
    for (int r = 0; r < rows; ++r)
        if (GetPrefBoolean(name + QStringLiteral(" Sel ") + QString::number(r), false))
            list->SetSelected(r, true);
}

void SetPrefListBox(const QString& name, const ListBox* list)
{
    if (!list)
        return;
    // Every earlier entry of the list goes, whatever counts were stored with them.
    const QString nRows = name + QStringLiteral(" NRows");
    const QString nCols = name + QStringLiteral(" NCols");
    const QString widths = name + QStringLiteral(" CWidths");
    const QString cell = name + QStringLiteral(" Cell(");
    const QString check = name + QStringLiteral(" CellCheck(");
    const QString sel = name + QStringLiteral(" Sel ");
    DeletePrefsWhere([&](const QString& entry) {
        return TextEquals(entry, nRows) || TextEquals(entry, nCols) || TextEquals(entry, widths)
            || IsCellEntry(entry, cell) || IsCellEntry(entry, check) || IsNumbered(entry, sel);
    });

    const int rows = list->ListCount();
    const int cols = list->ColumnCount();
    SetPrefNumber(nRows, rows);
    SetPrefNumber(nCols, cols);
    SetPrefString(widths, list->ColumnWidths());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Text is written for each cell, empty ones too, while a mark is written only where
            // the cell or its column is a check box. An unchecked mark must be stored as false,
            // because GetPrefListBox takes a missing one as checked.
            SetPrefString(CellName(name, "Cell", r, c), list->Cell(r, c));
            if (list->CellTypeAt(r, c) == ListBox::CellType::CheckBox
                || list->ColumnType(c) == ListBox::CellType::CheckBox)
                SetPrefBoolean(CellName(name, "CellCheck", r, c), list->CellCheck(r, c));
        }
    // Only selected rows get an entry; a missing one reads back as not selected.
    for (int r = 0; r < rows; ++r)
        if (list->Selected(r))
            SetPrefString(sel + QString::number(r), QStringLiteral("true"));
}

} // namespace EasyPrefs
