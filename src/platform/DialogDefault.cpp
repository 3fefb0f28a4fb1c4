#include "platform/DialogDefault.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

DialogDefault::DialogDefault(QDialog* dialog) : QObject(dialog), m_dialog(dialog)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == m_dialog)
            Show(now);
    });
}

void DialogDefault::Set(QPushButton* button)
{
    m_default = button;
    Show(m_dialog->focusWidget());
}

void DialogDefault::Show(QWidget* focus)
{
    // A push button that is the default presses itself on Return (QPushButton::keyPressEvent); with
    // the focus elsewhere, Return reaches the dialog, which presses its default button.
    auto* focused = qobject_cast<QPushButton*>(focus);
    QPushButton* pressed = focused && focused->window() == m_dialog ? focused : m_default.data();
    for (QPushButton* b : m_dialog->findChildren<QPushButton*>())
        if (b->window() == m_dialog && b != pressed)
            b->setDefault(false);
    if (pressed)
        pressed->setDefault(true);
}
