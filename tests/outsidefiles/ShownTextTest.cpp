// Text from a file or typed by the user is shown as the text it is. Qt reads a text that looks like
// HTML as rich text wherever it may, and rich text loads the picture an <img src=...> in it names, by
// itself and outside the one way in: a named pipe there would hold the program for ever. Every kind
// of place that shows such a text is met here with a pipe named in an <img>; the pipe's other end
// comes after a few seconds should anything wait on it, so a fault fails the test instead of
// hanging it. Qt's own boxes and the program's modal windows are shown by the real dialog service.
#include "common/NamedPipe.h"
#include "common/ShownText.h"
#include "shell/ShellTestEnv.h"

#include "core/Orlek.h"
#include "core/StartupItems.h"
#include "generators/character/CharacterGenWindow.h"
#include "platform/ControlTable.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/MenuText.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"
#include "sheet/layout/CharacterW.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

// The program's real dialog service while the object lives, in place of the test's script: Qt's
// boxes and the program's modal windows come up as a user sees them. Each window shown modally is
// handed to `answer` as soon as the event loop runs; one still open afterwards is closed. An answer
// may bring up another window (a box of a dialog's own), which is answered in turn.
class RealPrompts {
public:
    explicit RealPrompts(std::function<void(QWidget*)> answer) : m_previous(&DialogService::Instance())
    {
        DialogService::Install(nullptr);
        QObject::connect(&m_hand, &QTimer::timeout, [this, answer] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown || !shown->isVisible() || m_answering.contains(shown))
                return;
            m_answering << shown;
            // From an event of its own: a timer is not run again while its own handler runs.
            QTimer::singleShot(0, &m_hand, [this, answer, shown, guard = QPointer<QWidget>(shown)] {
                ++answered;
                answer(guard);
                if (guard && guard->isVisible())
                    guard->close();
                m_answering.removeAll(shown);
            });
        });
        m_hand.start(20);
    }
    ~RealPrompts() { DialogService::Install(m_previous); }
    RealPrompts(const RealPrompts&) = delete;
    RealPrompts& operator=(const RealPrompts&) = delete;

    int answered = 0;

private:
    DialogService* m_previous;
    QTimer m_hand;
    QList<QWidget*> m_answering; // windows whose answer is under way
};

// Rests the pointer on the cell (`row`, `column`) of `list`, as Qt does once the pointer stays:
// the list gets the help event that shows a tip.
void RestPointerOn(ListBox* list, int row, int column)
{
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &rest);
}

class ShownTextTest : public ShellTest {
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        ShellTest::TearDown();
    }

    QString PipePath() const { return appDir.filePath(QStringLiteral("pipe")); }
    // A text naming the pipe as a picture, with a tag, an entity's "&" and a blank pair besides.
    QString Hostile() const
    {
        return QStringLiteral("Grak <img src=\"%1\"> <b>the  Bold</b> & kin").arg(PipePath());
    }
};

struct ShownKind {
    const char* what;
    // Shows `text` in a place of that kind and returns what a user sees there.
    QString (*show)(const QString& text, const QString& folder);
};

const ShownKind kShownKinds[] = {
    {"a label of a window's control table",
     [](const QString& text, const QString&) {
         QWidget window;
         auto* table = new ControlTable::Table(&window, {300, 60});
         static constexpr ControlTable::Row kRows[] = {
             {"Caption", ControlTable::Kind::Label, 0, 8, 8, 280, 40, "", 0, ControlTable::Wrap}};
         table->Build(kRows);
         auto* label = table->Find<QLabel>("Caption");
         label->setText(text);
         window.show();
         window.grab();
         return Seen(label);
     }},
    {"a message box",
     [](const QString& text, const QString&) {
         QString seen;
         RealPrompts hand([&](QWidget* w) {
             if (auto* box = qobject_cast<QMessageBox*>(w)) {
                 seen = Seen(box->text(), box->textFormat());
                 box->done(QMessageBox::Ok);
             }
         });
         MsgBox(text);
         EXPECT_EQ(hand.answered, 1);
         return seen;
     }},
    {"the save question",
     [](const QString& text, const QString&) {
         QString seen;
         RealPrompts hand([&](QWidget* w) {
             if (auto* question = qobject_cast<SaveChanges*>(w)) {
                 question->grab();
                 seen = Seen(question->InfoText);
                 question->Cancel->click();
             }
         });
         EXPECT_EQ(SaveChanges::Ask(nullptr, text), SaveChanges::Answer::Cancel);
         EXPECT_EQ(hand.answered, 1);
         return seen;
     }},
    {"a confirmation",
     [](const QString& text, const QString&) {
         QString seen;
         RealPrompts hand([&](QWidget* w) {
             if (auto* question = qobject_cast<ConfirmD*>(w)) {
                 question->grab();
                 seen = Seen(question->Message);
                 question->CancelButton->click();
             }
         });
         EXPECT_FALSE(ConfirmD::Ask(nullptr, text, QStringLiteral("OK"), QStringLiteral("Cancel")));
         EXPECT_EQ(hand.answered, 1);
         return seen;
     }},
    {"a step of long work",
     [](const QString& text, const QString&) {
         const std::unique_ptr<Progress> progress = QtDialogService().StartProgress(QStringLiteral("Import"), 2);
         EXPECT_TRUE(progress->Step(1, text));
         for (QWidget* w : QApplication::topLevelWidgets()) {
             if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) {
                 dialog->grab();
                 return Seen(dialog->findChild<QLabel*>());
             }
         }
         ADD_FAILURE() << "no progress shown";
         return QString();
     }},
    {"the prompt of an open dialog",
     [](const QString& text, const QString& folder) {
         QString seen;
         RealPrompts hand([&](QWidget* w) {
             if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                 dialog->grab();
                 seen = Seen(dialog->findChild<QLabel*>(QStringLiteral("PromptLabel")));
                 dialog->reject();
             }
         });
         EXPECT_EQ(DialogService::Instance().OpenFile(QStringLiteral("Open"), QStringLiteral("All files (*)"), folder,
                                                      nullptr, text),
                   QString());
         EXPECT_EQ(hand.answered, 1);
         return seen;
     }},
    {"the tip of a list cell too narrow for its text",
     [](const QString& text, const QString&) {
         ListBox list;
         list.SetColumnCount(2);
         list.SetColumnWidths(QStringLiteral("60,40"));
         list.resize(100, 80);
         list.AddRow({text, text});
         list.show();
         list.grab(); // the cells, drawn cut
         RestPointerOn(&list, 0, 0);
         return Seen(QToolTip::text());
     }},
    {"the tip of a menu entry too wide for the menu",
     [](const QString& text, const QString&) {
         QMenu menu;
         menu.setToolTipsVisible(true);
         auto* entry = new QAction(&menu);
         // As wide as a screen: the menu shows it shortened, the whole caption as its tip.
         MenuText::SetCaption(entry, text + QString(200, QLatin1Char('.')));
         menu.addAction(entry);
         menu.popup(QPoint(0, 0));
         const QPoint at = menu.actionGeometry(entry).center();
         QHelpEvent rest(QEvent::ToolTip, at, menu.mapToGlobal(at));
         QApplication::sendEvent(&menu, &rest);
         return Seen(QToolTip::text()).chopped(200);
     }},
};

// A rule of the sources: a statement (the code between two ";", comments left out) that matches
// `pattern` breaks it, unless it also matches `unless`; files (below src/) named in `allowedIn` are
// where the rule's one sanctioned place lies, told there what to show.
struct SourceRule {
    const char* what;
    const char* pattern;
    const char* unless; // null: nothing excuses it
    std::initializer_list<const char*> allowedIn;
    const char* planted; // a statement that breaks the rule
    const char* sound;   // one that keeps it
};

const SourceRule kSourceRules[] = {
    {"a message box comes from the dialog service", R"(\bQMessageBox\b)", nullptr, {"platform/DialogService.cpp"},
     "QMessageBox::warning(this, title, name)", "MsgBox(name, this)"},
    {"a label is made by the control table, which makes it plain", R"(new\s+QLabel\b|\bQLabel\s+\w+\s*[({])", nullptr,
     {"platform/ControlTable.cpp", "platform/DialogService.cpp"}, "auto* caption = new QLabel(name, this)",
     "auto* caption = Table().Find<QLabel>(\"Caption\")"},
    {"no text is given as HTML or left to Qt's guess",
     R"(\bset(Html|Markdown|StatusTip|WhatsThis)\(|\binsertHtml\(|\bQ(TextBrowser|InputDialog|WhatsThis|ErrorMessage)\b|)"
     R"(Qt::(RichText|AutoText|MarkdownText)|setAcceptRichText\(\s*true)",
     nullptr, {}, "notes->setHtml(text)", "notes->SetText(text)"},
    {"a tip shows a text as it is (the program's own captions aside)", R"(\bsetToolTip\(|\bQToolTip::showText\()",
     R"(PlainText::AsHtml\(|setToolTip\(\s*QStringLiteral\()", {}, "button->setToolTip(name)",
     "button->setToolTip(PlainText::AsHtml(name))"},
};

// The statements of `code` in `file` that break `rule`.
QStringList Breaks(const SourceRule& rule, const QString& file, const QString& code)
{
    for (const char* allowed : rule.allowedIn)
        if (file == QLatin1String(allowed))
            return {};
    static const QRegularExpression comment(QStringLiteral(R"(//[^\n]*)"));
    const QRegularExpression pattern(QString::fromLatin1(rule.pattern));
    const QRegularExpression unless(QString::fromLatin1(rule.unless ? rule.unless : "(?!)"));
    QStringList found;
    for (const QString& statement : QString(code).remove(comment).split(QLatin1Char(';')))
        if (statement.contains(pattern) && !statement.contains(unless))
            found << file + QStringLiteral(": ") + statement.simplified();
    return found;
}

} // namespace

TEST(ShownTextSources, NoPlaceOfTheProgramLeavesATextToQtsGuess)
{
    for (const SourceRule& rule : kSourceRules) {
        SCOPED_TRACE(rule.what);
        EXPECT_EQ(Breaks(rule, QStringLiteral("x.cpp"), QString::fromLatin1(rule.planted)).size(), 1);
        EXPECT_EQ(Breaks(rule, QStringLiteral("x.cpp"), QString::fromLatin1(rule.sound)), QStringList());
    }
    const QDir src(TestEnv::SourceFolder() + QStringLiteral("/src"));
    QStringList found;
    int files = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        const QString code = QString::fromUtf8(TestEnv::ReadFile(path));
        for (const SourceRule& rule : kSourceRules)
            found += Breaks(rule, src.relativeFilePath(path), code);
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found, QStringList());
}

TEST_F(ShownTextTest, EveryKindOfPlaceShowsATextAsItIsAndOpensNothingItNames)
{
    const NamedPipe pipe(PipePath());
    for (const ShownKind& kind : kShownKinds) {
        SCOPED_TRACE(kind.what);
        QString seen;
        EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { seen = kind.show(Hostile(), appDir.path()); }));
        EXPECT_EQ(seen, Hostile());
        QToolTip::hideText();
    }
}

TEST_F(ShownTextTest, AClassMenuEntryNamingAPictureIsToldAsText)
{
    // The generator's data folder, whose class menu list gains an entry naming the pipe as a
    // picture (no class file has that name).
    QDir(DataDir()).removeRecursively();
    ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/chargen/OakenmirrorData"), DataDir()));
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    const QString entry = QStringLiteral("<img src=\"%1\">").arg(PipePath());
    const QString list = DataDir() + QStringLiteral("/UserData/ChClassMenuList");
    TestEnv::WriteFile(list, TestEnv::ReadFile(list) + "X,X," + entry.toLatin1() + '\r');
    const NamedPipe pipe(PipePath());

    App::ChooseMenuItem(QStringLiteral("FileNewCharacter"));
    CharacterGenWindow* w = CharacterGenWindow::Existing();
    ASSERT_TRUE(w);
    const int row = w->ClassMenu->findText(entry, Qt::MatchExactly);
    ASSERT_GT(row, 0);
    QStringList seen;
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
        RealPrompts hand([&](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                seen << Seen(box->text(), box->textFormat());
                box->done(QMessageBox::Ok);
            }
        });
        // The user opens the pop-up and chooses the entry with the keys.
        w->ClassMenu->setFocus();
        w->ClassMenu->setCurrentIndex(row - 1);
        QTest::keyClick(w->ClassMenu, Qt::Key_Down);
    }));
    EXPECT_EQ(seen, QStringList(QStringLiteral("The File ") + entry
                                + QStringLiteral(" is missing! This Class has been removed from this menu.")));
    EXPECT_EQ(w->ClassMenu->findText(entry, Qt::MatchExactly), -1);
}

TEST_F(ShownTextTest, ATypedNameIsTheSheetsTitleAndIsAskedAboutAsText)
{
    const NamedPipe pipe(PipePath());
    CharacterW* sheet = CharacterW::OpenNew();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
    QTest::keyClicks(sheet->NameEdit, Hostile());
    EXPECT_EQ(sheet->NameEdit->text(), Hostile());
    EXPECT_EQ(sheet->windowTitle(), CharacterW::kTitlePrefix + Hostile());

    QStringList seen;
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
        RealPrompts hand([&](QWidget* shown) {
            if (auto* question = qobject_cast<SaveChanges*>(shown)) {
                question->grab();
                seen << Seen(question->InfoText);
                question->DontSave->click();
            }
        });
        App::BringToFront(sheet);
        App::ChooseMenuItem(QStringLiteral("FileCloseWindow"));
    }));
    EXPECT_EQ(seen, QStringList(QStringLiteral("Would you like to save changes to ") + Hostile()
                                + QStringLiteral(" before closing?")));
}

TEST_F(ShownTextTest, ACutSkillNameFromACharacterFileIsItsCellsTipAsText)
{
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    const QString skill = QStringLiteral("<img src=\"%1\"> Concentration, <i>the</i> long way round").arg(PipePath());
    QByteArray bytes = TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/charfile/Grak-3.0.8.txt"));
    ASSERT_TRUE(bytes.contains("\rConcentration\r"));
    bytes.replace("\rConcentration\r", '\r' + skill.toLatin1() + '\r');
    const QString file = appDir.filePath(QStringLiteral("Grak"));
    TestEnv::WriteFile(file, bytes);
    const NamedPipe pipe(PipePath());

    dialogs->AnswerOpenFile(file);
    App::ChooseMenuItem(QStringLiteral("FileOpenCharacter"));
    CharacterW* sheet = nullptr;
    for (QWidget* w : App::Windows())
        sheet = sheet ? sheet : CharacterW::FromWindow(w);
    ASSERT_TRUE(sheet);
    sheet->CcloseWin = QStringLiteral("Close"); // the older layout's sheet closes without a question
    ListBox* skills = sheet->SkillsListBox;
    constexpr int kName = 1;
    int row = 0;
    while (row < skills->ListCount() && skills->Cell(row, kName) != skill)
        ++row;
    ASSERT_LT(row, skills->ListCount());

    QString seen;
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
        skills->grab();
        RestPointerOn(skills, row, kName);
        seen = Seen(QToolTip::text());
    }));
    EXPECT_EQ(seen, skill);
}

TEST_F(ShownTextTest, APasteIntoATextAreaBringsItsPlainTextOnly)
{
    // What another program puts on the clipboard: a markdown text naming the pipe as a picture
    // (offered first, as the richest form), and its plain text.
    const NamedPipe pipe(PipePath());
    auto* copied = new QMimeData;
    copied->setData(QStringLiteral("text/markdown"), QStringLiteral("Notes ![map](%1) **bold**").arg(PipePath()).toUtf8());
    copied->setText(QStringLiteral("Notes map bold"));
    QGuiApplication::clipboard()->setMimeData(copied);

    TextArea notes;
    notes.resize(200, 100);
    notes.show();
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
        QTest::keyClick(&notes, Qt::Key_V, Qt::ControlModifier);
        notes.grab();
    }));
    EXPECT_EQ(notes.Text(), QStringLiteral("Notes map bold"));
    EXPECT_FALSE(notes.toHtml().contains(QStringLiteral("<img")));
}

TEST_F(ShownTextTest, TheFileDialogsTellOfATypedNameAsText)
{
    // A name that reads as a picture named "pipe", found beside the program's working folder: typed
    // for a file or folder that is not there, or for a file that is (saving over it).
    const QString name = QStringLiteral("<img src=pipe>");
    TestEnv::WriteFile(appDir.filePath(QStringLiteral("Kept/") + name), "kept");
    const QString kept = appDir.filePath(QStringLiteral("Kept"));
    const NamedPipe pipe(PipePath());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(appDir.path()));
    struct Case {
        const char* what;
        std::function<QString()> run;
    };
    const Case cases[] = {
        {"open", [&] { return DialogService::Instance().OpenFile(QStringLiteral("Open"), QString(), appDir.path()); }},
        {"choose a folder",
         [&] { return DialogService::Instance().ChooseFolder(QStringLiteral("Folder"), appDir.path()); }},
        {"save over a file", [&] { return DialogService::Instance().SaveFile(QStringLiteral("Save"), name, kept); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList told;
        QString chosen;
        EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] {
            // The user types the name and presses Return; Qt's box is answered No, and the user
            // gives up (the dialog is closed).
            RealPrompts hand([&](QWidget* shown) {
                if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                    told << Seen(box->text(), box->textFormat());
                    box->done(QMessageBox::No);
                } else if (auto* field = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    QTest::keyClicks(field, name);
                    QTest::keyClick(field, Qt::Key_Return);
                }
            });
            chosen = c.run();
        }));
        EXPECT_EQ(chosen, QString());
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(name)) << told[0].toStdString();
    }
    QDir::setCurrent(before);
}
