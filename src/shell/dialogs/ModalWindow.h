#pragma once
// Base of the program's own small modal windows (the save-changes, confirmation and input dialogs
// and the list chooser). Such a window only builds its controls from a table, records which button
// ended it and hides itself; the caller fills it, shows it with ShowModal / ShowModalWithin (through the
// dialog service, so tests can answer it), reads the answer and closes it.
//
// Each kind has one instance at a time, reached through its static Instance() accessor. Closing the
// window (after reading the answer) retires that instance, so the next Instance() builds a fresh
// one: a caption, default button or text that one caller changed never carries over to the next.
//
// Keyboard: no button is an automatic default; Return presses only the button a window names as its
// default, and Escape presses only the button it names as its cancel button (see CancelByEscape).
#include "platform/ControlTable.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <span>

class QPushButton;

class ModalWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window as a modal dialog of the application; returns when a button has hidden it.
    void ShowModal();
    // Shows the window attached to `parent`'s window (modal to that window only); returns when a
    // button has hidden it. A null parent shows it as ShowModal does.
    void ShowModalWithin(QWidget* parent);

    // True once the caller closed the window; its accessor then builds a new one.
    bool IsClosed() const { return m_closed; }

    // Makes `button` the one default button of the window (Return presses it).
    void SetDefaultButton(QPushButton* button);

protected:
    explicit ModalWindow(const QString& title, int width, int height);

    // The window's cancel button, pressed by Escape; null when Escape does nothing.
    virtual QPushButton* CancelByEscape() const { return nullptr; }
    // The user closed the shown window with its close box. By default the window hides with no
    // answer recorded.
    virtual void CloseBoxPressed() { hide(); }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    // Builds the window's controls from its table (platform/ControlTable.h), custom rows with
    // `maker`; the window's own code then binds its members through the table returned, which
    // belongs to the window.
    ControlTable::Table* BuildControls(std::span<const ControlTable::Row> rows,
                                       ControlTable::Table::CustomMaker maker = {});

private:
    bool m_closed = false;
};

// The open instance of T, or a new one when there is none or the last one was closed.
template <class T>
T* SingleInstance()
{
    static QPointer<T> instance;
    if (!instance || instance->IsClosed())
        instance = new T();
    return instance;
}
