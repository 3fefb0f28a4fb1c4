#pragma once
// Single-instance tool windows by class name ("CombatManager", "SkillListCustomWindow", ...).
// A subsystem registers the real window class behind its name with OAK_REGISTER_WINDOW in its own
// .cpp file; until one is registered, the shell shows an empty placeholder window with the right
// title. The shell's commands only ever ask for windows by name, so a subsystem's window replaces
// its placeholder without any change to the shell.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace WindowFactory {

using Factory = std::function<QWidget*()>;

// Registers `factory` for `className`. Returns true (so it can initialise a static).
bool Register(const QString& className, Factory factory);
bool IsRegistered(const QString& className);

// Placeholder titles for names that have no real window yet (set by the shell).
void SetPlaceholderTitle(const QString& className, const QString& title);

// The one instance of `className`, created on first use. A window that is closed with
// Qt::WA_DeleteOnClose is created anew next time.
QWidget* Instance(const QString& className);
// The instance if one exists, else null.
QWidget* Existing(const QString& className);

QStringList RegisteredNames();

} // namespace WindowFactory

#define OAK_REGISTER_WINDOW(ClassName)                                                                  \
    static const bool ClassName##_window_registered = WindowFactory::Register(                      \
        QStringLiteral(#ClassName), []() -> QWidget* { return new ClassName(); });
