// Experience award tables from anywhere: the lookup ends and returns, whatever the lines hold.
#include "tools/ExperienceAward.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the challenge rating, the second the party level; the rest is the table.
    int cr = 5;
    int level = 5;
    if (size >= 2) {
        cr = data[0] % 24 - 2;
        level = data[1] % 22;
        data += 2;
        size -= 2;
    }
    const QByteArray table(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)ExperienceAward::AwardFor(table, QString::number(level), QString::number(cr), QStringLiteral("3"));
    return 0;
}
