#pragma once
// Single-instance windows by type. A window class registers itself with OAK_REGISTER_WINDOW in its
// own .cpp file; code that knows the class finds its one window with Get<T>() (created on first
// use) or Existing<T>() (null while none is open):
//
//     CombatManager* combat = WindowFactory::Get<CombatManager>();
//
// A class that is not declared does not compile, and a class that is declared but never registered
// fails loudly (NilObjectException) instead of opening an empty window.
//
// The shell names the windows of the subsystems above it without their headers: a class that is
// only declared still has its key (KeyOf<T>), so the shell's commands ask for those windows by key
// (shell/ToolWindows.h).
#include <QString>
#include <QWidget>

#include <functional>

namespace WindowFactory {

// One key per window class, also for a class that is only declared.
using Key = const void*;
template <class T>
Key KeyOf()
{
    static const char key = 0;
    return &key;
}

using Factory = std::function<QWidget*()>;

// Registers `factory` (making a window of class `className`) under `key`. Returns true (so it can
// initialise a static).
bool Register(Key key, const char* className, Factory factory);
bool IsRegistered(Key key);

// The one window of `key`, created on first use (a window closed with Qt::WA_DeleteOnClose is
// created anew next time); throws NilObjectException when no window is registered under `key`.
QWidget* Instance(Key key);
// The window of `key` if one exists, else null.
QWidget* ExistingWindow(Key key);
// Lets go of a window that has closed (it is deleted soon): the next Instance makes a new one.
void Forget(const QWidget* window);

template <class T>
bool Register()
{
    return Register(KeyOf<T>(), T::staticMetaObject.className(), [] { return static_cast<QWidget*>(new T()); });
}
template <class T>
bool IsRegistered()
{
    return IsRegistered(KeyOf<T>());
}
template <class T>
T* Get()
{
    return qobject_cast<T*>(Instance(KeyOf<T>()));
}
template <class T>
T* Existing()
{
    return qobject_cast<T*>(ExistingWindow(KeyOf<T>()));
}

} // namespace WindowFactory

#define OAK_REGISTER_WINDOW(ClassName)                                                                  \
    static const bool ClassName##_window_registered = WindowFactory::Register<ClassName>();
