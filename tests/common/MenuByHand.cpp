#include "common/MenuByHand.h"

#include "common/ListKeys.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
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

namespace {

// The key of the underlined letter of a menu's or item's text, or 0.
Qt::Key LetterKey(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? Qt::Key(0) : mnemonic[0].key();
}

} // namespace

QMenu* OpenByKeys(const QAction* item)
{
    if (!item) {
        ADD_FAILURE() << "no item";
        return nullptr;
    }
    QWidget* window = QApplication::activeWindow();
    if (!window) {
        ADD_FAILURE() << "no window is active";
        return nullptr;
    }
    QAction* title = nullptr;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* t : bar->actions())
            if (bar->isVisible() && t->menu() && t->menu()->actions().contains(item))
                title = t;
    if (!title) {
        ADD_FAILURE() << "the active window " << window->objectName().toStdString()
                      << " shows no menu bar with the item " << item->objectName().toStdString();
        return nullptr;
    }
    const Qt::Key letter = LetterKey(title->text());
    if (!letter) {
        ADD_FAILURE() << "the title " << title->text().toStdString() << " underlines no letter";
        return nullptr;
    }
    ListKeys::Key(letter, Qt::AltModifier);
    QMenu* menu = title->menu();
    if (QApplication::activePopupWidget() != menu) {
        ADD_FAILURE() << "Alt+" << QKeySequence(letter).toString().toStdString() << " did not open "
                      << title->text().toStdString();
        return nullptr;
    }
    return menu;
}

void ChooseByKeys(QAction* item)
{
    QMenu* menu = OpenByKeys(item);
    if (!menu)
        return;
    ASSERT_TRUE(item->isEnabled() && item->isVisible()) << item->objectName().toStdString() << " cannot be chosen";
    // The item's own letter, when no other item shown in the menu underlines it.
    const Qt::Key letter = LetterKey(item->text());
    int sharing = 0;
    for (const QAction* other : menu->actions())
        sharing += other->isVisible() && letter && LetterKey(other->text()) == letter ? 1 : 0;
    if (sharing == 1) {
        ListKeys::Key(letter);
    } else {
        for (int step = 0; step <= menu->actions().size() && menu->activeAction() != item; ++step)
            ListKeys::Key(Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), item) << "the arrow keys did not reach " << item->objectName().toStdString();
        ListKeys::Key(Qt::Key_Return);
    }
    EXPECT_FALSE(menu->isVisible()) << "the menu stayed open";
}

void ChooseByKeysFromFront(QAction* item)
{
    QCoreApplication::processEvents(); // the menu-bar window comes up from the event loop
    QWidget* from = nullptr;
    for (QWidget* w : App::Windows())
        if (!from && w->findChild<QMenuBar*>(QStringLiteral("MenuBar1")))
            from = w;
    if (!from)
        from = AppShell::Instance().MenuBarWindow();
    ASSERT_TRUE(from) << "no window shows the menu bar";
    if (QApplication::activeWindow() != from)
        ASSERT_TRUE(ListKeys::Activate(from));
    ChooseByKeys(item);
}

bool Highlighted(QMenuBar* bar, QAction* title)
{
    const QRect at = bar->actionGeometry(title);
    const QImage drawn = bar->grab(at).toImage();
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int lit = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            lit += drawn.pixel(x, y) == highlight ? 1 : 0;
    return lit * 3 > drawn.width() * drawn.height();
}

} // namespace MenuByHand
