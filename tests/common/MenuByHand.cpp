#include "common/MenuByHand.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace MenuByHand {

void Choose(QComboBox* menu, const QString& text)
{
    ASSERT_NE(menu, nullptr);
    const int row = menu->findText(text, Qt::MatchExactly);
    ASSERT_GE(row, 0) << "no row \"" << text.toStdString() << "\"";
    QTest::mouseClick(menu, Qt::LeftButton);
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(list->isVisible()) << "the menu's list did not open";
    // The list takes no click on a row until a double-click's time has passed since the click that
    // opened it (the release of a press that opened it is not a choice), so the row is reached with
    // the arrow keys, as a user may, and chosen with Return.
    for (int step = 0; step < menu->count() && list->currentIndex().row() != row; ++step)
        QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->currentIndex().row(), row) << "the arrow keys did not reach \"" << text.toStdString() << "\"";
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible()) << "the menu's list stayed open";
}

} // namespace MenuByHand
