#include "platform/Controls.h"

namespace Controls {

void SetIndex(QObject* control, int index)
{
    control->setProperty("index", index);
}

int IndexOf(const QObject* control)
{
    const QVariant v = control->property("index");
    return v.isValid() ? v.toInt() : -1;
}

QObject* FindControl(const QObject* window, const QString& name, int index)
{
    if (!window)
        return nullptr;
    // The window itself is not one of its controls, so search its descendants only.
    const auto found = window->findChildren<QObject*>(name, Qt::FindChildrenRecursively);
    for (QObject* o : found) {
        if (IndexOf(o) == index)
            return o;
    }
    return nullptr;
}

void ThrowMissing(const QObject* window, const QString& name, int index, const char* kind)
{
    QString where = window ? window->objectName() : QStringLiteral("(no window)");
    QString what = QStringLiteral("No control %1%2 of kind %3 in window %4")
                       .arg(name, index >= 0 ? QStringLiteral("(%1)").arg(index) : QString(),
                            QString::fromLatin1(kind), where);
    throw NilObjectException(what.toStdString());
}

} // namespace Controls
