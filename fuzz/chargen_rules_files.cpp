// What the character generator reads from the rules files: a class file's hit die and a race file's
// ability adjustments, each from the same bytes. Whatever the bytes, reading ends without a crash
// and gives what the readers promise. (Its class and race menus read the menu lists through the one
// reader of fuzz/menu_list.cpp.)
#include "core/InputOutput_Module.h"
#include "generators/character/CharGenFiles.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        TextInputStream_QZ in(bytes);
        const QString die = CharGenFiles::ReadHitDie(in);
        if (die.contains(QChar(13)) || die.contains(QChar(10)))
            std::abort(); // one line at most
    }
    {
        TextInputStream_QZ in(bytes);
        if (const auto adjustments = CharGenFiles::ReadAbilityAdjustments(in))
            for (const QString& a : *adjustments)
                if (a.contains(QChar(13)) || a.contains(QChar(10)) || a.contains(QLatin1Char(';')))
                    std::abort(); // one field of one line
    }
    return 0;
}
