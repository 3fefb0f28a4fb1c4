// A question belongs to the window that asked it. Two windows ask the same kind of question, one
// while the other's waits, through the real dialog service and its modal loops: each gets a dialog
// of its own, the first keeps on screen what its user typed or chose, and each window gets the
// answer given in its own dialog. The later question takes the input until it is answered, then
// the earlier one takes it again.
#include "ShellTestEnv.h"

#include "combat/window/CombatManager.h"
#include "common/DialogRescue.h"
#include "common/ListKeys.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/SkillListCustomWindow.h"
#include "generators/character/CharacterGenWindow.h"
#include "platform/DialogService.h"
#include "pcgenimport/ImportPCGenData.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"
#include "shell/dialogs/UserStringInputD.h"
#include "shell/lists/HFileListBoxCustom.h"
#include "shell/lists/ListBrowserWindow.h"
#include "tools/DiceRollerWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

// The real dialog service, with its modal loops, while the object lives; only the import's file is
// named here rather than typed into Qt's file dialog.
class RealDialogs : public QtDialogService {
public:
    RealDialogs() : m_before(&DialogService::Instance()) { DialogService::Install(this); }
    ~RealDialogs() override { DialogService::Install(m_before); }
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override
    {
        return file;
    }

    QString file;

private:
    DialogService* m_before;
};

// Runs `step` on the modal window in front once it is one of class `kind` (other than `not`),
// checking each time the event loop turns: inside the modal loop of the dialog the next action
// opens. A modal window of another class in front first is handed to `before`, which answers it.
// The watch ends with `owner`.
void WhenShown(QObject* owner, const QMetaObject* kind, const QWidget* notThis, std::function<void(QWidget*)> step,
               std::function<void(QWidget*)> before = {})
{
    auto* poll = new QTimer(owner);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown || !shown->isVisible() || shown == notThis)
            return;
        if (shown->metaObject() != kind) {
            if (before)
                before(shown);
            return;
        }
        poll->stop();
        poll->deleteLater();
        step(shown);
    });
    poll->start();
}

// Return, Escape and a click on each of `dialog`'s buttons, as the window system delivers them to
// its window, until the dialog ends.
void PressEverything(QWidget* dialog)
{
    QWindow* window = dialog->windowHandle();
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Escape);
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (!dialog->isVisible())
            return;
        if (b->isVisible() && b->isEnabled())
            QTest::mouseClick(window, Qt::LeftButton, {}, b->mapTo(dialog, b->rect().center()));
    }
}

void Click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// Clicks the row of the chooser's folder tree that shows `name`, then the first row of its list
// whose first column begins with `item`.
void ClickList(QWidget* chooser, const QString& name, const QString& item)
{
    auto* lb = qobject_cast<ListBrowserWindow*>(chooser);
    ASSERT_TRUE(lb);
    HFileListBoxCustom* tree = lb->CategoryListB;
    int row = -1;
    for (int r = 0; r < tree->ListCount() && row < 0; ++r)
        if (tree->Cell(r, 0) == name)
            row = r;
    ASSERT_GE(row, 0) << name.toStdString();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->ItemAtRow(row)).center());
    ListBox* list = lb->Listbox1;
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->Cell(r, 0).startsWith(item)) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(r)).center());
            ASSERT_EQ(list->ListIndex(), r);
            return;
        }
    FAIL() << "no row " << item.toStdString();
}

QString SelectedItem(QWidget* chooser)
{
    const ListBox* list = qobject_cast<ListBrowserWindow*>(chooser)->Listbox1;
    return list->ListIndex() < 0 ? QString() : list->Cell(list->ListIndex(), 0);
}

// A new sheet in front, its name typed, the tab captioned `tab` clicked.
CharacterW* Sheet(const QString& name, const QString& tab)
{
    auto* sheet = new CharacterW();
    sheet->Present();
    EXPECT_TRUE(ListKeys::Activate(sheet));
    QTest::keyClicks(sheet->NameEdit, name);
    QTabBar* bar = sheet->TabPanel1->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == tab)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    EXPECT_EQ(sheet->TabPanel1->tabText(sheet->TabPanel1->currentIndex()), tab);
    return sheet;
}

// The names of the character sheets on screen, in order.
QStringList SheetNames()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CharacterW* s = CharacterW::FromWindow(w); s && s->isVisible())
            names << s->NameEdit->text();
    names.sort();
    return names;
}

// Presses `key` in `window`, brought to the front first.
void KeyIn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(ListKeys::Activate(window));
    ListKeys::Key(key, modifiers);
}

// "Import Data" by its shortcut.
constexpr Qt::KeyboardModifiers kImportData = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier
                                              | Qt::MetaModifier;

// The text typed into a one-line field of a dialog, over what it held.
void TypeOver(QLineEdit* field, const QString& text)
{
    Click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Two questions, the second asked while the first waits, and how the user answers them. Each
// step is the user's own keys or clicks on the real windows.
struct Questions {
    const char* what;
    std::function<void()> setUp;                   // opens the windows
    const QMetaObject* kind;                       // the dialog both ask with
    std::function<void()> askFirst;                // in the first window; returns once answered
    std::function<void(QWidget*)> workFirst;       // types or clicks in the first dialog
    std::function<void(QWidget*)> firstKept;       // checks the first dialog shows what it did
    std::function<void()> askSecond;               // in the second window; returns once answered
    std::function<void(QWidget*)> answerSecond;    // with the first dialog still waiting
    std::function<void()> secondAnswered;          // checks the second window's answer alone
    std::function<void(QWidget*)> answerFirst;
    std::function<void()> bothAnswered;
    std::function<void(QWidget*)> before = {};     // answers a dialog shown before the first question
    const QMetaObject* secondKind = nullptr;       // the second's dialog, when not the first's kind
};

class QuestionPerWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        AppShell::Instance().SetWindowMenuBars(true); // the menus' shortcuts in every window
        // Should a dialog fail to end, the test fails rather than hangs.
        m_rescue.emplace(60000);
    }
    void TearDown() override
    {
        m_rescue.reset();
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
        StartupItems::Reset();
    }

    // A file of `count` races named "Race 1" and on.
    QString Races(int count) const
    {
        QByteArray lines;
        for (int i = 1; i <= count; ++i)
            lines += "Race " + QByteArray::number(i) + "\n";
        const QString path = appDir.path() + QStringLiteral("/races.lst");
        TestEnv::WriteFile(path, lines);
        return path;
    }

    // Asks the first question; while it waits, the second in another window. Both dialogs are on
    // screen, the later one in front and taking the input; the first keeps what its user put in
    // it. The second is answered, then the first, each window getting its own answer at once.
    static void BothAsk(const Questions& q)
    {
        bool reachedSecond = false;
        bool answeredFirst = false;
        QObject watches; // a dialog that never comes is not waited for past the end
        WhenShown(
            &watches, q.kind, nullptr,
            [&](QWidget* shownFirst) {
                const QPointer<QWidget> first = shownFirst;
                q.workFirst(first);
                WhenShown(&watches, q.secondKind ? q.secondKind : q.kind, first, [&](QWidget* second) {
                    reachedSecond = true;
                    EXPECT_TRUE(first->isVisible()) << "the second question ended the first";
                    // The first waits under the later one: keys and clicks there answer nothing.
                    PressEverything(first);
                    EXPECT_TRUE(first->isVisible()) << "the first was answered while the second waited";
                    q.firstKept(first);
                    q.answerSecond(second);
                });
                q.askSecond();
                ASSERT_TRUE(reachedSecond) << "no dialog for the second question";
                ASSERT_TRUE(first) << "the second question closed the first";
                ASSERT_TRUE(first->isVisible()) << "the second question ended the first";
                q.secondAnswered();
                q.firstKept(first);
                q.answerFirst(first);
                answeredFirst = true;
            },
            q.before);
        q.askFirst();
        EXPECT_TRUE(answeredFirst);
    }

    std::optional<DialogRescue> m_rescue;
};

} // namespace

// Two sheets' weapon choosers; a custom die's prompt, then the import's count in the combat manager;
// two unsaved sheets closed one after the other; the import's question before many sheets, then the
// generator's before many characters; a sheet's weapon chooser, then a message box of Qt's in the
// combat manager.
TEST_F(QuestionPerWindowTest, EachWindowsQuestionStaysItsOwnUntilItsUserAnswersIt)
{
    RealDialogs real;
    // The windows of the case under way.
    QPointer<CharacterW> ana;
    QPointer<CharacterW> bo;
    QPointer<DiceRollerWindow> dice;
    QPointer<CombatManager> manager;
    QPointer<CharacterGenWindow> generator;
    const auto showDice = [&] {
        EasyPrefs::SetPrefBoolean(QStringLiteral("DisclosureTriangleCustomDice"), true); // the custom dice shown
        dice = DiceRollerWindow::Instance();
        dice->show();
    };
    // Ana's first weapon chosen: Longsword picked from the martial weapons, and kept while waiting.
    const auto anaChooses = [&] {
        ASSERT_TRUE(ListKeys::Activate(ana));
        Click(ana->ChooseWeaponButton[1]);
    };
    const auto pickLongsword = [](QWidget* d) { ClickList(d, "Martial Weapons", "Longsword"); };
    const auto longswordKept = [](QWidget* d) { EXPECT_EQ(SelectedItem(d), "Longsword"); };
    const Questions cases[] = {
        {"two sheets' weapon choosers",
         [&] {
             ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Weapons"));
             bo = Sheet(QStringLiteral("Bo"), QStringLiteral("Weapons"));
         }, &ListBrowserWindow::staticMetaObject,
         anaChooses, pickLongsword, longswordKept,
         [&] {
             ASSERT_TRUE(ListKeys::Activate(bo));
             Click(bo->ChooseWeaponButton[1]);
         },
         [](QWidget* d) {
             ClickList(d, "Simple Weapons", "Dagger");
             Click(qobject_cast<ListBrowserWindow*>(d)->SubmitSelection);
         },
         [&] {
             EXPECT_EQ(bo->WeaponNameEdit[1]->text(), "Dagger");
             EXPECT_EQ(ana->WeaponNameEdit[1]->text(), "");
         },
         [](QWidget* d) { Click(qobject_cast<ListBrowserWindow*>(d)->SubmitSelection); },
         [&] {
             EXPECT_EQ(ana->WeaponNameEdit[1]->text(), "Longsword");
             EXPECT_EQ(bo->WeaponNameEdit[1]->text(), "Dagger");
         }},
        {"a custom die's prompt, then the import's count in the combat manager",
         [&] {
             showDice();
             manager = CombatManager::Instance();
             manager->show();
             real.file = Races(2);
         }, &UserStringInputD::staticMetaObject,
         [&] {
             ASSERT_TRUE(ListKeys::Activate(dice));
             QTest::mouseClick(dice->CustomDiceButtons[3], Qt::LeftButton, Qt::AltModifier);
         },
         [](QWidget* d) { QTest::keyClicks(qobject_cast<UserStringInputD*>(d)->UserEdit, QStringLiteral("2d6")); },
         [&](QWidget* d) {
             auto* input = qobject_cast<UserStringInputD*>(d);
             EXPECT_EQ(input->MainCaption->text(), "Enter a valid custom dice roll:");
             EXPECT_EQ(input->UserEdit->text(), "2d6");
             EXPECT_EQ(input->parentWidget(), dice.data());
         },
         [&] { KeyIn(manager, Qt::Key_I, kImportData); },
         [&](QWidget* d) {
             auto* input = qobject_cast<UserStringInputD*>(d);
             EXPECT_EQ(input->MainCaption->text(), "How many to import?");
             EXPECT_EQ(input->parentWidget(), manager.data()) << "the count belongs to the window it is asked for";
             EXPECT_EQ(input->UserEdit->text(), "");
             QTest::keyClicks(input->UserEdit, QStringLiteral("1"));
             QTest::keyClick(input->UserEdit, Qt::Key_Return);
         },
         [&] { EXPECT_EQ(SheetNames(), QStringList{QStringLiteral("Race 1")}); },
         [](QWidget* d) { QTest::keyClick(qobject_cast<UserStringInputD*>(d)->UserEdit, Qt::Key_Return); },
         [&] {
             EXPECT_EQ(dice->CustomDiceButtons[3]->Caption(), "2d6");
             EXPECT_EQ(SheetNames(), QStringList{QStringLiteral("Race 1")});
         }},
        {"two unsaved sheets closed one after the other",
         [&] {
             ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Combat"));
             bo = Sheet(QStringLiteral("Bo"), QStringLiteral("Combat"));
         }, &SaveChanges::staticMetaObject,
         [&] { KeyIn(ana, Qt::Key_W, Qt::ControlModifier); },
         [](QWidget* d) { QTest::keyClick(d, Qt::Key_X); }, // a letter that answers nothing
         [](QWidget* d) {
             EXPECT_EQ(qobject_cast<SaveChanges*>(d)->InfoText->text(),
                       "Would you like to save changes to Ana before closing?");
         },
         [&] { KeyIn(bo, Qt::Key_W, Qt::ControlModifier); },
         [](QWidget* d) {
             EXPECT_EQ(qobject_cast<SaveChanges*>(d)->InfoText->text(),
                       "Would you like to save changes to Bo before closing?");
             QTest::keyClick(d, Qt::Key_D); // Don't Save
         },
         [&] {
             EXPECT_EQ(SheetNames(), QStringList{QStringLiteral("Ana")});
             EXPECT_TRUE(ana && ana->isVisible());
         },
         [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, // Cancel
         [&] { EXPECT_EQ(SheetNames(), QStringList{QStringLiteral("Ana")}); }},
        {"the import's question before many sheets, then the generator's before many characters",
         [&] {
             showDice();
             generator = CharacterGenWindow::Instance();
             generator->show();
             real.file = Races(ImportPCGenData::kLargestUnconfirmedImport + 1);
         }, &ConfirmD::staticMetaObject,
         [&] { KeyIn(dice, Qt::Key_I, kImportData); },
         [](QWidget*) {},
         [&](QWidget* d) {
             auto* ask = qobject_cast<ConfirmD*>(d);
             EXPECT_EQ(ask->Message->text(), "Import 51 races? Each one opens in its own character sheet.");
             EXPECT_EQ(ask->OkayButton->text(), "Import");
             EXPECT_EQ(ask->parentWidget(), dice.data());
         },
         [&] {
             ASSERT_TRUE(ListKeys::Activate(generator));
             TypeOver(generator->GenerateGroupEdit, QStringLiteral("60"));
             Click(generator->GenerateButton);
         },
         [&](QWidget* d) {
             auto* ask = qobject_cast<ConfirmD*>(d);
             EXPECT_TRUE(ask->Message->text().startsWith("Generate 60 characters?"));
             EXPECT_EQ(ask->OkayButton->text(), "Generate");
             Click(ask->CancelButton);
         },
         [&] { EXPECT_EQ(SheetNames(), QStringList()); },
         [](QWidget* d) { Click(qobject_cast<ConfirmD*>(d)->OkayButton); },
         [&] {
             const QStringList names = SheetNames();
             EXPECT_EQ(names.size(), 51);
             EXPECT_EQ(names.filter(QStringLiteral("Race ")).size(), 51) << "only imported sheets";
         },
         [](QWidget* d) {
             // The count: "51".
             auto* input = qobject_cast<UserStringInputD*>(d);
             ASSERT_TRUE(input);
             QTest::keyClicks(input->UserEdit, QStringLiteral("51"));
             QTest::keyClick(input->UserEdit, Qt::Key_Return);
         }},
        {"a sheet's weapon chooser, then a message in the combat manager",
         [&] {
             ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Weapons"));
             manager = CombatManager::Instance();
             manager->show();
             real.file = Races(0); // the import finds no race and says so
         }, &ListBrowserWindow::staticMetaObject,
         anaChooses, pickLongsword, longswordKept,
         [&] { KeyIn(manager, Qt::Key_I, kImportData); },
         [&](QWidget* d) {
             auto* box = qobject_cast<QMessageBox*>(d);
             ASSERT_TRUE(box);
             EXPECT_TRUE(box->text().startsWith("No races were found in")) << box->text().toStdString();
             Click(box->button(QMessageBox::Ok));
         },
         [&] { EXPECT_EQ(ana->WeaponNameEdit[1]->text(), ""); },
         [](QWidget* d) { Click(qobject_cast<ListBrowserWindow*>(d)->SubmitSelection); },
         [&] { EXPECT_EQ(ana->WeaponNameEdit[1]->text(), "Longsword"); },
         {}, &QMessageBox::staticMetaObject},
    };
    for (const Questions& q : cases) {
        SCOPED_TRACE(q.what);
        q.setUp();
        BothAsk(q);
        CloseAllWindowsUnasked();
    }
}

// Quit chosen in another window while a question waits closes nothing and asks nothing: the
// question stays with what its user chose, and its answer still reaches its window.
TEST_F(QuestionPerWindowTest, QuitLeavesAWaitingQuestionAndItsWindowOpen)
{
    RealDialogs real;
    const QPointer<CharacterW> ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Weapons"));
    const QPointer<CharacterW> bo = Sheet(QStringLiteral("Bo"), QStringLiteral("Weapons"));
    QObject watches;
    QStringList asked; // the questions about saving that quitting asked; each is cancelled
    bool answered = false;
    WhenShown(&watches, &ListBrowserWindow::staticMetaObject, nullptr, [&](QWidget* shown) {
        const QPointer<QWidget> chooser = shown;
        ClickList(chooser, "Martial Weapons", "Longsword");
        WhenShown(&watches, &SaveChanges::staticMetaObject, nullptr, [&](QWidget* d) {
            asked << qobject_cast<SaveChanges*>(d)->InfoText->text();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        KeyIn(bo, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(asked, QStringList());
        ASSERT_TRUE(chooser && chooser->isVisible());
        EXPECT_EQ(SelectedItem(chooser), "Longsword");
        EXPECT_TRUE(ana && ana->isVisible());
        EXPECT_TRUE(bo && bo->isVisible());
        Click(qobject_cast<ListBrowserWindow*>(chooser.data())->SubmitSelection);
        answered = true;
    });
    ASSERT_TRUE(ListKeys::Activate(ana));
    Click(ana->ChooseWeaponButton[1]);
    EXPECT_TRUE(answered);
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->WeaponNameEdit[1]->text(), "Longsword");
}

namespace {

// Clicks the button captioned `caption` of a dialog, as the window system delivers the click.
void ClickButton(QWidget* dialog, const QString& caption)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption) {
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, b->mapTo(dialog, b->rect().center()));
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// Ctrl+W in `window`, as the window system delivers the keys.
void CloseByKeys(QWidget* window)
{
    QTest::keyClick(window->windowHandle(), Qt::Key_W, Qt::ControlModifier);
}

// Answers each save question with the next of `answers` ("Cancel" by Escape), noting the question;
// `meanwhile` runs while the first one waits.
void AnswerQuit(QObject* watches, QStringList* asked, QStringList answers, std::function<void()> meanwhile = {})
{
    WhenShown(watches, &SaveChanges::staticMetaObject, nullptr, [=](QWidget* d) {
        asked->append(qobject_cast<SaveChanges*>(d)->InfoText->text());
        if (asked->size() == 1 && meanwhile)
            meanwhile();
        const QString answer = answers.first();
        if (answer == QLatin1String("Cancel"))
            QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
        else
            ClickButton(d, answer);
        // Hidden by its answer, the question is passed over by the watch for the next one. A question
        // past the last answer is left to the rescue timer, which fails the test.
        if (answers.size() > 1)
            AnswerQuit(watches, asked, answers.mid(1));
    });
}

QString SaveQuestion(const char* name)
{
    return QStringLiteral("Would you like to save changes to ") + QLatin1String(name) + QStringLiteral(" before closing?");
}

} // namespace

// Quit asks about every sheet before anything closes, a sheet opened while its first question waits
// included. The other windows take no keys and no close box meanwhile, so none goes from under the
// quit; once every sheet is answered everything closes and only the preferences are written.
TEST_F(QuestionPerWindowTest, QuitAsksAboutEverySheetBeforeAnythingClosesAndTheRestWaits)
{
    RealDialogs real;
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "Master Dice"}});
    ASSERT_TRUE(App::Event_Open());
    const QPointer<DiceRollerWindow> dice = DiceRollerWindow::Instance();
    ASSERT_TRUE(dice && dice->isVisible());
    const QPointer<CharacterGenWindow> generator = CharacterGenWindow::Instance();
    generator->show();
    const QPointer<CharacterW> ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Weapons"));
    const QPointer<CharacterW> bo = Sheet(QStringLiteral("Bo"), QStringLiteral("Weapons"));
    const QByteArray prefsBefore = TestEnv::ReadFile(Paths::PrefsFile());
    const QStringList filesBefore = QDir(appDir.path()).entryList(QDir::Files);

    QObject watches;
    QStringList asked;
    QPointer<CharacterW> cy;
    bool allWaited = true;
    AnswerQuit(&watches, &asked, {"Don't Save", "Don't Save", "Don't Save"}, [&] {
        // The user clicks into the other windows (the window system activates what it can) and
        // presses Ctrl+W, and Generate in the generator.
        for (QWidget* w : {static_cast<QWidget*>(generator), static_cast<QWidget*>(ana), static_cast<QWidget*>(dice)}) {
            ListKeys::Activate(w);
            if (w == generator) {
                QWidget* generate = generator->GenerateButton;
                QTest::mouseClick(generator->windowHandle(), Qt::LeftButton, {},
                                  generate->mapTo(generator, generate->rect().center()));
            }
            if (w)
                CloseByKeys(w);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : {static_cast<QWidget*>(generator), static_cast<QWidget*>(ana),
                           static_cast<QWidget*>(dice), static_cast<QWidget*>(bo)})
            allWaited = allWaited && w && w->isVisible();
        // The program opens a sheet meanwhile, filled as the generator fills one.
        cy = new CharacterW();
        cy->NameEdit->setText(QStringLiteral("Cy"));
        cy->Present();
    });
    KeyIn(bo, Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(allWaited) << "a window closed while Quit's question waited";
    asked.sort();
    EXPECT_EQ(asked, (QStringList{SaveQuestion("Ana"), SaveQuestion("Bo"), SaveQuestion("Cy")}));
    EXPECT_EQ(App::Windows(), QList<QWidget*>());
    EXPECT_FALSE(ana || bo || cy || dice || generator);
    EXPECT_NE(TestEnv::ReadFile(Paths::PrefsFile()), prefsBefore);
    EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files), filesBefore);
}

// A Cancel in any of Quit's questions leaves the program as it was: every sheet open with its
// changes, nothing saved (a Save answered before waits for the end of the questions), the other
// windows open, the preferences unwritten, and a sheet's own close asks again.
TEST_F(QuestionPerWindowTest, ACancelInAnyOfQuitsQuestionsLeavesTheProgramAsItWas)
{
    for (const char* first : {"Don't Save", "Save"}) {
        SCOPED_TRACE(first);
        RealDialogs real;
        WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "Master Dice"}});
        ASSERT_TRUE(App::Event_Open());
        const QPointer<DiceRollerWindow> dice = DiceRollerWindow::Instance();
        const QPointer<CharacterW> ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Weapons"));
        const QPointer<CharacterW> bo = Sheet(QStringLiteral("Bo"), QStringLiteral("Weapons"));
        const QByteArray prefsBefore = TestEnv::ReadFile(Paths::PrefsFile());

        QObject watches;
        QStringList asked;
        AnswerQuit(&watches, &asked, {first, "Cancel"});
        KeyIn(bo, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(asked, (QStringList{SaveQuestion("Bo"), SaveQuestion("Ana")}));
        ASSERT_TRUE(ana && ana->isVisible());
        ASSERT_TRUE(bo && bo->isVisible());
        EXPECT_TRUE(dice && dice->isVisible());
        EXPECT_FALSE(AppShell::Instance().quitting);
        EXPECT_EQ(TestEnv::ReadFile(Paths::PrefsFile()), prefsBefore);
        EXPECT_TRUE(bo->CharacterFileName.isEmpty()) << "saved though the quit was cancelled";

        // The sheets still ask at their own close.
        QStringList askedAtClose;
        AnswerQuit(&watches, &askedAtClose, {"Don't Save"});
        KeyIn(bo, Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(askedAtClose, QStringList{SaveQuestion("Bo")});
        CloseAllWindowsUnasked();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppShell::Reset();
        AppShell::Instance().SetWindowMenuBars(true);
        EasyPrefs::Clear();
    }
}

namespace {

// A click on `target`, a control of a window, as the window system delivers it to that window.
void ClickAsDelivered(QWidget* target)
{
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

// Keys typed into `window` (letters and digits), as the window system delivers them.
void TypeAsDelivered(QWidget* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->windowHandle(), *c);
}

// The dialog belongs to `window` and lies over it.
void ExpectSitsOn(const QWidget* dialog, QWidget* window)
{
    ASSERT_TRUE(dialog && window);
    EXPECT_EQ(dialog->parentWidget(), window) << dialog->metaObject()->className() << " on "
                                              << (dialog->parentWidget() ? dialog->parentWidget()->windowTitle()
                                                                         : QStringLiteral("no window"))
                                                     .toStdString();
    EXPECT_TRUE(window->frameGeometry().contains(dialog->frameGeometry().center()));
}

// The sheet in front once a command opened it.
QPointer<CharacterW> FrontSheet()
{
    return CharacterW::FromWindow(App::FrontWindow());
}

// A file of the current layout holding the character `name`, written as the program saves one.
void WriteCharacter(const QString& file, const QString& name)
{
    const QPointer<CharacterW> sheet = new CharacterW();
    sheet->NameEdit->setText(name);
    ASSERT_TRUE(App::SaveTaggedCharacterFile(sheet, file));
    sheet->CloseUnasked();
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The question a sheet's save asks while Quit writes it, and how the user answers it.
struct SaveAsks {
    const char* what;
    std::function<QPointer<CharacterW>()> open; // the sheet with changes, in front
    const QMetaObject* kind;                    // the dialog its save shows
    std::function<void(QWidget*)> answer;       // checks what it asks, then answers it
    bool quits;                                 // whether the quit goes on after that answer
    std::function<void()> written;              // checks what the save wrote
};

} // namespace

// Fen, opened and unchanged, and another sheet with changes; Ctrl+Q; Save for the other. Whatever its
// save asks then (the older layout's question, a never-saved sheet's file dialog, the message of a
// save that failed) takes the input alone, sitting on that sheet: "XX" typed into Fen's Weight and a
// click on Master Dice's d20 reach nothing. So Fen, which had nothing to ask, closes as it is and
// nothing of the user's is lost; a save that failed stops the quit with everything open.
TEST_F(QuestionPerWindowTest, WhileQuitWritesASheetNoOtherWindowTakesInput)
{
    RealDialogs real;
    const QString folder = appDir.path() + QStringLiteral("/characters");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/gone")));
    const QString fenFile = folder + QStringLiteral("/Fen.txt");
    WriteCharacter(fenFile, QStringLiteral("Fen"));
    const QString miraFile = folder + QStringLiteral("/Mira-3.0.3.txt");
    ASSERT_TRUE(QFile::copy(TestEnv::FixturesFolder() + QStringLiteral("/charfile/Mira-3.0.3.txt"), miraFile));
    const QString nelFile = folder + QStringLiteral("/Nel.txt");
    const QString raeFile = folder + QStringLiteral("/gone/Rae.txt");
    WriteCharacter(raeFile, QStringLiteral("Rae"));
    const auto openFile = [&](const QString& file) {
        real.file = file;
        App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
        return FrontSheet();
    };

    const SaveAsks cases[] = {
        {"the older layout's question", [&] { return openFile(miraFile); }, &ConfirmD::staticMetaObject,
         [](QWidget* d) {
             EXPECT_EQ(qobject_cast<ConfirmD*>(d)->Message->text(),
                       "\"Mira-3.0.3.txt\" is an older or unknown kind of character file. Replace it with the current "
                       "layout?");
             ClickButton(d, QStringLiteral("Replace"));
         },
         true, [&] { EXPECT_FALSE(TestEnv::ReadFile(miraFile).startsWith("Version 3.0.3")); }},
        {"a never-saved sheet's file dialog", [] { return QPointer<CharacterW>(Sheet(QStringLiteral("Nel"), QStringLiteral("Combat"))); },
         &QFileDialog::staticMetaObject,
         [&](QWidget* d) {
             auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             ASSERT_TRUE(name);
             name->selectAll();
             QTest::keyClicks(name, nelFile);
             ClickButton(d, QStringLiteral("&Save"));
         },
         true, [&] { EXPECT_TRUE(TestEnv::ReadFile(nelFile).contains("Nel")); }},
        {"the message of a save that failed",
         [&] {
             const QPointer<CharacterW> rae = openFile(raeFile);
             Click(rae->WeightEdit);
             QTest::keyClicks(rae->WeightEdit, QStringLiteral("5"));
             EXPECT_TRUE(QDir(folder + QStringLiteral("/gone")).removeRecursively());
             return rae;
         },
         &QMessageBox::staticMetaObject,
         [](QWidget* d) {
             auto* box = qobject_cast<QMessageBox*>(d);
             EXPECT_TRUE(box->text().contains("Rae.txt")) << box->text().toStdString();
             Click(box->button(QMessageBox::Ok));
         },
         false, [] {}},
    };
    for (const SaveAsks& c : cases) {
        SCOPED_TRACE(c.what);
        WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "Master Dice"}});
        ASSERT_TRUE(App::Event_Open());
        const QPointer<DiceRollerWindow> dice = DiceRollerWindow::Instance();
        const QPointer<CharacterW> fen = openFile(fenFile);
        ASSERT_TRUE(fen && dice);
        const QPointer<CharacterW> saved = c.open();
        ASSERT_TRUE(saved);
        const QString name = saved->NameEdit->text();
        const QByteArray fenBefore = TestEnv::ReadFile(fenFile);
        const QString rolledBefore = dice->TwentyText->text();

        QObject watches;
        QStringList asked;
        bool reached = false;
        WhenShown(&watches, &SaveChanges::staticMetaObject, nullptr, [&](QWidget* shownQuestion) {
            asked << qobject_cast<SaveChanges*>(shownQuestion)->InfoText->text();
            ExpectSitsOn(shownQuestion, saved);
            WhenShown(&watches, c.kind, nullptr, [&](QWidget* shown) {
                reached = true;
                const QPointer<QWidget> question = shown;
                ExpectSitsOn(question, saved);
                // The user clicks into Fen's Weight and types, and clicks the d20 in Master Dice.
                ClickAsDelivered(fen->WeightEdit);
                TypeAsDelivered(fen, "XX");
                ClickAsDelivered(dice->TwentySidedButton);
                QCoreApplication::processEvents();
                EXPECT_EQ(fen->WeightEdit->text(), "") << "Fen took keys while the save's question waited";
                EXPECT_EQ(dice->TwentyText->text(), rolledBefore) << "a die rolled while the save's question waited";
                ASSERT_TRUE(question && question->isVisible());
                c.answer(question);
            });
            ClickButton(shownQuestion, QStringLiteral("Save"));
        });
        KeyIn(dice, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(reached) << "the save asked nothing";
        EXPECT_EQ(asked, QStringList{SaveQuestion(name.toLatin1().constData())}) << "Fen has nothing to ask";
        EXPECT_EQ(TestEnv::ReadFile(fenFile), fenBefore);
        if (c.quits) {
            EXPECT_EQ(App::Windows(), QList<QWidget*>());
            EXPECT_FALSE(fen || saved || dice);
        } else {
            EXPECT_TRUE(fen && fen->isVisible() && saved && saved->isVisible() && dice && dice->isVisible());
            EXPECT_FALSE(AppShell::Instance().quitting);
        }
        c.written();
        CloseAllWindowsUnasked();
        AppShell::Reset();
        AppShell::Instance().SetWindowMenuBars(true);
        EasyPrefs::Clear();
    }
}

// A list editor changed (Customize > Class Menu, the skill list) whose list file cannot be written
// (its folder is gone), beside a sheet with changes; Ctrl+Q in Master Dice. Quit asks about the
// sheet, then, on the list editor, says the list could not be saved and stops before anything
// closes: the sheet, the editor with the user's change and Master Dice stay open, nothing is
// written. Once the folder is back, the next Quit writes the list and everything closes.
TEST_F(QuestionPerWindowTest, AListThatCannotBeWrittenStopsTheQuitBeforeAnythingCloses)
{
    struct Editor {
        const char* what;
        MenuItemId item;
        const char* file;
        std::function<void(QWidget*)> change;
        QByteArray changed; // what the written list holds once changed
    };
    const Editor editors[] = {
        {"the class menu", MenuItemId::CustomizeClassMenu, "ChClassMenuList",
         [](QWidget* w) { Click(Control<QPushButton>(w, QStringLiteral("AddSeparatorButton"))); }, "<<Separator"},
        {"the skill list", MenuItemId::CustomizeSkillList, "SkillsList",
         [](QWidget* w) {
             Click(Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), 3));
             auto* skill = Control<QLineEdit>(w, QStringLiteral("SkillEdit"));
             Click(skill);
             QTest::keyClicks(skill, QStringLiteral("Gossip"));
             QTest::keyClick(skill, Qt::Key_Return);
         },
         "Gossip"},
    };
    RealDialogs real;
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.what);
        WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "Master Dice"}});
        ASSERT_TRUE(App::Event_Open());
        const QPointer<DiceRollerWindow> dice = DiceRollerWindow::Instance();
        const QPointer<CharacterW> ana = Sheet(QStringLiteral("Ana"), QStringLiteral("Combat"));
        App::ChooseMenuItem(e.item);
        const QPointer<QWidget> editor = App::FrontWindow();
        ASSERT_TRUE(qobject_cast<ClassMenuSelector*>(editor) || qobject_cast<SkillListCustomWindow*>(editor));
        e.change(editor);
        const QString userData = Paths::DataFolder() + QStringLiteral("/UserData");
        const QString file = userData + QLatin1Char('/') + QLatin1String(e.file);
        ASSERT_TRUE(QDir(userData).removeRecursively());
        TestEnv::WriteFile(userData, "not a folder");
        const QByteArray prefsBefore = TestEnv::ReadFile(Paths::PrefsFile());

        QObject watches;
        QStringList asked;
        QString told;
        AnswerQuit(&watches, &asked, {"Don't Save"});
        WhenShown(&watches, &QMessageBox::staticMetaObject, nullptr, [&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            told = box->text();
            ExpectSitsOn(box, editor);
            Click(box->button(QMessageBox::Ok));
        });
        KeyIn(dice, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(asked, QStringList{SaveQuestion("Ana")});
        EXPECT_EQ(told, OutsideFiles::NotSavedMessage(file, OutsideFiles::Kind::RulesData, OutsideFiles::Refusal::CannotOpen)
                            + QStringLiteral(" The program goes on running, with the window open and your changes in it."));
        EXPECT_TRUE(ana && ana->isVisible());
        EXPECT_TRUE(editor && editor->isVisible());
        EXPECT_TRUE(dice && dice->isVisible());
        EXPECT_FALSE(AppShell::Instance().quitting);
        EXPECT_EQ(TestEnv::ReadFile(Paths::PrefsFile()), prefsBefore);

        // The folder back, the next Quit asks about the sheet again, writes the list and ends.
        ASSERT_TRUE(QFile::remove(userData));
        ASSERT_TRUE(QDir().mkpath(userData));
        asked.clear();
        AnswerQuit(&watches, &asked, {"Don't Save"});
        KeyIn(dice, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(asked, QStringList{SaveQuestion("Ana")});
        EXPECT_EQ(App::Windows(), QList<QWidget*>());
        EXPECT_TRUE(TestEnv::ReadFile(file).contains(e.changed));

        CloseAllWindowsUnasked();
        AppShell::Reset();
        AppShell::Instance().SetWindowMenuBars(true);
        EasyPrefs::Clear();
    }
}
