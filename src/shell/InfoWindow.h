#pragma once
// The about window, which is also the splash screen. As the splash it is shown modally at start-up
// and closes itself when its single-shot timer Timer1 fires; as the about window (the About command)
// its timer is off, the maker's links are shown (a click, or Tab to one and Space, opens one), and a
// click on the window or Escape closes it. Both show the
// splash picture, the version, and the oracle: hovering over the answer area shows a random answer.
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class InfoWindow : public QWidget {
    Q_OBJECT
public:
    InfoWindow();

    // The open window, or a new one (fresh: timer armed, links hidden).
    static InfoWindow* Instance();
    static InfoWindow* Existing();

    // The oracle's answer for a number from 1 to 22 ("" outside).
    static QString OracleAnswer(int number);

    // The maker's addresses behind the links and the Info menu.
    // Opens a web or mail address with the desktop's program for it; where none is found, the user
    // is told so (with the address, to open by hand).
    static void OpenAddress(const QString& address);

    static const QString kWebsite;
    static const QString kMessageBoard;
    static const QString kSupportMail;

    // Turns the window into the about window: timer off, links visible.
    void ShowAsAbout();

    void Timer1_Action();
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    void Infotext_MouseEnter();
    void Infotext_MouseExit();
    // A click on a link opens it and is taken: it is no click on the window, which stays open.
    bool Infotext_MouseDown(int x, int y);
    bool StaticText3_MouseDown(int x, int y);
    void StaticText5_MouseEnter();
    void StaticText5_MouseExit();
    bool StaticText5_MouseDown(int x, int y);
    // Tab reaches the links of the about window; Space, Return or Enter on one opens it.
    bool Infotext_KeyDown(const QString& key);
    bool StaticText3_KeyDown(const QString& key);
    bool StaticText5_KeyDown(const QString& key);
    void Event_MouseDown();
    // Escape: as a click on the window.
    bool Event_KeyDown(const QString& key);

    QTimer* Timer1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* Infotext = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText5 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static void SetUnderline(QLabel* label, bool on);
};
