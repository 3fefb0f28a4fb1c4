#include "platform/WindowRecord.h"

#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/StyledTextStuff.h"
#include "platform/TextArea.h"
#include "platform/ValueField.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
// A member of a control array is kept under the name the list calls use for it.
QString Key(const QString& name, int index)
{
    return index < 0 ? name : ControlRecord::ListMember(name, index);
}

// The controls being written through a record at this moment, innermost last.
std::vector<const QObject*> g_writing;

// The text-change signal of a one-line field or an editable pop-up menu, which Qt raises only when
// the text changes; an invalid connection for any other control. (A multi-line field raises its
// own on every write, since it is refilled; a label, a button or a pop-up menu's chosen item has no
// text-change handling.) `changed` is set whenever the signal is raised, until the connection is
// cut.
QMetaObject::Connection WatchTextChange(QObject* control, bool& changed)
{
    const auto mark = [&changed] { changed = true; };
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return QObject::connect(e, &QLineEdit::textChanged, mark);
    if (auto* menu = qobject_cast<QComboBox*>(control); menu && menu->isEditable())
        return QObject::connect(menu, &QComboBox::editTextChanged, mark);
    return {};
}

void RaiseTextChange(QObject* control)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        emit e->textChanged(e->text());
    else if (auto* menu = qobject_cast<QComboBox*>(control))
        emit menu->editTextChanged(menu->currentText());
}
} // namespace

WindowRecord::WindowRecord(QWidget* window, const ControlTable::Table* table) : m_window(window), m_table(table) {}

void WindowRecord::Index() const
{
    // One walk over the window's children; the first control of a name (and index) wins, as the
    // lookup by name does.
    m_controls.clear();
    const auto all = m_window->findChildren<QWidget*>(Qt::FindChildrenRecursively);
    m_controls.reserve(all.size());
    for (QWidget* w : all) {
        const QString n = w->objectName();
        if (n.isEmpty())
            continue;
        const QString key = Key(n, Controls::IndexOf(w));
        if (!m_controls.contains(key))
            m_controls.insert(key, w);
    }
    m_indexed = true;
}

QObject* WindowRecord::Find(const QString& name, int index) const
{
    if (m_lastFound && index == m_lastIndex && name == m_lastName)
        return m_lastFound;
    QObject* found = FindAnew(name, index);
    m_lastName = name;
    m_lastIndex = index;
    m_lastFound = found;
    return found;
}

QObject* WindowRecord::FindAnew(const QString& name, int index) const
{
    if (m_table) {
        const QByteArray latin = name.toLatin1();
        if (QWidget* w = m_table->Widget(std::string_view(latin.constData(), std::size_t(latin.size())),
                                         index < 0 ? ControlTable::kNoIndex : index))
            return w;
    }
    if (!m_indexed)
        Index();
    const QString key = Key(name, index);
    QObject* c = m_controls.value(key);
    if (!c) {
        Index();
        c = m_controls.value(key);
    }
    if (!c)
        Controls::ThrowMissing(m_window, name, index, "control");
    return c;
}

template <class T>
T* WindowRecord::FindAs(const QString& name, int index) const
{
    T* c = qobject_cast<T*>(Find(name, index));
    if (!c)
        Controls::ThrowMissing(m_window, name, index, T::staticMetaObject.className());
    return c;
}

QString WindowRecord::Text(const QString& control, int index) const
{
    return Controls::Text(Find(control, index));
}

void WindowRecord::SetText(const QString& control, const QString& text, int index)
{
    QObject* c = Find(control, index);
    Write(c, [c, &text] { Controls::SetText(c, text); });
}

void WindowRecord::PutBackText(const QString& control, const QString& text, int index)
{
    QObject* c = Find(control, index);
    // The file's form of the value the control shows: only what shows it follows.
    const Controls::PutBack mark(c);
    if (auto* field = qobject_cast<ValueField*>(c))
        Write(c, [field, &text] { field->PutBack(text); });
    else if (auto* area = qobject_cast<TextArea*>(c))
        Write(c, [area, &text] { area->ReplaceAsEdit(text); });
    else
        Write(c, [c, &text] { Controls::SetText(c, text); });
}

void WindowRecord::Write(QObject* c, const std::function<void()>& write)
{
    // Writing a control runs its change handling at once, also when the text stays as it was (Qt
    // raises no signal then): "0" written over "0" still recolours the current hit points. A
    // handler that writes its own control again with the same text does not run itself once more,
    // so no handler loops.
    if (std::find(g_writing.begin(), g_writing.end(), c) != g_writing.end()) {
        write();
        return;
    }
    bool changed = false;
    const QMetaObject::Connection watch = WatchTextChange(c, changed);
    if (!watch) {
        write();
        return;
    }
    g_writing.push_back(c);
    struct Done {
        QMetaObject::Connection watch;
        ~Done()
        {
            QObject::disconnect(watch);
            g_writing.pop_back();
        }
    } done{watch};
    write();
    if (!changed)
        RaiseTextChange(c);
}

void WindowRecord::RestoreText(const QString& control, const QString& text, int index)
{
    QObject* c = Find(control, index);
    {
        const QSignalBlocker quiet(c);
        Controls::SetText(c, text);
    }
    // A one-line field brings a value the program sets to its start by a signal held back above.
    if (auto* e = qobject_cast<QLineEdit*>(c); e && !e->hasFocus())
        e->setCursorPosition(0);
}

bool WindowRecord::Flag(const QString& control, int index) const
{
    return FindAs<QAbstractButton>(control, index)->isChecked();
}

void WindowRecord::SetFlag(const QString& control, bool ticked, int index)
{
    auto* button = FindAs<QAbstractButton>(control, index);
    // A radio button of an exclusive group cannot be turned off on its own: clearing a choice is
    // done by taking the button out of its group for the moment.
    if (!ticked && button->isChecked() && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(ticked);
}

int WindowRecord::RowCount(const QString& list) const
{
    return FindAs<ListBox>(list, -1)->ListCount();
}

QString WindowRecord::Cell(const QString& list, int row, int column) const
{
    return FindAs<ListBox>(list, -1)->Cell(row, column);
}

QStringList WindowRecord::Cells(const QString& list, int row, int firstColumn, int count) const
{
    return FindAs<ListBox>(list, -1)->Cells(row, firstColumn, count);
}

void WindowRecord::SetCell(const QString& list, int row, int column, const QString& text)
{
    FindAs<ListBox>(list, -1)->SetCell(row, column, text);
}

void WindowRecord::SetCells(const QString& list, int row, int firstColumn, const QStringList& texts)
{
    FindAs<ListBox>(list, -1)->SetCells(row, firstColumn, texts);
}

void WindowRecord::PutBackCells(const QString& list, const QList<PlacedText>& cells)
{
    FindAs<ListBox>(list, -1)->PutBackCells(cells);
}

bool WindowRecord::CellCheck(const QString& list, int row, int column) const
{
    return FindAs<ListBox>(list, -1)->CellCheck(row, column);
}

void WindowRecord::SetCellCheck(const QString& list, int row, int column, bool checked)
{
    FindAs<ListBox>(list, -1)->SetCellCheck(row, column, checked);
}

bool WindowRecord::CellBold(const QString& list, int row, int column) const
{
    return FindAs<ListBox>(list, -1)->CellBold(row, column);
}

void WindowRecord::SetCellBold(const QString& list, int row, int column, bool bold)
{
    FindAs<ListBox>(list, -1)->SetCellBold(row, column, bold);
}

bool WindowRecord::CellItalic(const QString& list, int row, int column) const
{
    return FindAs<ListBox>(list, -1)->CellItalic(row, column);
}

void WindowRecord::SetCellItalic(const QString& list, int row, int column, bool italic)
{
    FindAs<ListBox>(list, -1)->SetCellItalic(row, column, italic);
}

int WindowRecord::AddRow(const QString& list, const QStringList& cells)
{
    return FindAs<ListBox>(list, -1)->AddRow(cells);
}

void WindowRecord::AddRows(const QString& list, const QList<QStringList>& rows)
{
    FindAs<ListBox>(list, -1)->AddRows(rows);
}

void WindowRecord::RemoveRow(const QString& list, int row)
{
    FindAs<ListBox>(list, -1)->RemoveRow(row);
}

void WindowRecord::DeleteAllRows(const QString& list)
{
    FindAs<ListBox>(list, -1)->DeleteAllRows();
}

int WindowRecord::SelectedRow(const QString& list) const
{
    return FindAs<ListBox>(list, -1)->ListIndex();
}

void WindowRecord::SelectRow(const QString& list, int row)
{
    FindAs<ListBox>(list, -1)->SetListIndex(row);
}

void WindowRecord::AppendStyled(const QString& control, const QString& text, bool bold)
{
    StyledTextStuff::AddRun(FindAs<QTextEdit>(control, -1), text, bold, false, false);
}

void WindowRecord::AppendStyledRuns(const QString& control, const QList<StyledRun>& runs)
{
    QList<StyledTextStuff::Run> styled;
    styled.reserve(runs.size());
    for (const StyledRun& run : runs)
        styled.append(StyledTextStuff::Run{run.text, run.bold, false, false});
    StyledTextStuff::AddRuns(FindAs<QTextEdit>(control, -1), styled);
}

unsigned WindowRecord::TextColour(const QString& control, int index) const
{
    return Controls::TextColour(FindAs<QWidget>(control, index)).rgb() & 0xFFFFFFu;
}

void WindowRecord::SetTextColour(const QString& control, unsigned rgb, int index)
{
    Controls::SetTextColour(FindAs<QWidget>(control, index), QColor::fromRgb(rgb & 0xFFFFFFu));
}
