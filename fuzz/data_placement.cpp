// The build's data placement over an install its user changed: the input is the user's page queue
// (beside a print design the build refreshes, whose lists another page took over) and the user's
// skill list. The build keeps every queued name in its order and adds only the page that took over,
// right after the refreshed page; it leaves the skill list as the user left it.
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

void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FuzzSupport::WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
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
    const QByteArray input = FuzzSupport::Bytes(data, size);
    const QList<DataPlacement::EarlierVersion> earlier = {
        {kTwo, DataPlacement::Sha256("two 1\r"), {QStringLiteral("Page Three")}},
        {kSkills, DataPlacement::Sha256("skills 1\r"), {}},
    };
    QDir(Installed()).removeRecursively();
    Put(Installed(kQueue), input);
    Put(Installed(kTwo), "two 1\r");
    Put(Installed(kSkills), input);

    const DataPlacement::Report report = DataPlacement::Place(Shipped(QString()), Installed(), earlier);
    FUZZ_CHECK(report.ok());

    QStringList expected = PageQueueFile::Names(TextInputStream_QZ(input));
    if (const qsizetype two = expected.indexOf(QStringLiteral("Page Two"));
        two >= 0 && !expected.contains(QStringLiteral("Page Three")))
        expected.insert(two + 1, QStringLiteral("Page Three"));
    const QByteArray queue = OutsideFiles::Read(Installed(kQueue), OutsideFiles::Kind::PageQueue).bytes;
    if (input.size() <= OutsideFiles::LargestFile(OutsideFiles::Kind::PageQueue))
        FUZZ_CHECK(PageQueueFile::Names(TextInputStream_QZ(queue)) == expected);
    if (input != "skills 1\r")
        FUZZ_CHECK(OutsideFiles::Read(Installed(kSkills), OutsideFiles::Kind::RulesData).bytes == input
                   || input.size() > OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData));
    return 0;
}
