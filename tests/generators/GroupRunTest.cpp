// The groups of the character and the monster generator, worked as a user works them: the count
// typed into the field, "Generate >>" clicked, the question before a large group answered by its
// buttons, and the progress window the program shows stopped by its Escape key or its Cancel button.
#include "monstergen/MonsterGenTestEnv.h"

#include "common/ScriptedDialogs.h"
#include "generators/GroupRun.h"
#include "generators/character/CharacterGenWindow.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/Controls.h"
#include "shell/dialogs/ConfirmD.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The shipped data with the startup rules and the name files, which both generators draw from.
class GroupRunTest : public MonsterGenTest {
protected:
    void SetUp() override
    {
        MonsterGenTest::SetUp();
        dialogs->SetRealProgress(true);
    }

    void TearDown() override
    {
        DropSheets();
        MonsterGenTest::TearDown();
    }

    // The sheets made, in the order they were made.
    static std::vector<CharacterW*> Sheets()
    {
        std::vector<CharacterW*> out;
        for (QWidget* window : App::Windows())
            if (CharacterW* sheet = CharacterW::FromWindow(window))
                out.push_back(sheet);
        return out;
    }

    // The generated sheets hold unsaved characters: they go without the question a close asks.
    static void DropSheets()
    {
        for (CharacterW* sheet : Sheets()) {
            App::DeleteMenu(sheet);
            delete sheet;
        }
    }

    // The progress window on screen; with `hidden` also one hidden while its work goes on.
    static QProgressDialog* ShownProgress(bool hidden = false)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && (hidden || progress->isVisible()))
                return progress;
        return nullptr;
    }
};

enum class Stop { None, EscapeKey, CancelButton };

// How the user answers the question before a large group.
enum class Asked { No, Declined, Accepted };

struct Generator {
    const char* menuItem;
    QWidget* (*existing)();
    const char* title;
    const char* member;
    const char* members;
};

const Generator kCharacters{"FileNewCharacter", [] { return static_cast<QWidget*>(CharacterGenWindow::Existing()); },
                            "Character Generator", "character", "characters"};
const Generator kCreatures{"GenerateCreateMonster", [] { return static_cast<QWidget*>(MonsterGenWindow::Existing()); },
                           "Monster Generator", "creature", "creatures"};

// A group of more than a few shows its progress step by step, on the window the program shows;
// Escape or Cancel there stops the run before the next member, keeping the sheets made, and the
// generator takes the next Generate. A large group is asked about first, naming the number the
// progress counts to; there is no upper limit.
TEST_F(GroupRunTest, AGroupIsMadeWholeOrUntilItsProgressIsCancelled)
{
    struct Case {
        const Generator* generator;
        const char* typed;
        Asked asked;
        Stop stop;
        int stopAfter; // members made when the user stops the run
        int sheets;
        const char* progress; // the progress window's title and count; "" for none
        const char* lastStep; // "" for none
    };
    const Case cases[] = {
        {&kCharacters, "5", Asked::No, Stop::None, 0, 5, "", ""},
        {&kCreatures, "5", Asked::No, Stop::None, 0, 5, "", ""},
        {&kCharacters, "6", Asked::No, Stop::None, 0, 6, "Character Generator / 6", "Making character 6 of 6"},
        {&kCreatures, "6", Asked::No, Stop::EscapeKey, 3, 3, "Monster Generator / 6", "Making creature 3 of 6"},
        {&kCharacters, "7.5", Asked::No, Stop::CancelButton, 2, 2, "Character Generator / 7",
         "Making character 2 of 7"},
        {&kCreatures, "7.5", Asked::No, Stop::CancelButton, 0, 0, "Monster Generator / 7", ""},
        {&kCharacters, "51", Asked::Declined, Stop::None, 0, 0, "", ""},
        {&kCreatures, "51", Asked::Declined, Stop::None, 0, 0, "", ""},
        {&kCharacters, "99999999999", Asked::Accepted, Stop::EscapeKey, 1, 1, "Character Generator / 99999999999",
         "Making character 1 of 99999999999"},
        {&kCreatures, "99999999999", Asked::Accepted, Stop::CancelButton, 101, 101, "Monster Generator / 99999999999",
         "Making creature 101 of 99999999999"},
    };
    Random::Seed(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generator->title << " \"" << c.typed << '"');
        App::ChooseMenuItem(QString::fromLatin1(c.generator->menuItem));
        QWidget* w = c.generator->existing();
        ASSERT_TRUE(w);
        auto* count = Control<QLineEdit>(w, u"GenerateGroupEdit"_s);
        auto* generate = Control<QPushButton>(w, u"GenerateButton"_s);
        QTest::mouseClick(count, Qt::LeftButton);
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QString::fromLatin1(c.typed));
        ASSERT_EQ(count->text(), QString::fromLatin1(c.typed));

        if (c.asked != Asked::No) {
            const QString question =
                u"Generate %1 %2? Each one opens in its own character sheet, and the generator cannot be used until "
                u"all of them are made or Cancel stops the run."_s.arg(QString::fromLatin1(c.typed),
                                                                       QString::fromLatin1(c.generator->members));
            dialogs->AnswerModal([&c, question](QWidget* dialog) {
                auto* ask = qobject_cast<ConfirmD*>(dialog);
                ASSERT_NE(ask, nullptr);
                EXPECT_EQ(ask->Message->text(), question);
                QTest::mouseClick(c.asked == Asked::Accepted ? ask->OkayButton : ask->CancelButton, Qt::LeftButton);
            });
        }
        // The user watches the progress window and stops it when it names the member after the
        // `stopAfter` made.
        const QString stopAt = u"Making %1 %2 of "_s.arg(QString::fromLatin1(c.generator->member)).arg(c.stopAfter + 1);
        QTimer user;
        int shown = 0;
        bool stopped = false;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QProgressDialog* progress = ShownProgress(stopped);
            if (!progress)
                return;
            ++shown;
            const QLabel* step = progress->findChild<QLabel*>();
            if (c.stop == Stop::None || !step)
                return;
            if (stopped && !step->text().startsWith(stopAt)) {
                // The run went on past the user's stop: the test stops it, so a fault cannot make
                // it run for ever.
                ADD_FAILURE() << "the run went on after it was stopped: " << step->text().toStdString();
                user.stop();
                progress->cancel();
                return;
            }
            if (stopped || !step->text().startsWith(stopAt))
                return;
            stopped = true;
            if (c.stop == Stop::EscapeKey) {
                QWidget* focus = progress->focusWidget();
                QTest::keyClick(focus ? focus : progress, Qt::Key_Escape);
            } else {
                auto* cancel = progress->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), u"Cancel"_s);
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        user.start(0);
        dialogs->progressTitles.clear();
        dialogs->progressLabels.clear();
        QTest::mouseClick(generate, Qt::LeftButton);
        user.stop();

        EXPECT_EQ(int(Sheets().size()), c.sheets);
        EXPECT_EQ(dialogs->progressTitles.join(u'|').toStdString(), c.progress);
        EXPECT_EQ(dialogs->progressLabels.size(), *c.progress ? c.sheets : 0);
        EXPECT_EQ(dialogs->progressLabels.value(dialogs->progressLabels.size() - 1).toStdString(), c.lastStep);
        EXPECT_EQ(shown > 0, *c.progress != '\0');
        EXPECT_EQ(ShownProgress(), nullptr);
        EXPECT_TRUE(generate->isEnabled());
        EXPECT_EQ(dialogs->Pending(), 0);
        DropSheets();
        CloseAllWindows();
    }
}

// The count as both generators read it: the whole part of the number the field begins with, none
// below 1, and no upper limit.
TEST(GroupRunCount, IsTheWholePartOfTheNumberTyped)
{
    struct Case {
        const char* text;
        double members;
    };
    const Case cases[] = {
        {"3", 3},     {"2.5", 2},   {"1.5", 1},       {"0.5", 0},           {"0", 0},
        {"-3", 0},    {"", 0},      {"abc", 0},       {"100", 100},         {"101", 101},
        {"½", 0},     {"2½", 2},    {"１２", 12},     {"999999999999", 999999999999.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupRun::Members(QString::fromUtf8(c.text)), c.members) << c.text;
}

} // namespace
