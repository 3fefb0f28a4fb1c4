// Printing to a file, as the user does it in the real print dialog ("Print to File (PDF)" and a file
// name): the name is judged by the one way out before the dialog closes, without opening it, so a
// named pipe cannot hold the program and a device gets nothing; and the pages reach the file only
// when the job is done, replacing it whole.
#include "common/HostileTargets.h"
#include "common/ListKeys.h"
#include "common/NamedPipe.h"
#include "common/ShownText.h"
#include "common/TestEnv.h"

#include "core/OutsideFiles.h"
#include "platform/DialogService.h"
#include "platform/PrintSurface.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using OutsideFiles::Refusal;

namespace {

class PrintToFileTest : public OakTest {
protected:
    // Opens Qt's print dialog through the program's real dialog service and works it as a user:
    // picks "Print to File (PDF)", types `path` as the file and presses Print; if the dialog is
    // still open after that, presses Cancel. Message boxes that come up on the way are kept in
    // `qtBoxes` (what they show) and answered No, or by `answer` when given.
    std::unique_ptr<PrintJob> PrintToFile(const QString& path, std::function<void(QMessageBox*)> answer = {})
    {
        bool worked = false;
        QTimer dialogHand;
        QObject::connect(&dialogHand, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || worked)
                return;
            worked = true;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_TRUE(printers && file && buttons);
            printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
            ASSERT_TRUE(file->isEnabled());
            file->setText(path);
            buttons->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible())
                buttons->button(QDialogButtonBox::Cancel)->click();
        });
        QTimer boxHand;
        QObject::connect(&boxHand, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || (!qtBoxes.isEmpty() && answer))
                return;
            qtBoxes << Seen(box->text(), box->textFormat());
            if (answer)
                answer(box);
            else
                box->done(QMessageBox::No);
        });
        dialogHand.start(20);
        boxHand.start(20);
        QtDialogService real;
        std::unique_ptr<PrintJob> job = real.Print(QString(), nullptr);
        EXPECT_TRUE(worked);
        return job;
    }

    QString Path(const char* name) const { return appDir.filePath(QString::fromLatin1(name)); }

    QStringList qtBoxes;
};

} // namespace

TEST_F(PrintToFileTest, TheDialogRefusesAFileThatIsNoRegularFileWithoutOpeningIt)
{
    const QString target = Path("Hostile.pdf");
    int made = 0;
    for (const HostileTargets::Kind kind : HostileTargets::kAll) {
        SCOPED_TRACE(HostileTargets::Name(kind));
        if (!HostileTargets::Make(kind, target, Path("aside")))
            continue; // a device node needs root's rights
        ++made;
        const QString before = HostileTargets::Look(target);
        dialogs->messages.clear();
        dialogs->SetMessagesAllowed(true);
        qtBoxes.clear();

        std::unique_ptr<PrintJob> job;
        const auto print = [&] { job = PrintToFile(target); };
        if (kind == HostileTargets::Kind::Pipe || kind == HostileTargets::Kind::LinkToPipe)
            EXPECT_TRUE(NamedPipe::FinishesWithoutWaiting(target, print));
        else
            print();

        EXPECT_FALSE(job); // told, the user cancelled
        EXPECT_EQ(dialogs->messages,
                  QStringList{OutsideFiles::NotSavedMessage(target, OutsideFiles::Kind::Output, Refusal::NotAFile)});
        EXPECT_TRUE(qtBoxes.isEmpty()) << qtBoxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(HostileTargets::Look(target), before);
    }
    EXPECT_GE(made, 5);
}

TEST_F(PrintToFileTest, TheFileGetsThePagesWholeOnceTheJobIsDone)
{
    // Through the real dialog: a new file is made only when the pages are done.
    const QString fresh = Path("Ann.pdf");
    std::unique_ptr<PrintJob> job = PrintToFile(fresh);
    ASSERT_TRUE(job);
    ASSERT_TRUE(job->ChosenPrinter());
    EXPECT_EQ(job->ChosenPrinter()->file, fresh);
    job->Surface().SetFont({QStringLiteral("DejaVu Sans"), 100});
    job->Surface().DrawText(100, 200, QStringLiteral("Ann"));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(job->Finish(QStringLiteral("no printer")), QString());
    EXPECT_TRUE(TestEnv::ReadFile(fresh).startsWith("%PDF-"));
    job.reset();

    // A file that is there stays as it was while the pages are drawn (a print that fails or stops
    // leaves it whole); a link to it stays a link, and the file it leads to is replaced.
    TestEnv::WriteFile(Path("Old.pdf"), "old pages");
    ASSERT_TRUE(QFile::link(Path("Old.pdf"), Path("Linked.pdf")));
    dialogs->AnswerPrintToPdf(Path("Linked.pdf"));
    job = DialogService::Instance().Print(QString(), nullptr);
    ASSERT_TRUE(job);
    job->Surface().DrawText(100, 200, QStringLiteral("Ann"));
    job->Surface().NewPage();
    EXPECT_EQ(TestEnv::ReadFile(Path("Old.pdf")), QByteArray("old pages"));
    EXPECT_EQ(job->Finish(QStringLiteral("no printer")), QString());
    EXPECT_TRUE(TestEnv::ReadFile(Path("Old.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(QFileInfo(Path("Linked.pdf")).isSymLink());
}

TEST_F(PrintToFileTest, TheQuestionAboutAFileThatIsThereShowsItsNameAsText)
{
    // A file name that reads as a picture named "pipe", found beside the program's working folder.
    const QString target = Path("<img src=pipe>.pdf");
    TestEnv::WriteFile(target, "old pages");
    const NamedPipe pipe(Path("pipe"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(appDir.path()));
    std::unique_ptr<PrintJob> job;
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { job = PrintToFile(target); }));
    QDir::setCurrent(before);
    EXPECT_FALSE(job); // the user would not replace it, and cancelled
    EXPECT_EQ(qtBoxes, QStringList(QStringLiteral("The file \"<img src=pipe>.pdf\" already exists. Do you want to replace it?")));
    EXPECT_EQ(TestEnv::ReadFile(target), QByteArray("old pages"));
}

// The question whether to replace the file, worked by the keys: Return presses the button the focus
// is on, No (the default) as the box opens; Escape is No.
TEST_F(PrintToFileTest, TheQuestionAboutAFileThatIsThereAnswersByTheButtonTheFocusIsOn)
{
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        bool replaced;
    };
    const Case cases[] = {
        {"Return: No, which has the focus", {Qt::Key_Return}, false},
        {"Tab to Yes, Return", {Qt::Key_Tab, Qt::Key_Return}, true},
        {"Tab to Yes, Tab back to No, Return", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, false},
        {"Tab to Yes, Escape", {Qt::Key_Tab, Qt::Key_Escape}, false},
    };
    const QString target = Path("Kept.pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnv::WriteFile(target, "old pages");
        qtBoxes.clear();
        std::unique_ptr<PrintJob> job = PrintToFile(target, [&c](QMessageBox* box) {
            ASSERT_TRUE(ListKeys::Activate(box));
            ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 1000));
            EXPECT_EQ(QApplication::focusWidget(), box->button(QMessageBox::No));
            for (const Qt::Key key : c.keys)
                if (box->isVisible())
                    ListKeys::Key(key);
            EXPECT_FALSE(box->isVisible());
        });
        EXPECT_EQ(qtBoxes.size(), 1);
        EXPECT_EQ(bool(job), c.replaced);
    }
}
