// The build's data placement over an install its user changed: the input is the user's page queue
// (beside a print design the build refreshes, whose lists another page took over), the user's skill
// list, and the record of what an earlier build placed. A record the reader takes is one it writes
// back the same; with a record of no use (damaged, too large) every file that differs from the
// shipped one is the user's. The build keeps every queued name in its order and adds only the page
// that took over, right after the refreshed page, or leaves the design as it is when the queue cannot
// take the page; it leaves the skill list as the user left it, and ends with a record it can read,
// which knows the design as the user's when it was theirs. A copy an earlier build left when it was
// stopped part-way goes; the program's own such copy, and the user's file that only looks like one,
// stay as they were.
#include "FuzzSupport.h"

#include "core/DataPlacement.h"
#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/PageQueueFile.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString Shipped(const QString& rel)
{
    return Scratch().path() + QStringLiteral("/source/") + rel;
}

QString Installed(const QString& rel = QString())
{
    return Scratch().path() + QStringLiteral("/build/") + rel;
}

const QString kQueue = QStringLiteral("UserData/PrintTemplateData/TemplateList");
const QString kTwo = QStringLiteral("UserData/PrintTemplateData/Page Two");
const QString kSkills = QStringLiteral("UserData/SkillsList");
const QString kRecord = QLatin1String(DataPlacement::kRecordName);
// Beside the second design: the copy a stopped build left, the one a stopped save of the program
// left, and a file of the user's named as another program names its copies.
const QString kBuildsCopy = QStringLiteral("UserData/PrintTemplateData/.Page Two.oakenmirror-placing-AbC123");
const QString kProgramsCopy = QStringLiteral("UserData/PrintTemplateData/.Page Two.oakenmirror-saving-AbC123");
const QString kUsersCopy = QStringLiteral("UserData/PrintTemplateData/Page Two.RwghGt");

void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FuzzSupport::WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

QByteArray ReadInstalled(const QString& rel, OutsideFiles::Kind kind)
{
    return OutsideFiles::Read(Installed(rel), kind).bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    Put(Shipped(QStringLiteral("UserData/PrintTemplateData/Page One")), "one\r");
    Put(Shipped(kTwo), "two 2\r");
    Put(Shipped(QStringLiteral("UserData/PrintTemplateData/Page Three")), "three\r");
    Put(Shipped(kQueue), "Page One\rPage Two\rPage Three\r");
    Put(Shipped(kSkills), "skills 2\r");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using OutsideFiles::Kind;
    const QByteArray input = FuzzSupport::Bytes(data, size);

    const std::optional<DataPlacement::Record> record = DataPlacement::ReadRecord(input);
    if (record)
        FUZZ_CHECK(DataPlacement::ReadRecord(DataPlacement::FormatRecord(*record)) == record);
    // A record larger than its limit is of no use, whatever it holds.
    const bool trusted = record && input.size() <= OutsideFiles::LargestFile(Kind::RulesData);

    const QList<DataPlacement::EarlierVersion> earlier = {
        {kTwo, DataPlacement::Sha256("two 1\r"), {QStringLiteral("Page Three")}},
        {kSkills, DataPlacement::Sha256("skills 1\r"), {}},
    };
    QDir(Installed()).removeRecursively();
    Put(Installed(kQueue), input);
    Put(Installed(kTwo), "two 1\r");
    Put(Installed(kSkills), input);
    Put(Installed(kRecord), input);
    for (const QString& copy : {kBuildsCopy, kProgramsCopy, kUsersCopy})
        Put(Installed(copy), input);

    const DataPlacement::Report report = DataPlacement::Place(Shipped(QString()), Installed(), earlier);
    FUZZ_CHECK(report.ok());

    // What the build placed and nobody changed, by the record: a path it marks as the user's is
    // theirs whatever else it lists. A record of no use knows nothing as placed.
    const auto placed = [&](const QString& rel, const QByteArray& bytes) {
        return trusted && !record->value(rel).contains(DataPlacement::kUsersOwn)
               && record->value(rel).contains(DataPlacement::Sha256(bytes));
    };
    const bool twoPlaced = placed(kTwo, "two 1\r");
    const QStringList names = PageQueueFile::Names(TextInputStream_QZ(input));
    QStringList expected = names;
    bool twoRefreshed = twoPlaced;
    if (const qsizetype two = expected.indexOf(QStringLiteral("Page Two"));
        twoPlaced && two >= 0 && !expected.contains(QStringLiteral("Page Three"))) {
        expected.insert(two + 1, QStringLiteral("Page Three"));
        // A queue that cannot take the page leaves the design as it is.
        if (input.size() > OutsideFiles::LargestFile(Kind::PageQueue)
            || PageQueueFile::Format(expected).size() > OutsideFiles::LargestFile(Kind::PageQueue)) {
            twoRefreshed = false;
            expected = names;
        }
    }
    FUZZ_CHECK(ReadInstalled(kTwo, Kind::PrintDesign) == (twoRefreshed ? "two 2\r" : "two 1\r"));
    if (expected == names)
        FUZZ_CHECK(OutsideFiles::Read(Installed(kQueue), Kind::Character).bytes == input);
    else
        FUZZ_CHECK(PageQueueFile::Names(TextInputStream_QZ(ReadInstalled(kQueue, Kind::PageQueue))) == expected);
    if (!placed(kSkills, input))
        FUZZ_CHECK(OutsideFiles::Read(Installed(kSkills), Kind::Character).bytes == input);

    FUZZ_CHECK(OutsideFiles::IsNewFileName(QFileInfo(kBuildsCopy).fileName(), OutsideFiles::Writer::Placement));
    FUZZ_CHECK(!QFileInfo::exists(Installed(kBuildsCopy)));
    for (const QString& copy : {kProgramsCopy, kUsersCopy})
        FUZZ_CHECK(OutsideFiles::Read(Installed(copy), Kind::Character).bytes == input);

    // The record the build leaves it reads, and it knows the refreshed design as the build's own.
    const std::optional<DataPlacement::Record> after = DataPlacement::ReadRecord(ReadInstalled(kRecord, Kind::RulesData));
    FUZZ_CHECK(after.has_value());
    FUZZ_CHECK(after->value(kTwo).contains(DataPlacement::Sha256(twoRefreshed ? "two 2\r" : "two 1\r")) == twoPlaced);
    if (!twoPlaced)
        FUZZ_CHECK(after->value(kTwo) == QSet<QByteArray>{DataPlacement::kUsersOwn});
    return 0;
}
