/*
 * Builds a frameless, centred window from a table of labels and routes hovering, clicks and keys
 * on them to its methods. One window is shared through g_instance: its constructor arms Timer1
 * with the links hidden, and ShowAsAbout stops the timer and shows them, so whether the timer runs
 * is what tells the splash from the about window. Keys on a link go through that link's click
 * handler to OpenAddress. Escape and clicks beside the links meet in Event_MouseDown, which closes
 * the window only while the timer is off.
 */
#include "shell/InfoWindow.h"

#include "shell/AppPictures.h"
#include "shell/AppShell.h"
#include "shell/Wire.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

const QString InfoWindow::kWebsite = QStringLiteral("https://oakenmirror.example.org/");
const QString InfoWindow::kMessageBoard = QStringLiteral("https://oakenmirror.example.org/forum/");
const QString InfoWindow::kSupportMail = QStringLiteral("support@oakenmirror.example.org");

namespace {

// The window deletes itself on closing; the QPointer then turns null, which is how Instance knows
// to build a new one.
QPointer<InfoWindow> g_instance;

using namespace ControlTable;
constexpr std::int32_t kWhite = 0xFFFFFF;
// StaticText2 uses these flags too, although it only answers hovering and has no address behind
// it.
constexpr unsigned kLink = AlignCenter | Middle | TakesMouse;

// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, colour
// BEGIN controls
constexpr Row kControls[] = {
    {"StaticText1", Kind::Label, 0, 521, 489, 114, 17, "3.2.0 build 39", 12, AlignCenter | Middle, 0, kNoIndex, nullptr, kWhite},
    {"StaticText2", Kind::Label, 0, 195, 218, 251, 96, "", 20, kLink | Wrap, 0, kNoIndex, nullptr, kWhite},
    {"Infotext", Kind::Label, 0, 179, 432, 273, 18, "oakenmirror.example.org", 11, kLink | Hidden, 0, kNoIndex, nullptr, kWhite},
    {"StaticText3", Kind::Label, 0, 117, 457, 415, 12, "Please visit the OakenmirrorSoft website and message boards.", 10,
     kLink | Hidden, 0, kNoIndex, nullptr, kWhite},
    {"StaticText5", Kind::Label, 0, 179, 410, 273, 16, "", 11, kLink | Hidden, 0, kNoIndex, nullptr, kWhite},
};
// END controls

constexpr Handler<InfoWindow> kHandlers[] = {
    OnMouseEnter("StaticText2", &InfoWindow::StaticText2_MouseEnter),
    OnMouseExit("StaticText2", &InfoWindow::StaticText2_MouseExit),
    OnMouseEnter("Infotext", &InfoWindow::Infotext_MouseEnter),
    OnMouseExit("Infotext", &InfoWindow::Infotext_MouseExit),
    OnMouseDown("Infotext", &InfoWindow::Infotext_MouseDown),
    OnMouseDown("StaticText3", &InfoWindow::StaticText3_MouseDown),
    OnMouseEnter("StaticText5", &InfoWindow::StaticText5_MouseEnter),
    OnMouseExit("StaticText5", &InfoWindow::StaticText5_MouseExit),
    OnMouseDown("StaticText5", &InfoWindow::StaticText5_MouseDown),
    OnKeyDown("Infotext", &InfoWindow::Infotext_KeyDown),
    OnKeyDown("StaticText3", &InfoWindow::StaticText3_KeyDown),
    OnKeyDown("StaticText5", &InfoWindow::StaticText5_KeyDown),
    OnKeyDown(kWindow, &InfoWindow::Event_KeyDown),
};

// Space, Return and Enter work a link, as a click does.
bool WorksALink(const QString& key)
{
    // A key arrives as its character, and Enter comes as code 3, so testing for "\r" alone would
    // miss it.
    return key == QStringLiteral(" ") || key == QStringLiteral("\r") || key == QString(QChar(3));
}

} // namespace

InfoWindow::InfoWindow()
{
    setObjectName(QStringLiteral("InfoWindow"));
    setWindowTitle(QStringLiteral("About Oakenmirror"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Closing frees the window and its children, so a pointer to it must not be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("oakNoMenuBar", true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(641, 550);
    // With no screen the position is left to the platform. On a free area of 1920 by 1080 at the
    // origin, the centre is (959, 539) and the window's corner lands at (639, 265).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Build comes before Bind, which fills the label members that the lines below and the handlers
    // use; until then they are null.
    auto* table = new ControlTable::Table(this, size());
    table->Build(kControls);
    table->Bind(StaticText1, "StaticText1");
    table->Bind(StaticText2, "StaticText2");
    table->Bind(Infotext, "Infotext");
    table->Bind(StaticText3, "StaticText3");
    table->Bind(StaticText5, "StaticText5");
    // The shown text comes from the same constant the click mails to, so the two cannot differ.
    StaticText5->setText(QStringLiteral("email: ") + kSupportMail);
    // The links take Tab, a dotted frame showing which has the focus.
    for (QLabel* link : {Infotext, StaticText3, StaticText5}) {
        // Tab alone gives focus: a click on a link leaves the dotted frame where it was.
        link->setFocusPolicy(Qt::TabFocus);
        link->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted white; }"));
    }
    table->Connect(this, kHandlers, &App::Guard);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(AppShell::SplashMilliseconds());
    Wire(Timer1, &QTimer::timeout, this, &InfoWindow::Timer1_Action);
    // The time runs from construction, not from showing, so a caller wanting the about window has
    // to call ShowAsAbout before the timer fires.
    Timer1->start();
}

InfoWindow* InfoWindow::Instance()
{
    // A window that is already open comes back in its present state: after ShowAsAbout its timer
    // stays off and its links stay visible.
    if (!g_instance)
        g_instance = new InfoWindow();
    return g_instance;
}

InfoWindow* InfoWindow::Existing()
{
    // Null when there is no window; unlike Instance, this creates nothing.
    return g_instance;
}

QString InfoWindow::OracleAnswer(int number)
{
    static const QString kAnswers[] = {
        QStringLiteral("Yes"),
        QStringLiteral("Possibly"),
        QStringLiteral("You Bet"),
        QStringLiteral("Not a Chance"),
        QStringLiteral("Not likely"),
        QStringLiteral("No"),
        QStringLiteral("Future Unclear.") + kCR + QStringLiteral("Try Again Later."),
        QStringLiteral("You are the DM... Right?"),
        QStringLiteral("Do I look like an Oracle?"),
        QStringLiteral("When hell freezes over."),
        QStringLiteral("Roll for it."),
        QStringLiteral("Ask me after lunch."),
        QStringLiteral("I wouldn't stake my life on it."),
        QStringLiteral("Never!"),
        QStringLiteral("If I was a betting Oakenmirror.... I would say sure! Why not?"),
        QStringLiteral("Curiosity killed the cat."),
        QStringLiteral("If you promise not to ask another question... YES."),
        QStringLiteral("About the same chances as rolling 3 20's in a row."),
        QStringLiteral("I suppose. Maybe. Possibly. I would say 50/50."),
        QStringLiteral("Only on a natural 20."),
        QStringLiteral("The mirror is foggy today."),
        QStringLiteral("Is that the best you can do?"),
    };
    // The bound has to match the length of the list and the die rolled in StaticText2_MouseEnter,
    // so a new answer means changing all three. Number 1 gives "Yes" and 22 the last entry.
    if (number < 1 || number > 22)
        return QString();
    return kAnswers[number - 1];
}

void InfoWindow::ShowAsAbout()
{
    // Stopping the timer also lets clicks and Escape close the window, since Event_MouseDown tests
    // it. A second call changes nothing.
    Timer1->stop();
    Infotext->setVisible(true);
    StaticText3->setVisible(true);
    StaticText5->setVisible(true);
}

// The splash screen's timer: the splash closes.
void InfoWindow::Timer1_Action()
{
    close();
}

// The oracle's answer area: hovering shows a random answer.
void InfoWindow::StaticText2_MouseEnter()
{
    // The label shows line breaks as LF; the answers keep CR as every text of the program does.
    StaticText2->setText(CrToLf(OracleAnswer(App::DieRoll(22))));
}

void InfoWindow::StaticText2_MouseExit()
{
    StaticText2->setText(QString());
}

void InfoWindow::SetUnderline(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

void InfoWindow::Infotext_MouseEnter()
{
    SetUnderline(Infotext, true);
}

void InfoWindow::Infotext_MouseExit()
{
    SetUnderline(Infotext, false);
}

void InfoWindow::OpenAddress(const QString& address)
{
    if (DialogService::Instance().OpenUrl(address))
        return;
    // "mailto:" is 7 characters long, so mid(7) leaves the bare address for the message.
    const bool mail = address.startsWith(QLatin1String("mailto:"));
    DialogService::Instance().Message(
        mail ? QStringLiteral("No mail program was found to write to %1.").arg(address.mid(7))
             : QStringLiteral("No web browser was found to open %1. Copy the address into a browser to visit it.")
                   .arg(address),
        nullptr);
}

// The position is not used, which lets the key handler call this with 0, 0.
bool InfoWindow::Infotext_MouseDown(int, int)
{
    OpenAddress(kWebsite);
    return true;
}

// The message board link: opens it in the browser.
bool InfoWindow::StaticText3_MouseDown(int, int)
{
    OpenAddress(kMessageBoard);
    return true;
}

// The support mail link: underlined while the pointer is over it; a click writes a mail.
void InfoWindow::StaticText5_MouseEnter()
{
    SetUnderline(StaticText5, true);
}

void InfoWindow::StaticText5_MouseExit()
{
    SetUnderline(StaticText5, false);
}

bool InfoWindow::StaticText5_MouseDown(int, int)
{
    OpenAddress(QStringLiteral("mailto:") + kSupportMail);
    return true;
}

bool InfoWindow::Infotext_KeyDown(const QString& key)
{
    // For other keys the link is not opened and false reports the key as not taken.
    return WorksALink(key) && Infotext_MouseDown(0, 0);
}

bool InfoWindow::StaticText3_KeyDown(const QString& key)
{
    return WorksALink(key) && StaticText3_MouseDown(0, 0);
}

bool InfoWindow::StaticText5_KeyDown(const QString& key)
{
    return WorksALink(key) && StaticText5_MouseDown(0, 0);
}

bool InfoWindow::Event_KeyDown(const QString& key)
{
    // Escape closes the about window, as a click beside the links does.
    if (key != QString(QChar(27)))
        return false;
    // While the splash timer runs this closes nothing, yet the key still counts as taken.
    Event_MouseDown();
    return true;
}

void InfoWindow::Event_MouseDown()
{
    // The splash ignores clicks; only its timer closes it.
    if (!Timer1->isActive())
        close();
}

void InfoWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Drawn unscaled from the top left corner; the labels, being child widgets, paint over it, and
    // the black background shows wherever the picture does not reach.
    p.drawPixmap(0, 0, QZsplashGraphic());
}

void InfoWindow::mousePressEvent(QMouseEvent*)
{
    // Runs under App::Guard, as the handlers connected through the table do.
    App::Guard([this] { Event_MouseDown(); });
}
