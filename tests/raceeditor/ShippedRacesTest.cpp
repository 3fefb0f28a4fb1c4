// Every shipped race file loads into the race editor and saves back byte for byte: what the editor
// writes from a loaded file is the file.
#include "RaceEditorTestEnv.h"

#include "common/TestEnv.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "rulesdata/RulesFile.h"

#include <QFileInfo>
#include <QPointer>

namespace {

class ShippedRaces : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no editor
        // window opens without the startup items.
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
};

TEST_F(ShippedRaces, EveryFileLoadsIntoTheEditorAndSavesBackByteForByte)
{
    const QStringList files =
        Orlek::GetFileList(Paths::Native(RulesFile::StandardFolder(RulesFile::Kind::Race)), Orlek::kTextFileType);
    // Stops the test at any other count: with an empty list the loop would check nothing and still
    // pass. Adding or removing a shipped race means changing this number.
    ASSERT_EQ(files.size(), 7);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QPointer<CustomRaceWindow> w = new CustomRaceWindow();
        w->ReadAllitems(path, RulesFile::ReadLines(path));
        EXPECT_EQ(Control<QLineEdit>(w, QStringLiteral("RaceNameEdit"))->text(), QFileInfo(path).fileName());
        EXPECT_TRUE(Control<QPushButton>(w, QStringLiteral("SaveRaceButton"))->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(w, QStringLiteral("StandardDataFile"))->isChecked());
        const Sections::Writer written = RaceFile::Write(w->Record());
        EXPECT_TRUE(written.Unreadable(RaceFile::Markers()).isEmpty());
        const QByteArray shipped = TestEnv::ReadFile(path);
        // Each CR becomes LF on both sides so that a failure prints as a difference between lines.
        // This alone would miss a CR written as LF, which the exact comparison of the bytes after
        // it catches.
        EXPECT_EQ(QString::fromLatin1(written.Bytes()).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString(),
                  QString::fromLatin1(shipped).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(written.Bytes() == shipped);
        w->DontSave = true;
        w->close();
    }
}

} // namespace
