#pragma once
// A window's typed control members, written once. The window lists the controls its code works
// with in one list macro, one line per control, whose two parameters stand for a plain control and
// a control array:
//
//   #define EXAMPLE_CONTROLS(C, A)
//       C(QLineEdit, TitleEdit)
//       A(QLineEdit, CountEdit, 1, 2)      // members 1 and 2 of the array CountEdit
//
// (each line but the last ending in a backslash, comments inside written /* */). The class
// declares the members from the list, and BindControls binds every one of them to the control of
// the same name that the window's table built:
//
//   class ExampleW : public QWidget {
//       ...
//       OAK_CONTROL_MEMBERS(EXAMPLE_CONTROLS)   // QLineEdit* TitleEdit; std::array<QLineEdit*, 3> CountEdit
//   };
//   void ExampleW::BindControls() { OAK_BIND_CONTROLS(EXAMPLE_CONTROLS, *m_table); }
//
// A plain control becomes `T* Name`, null until bound. An array from `first` to `last` becomes
// `std::array<T*, last + 1> Name`, whose elements before `first` stay null. The member's name is
// the control's name, so a control is added, renamed or removed in one line. Binding goes through
// ControlTable::Table::Bind, which throws NilObjectException for a name the table did not build
// or a control of another class: a list that drifts from the layout fails as the window is made.
#include <array>

#define OAK_CONTROL_MEMBER_(T, name) T* name = nullptr;
#define OAK_CONTROL_ARRAY_MEMBER_(T, name, first, last) std::array<T*, (last) + 1> name{};
#define OAK_BIND_CONTROL_(T, name) oakBindTable_.Bind(name, #name);
#define OAK_BIND_CONTROL_ARRAY_(T, name, first, last) oakBindTable_.Bind(name, #name, (first));

// Declares the members of `list` (inside a class).
#define OAK_CONTROL_MEMBERS(list) list(OAK_CONTROL_MEMBER_, OAK_CONTROL_ARRAY_MEMBER_)

// Binds the members of `list` to the controls of `table` (a ControlTable::Table).
#define OAK_BIND_CONTROLS(list, table)                                                                       \
    do {                                                                                                     \
        const auto& oakBindTable_ = (table);                                                                 \
        list(OAK_BIND_CONTROL_, OAK_BIND_CONTROL_ARRAY_)                                                     \
    } while (false)
