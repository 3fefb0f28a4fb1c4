/*
 * Keeps three hash tables under one key type: the factory, the class name and the live window.
 * Registration fills the first two, usually during static initialisation, and Instance adds
 * windows on demand. Windows are held by QPointer, so a deleted one reads as null and is made
 * anew.
 */
#include "shell/WindowFactory.h"

#include "core/Exceptions.h"

#include <QHash>
#include <QPointer>

namespace {
struct Registry {
    QHash<WindowFactory::Key, WindowFactory::Factory> factories;
    QHash<WindowFactory::Key, QString> classNames;
    QHash<WindowFactory::Key, QPointer<QWidget>> instances;
};
Registry& Reg()
{
    // Built on the first call, so registrations from other files' static initialisers never meet
    // an unconstructed table.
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
    const auto f = Reg().factories.find(key);
    if (f == Reg().factories.end())
        throw NilObjectException("No window class is registered for the window asked for");
    QWidget* w = (*f)();
    if (w->objectName().isEmpty())
        w->setObjectName(Reg().classNames.value(key));
    // Replaces the null QPointer a deleted window left under this key.
    Reg().instances.insert(key, w);
    return w;
}

} // namespace WindowFactory
