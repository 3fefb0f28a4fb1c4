// Every shipped class file loads into the class editor and saves back byte for byte: what the
// editor writes from a loaded file is the file.
#include "ClassEditorTestEnv.h"

#include "core/Paths.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"

#include <QFileInfo>
#include <QPointer>

namespace {

using ShippedClassesCorpus = ClassEditorTest;

// Takes each file through an editor window of its own: load, check the controls, then build the
// bytes from the window's record and compare them with the file on disk. The save button is only
// checked to be enabled, not clicked.
TEST_F(ShippedClassesCorpus, EveryShippedClassLoadsIntoTheEditorAndSavesBackByteForByte)
{
    const QStringList files =
        Orlek::GetFileList(Paths::Native(RulesFile::StandardFolder(RulesFile::Kind::CharacterClass)), Orlek::kTextFileType);
    // Stops here on a wrong count; with an empty list the loop would run zero times and the test
    // would pass.
    ASSERT_EQ(files.size(), 18);
    const QStringList savingThrows = RecordSections::ReadSavingThrowTable();
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QPointer<W> w = new W();
        LoadFile(w, path);
        EXPECT_EQ(Edit(w, "ClassNameEdit")->text(), QFileInfo(path).fileName());
        EXPECT_TRUE(Button(w, "SaveClassFileButton")->isEnabled());
        EXPECT_TRUE(Radio(w, "StandardDataFile")->isChecked());
        const Sections::Writer written = ClassFile::Write(w->Record(), savingThrows);
        EXPECT_EQ(written.Unreadable(ClassFile::Markers()), QString());
        const QByteArray shipped = TestEnv::ReadFile(path);
        // Latin-1 maps each byte to one character, and CR becomes LF so that a mismatch prints as
        // separate lines.
        EXPECT_EQ(QString::fromLatin1(written.Bytes()).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString(),
                  QString::fromLatin1(shipped).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
        // The comparison above takes CR and LF as equal, so only this one proves the exact bytes.
        EXPECT_TRUE(written.Bytes() == shipped);
        w->DontSave = true;
        w->close();
    }
}

} // namespace
