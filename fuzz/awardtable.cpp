// Experience award tables from anywhere: the lookup ends and returns, whatever the lines hold.
#include "tools/ExperienceAward.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// The party level as a user may type it: plain digits, full-width digits, or with a fraction.
QString Typed(int level, uint8_t form)
{
    QString text = QString::number(level);
    if (form % 3 == 1)
        for (QChar& c : text)
            if (c.isDigit())
                c = QChar(c.unicode() - u'0' + 0xFF10);
    if (form % 3 == 2)
        text += QChar(0x00BD);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the challenge rating, the second the party level, the third how the
    // level is typed; the rest is the table.
    int cr = 5;
    int level = 5;
    uint8_t form = 0;
    if (size >= 3) {
        cr = data[0] % 24 - 2;
        level = data[1] % 22;
        form = data[2];
        data += 3;
        size -= 3;
    }
    const QByteArray table(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)ExperienceAward::AwardFor(table, Typed(level, form), QString::number(cr), QStringLiteral("3"));
    return 0;
}
