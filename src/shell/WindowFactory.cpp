#include "shell/WindowFactory.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
struct Registry {
    QHash<QString, WindowFactory::Factory> factories;
    QHash<QString, QString> placeholderTitles;
    QHash<QString, QPointer<QWidget>> instances;
};
Registry& Reg()
{
    static Registry r;
    return r;
}
} // namespace

namespace WindowFactory {

bool Register(const QString& className, Factory factory)
{
    Reg().factories.insert(className, std::move(factory));
    return true;
}

bool IsRegistered(const QString& className)
{
    return Reg().factories.contains(className);
}

void SetPlaceholderTitle(const QString& className, const QString& title)
{
    Reg().placeholderTitles.insert(className, title);
}

QWidget* Existing(const QString& className)
{
    auto it = Reg().instances.find(className);
    return it == Reg().instances.end() ? nullptr : it->data();
}

QWidget* Instance(const QString& className)
{
    if (QWidget* w = Existing(className))
        return w;
    QWidget* w = nullptr;
    auto f = Reg().factories.find(className);
    if (f != Reg().factories.end()) {
        w = (*f)();
    } else {
        w = new QWidget();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(400, 300);
        w->setWindowTitle(Reg().placeholderTitles.value(className, className));
    }
    if (w->objectName().isEmpty())
        w->setObjectName(className);
    Reg().instances.insert(className, w);
    return w;
}

QStringList RegisteredNames()
{
    return Reg().factories.keys();
}

} // namespace WindowFactory
