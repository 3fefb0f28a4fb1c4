#pragma once
// Lookup of a window's controls by name, and by name and index for control arrays.
// A control's objectName is its name; a member of a control array carries its index in the
// integer dynamic property "index". A missing control (or one of another kind) throws
// NilObjectException, so a typo in a name fails loudly instead of doing nothing.
#include "core/Exceptions.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

// Control kinds and the Qt classes that stand for them, for every window:
//   edit field -> QLineEdit (multi-line: TextArea), static text -> QLabel, list box -> ListBox,
//   pop-up menu -> QComboBox, check box -> QCheckBox, radio button -> QRadioButton,
//   push button and bevel button -> QPushButton, little arrows -> LittleArrows,
//   group box -> QGroupBox, tab panel -> QTabWidget, separator -> QFrame (line),
//   scroll bar -> QScrollBar, canvas -> QLabel (picture) or a window's own QWidget.
class QWidget;

namespace Controls {

// The text of any text-holding control: edit field, multi-line field and static text (CR between
// lines, as everywhere in the program; Qt's widgets hold LF), pop-up menu (the shown item), check
// box, radio button and button (caption, CR between lines too), group box (title). Throws
// NilObjectException for other kinds.
QString Text(const QObject* control);
void SetText(QObject* control, const QString& text);

// The colour of a field's text or a label's caption, in every colour group; and the colour last set.
void SetTextColour(QWidget* control, const QColor& colour);
QColor TextColour(const QWidget* control);

// Marks a widget as member `index` of the control array it is named after.
void SetIndex(QObject* control, int index);
// The control's array index, or -1 when it is not part of an array.
int IndexOf(const QObject* control);

QObject* FindControl(const QObject* window, const QString& name, int index = -1);

// A save putting back into `control` the text its file holds (WindowRecord::PutBackText): the
// value's form changes, the value does not ("−2" is "-2" as it was). While a PutBack of the control
// lives, the control's Text handlers that would work out other controls' values from it do not run,
// so no value the user gave elsewhere (a damage bonus typed over the one Strength gives) is worked
// out again; a handler that only shows what follows from the text runs (ControlTable::ShowsOnly).
class PutBack {
public:
    explicit PutBack(const QObject* control);
    ~PutBack();
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;
};
// True while a PutBack of `control` lives.
bool PuttingBack(const QObject* control);

[[noreturn]] void ThrowMissing(const QObject* window, const QString& name, int index, const char* kind);

} // namespace Controls

// The control named `name` in `window`; for a plain (non-array) control.
template <class T>
T* Control(const QObject* window, const QString& name)
{
    T* c = qobject_cast<T*>(Controls::FindControl(window, name, -1));
    if (!c)
        Controls::ThrowMissing(window, name, -1, T::staticMetaObject.className());
    return c;
}

// Member `index` of the control array `name` in `window`.
template <class T>
T* Control(const QObject* window, const QString& name, int index)
{
    T* c = qobject_cast<T*>(Controls::FindControl(window, name, index));
    if (!c)
        Controls::ThrowMissing(window, name, index, T::staticMetaObject.className());
    return c;
}

// The text of the control `name` (member `index` of an array when index >= 0) in `window`.
inline QString ControlText(const QObject* window, const QString& name, int index = -1)
{
    QObject* c = Controls::FindControl(window, name, index);
    if (!c)
        Controls::ThrowMissing(window, name, index, "control");
    return Controls::Text(c);
}
inline void SetControlText(const QObject* window, const QString& name, const QString& text, int index = -1)
{
    QObject* c = Controls::FindControl(window, name, index);
    if (!c)
        Controls::ThrowMissing(window, name, index, "control");
    Controls::SetText(c, text);
}

// The same lookups without the throw, for callers that handle a missing control themselves.
template <class T>
T* FindControl(const QObject* window, const QString& name, int index = -1)
{
    return qobject_cast<T*>(Controls::FindControl(window, name, index));
}
