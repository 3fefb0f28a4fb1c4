/*
 * Works widgets through mouse and key events, with fatal assertions that stop a helper before it
 * sends input to the wrong place.
 */
#include "common/FieldsByHand.h"

#include "common/ListKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace FieldsByHand {

// A failed ASSERT returns from this function only, so the calling test runs on unless it checks
// HasFatalFailure().
void Retype(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field) << "a click does not give the field the keys";
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    // An empty text has no keys to type over the selection, so Delete clears it.
    if (text.isEmpty())
        ListKeys::Key(Qt::Key_Delete);
    else
        ListKeys::Type(text);
}

void RetypeCell(ListBox* list, int row, int column, const QString& text)
{
    ASSERT_TRUE(ListKeys::ToCell(list, row, column)) << "the keys do not reach the cell";
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(text);
    ListKeys::Key(Qt::Key_Return);
    QApplication::processEvents(); // the list takes the edited text a moment after the key
}

void ClickArrow(QWidget* arrows, bool up)
{
    ASSERT_NE(arrows, nullptr);
    // Found by object name: without a child button named "up" or "down" the next assertion fails.
    auto* button = arrows->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace FieldsByHand
