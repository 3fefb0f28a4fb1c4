/*
 * Finds a window's controls by object name and array index, and reads or writes their text and
 * colour whatever their Qt class. The text functions try one class after another with
 * qobject_cast, and a control that matches none ends in an exception. Separately, a file-wide
 * stack records which controls are being put back: PutBack objects push and pop it, and
 * PuttingBack searches it.
 */
#include "platform/Controls.h"

#include "core/TextUtil.h"
#include "platform/TextArea.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <vector>

namespace Controls {

namespace {
// The controls being put back at this moment, innermost last.
std::vector<const QObject*> g_puttingBack;
} // namespace

PutBack::PutBack(const QObject* control)
{
    g_puttingBack.push_back(control);
}

PutBack::~PutBack()
{
    // Removes the last entry without checking whose it is, so PutBack objects must end in the
    // reverse order of their making, as nested scopes do.
    g_puttingBack.pop_back();
}

bool PuttingBack(const QObject* control)
{
    // The whole stack is searched, so an outer control still counts while an inner one is being
    // put back.
    return std::find(g_puttingBack.cbegin(), g_puttingBack.cend(), control) != g_puttingBack.cend();
}

void SetIndex(QObject* control, int index)
{
    control->setProperty("index", index);
}

int IndexOf(const QObject* control)
{
    const QVariant v = control->property("index");
    // A property never set reads as an invalid QVariant, which keeps a plain control (-1) apart
    // from array member 0.
    return v.isValid() ? v.toInt() : -1;
}

QObject* FindControl(const QObject* window, const QString& name, int index)
{
    if (!window)
        return nullptr;
    // The window itself is not one of its controls, so search its descendants only.
    const auto found = window->findChildren<QObject*>(name, Qt::FindChildrenRecursively);
    // Array members share one name, so the index decides; with index -1 only a control without an
    // index matches.
    for (QObject* o : found) {
        if (IndexOf(o) == index)
            return o;
    }
    return nullptr;
}

QString Text(const QObject* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* t = qobject_cast<const TextArea*>(control))
        return t->Text();
    if (auto* l = qobject_cast<const QLabel*>(control))
        return LfToCr(l->text());
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return LfToCr(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    // A null control fails every cast above and lands here too, named "(none)".
    throw NilObjectException("Control " + (control ? control->objectName().toStdString() : std::string("(none)"))
                             + " holds no text");
}

void SetText(QObject* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->setText(text);
    if (auto* t = qobject_cast<TextArea*>(control))
        return t->SetText(text);
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->setText(CrToLf(text));
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        // findText matches the whole text, case included. A menu that is not editable keeps its
        // current item when the text is not in its list.
        const int i = c->findText(text);
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(text);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return b->setText(CrToLf(text));
    if (auto* g = qobject_cast<QGroupBox*>(control))
        return g->setTitle(text);
    throw NilObjectException("Control " + (control ? control->objectName().toStdString() : std::string("(none)"))
                             + " holds no text");
}

void ThrowMissing(const QObject* window, const QString& name, int index, const char* kind)
{
    QString where = window ? window->objectName() : QStringLiteral("(no window)");
    // Name "Field" with index 2 gives "Field(2)"; a negative index adds nothing.
    QString what = QStringLiteral("No control %1%2 of kind %3 in window %4")
                       .arg(name, index >= 0 ? QStringLiteral("(%1)").arg(index) : QString(),
                            QString::fromLatin1(kind), where);
    throw NilObjectException(what.toStdString());
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    const QPalette::ColorRole role = qobject_cast<QLabel*>(control) ? QPalette::WindowText : QPalette::Text;
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}

QColor TextColour(const QWidget* control)
{
    const QPalette::ColorRole role = qobject_cast<const QLabel*>(control) ? QPalette::WindowText : QPalette::Text;
    // Reads the Active group, so a disabled control still reports its set colour, not its greyed
    // one.
    return control->palette().color(QPalette::Active, role);
}

} // namespace Controls
