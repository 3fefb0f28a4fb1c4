// Every shipped creature class file loads into the creature class editor and saves back byte for
// byte: what the editor writes from a loaded file is the file.
#include "editors/creatureeditor/CustomCreatureClassWindow.h"

#include "common/TestEnv.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/WindowRecord.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The startup file is read after the switch to the shipped data; if that fails, the fatal
// assertion keeps the test body from running.
class ShippedCreatureClassesCorpus : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
};

TEST_F(ShippedCreatureClassesCorpus, EveryFileLoadsIntoTheEditorAndSavesBackByteForByte)
{
    const QStringList files =
        Orlek::GetFileList(Paths::Native(RulesFile::StandardFolder(RulesFile::Kind::CreatureClass)), Orlek::kTextFileType);
    // Without a fixed count, an empty folder would pass with nothing compared. It changes whenever
    // a shipped file is added or removed.
    ASSERT_EQ(files.size(), 15);
    const QStringList savingThrows = RecordSections::ReadSavingThrowTable();
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        // A new window for each file keeps one file's fields from carrying over into the next.
        QPointer<CustomCreatureClassWindow> w = new CustomCreatureClassWindow();
        // The answer has to be queued before the load, which asks for the file.
        dialogs->AnswerOpenFile(path);
        w->LoadCreatureClassFile();
        EXPECT_EQ(Control<QLineEdit>(w, QStringLiteral("CreatureClassName"))->text(), QFileInfo(path).fileName());
        EXPECT_TRUE(Control<QPushButton>(w, QStringLiteral("SaveButton"))->isEnabled());
        // The bytes are built in memory from the window's record, so nothing is written over the
        // shipped file.
        const QByteArray written = CreatureClassFile::Write(w->Record(), savingThrows).Bytes();
        const QByteArray shipped = TestEnv::ReadFile(path);
        // With line feeds for carriage returns, a failure prints as a readable line-by-line
        // difference. This comparison would miss a wrong line end, which the exact one below
        // catches.
        EXPECT_EQ(QString::fromLatin1(written).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString(),
                  QString::fromLatin1(shipped).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(written == shipped);
        w->DontSave = true;
        w->close();
    }
}

} // namespace
