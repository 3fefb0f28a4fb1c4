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
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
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

// The statements of a C++ source as the compiler reads it: the code between two ";", the comments
// left out, the string and character literals kept whole. A ";", "//", "/*" or quote inside a
// literal is text, not code, and ends nothing.
QStringList Statements(const QString& code)
{
    QStringList out;
    QString statement;
    const qsizetype n = code.size();
    // The identifier or number that ends just before `at`: a literal's prefix (u8, R, uR, ...), or
    // the digits before a digit separator (1'000).
    const auto wordBefore = [&](qsizetype at) {
        qsizetype from = at;
        while (from > 0 && (code[from - 1].isLetterOrNumber() || code[from - 1] == u'_'))
            --from;
        return QStringView(code).sliced(from, at - from);
    };
    static const QStringList kRawPrefixes = {QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"),
                                             QStringLiteral("UR"), QStringLiteral("LR")};
    for (qsizetype i = 0; i < n;) {
        const QChar c = code[i];
        const QChar next = i + 1 < n ? code[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            while (i < n && code[i] != u'\n')
                ++i;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            statement += u' ';
        } else if (c == u'"' && kRawPrefixes.contains(wordBefore(i))) {
            // R"delimiter( ... )delimiter"
            const qsizetype open = code.indexOf(u'(', i);
            const QString close = u')' + code.mid(i + 1, open - i - 1) + u'"';
            const qsizetype end = open < 0 ? -1 : code.indexOf(close, open);
            const qsizetype stop = end < 0 ? n : end + close.size();
            statement += QStringView(code).sliced(i, stop - i);
            i = stop;
        } else if (c == u'"' || (c == u'\'' && !(wordBefore(i).size() > 0 && wordBefore(i)[0].isDigit()))) {
            // To the closing quote; a line end ends a literal left open.
            qsizetype j = i + 1;
            while (j < n && code[j] != c && code[j] != u'\n')
                j += code[j] == u'\\' ? 2 : 1;
            const qsizetype stop = std::min(j + 1, n);
            statement += QStringView(code).sliced(i, stop - i);
            i = stop;
        } else if (c == u';') {
            out << statement;
            statement.clear();
            ++i;
        } else {
            statement += c;
            ++i;
        }
    }
    if (!statement.trimmed().isEmpty())
        out << statement;
    return out;
}

struct SourceFile {
    QString path;           // below src/
    QStringList statements; // each on one line, blanks joined
};

SourceFile Source(const QString& path, const QString& code)
{
    SourceFile file{path, Statements(code)};
    for (QString& statement : file.statements)
        statement = statement.simplified();
    return file;
}

// The files of a planted text: one "x.cpp", or each part after a line "@@ <path>".
QList<SourceFile> Planted(const char* text)
{
    const QString code = QString::fromUtf8(text);
    if (!code.startsWith(QStringLiteral("@@ ")))
        return {Source(QStringLiteral("x.cpp"), code)};
    QList<SourceFile> files;
    for (const QString& part : code.mid(3).split(QStringLiteral("\n@@ "))) {
        const qsizetype end = part.indexOf(u'\n');
        files << Source(part.left(end), part.mid(end + 1));
    }
    return files;
}

// The files that share a class's members: a header and the files named after it, "Window.h",
// "Window.cpp" and "Window_Part.cpp" in one folder.
QString Family(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/') + 1;
    const QString name = path.mid(slash);
    return path.left(slash) + name.left(std::min(name.indexOf(u'.'), name.contains(u'_') ? name.indexOf(u'_') : name.size()));
}

// A rule of the sources: a statement that matches `pattern` breaks it, unless it also matches
// `unless`. Files (below src/) named in `allowedIn` hold the rule's one sanctioned place, which
// tells Qt there what to show. In a pattern, %N stands for the names the rule is about (see
// `binds`), %L for one string literal, and %T for a text shown as it is: a literal (one of the
// program's own captions) or PlainText::AsHtml(...).
struct SourceRule {
    const char* what;
    const char* pattern;
    const char* unless = nullptr; // null: nothing excuses it
    std::initializer_list<const char*> allowedIn = {};
    // Each must break the rule, and none of `sound` may: a rule that catches nothing fails.
    std::initializer_list<const char*> planted = {};
    std::initializer_list<const char*> sound = {};
    // Declarations of the names %N stands for: group 1 of each match is one name or a list of
    // them ("Notes{}, Feats{}"); names a match of `unbinds` (group 1) gives are excused. The names
    // are looked for in the files of the statement's family (a class's header and files).
    std::initializer_list<const char*> binds = {};
    const char* unbinds = nullptr;
};

// One string literal.
const QString kLiteral =
    QStringLiteral(R"((?:(?:QStringLiteral|QLatin1String|QLatin1StringView|tr)\(\s*"(?:[^"\\]|\\.)*"\s*\)|u?"(?:[^"\\]|\\.)*"))");
// A text shown as it is: the program's own literals, texts in the form PlainText::AsHtml gives them
// (two levels of parentheses inside) and no text (QString()), joined by "+"; or a choice of two.
const QString kAsIsPart =
    QStringLiteral(R"((?:%1|PlainText::AsHtml\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)|QString\(\)))").arg(kLiteral);
const QString kAsIsJoined = QStringLiteral(R"((?:%1(?:\s*\+\s*%1)*))").arg(kAsIsPart);
const QString kAsIs = QStringLiteral(R"((?:[^?;]*\?\s*%1\s*:\s*%1|%1))").arg(kAsIsJoined);

// Qt's multi-line fields (the program's own, TextArea, has no setter that guesses).
constexpr const char* kTextFields = R"((?:QTextEdit|QTextBrowser|QPlainTextEdit))";

const SourceRule kSourceRules[] = {
    {.what = "a message box comes from the dialog service, which tells it its text is plain",
     .pattern = R"(\bQMessageBox\b)",
     .allowedIn = {"platform/DialogService.cpp"},
     .planted = {"QMessageBox::warning(this, title, name)"},
     .sound = {"MsgBox(name, this)"}},

    // Labels: the control table makes every label of the program and tells it its text is plain.
    {.what = "a label is made by the control table (new)",
     .pattern = R"(\bnew\s+QLabel\b)",
     .allowedIn = {"platform/ControlTable_Make.cpp", "platform/DialogService.cpp"},
     .planted = {"auto* caption = new QLabel(name, this)",
                 // What follows a literal holding "//" or "/*", or a quote as a character, is code.
                 R"plant(const QString site = QStringLiteral("https://example.org"); auto* caption = new QLabel(site, this);)plant",
                 R"plant(const QStringList parts = name.split(QStringLiteral("/*")); auto* caption = new QLabel(parts[0]);)plant",
                 R"plant(const auto quotes = name.count(u'"'); const QString site = QStringLiteral("https://example.org"); auto* caption = new QLabel(site);)plant",
                 R"plant(const QString path = QStringLiteral(R"(C:\x"//)"); auto* caption = new QLabel(path);)plant",
                 R"plant(const int many = 1'000; const QString said = QStringLiteral("it's //"); auto* caption = new QLabel(said);)plant"},
     .sound = {"auto* caption = Table().Find<QLabel>(\"Caption\")", "// new QLabel(name) would guess\nint a = 1",
               "/* new QLabel(name) would guess */ int a = 1"}},
    {.what = "a label is made by the control table (object)",
     .pattern = R"(\bQLabel\s+\w+\s*(?:[({=]|$))",
     .allowedIn = {"platform/ControlTable_Make.cpp", "platform/DialogService.cpp"},
     .planted = {"QLabel caption(name)", "QLabel caption{name}", "QLabel caption"},
     .sound = {"QLabel* caption = Table().Find<QLabel>(\"Caption\")", "class QLabel"}},
    {.what = "a label is made by the control table (make_unique or make_shared)",
     .pattern = R"(\bmake_(?:unique|shared)\s*<\s*QLabel\b)",
     .allowedIn = {"platform/ControlTable_Make.cpp", "platform/DialogService.cpp"},
     .planted = {"auto caption = std::make_unique<QLabel>(name)", "layout->addWidget(std::make_shared<QLabel>(name).get())"},
     .sound = {"auto area = std::make_unique<TextArea>(this)"}},
    {.what = "a label is made by the control table (a label of its own class)",
     .pattern = R"(\b(?:class|struct)\s+\w+(?:\s+final)?\s*:[^{]*\bQLabel\b)",
     .planted = {"class NameLabel : public QLabel {\npublic:\n    explicit NameLabel(const QString& name) : QLabel(name) {}\n}"},
     .sound = {"class NameBox : public QWidget {\n    QLabel* caption = nullptr"}},
    {.what = "a label is found through the control table, never looked for by its class (Qt's own dialogs hold labels that guess)",
     .pattern = R"(\bfindChild(?:ren)?\s*<\s*(?:const\s+)?QLabel\b)",
     .planted = {"dialog->findChild<QLabel*>()->setText(name)", "for (QLabel* l : box->findChildren<QLabel*>()) l->setText(name)"},
     .sound = {"Control<QLabel>(w, QStringLiteral(\"Caption\"))->setText(name)",
               "for (QWidget* w : Table().Widgets()) if (auto* label = qobject_cast<QLabel*>(w)) label->setText(name)"}},
    {.what = "a label made or found outside the control table is told its text is plain before it gets one",
     .pattern = R"(\b%N\b(?:\s*\[[^\]]*\])?\s*(?:->|\.)\s*setText\s*\()",
     .planted = {"auto* label = new QLabel(this); label->setText(name)",
                 "auto label = std::make_unique<QLabel>(); label->setText(name)",
                 "QLabel label; label.setText(name)",
                 "auto* label = dialog->findChild<QLabel*>(QStringLiteral(\"fileNameLabel\")); label->setText(name)",
                 "@@ shell/Prompt.h\nclass Prompt : public QDialog { QLabel* m_label = nullptr; }\n"
                 "@@ shell/Prompt.cpp\nPrompt::Prompt() : m_label(new QLabel(this)) {}\n"
                 "@@ shell/Prompt_Text.cpp\nvoid Prompt::Set(const QString& name) { m_label->setText(name); }"},
     .sound = {"auto* label = new QLabel(this); label->setTextFormat(Qt::PlainText); label->setText(name)",
               "auto* label = Table().Find<QLabel>(\"Caption\"); label->setText(name)"},
     .binds = {R"(\b(\w+)\s*[=({]\s*new\s+QLabel\b)", R"(\b(\w+)\s*=\s*std::make_(?:unique|shared)\s*<\s*QLabel\b)",
               R"(\bQLabel\s+(\w+)\s*(?:[({=]|$))",
               R"(\b(?:auto|QLabel)\s*[*&]?\s*(?:const\s+)?(\w+)\s*[=:][^;]*\bfindChild(?:ren)?\s*<\s*(?:const\s+)?QLabel\b)"},
     .unbinds = R"(\b(\w+)\s*(?:->|\.)\s*setTextFormat\(\s*Qt::PlainText\s*\))"},

    // Multi-line fields: a TextArea takes a text as plain (SetText, AppendText) and has no setter
    // that guesses; Qt's own setText and append do.
    {.what = "a multi-line field is a TextArea",
     .pattern = R"(\bnew\s+Q(?:Plain)?TextEdit\b|\bmake_(?:unique|shared)\s*<\s*Q(?:Plain)?TextEdit\b|\bQ(?:Plain)?TextEdit\s+\w+\s*(?:[({=]|$)|\b(?:class|struct)\s+\w+(?:\s+final)?\s*:[^{]*\bQ(?:Plain)?TextEdit\b)",
     .allowedIn = {"platform/TextArea.h"},
     .planted = {"auto* notes = new QTextEdit(this)", "auto notes = std::make_unique<QPlainTextEdit>()", "QTextEdit notes(this)",
                 "class Notes : public QTextEdit {\n}"},
     .sound = {"auto* notes = Table().Find<TextArea>(\"Notes\")"}},
    {.what = "a multi-line field gets a text as plain (SetText, AppendText), never by Qt's setText or append",
     .pattern = R"((?:\b%N\b(?:\s*\[[^\]]*\])?\s*(?:->|\.)\s*|\bQTextEdit::)(?:setText|append)\s*\()",
     .planted = {"QTextEdit* notes = Table().Find<QTextEdit>(\"Notes\"); notes->setText(name)",
                 "void Log(QTextEdit* history, const QString& line) { history->append(line); }",
                 "std::array<QTextEdit*, 3> Notes{}; Notes[1]->setText(name)",
                 "C(QTextEdit, NotesEdit) void W::Load() { NotesEdit->append(name); }",
                 "Array<QTextEdit> Notes{}, Feats{}; Feats[2]->setText(name)",
                 "for (auto* area : findChildren<QTextEdit*>()) area->setText(name)",
                 "void Area::Load(const QString& name) { QTextEdit::setText(name); }",
                 "@@ tools/LogWindow.h\nclass LogWindow { QTextEdit* History = nullptr; }\n"
                 "@@ tools/LogWindow_Lines.cpp\nvoid LogWindow::Add(const QString& line) { History->append(line); }"},
     .sound = {"QTextEdit* notes = Table().Find<QTextEdit>(\"Notes\"); notes->setPlainText(name)",
               "QLineEdit* notes = Table().Find<QLineEdit>(\"Notes\"); notes->setText(name)",
               "@@ tools/LogWindow.h\nclass LogWindow { QTextEdit* History = nullptr; }\n"
               "@@ tools/DiceWindow.cpp\nvoid DiceWindow::Add(const QString& line) { History->setText(line); }"},
     .binds = {R"(\b%F\s*\*\s*(?:const\s+)?(\w+))", R"(\b[CA]\(\s*%F\s*,\s*(\w+))", R"(\bArray<\s*%F\s*>\s*([^;=(]+))",
               R"(\bstd::array<\s*%F\s*\*\s*,[^>]*>\s*(\w+))", R"(\bauto\s*[*&]?\s*(\w+)\s*[=:][^;]*<\s*%F\b)",
               R"(\b%F\s+(\w+)\s*(?:[({=]|$))", R"(\b(\w+)\s*[=({]\s*new\s+%F\b)"}},
    {.what = "a multi-line field found by its class gets a text as plain",
     .pattern = R"(<\s*%F\s*\*?\s*>\s*\((?:[^()]|\([^()]*\))*\)\s*->\s*(?:setText|append)\s*\()",
     .planted = {"Control<QTextEdit>(this, QStringLiteral(\"Notes\"))->setText(name)", "qobject_cast<QTextEdit*>(w)->append(name)"},
     .sound = {"Control<TextArea>(this, QStringLiteral(\"Notes\"))->SetText(name)"}},

    // Long work: the dialog service's progress shows its steps in a label of its own, told plain.
    {.what = "long work shows its progress through the dialog service",
     .pattern = R"(\bQProgressDialog\b)",
     .allowedIn = {"platform/DialogService.cpp"},
     .planted = {"QProgressDialog progress(name, QStringLiteral(\"Stop\"), 0, 10, this)"},
     .sound = {"auto progress = Dialogs().StartProgress(title, 10, this)"}},
    {.what = "a dialog's own label gets only a caption of the program's",
     .pattern = R"(\bsetLabelText\s*\()",
     .unless = R"(\bsetLabelText\s*\(\s*(?:[\w:]+\s*,\s*)?%L\s*\)$)",
     .allowedIn = {"platform/DialogService.cpp"},
     .planted = {"progress.setLabelText(QStringLiteral(\"Reading \") + name)", "dialog.setLabelText(QFileDialog::FileName, name)"},
     .sound = {"dialog.setLabelText(QFileDialog::Accept, QStringLiteral(\"Select\"))"}},

    // Texts given as HTML, or to a place that guesses.
    {.what = "no text is given as HTML or markdown",
     .pattern = R"(\bset(?:Html|Markdown)\s*\(|\b(?:insert|append)Html\s*\(|\bfromHtml\s*\()",
     .planted = {"notes->setHtml(text)", "notes->setMarkdown(text)", "cursor.insertHtml(text)", "log->appendHtml(line)",
                 "const QString shown = QTextDocumentFragment::fromHtml(text).toPlainText()"},
     .sound = {"notes->SetText(text)"}},
    {.what = "no status tip or what's-this text (Qt guesses both)",
     .pattern = R"(\bset(?:StatusTip|WhatsThis)\s*\()",
     .planted = {"action->setStatusTip(name)", "button->setWhatsThis(name)"},
     .sound = {"button->setText(name)"}},
    {.what = "no place of Qt's that guesses every text it shows",
     .pattern = R"(\bQ(?:TextBrowser|InputDialog|WhatsThis|ErrorMessage|SplashScreen|FormLayout)\b)",
     .planted = {"auto* help = new QTextBrowser(this)", "QInputDialog::getText(this, title, name)", "QWhatsThis::showText(at, name)",
                 "QErrorMessage::qtHandler()->showMessage(name)", "QSplashScreen splash(picture)",
                 "auto* form = new QFormLayout(this); form->addRow(name, field)"},
     .sound = {"auto* help = new HelpInfoWindow()"}},
    {.what = "nothing is told to read its text as rich or to guess",
     .pattern = R"(\bQt::(?:RichText|AutoText|MarkdownText)\b|\bsetAcceptRichText\s*\(\s*true)",
     .planted = {"label->setTextFormat(Qt::RichText)", "box->setTextFormat(Qt::AutoText)", "label->setTextFormat(Qt::MarkdownText)",
                 "notes->setAcceptRichText(true)"},
     .sound = {"label->setTextFormat(Qt::PlainText)", "notes->setAcceptRichText(false)"}},

    // Tips: Qt guesses every tip's format, so a tip is one of the program's own captions, whole,
    // or a text in the form PlainText::AsHtml gives it.
    {.what = "a tip shows a text as it is",
     .pattern = R"(\bsetToolTip\s*\()",
     .unless = R"(\bsetToolTip\s*\(\s*(?:\w+\s*,\s*)?%T\s*\)$)",
     .planted = {"button->setToolTip(name)", "button->setToolTip(\"Open \" + name)", "button->setToolTip(QStringLiteral(\"Open \") + name)",
                 "button->setToolTip(QStringLiteral(\"Open %1\").arg(name))",
                 "button->setToolTip(PlainText::AsHtml(name) + name)", "item->setToolTip(0, name)"},
     .sound = {"button->setToolTip(PlainText::AsHtml(name))", "button->setToolTip(QStringLiteral(\"Roll a die\"))",
               "button->setToolTip(PlainText::AsHtml(QStringLiteral(\"Open \") + name))", "item->setToolTip(0, PlainText::AsHtml(name))"}},
    {.what = "a tab's or an item's tip shows a text as it is",
     .pattern = R"(\bset(?:Tab|Item)ToolTip\s*\()",
     .unless = R"(\bset(?:Tab|Item)ToolTip\s*\(\s*(?:[^,()]|\([^()]*\))+,\s*%T\s*\)$)",
     .planted = {"tabs->setTabToolTip(1, name)", "tabs->tabBar()->setTabToolTip(tabs->count() - 1, QStringLiteral(\"Page \") + name)",
                 "toolBox->setItemToolTip(0, name)"},
     .sound = {"tabs->setTabToolTip(tabs->indexOf(page), PlainText::AsHtml(name))", "tabs->setTabToolTip(0, QStringLiteral(\"Rules\"))"}},
    {.what = "a tip shown at once shows a text as it is",
     .pattern = R"(\bQToolTip::showText\s*\()",
     .unless = R"(\bQToolTip::showText\s*\((?:[^,()]|\([^()]*\))*,\s*%T\s*[,)])",
     .planted = {"QToolTip::showText(QCursor::pos(), name)", "QToolTip::showText(at, name, this)"},
     .sound = {"QToolTip::showText(event->globalPos(), PlainText::AsHtml(name), viewport())"}},
    {.what = "an item's tip shows a text as it is",
     .pattern = R"(\bQt::ToolTipRole\b)",
     .unless = R"(\.data\(\s*Qt::ToolTipRole\s*\)|,\s*%T\s*,\s*Qt::ToolTipRole\b|\bQt::ToolTipRole\s*:\s*return\s+%T\s*$)",
     .planted = {"menu->setItemData(row, name, Qt::ToolTipRole)", "model->setData(index, QStringLiteral(\"Open \") + name, Qt::ToolTipRole)",
                 "switch (role) { case Qt::ToolTipRole: return name"},
     .sound = {"menu->setItemData(row, PlainText::AsHtml(name), Qt::ToolTipRole)",
               "switch (role) { case Qt::ToolTipRole: return PlainText::AsHtml(name)",
               "const bool tipped = index.data(Qt::ToolTipRole).isValid()"}},
};

// The rule's pattern or `unless` with its names and kinds of text put in.
QRegularExpression Expanded(const char* pattern, const QStringList& names)
{
    QStringList escaped;
    for (const QString& name : names)
        escaped << QRegularExpression::escape(name);
    QString text = QString::fromLatin1(pattern ? pattern : "(?!)");
    text.replace(QStringLiteral("%N"), names.isEmpty() ? QStringLiteral("(?!)") : QStringLiteral("(?:") + escaped.join(u'|') + u')');
    text.replace(QStringLiteral("%F"), QString::fromLatin1(kTextFields));
    text.replace(QStringLiteral("%L"), kLiteral);
    text.replace(QStringLiteral("%T"), kAsIs);
    const QRegularExpression re(text);
    EXPECT_TRUE(re.isValid()) << text.toStdString() << ": " << re.errorString().toStdString();
    return re;
}

// The names declared in `files` by a match of `binds` (group 1: a name or a list of them), less
// those a match of `unbinds` excuses.
QSet<QString> BoundNames(const QList<QRegularExpression>& binds, const QRegularExpression& unbinds,
                         const QList<const SourceFile*>& files)
{
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([A-Za-z_]\w*))"));
    QSet<QString> names, excused;
    for (const SourceFile* file : files) {
        for (const QString& s : file->statements) {
            for (const QRegularExpression& declaration : binds)
                for (const QRegularExpressionMatch& m : declaration.globalMatch(s))
                    for (const QString& part : m.captured(1).split(u','))
                        if (const QRegularExpressionMatch name = leading.match(part); name.hasMatch())
                            names.insert(name.captured(1));
            for (const QRegularExpressionMatch& m : unbinds.globalMatch(s))
                excused.insert(m.captured(1));
        }
    }
    return names - excused;
}

// The statements of `files` that break `rule`, each named with its file.
QStringList Breaks(const SourceRule& rule, const QList<SourceFile>& files)
{
    QHash<QString, QList<const SourceFile*>> families;
    for (const SourceFile& file : files)
        families[Family(file.path)] << &file;
    QList<QRegularExpression> binds;
    for (const char* bind : rule.binds)
        binds << Expanded(bind, {});
    const QRegularExpression unbinds = Expanded(rule.unbinds, {});
    struct Compiled {
        QRegularExpression pattern, unless;
    };
    QHash<QString, Compiled> byFamily; // the rule with its family's names put in
    QStringList found;
    for (const SourceFile& file : files) {
        if (std::any_of(rule.allowedIn.begin(), rule.allowedIn.end(),
                        [&](const char* allowed) { return file.path == QLatin1String(allowed); }))
            continue;
        // A rule without names is the same for every family.
        const QString family = rule.binds.size() > 0 ? Family(file.path) : QString();
        if (!byFamily.contains(family)) {
            const QSet<QString> bound = rule.binds.size() > 0 ? BoundNames(binds, unbinds, families[family]) : QSet<QString>();
            QStringList names(bound.begin(), bound.end());
            names.sort();
            byFamily.insert(family, {Expanded(rule.pattern, names), Expanded(rule.unless, names)});
        }
        const Compiled& compiled = byFamily[family];
        for (const QString& s : file.statements) {
            if (s.contains(compiled.pattern) && !s.contains(compiled.unless))
                found << file.path + QStringLiteral(": ") + s;
        }
    }
    return found;
}

// Whether a field of class T has Qt's setters that guess whether a text is HTML.
template <class T>
concept TakesGuessedText = requires(T& field, const QString& text) { field.setText(text); }
                           || requires(T& field, const QString& text) { field.append(text); };

} // namespace

TEST(ShownTextSources, EveryRuleCatchesItsPlantedFaultsAndPassesSoundCode)
{
    for (const SourceRule& rule : kSourceRules) {
        SCOPED_TRACE(rule.what);
        EXPECT_GT(rule.planted.size(), 0u) << "a rule that catches nothing";
        for (const char* planted : rule.planted)
            EXPECT_FALSE(Breaks(rule, Planted(planted)).isEmpty()) << "not caught: " << planted;
        for (const char* sound : rule.sound)
            EXPECT_EQ(Breaks(rule, Planted(sound)), QStringList()) << sound;
    }
}

// The program's multi-line field takes a text as plain only: the compiler refuses Qt's setters.
TEST(ShownTextSources, AMultiLineFieldHasNoSetterThatGuesses)
{
    EXPECT_TRUE(TakesGuessedText<QTextEdit>); // what the check looks for is there to see
    EXPECT_FALSE(TakesGuessedText<TextArea>);
}

TEST(ShownTextSources, NoPlaceOfTheProgramLeavesATextToQtsGuess)
{
    const QDir src(TestEnv::SourceFolder() + QStringLiteral("/src"));
    QList<SourceFile> files;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files << Source(src.relativeFilePath(path), QString::fromUtf8(TestEnv::ReadFile(path)));
    }
    EXPECT_GT(files.size(), 100);
    for (const SourceRule& rule : kSourceRules) {
        SCOPED_TRACE(rule.what);
        EXPECT_EQ(Breaks(rule, files), QStringList());
    }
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
