// The build's data placement: puts the shipped data folder beside the executable without taking
// from its user what they changed there (core/DataPlacement.h says how).
//   oakenmirror_place_data <shipped data folder> <data folder to place> <list of earlier versions>
// Says what it left alone (what it may not read or write included) or changed in a user's file, and
// which page to queue by hand where a refreshed design needs one; fails only when the list cannot be
// read, a shipped file cannot be read or the data folder cannot be made.
#include "core/DataPlacement.h"
#include "core/OutsideFiles.h"

#include <QString>

#include <cstdio>

namespace {

void Say(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        Say(stderr, QStringLiteral("usage: oakenmirror_place_data <shipped data folder> <data folder to place> "
                                   "<list of earlier shipped versions>"));
        return 2;
    }
    const QString shipped = QString::fromLocal8Bit(argv[1]);
    const QString installed = QString::fromLocal8Bit(argv[2]);
    const QString listFile = QString::fromLocal8Bit(argv[3]);
    const OutsideFiles::Result list = OutsideFiles::Read(listFile, OutsideFiles::Kind::RulesData);
    if (!list.ok()) {
        Say(stderr, OutsideFiles::RefusalMessage(listFile, OutsideFiles::Kind::RulesData, list.refusal));
        return 1;
    }
    const DataPlacement::EarlierVersions earlier = DataPlacement::ReadEarlierVersions(list.bytes);
    if (!earlier.error.isEmpty()) {
        Say(stderr, listFile + QStringLiteral(": ") + earlier.error);
        return 1;
    }
    const DataPlacement::Report report = DataPlacement::Place(shipped, installed, earlier.versions);
    for (const QString& note : report.notes)
        Say(stdout, note);
    for (const QString& failure : report.failures)
        Say(stderr, failure);
    return report.ok() ? 0 : 1;
}
