/*
 * Tests one window in its two roles and the pictures the shell draws. Chosen from the menu, the
 * window has its timer stopped and its links shown, and a click closes it; as the splash it
 * ignores clicks and its timer closes it. The oracle's answers follow scripted rolls, so each roll
 * is set before the hover that uses it.
 */
#include "ShellTestEnv.h"

#include "shell/AppPictures.h"
#include "shell/InfoWindow.h"

#include "core/Random.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

TEST_F(ShellTest, AboutShowsTheLinksAndStaysUntilClicked)
{
    App::ChooseMenuItem("AppleAboutOakenmirror");
    InfoWindow* w = InfoWindow::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // A running timer would close the window as it does the splash, so it has to be stopped here.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Infotext->isVisible());
    EXPECT_TRUE(w->StaticText3->isVisible());
    EXPECT_TRUE(w->StaticText5->isVisible());
    EXPECT_EQ(w->size(), QSize(641, 550));
    EXPECT_EQ(w->StaticText1->text(), "3.2.0 build 39");
    EXPECT_EQ(w->StaticText3->geometry(), QRect(117, 457, 415, 12));

    // A click on a link opens it and leaves the window open; a click elsewhere closes it.
    dialogs->AnswerOpenUrl();
    QTest::mouseClick(w->StaticText5, Qt::LeftButton);
    EXPECT_EQ(dialogs->urls, QStringList{"mailto:" + InfoWindow::kSupportMail});
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ShellTest, TheSplashIgnoresClicksAndItsTimerClosesIt)
{
    // Set before the window is made and shown, so that the short delay is the one its timer runs
    // with.
    AppShell::SetSplashMilliseconds(20);
    // The window deletes itself when its timer closes it, so watch it through a guarded pointer.
    QPointer<InfoWindow> w = InfoWindow::Instance();
    w->show();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w->isVisible());
    // Hidden or already deleted both count as closed; the null check comes first so that a deleted
    // window is not touched. The 5000 ms is only a limit, as the wait ends once the condition
    // holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 5000));
}

TEST_F(ShellTest, TheOracleAnswersOnHoverAndFallsSilentOnLeaving)
{
    InfoWindow* w = InfoWindow::Instance();
    struct Case {
        int roll;
        QString shown;
    };
    const Case cases[] = {{1, "Yes"},
                          {7, "Future Unclear.\nTry Again Later."},
                          {15, "If I was a betting Oakenmirror.... I would say sure! Why not?"},
                          {22, "Is that the best you can do?"}};
    for (const Case& c : cases) {
        Random::Script({c.roll});
        w->StaticText2_MouseEnter();
        EXPECT_EQ(w->StaticText2->text(), c.shown);
        w->StaticText2_MouseExit();
        EXPECT_EQ(w->StaticText2->text(), "");
    }
    for (int n = 1; n <= 22; ++n)
        EXPECT_FALSE(InfoWindow::OracleAnswer(n).isEmpty()) << n;
    // The answer itself breaks its line with a carriage return, while the label for roll 7 above
    // shows a line feed: the break is converted on the way to the label.
    EXPECT_EQ(InfoWindow::OracleAnswer(7), QString("Future Unclear.") + QChar(13) + "Try Again Later.");

    w->Infotext_MouseEnter();
    EXPECT_TRUE(w->Infotext->font().underline());
    w->Infotext_MouseExit();
    EXPECT_FALSE(w->Infotext->font().underline());

    // The mouse itself: over the answer area and away again, over a link and away.
    w->ShowAsAbout();
    w->show();
    // Parks the pointer outside the answer area first, so that the next move onto it counts as
    // entering.
    QTest::mouseMove(w, QPoint(5, 5));
    Random::Script({3});
    QTest::mouseMove(w->StaticText2, QPoint(10, 10));
    EXPECT_EQ(w->StaticText2->text(), "You Bet");
    QTest::mouseMove(w, QPoint(5, 5));
    EXPECT_EQ(w->StaticText2->text(), "");
    QTest::mouseMove(w->StaticText5, QPoint(10, 5));
    EXPECT_TRUE(w->StaticText5->font().underline());
    QTest::mouseMove(w, QPoint(5, 5));
    EXPECT_FALSE(w->StaticText5->font().underline());
}

TEST_F(ShellTest, PicturesAreDrawnOnceAndKept)
{
    struct Case {
        const char* what;
        QPixmap (*accessor)();
        int number;
        bool transparent;
    };
    const Case cases[] = {
        {"d20", &TwentySided, 168, true},  {"d12", &TwelveSided, 169, true},
        {"d10", &TenSide, 170, true},      {"d6", &SixSided, 171, true},
        {"d100", &HundredSide, 172, true}, {"d4", &FourSided, 173, true},
        {"d8", &EightSided, 174, true},    {"splash", &QZsplashGraphic, 175, false},
        {"arrow", &Arrow, 176, false},     {"folder", &SmallerFolderIcon, 178, true},
        {"up arrow", &UpDirArrow, 179, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPixmap first = c.accessor();
        // Counted after the first call, which may itself load the picture; the second must add
        // nothing.
        const int loads = AppPictures::LoadCount();
        const QPixmap second = c.accessor();
        EXPECT_FALSE(first.isNull());
        // Equal keys mean the same pixmap data, which a redrawn picture with identical pixels
        // would not have.
        EXPECT_EQ(first.cacheKey(), second.cacheKey());
        EXPECT_EQ(AppPictures::LoadCount(), loads);
        EXPECT_EQ(first.hasAlpha(), c.transparent);
    }
    EXPECT_EQ(QZsplashGraphic().size(), QSize(641, 550));
    // The number the table above skips, between 176 and 178, gives a null pixmap.
    EXPECT_TRUE(AppPictures::Load(177).isNull());
    // White shows the background: a coloured row shows through the folder icon's corner.
    QImage corner = SmallerFolderIcon().toImage();
    EXPECT_EQ(qAlpha(corner.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(corner.pixel(5, 8)), 255);
}
