// Level tables from anywhere: every lookup ends and returns, whatever the lines hold.
#include "tools/LevelTable.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes choose the value looked up; the rest is the table.
    std::int32_t value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const QByteArray table(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)LevelTable::LevelFor(table, value);
    (void)LevelTable::WealthFor(table, value);
    (void)LevelTable::ExperienceFor(table, value);
    (void)LevelTable::LevelForWealth(table, double(value));
    return 0;
}
