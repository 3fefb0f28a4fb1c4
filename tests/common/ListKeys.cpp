/*
 * Sends keys and clicks to the widget that holds the keyboard. Key looks for its receiver anew on
 * each press and runs pending events before it returns, so TabTo and ToCell, which are built on
 * it, can check after a press where the focus or the current cell has landed. A test calls
 * Activate first, since the window must be active before its controls can hold the focus.
 */
#include "common/ListKeys.h"

#include "platform/ListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace ListKeys {
bool Activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 1000);
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // An open pop-up comes first, because it takes the keyboard while the focus widget may still
    // be one in the window underneath.
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target) {
        ADD_FAILURE() << "no window takes the keys";
        return;
    }
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
}

void AltAlone()
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target) {
        ADD_FAILURE() << "no window takes the keys";
        return;
    }
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
}

void Type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        ADD_FAILURE() << "no control has the focus to type into";
        return;
    }
    for (const QChar c : text) {
        // For é (U+00E9) the key sent is 0xC9, the code of É, and the text stays é.
        if (c.unicode() < 0x80)
            QTest::keyClicks(target, QString(c));
        else // a letter of a keyboard that has it: its key, and the letter as the key's text
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

bool TabTo(QWidget* target)
{
    // The limit ends the loop when Tab never gets there; a target that already has the focus is
    // sent no key.
    for (int i = 0; i < 800 && QApplication::focusWidget() != target; ++i)
        Key(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

bool ToCell(ListBox* list, int row, int column)
{
    if (QApplication::focusWidget() != list)
        return false;
    Key(Qt::Key_Home);
    for (int r = 0; r < row; ++r)
        Key(Qt::Key_Down);
    // As many Lefts as there are columns, so the walk right starts from the row's left end
    // wherever Home and Down left the column.
    for (int c = 0; c < list->ColumnCount(); ++c)
        Key(Qt::Key_Left);
    for (int c = 0; c < list->ColumnCount() && list->currentIndex().column() != column; ++c)
        Key(Qt::Key_Right);
    return list->currentIndex().row() == row && list->currentIndex().column() == column;
}

QString EditorText(ListBox* list)
{
    for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e->text();
    return QString();
}

void ClickHeading(ListBox* list, int column)
{
    QHeaderView* header = list->header();
    // The viewport position allows for sideways scrolling: a section at x 100 and 60 wide is
    // clicked at x 130.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}
} // namespace ListKeys
