#include "shell/WindowFactory.h"

#include "core/Exceptions.h"

#include <QHash>
#include <QPointer>

namespace {
struct Placeholder {
    QString className;
    QString title;
};
struct Registry {
    QHash<WindowFactory::Key, WindowFactory::Factory> factories;
    QHash<WindowFactory::Key, QString> classNames;
    QHash<WindowFactory::Key, Placeholder> placeholders;
    QHash<WindowFactory::Key, QPointer<QWidget>> instances;
};
Registry& Reg()
{
    static Registry r;
    return r;
}
} // namespace

namespace WindowFactory {

bool Register(Key key, const char* className, Factory factory)
{
    Reg().factories.insert(key, std::move(factory));
    Reg().classNames.insert(key, QString::fromLatin1(className));
    return true;
}

bool IsRegistered(Key key)
{
    return Reg().factories.contains(key);
}

void SetPlaceholder(Key key, const char* className, const QString& title)
{
    Reg().placeholders.insert(key, {QString::fromLatin1(className), title});
}

QWidget* ExistingWindow(Key key)
{
    auto it = Reg().instances.find(key);
    return it == Reg().instances.end() ? nullptr : it->data();
}

void Forget(const QWidget* window)
{
    for (auto it = Reg().instances.begin(); it != Reg().instances.end();) {
        if (it->data() == window)
            it = Reg().instances.erase(it);
        else
            ++it;
    }
}

QWidget* Instance(Key key)
{
    if (QWidget* w = ExistingWindow(key))
        return w;
    QWidget* w = nullptr;
    QString className;
    if (auto f = Reg().factories.find(key); f != Reg().factories.end()) {
        w = (*f)();
        className = Reg().classNames.value(key);
    } else if (auto p = Reg().placeholders.find(key); p != Reg().placeholders.end()) {
        w = new QWidget();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(400, 300);
        w->setWindowTitle(p->title);
        className = p->className;
    } else {
        throw NilObjectException("No window class is registered for the window asked for");
    }
    if (w->objectName().isEmpty())
        w->setObjectName(className);
    Reg().instances.insert(key, w);
    return w;
}

} // namespace WindowFactory
