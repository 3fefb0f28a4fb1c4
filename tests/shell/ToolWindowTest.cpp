// The window frame every single-instance window shares: found by type, opened and closed in one
// order, placed and kept where the user left it, "Close Window" enabled, and the close prompt of a
// document window.
#include "ShellTestEnv.h"

#include "core/EasyPrefs.h"
#include "platform/Controls.h"
#include "core/Exceptions.h"
#include "shell/DocumentWindow.h"
#include "shell/ToolWindow.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

using namespace ControlTable;
constexpr Row kProbeRows[] = {
    {"NameEdit", Kind::Edit, 0, 10, 10, 100, 20, "start"},
};

const ToolWindow::Frame kProbeFrame = {
    .title = "Probe Window",
    .design = {200, 100},
    .minimum = {200, 100},
    .maximum = {800, 600},
    .usualSize = 10,
    .boundsKey = "ProbeWindowBounds",
};

} // namespace

// A window on the frame that records its steps.
class ProbeToolWindow : public ToolWindow {
    Q_OBJECT
public:
    ProbeToolWindow();
    void NameEdit_Open() { g_log.push_back("control opens"); }
    bool keepOpen = false;

protected:
    void Event_Open() override { g_log.push_back("window opens"); }
    void Event_Close() override { g_log.push_back("window closes"); }
    bool Event_CancelClose(bool) override { return keepOpen; }
};

namespace {
constexpr Handler<ProbeToolWindow> kProbeHandlers[] = {
    OnOpen("NameEdit", &ProbeToolWindow::NameEdit_Open),
};
} // namespace

ProbeToolWindow::ProbeToolWindow() : ToolWindow(kProbeFrame)
{
    Table().Build(kProbeRows);
    Connect(this, kProbeHandlers);
    Open();
}
OAK_REGISTER_WINDOW(ProbeToolWindow)

// A document window whose save works or fails as the test says.
class ProbeDocumentWindow : public ToolWindow, public DocumentWindow {
    Q_OBJECT
public:
    ProbeDocumentWindow() : ToolWindow({"Probe Document", {200, 100}, {200, 100}, {200, 100}, 10}) { Open(); }
    bool saveWorks = true;
    int saves = 0;

protected:
    Question UnsavedQuestion() override
    {
        return {QStringLiteral("Save the probe?"), [this] {
                    ++saves;
                    return saveWorks;
                }};
    }
    bool Event_CancelClose(bool) override { return KeepOpenAfterAsking(nullptr); }
};

// A class nothing registers.
class UnregisteredWindow : public QWidget {
    Q_OBJECT
};

namespace {

class ToolWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_log.clear();
    }
    static void Gone()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ToolWindowTest, WindowsAreFoundByTypeOneAtATime)
{
    ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WindowFactory::Get<ProbeToolWindow>(), w);
    EXPECT_EQ(WindowFactory::Existing<ProbeToolWindow>(), w);
    EXPECT_EQ(w->objectName(), QStringLiteral("ProbeToolWindow"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Probe Window"));

    // A closed window is let go at once, before it is deleted: the next one is new.
    w->close();
    EXPECT_EQ(WindowFactory::Existing<ProbeToolWindow>(), nullptr);
    ProbeToolWindow* next = WindowFactory::Get<ProbeToolWindow>();
    EXPECT_NE(next, w);
    Gone();
    EXPECT_EQ(WindowFactory::Existing<ProbeToolWindow>(), next);

    // A class that is declared but never registered fails loudly instead of opening an empty window.
    EXPECT_FALSE(WindowFactory::IsRegistered<UnregisteredWindow>());
    EXPECT_THROW(WindowFactory::Get<UnregisteredWindow>(), NilObjectException);
}

TEST_F(ToolWindowTest, OpeningRunsTheControlsThenTheWindowAndClosingRunsOnce)
{
    ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"control opens", "window opens"}));
    EXPECT_EQ(w->y(), ToolWindow::kWindowTop);
    w->show();
    App::AddMenu(w);

    // Refused: nothing of the closing runs.
    w->keepOpen = true;
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(g_log.size(), 2u);
    EXPECT_EQ(EntryTexts(), QStringList{"Probe Window"});

    w->keepOpen = false;
    w->setGeometry(30, 200, 300, 150);
    EXPECT_TRUE(w->close());
    QCloseEvent again; // asked twice: the steps run once
    QCoreApplication::sendEvent(w, &again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(g_log, (std::vector<std::string>{"control opens", "window opens", "window closes"}));
    EXPECT_TRUE(EntryTexts().isEmpty());
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("ProbeWindowBounds"), QString()), QStringLiteral("30,200,300,150"));
    Gone();
}

TEST_F(ToolWindowTest, KeptBoundsComeBackWithTheTopEdgeBelowTheUsualTop)
{
    struct Case {
        const char* stored;
        QRect bounds;
    };
    const Case cases[] = {
        {"30,200,300,150", QRect(30, 200, 300, 150)},
        {"30,40,300,150", QRect(30, ToolWindow::kWindowTop, 300, 150)}, // above the usual top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EasyPrefs::SetPrefString(QStringLiteral("ProbeWindowBounds"), QString::fromLatin1(c.stored));
        ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
        EXPECT_EQ(w->geometry(), c.bounds);
        w->close();
        Gone();
    }
}

// A window that would run off the screen's available area opens moved just as far as it must to lie
// on it whole, frame and all; one that fits opens where it was left.
TEST_F(ToolWindowTest, AWindowThatWouldRunOffTheScreenIsMovedOntoIt)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect stored;
        std::function<void(const QRect& frame, const QRect& inside)> expect;
    };
    const Case cases[] = {
        {"fits", {30, 200, 300, 150}, [](const QRect&, const QRect& inside) {
             EXPECT_EQ(inside, QRect(30, 200, 300, 150));
         }},
        {"below the bottom", {30, 400, 300, area.height() - 250}, [&](const QRect& frame, const QRect& inside) {
             EXPECT_EQ(frame.bottom(), area.bottom());
             EXPECT_EQ(inside.x(), 30);
             EXPECT_EQ(inside.height(), area.height() - 250);
         }},
        {"past the right edge", {area.width() - 100, 200, 300, 150}, [&](const QRect& frame, const QRect& inside) {
             EXPECT_EQ(frame.right(), area.right());
             EXPECT_EQ(inside.y(), 200);
         }},
        {"past the left edge", {-100, 200, 300, 150}, [&](const QRect& frame, const QRect& inside) {
             EXPECT_EQ(frame.left(), area.left());
             EXPECT_EQ(inside.y(), 200);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect& r = c.stored;
        EasyPrefs::SetPrefString(QStringLiteral("ProbeWindowBounds"),
                                 QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry()));
        c.expect(w->frameGeometry(), w->geometry());
        w->close();
        Gone();
    }
}

// Under a menu bar the window keeps its content area's bounds: the bar comes on top of them, and
// opening the window again gives the content the size it had, not one bar taller.
TEST_F(ToolWindowTest, KeptBoundsAreTheContentsBelowTheMenuBar)
{
    AppShell::Instance().SetWindowMenuBars(true);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
        w->show();
        QApplication::processEvents();
        ASSERT_NE(w->menuWidget(), nullptr);
        const int bar = w->menuWidget()->height();
        if (opening == 1) {
            EXPECT_EQ(w->centralWidget()->height(), 100); // as designed
            w->resize(400, 150 + bar);
            QApplication::processEvents();
        }
        EXPECT_EQ(w->centralWidget()->size(), QSize(400, 150));
        EXPECT_EQ(w->height(), 150 + bar);
        w->close();
        Gone();
        EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("ProbeWindowBounds"), QString()).section(',', 2),
                  QStringLiteral("400,150"));
    }
}

TEST_F(ToolWindowTest, CloseWindowClosesTheToolWindowInFront)
{
    ProbeToolWindow* w = WindowFactory::Get<ProbeToolWindow>();
    w->show();
    App::BringToFront(w);
    App::ChooseMenuItem(MenuItemId::FileCloseWindow);
    EXPECT_EQ(WindowFactory::Existing<ProbeToolWindow>(), nullptr);
    EXPECT_EQ(g_log.back(), "window closes");
    Gone();
}

TEST_F(ToolWindowTest, TheClosePromptOfADocumentWindow)
{
    struct Case {
        const char* button;
        bool saveWorks;
        bool closes;
        int saves;
    };
    const Case cases[] = {
        {"DontSave", true, true, 0},
        {"Save", true, true, 1},
        {"Save", false, false, 1}, // a save that fails keeps the window and its document
        {"Cancel", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.saveWorks ? "" : ", failing"));
        auto* w = new ProbeDocumentWindow;
        w->saveWorks = c.saveWorks;
        QString asked;
        dialogs->AnswerModal([&asked, &c](QWidget* prompt) {
            asked = Control<QLabel>(prompt, QStringLiteral("InfoText"))->text();
            Control<QPushButton>(prompt, QString::fromLatin1(c.button))->click();
        });
        EXPECT_EQ(w->close(), c.closes);
        EXPECT_EQ(asked, QStringLiteral("Save the probe?"));
        EXPECT_EQ(w->saves, c.saves);
        EXPECT_EQ(w->isVisible(), !c.closes);
        if (!c.closes) {
            // Shown in front while it asked, and asked again at the next close.
            EXPECT_EQ(App::FrontWindow(), w);
            dialogs->AnswerModal([](QWidget* prompt) { Control<QPushButton>(prompt, QStringLiteral("DontSave"))->click(); });
            EXPECT_TRUE(w->close());
        }
        Gone();
    }
}

} // namespace

#include "ToolWindowTest.moc"
