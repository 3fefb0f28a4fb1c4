#pragma once
// Binds a control's signal to its handler so that a failure inside the handler never crosses Qt's
// event loop: it is shown by App::Event_UnhandledException and the program goes on.
//
//   Wire(NameEdit, &QLineEdit::textChanged, this, &CharacterW::NameEdit_TextChange);
//   Wire(CountEdit[i], &QLineEdit::textChanged, this, [this, i] { CountEdit_TextChange(i); });
//
// The handler is a member function of the receiver or any callable; it takes either the signal's
// arguments or none.
#include "shell/App.h"

#include <QObject>

#include <functional>
#include <type_traits>

namespace WireDetail {

template <class Handler, class Receiver, class... Args>
void Call(Handler& handler, Receiver* receiver, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, Args...>)
            std::invoke(handler, receiver, std::forward<Args>(args)...);
        else
            std::invoke(handler, receiver);
    } else {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            std::invoke(handler, std::forward<Args>(args)...);
        else
            std::invoke(handler);
    }
}

} // namespace WireDetail

template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Wire(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) mutable {
        App::Guard([&] { WireDetail::Call(handler, receiver, std::forward<decltype(args)>(args)...); });
    });
}
