// Control members listed once: declared null, plain controls and arrays bound to the controls of
// their names (an array's elements before its first index left null), and a listed name the table
// did not build stopping the binding.
#include "platform/ControlMembers.h"

#include "platform/ControlTable.h"
#include "platform/ListBox.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

using namespace ControlTable;

namespace {

// name, kind, page, left, top, width, height, text, size, flags, anchors, index
constexpr Row kRows[] = {
    {"TitleEdit", Kind::Edit, 0, 10, 10, 100, 20},
    {"KeyRadio", Kind::RadioButton, 0, 10, 40, 40, 20, "A", 0, 0, 0, 0},
    {"KeyRadio", Kind::RadioButton, 0, 60, 40, 40, 20, "B", 0, 0, 0, 1},
    {"CountEdit", Kind::Edit, 0, 10, 70, 30, 18, "0", 0, 0, 0, 1},
    {"CountEdit", Kind::Edit, 0, 50, 70, 30, 18, "0", 0, 0, 0, 2},
    {"Rows", Kind::ListBox, 0, 10, 100, 200, 50},
};

#define LISTED_CONTROLS(C, A)                               \
    C(QLineEdit, TitleEdit)                                 \
    A(QRadioButton, KeyRadio, 0, 1)                         \
    A(QLineEdit, CountEdit, 1, 2)                           \
    C(ListBox, Rows)
#define DRIFTED_CONTROLS(C, A)                              \
    C(QLineEdit, TitleEdit)                                 \
    C(QLineEdit, TitelEdit)

struct Listed {
    OAK_CONTROL_MEMBERS(LISTED_CONTROLS)
    void Bind(const Table& table) { OAK_BIND_CONTROLS(LISTED_CONTROLS, table); }
};
struct Drifted {
    OAK_CONTROL_MEMBERS(DRIFTED_CONTROLS)
    void Bind(const Table& table) { OAK_BIND_CONTROLS(DRIFTED_CONTROLS, table); }
};

} // namespace

TEST(ControlMembers, ListedMembersAreBoundToTheControlsOfTheirNames)
{
    QWidget window;
    Table table(&window, {220, 160});
    table.Build(kRows);

    Listed listed;
    static_assert(std::is_same_v<decltype(listed.CountEdit), std::array<QLineEdit*, 3>>);
    EXPECT_EQ(listed.TitleEdit, nullptr);
    listed.Bind(table);
    EXPECT_EQ(listed.TitleEdit, table.Find<QLineEdit>("TitleEdit"));
    EXPECT_EQ(listed.KeyRadio[0], table.Find<QRadioButton>("KeyRadio", 0));
    EXPECT_EQ(listed.KeyRadio[1], table.Find<QRadioButton>("KeyRadio", 1));
    EXPECT_EQ(listed.CountEdit[0], nullptr);
    EXPECT_EQ(listed.CountEdit[1], table.Find<QLineEdit>("CountEdit", 1));
    EXPECT_EQ(listed.CountEdit[2], table.Find<QLineEdit>("CountEdit", 2));
    EXPECT_EQ(listed.Rows, table.Find<ListBox>("Rows"));

    Drifted drifted;
    EXPECT_THROW(drifted.Bind(table), NilObjectException);
}
