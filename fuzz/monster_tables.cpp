// The files the monster generator window reads when a size or a creature class is chosen: the
// standard size table, the natural armour chart, a creature class file's size rows and hit die,
// and the special abilities list. Whatever the bytes, every reader ends without a crash, and what
// it returns comes from the file's own lines. (The creature class menu reads its menu list through
// the one reader of fuzz/menu_list.cpp.)
#include "core/InputOutput_Module.h"
#include "generators/monster/MonsterData.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TextInputStream_QZ in(bytes);
    QStringList lines;
    while (!in.AtEOF())
        lines << in.ReadLine();
    static const char* const kSizes[] = {"Fine", "Medium", "Colossal", ""};
    for (const char* s : kSizes) {
        const QString sizeName = QString::fromLatin1(s);
        MonsterData::StandardSizeRow(lines, sizeName);
        MonsterData::NaturalArmorSizeBonus(lines, sizeName);
        MonsterData::ClassSizeAbilities(lines, sizeName);
        if (const auto line = MonsterData::RecommendedHitDice(lines, sizeName))
            if (!line->startsWith(QStringLiteral("Recommended Minimum HD: ")))
                std::abort();
    }
    if (MonsterData::SpecialAbilityNames(lines).size() > lines.size())
        std::abort();
    return 0;
}
