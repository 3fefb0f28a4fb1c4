// Magic item lists: any bytes, as a weighted list, a level-sectioned list, and as every list the
// treasure generator reads at once, give a draw, a row and treasure text, in bounded time; a
// field's number reads the same from the bytes as from the decoded text.
#include "FuzzSupport.h"

#include "core/MacRoman.h"
#include "generators/treasure/MagicItemLists.h"
#include "generators/treasure/TreasureMaker.h"

namespace {

const char* const kItemTypes[] = {"Armor and shields", "Potions", "Rings", "Rods", "Scrolls", "Staffs",
                                  "Wands", "Weapons", "Wondrous items", "Random item type"};

// Every shipped list of the temporary data folder becomes a link to the one input file.
void LinkListsToInput()
{
    const QString input = FuzzSupport::AppDir().path() + QStringLiteral("/fuzz-input");
    FuzzSupport::WriteFile(input, nullptr, 0);
    QDir lists(FuzzSupport::AppDir().path() + QStringLiteral("/OakenmirrorData/Magic Item Lists"));
    for (const QString& name : lists.entryList(QDir::Files)) {
        lists.remove(name);
        QFile::link(input, lists.filePath(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    LinkListsToInput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Random::Seed(5);
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    for (int field = 0; field <= 4; ++field)
        (void)MagicItemLists::ChooseWeighted(bytes, field);
    for (int level = 0; level <= 21; ++level)
        for (int roll : {1, 50, 100})
            (void)MagicItemLists::LevelRow(bytes, roll, level);
    const QStringList lines = MacRoman::Decode(bytes).split(QLatin1Char('\r'));
    for (const QString& line : lines.mid(0, 50))
        for (int field = 1; field <= 6; ++field)
            (void)MagicItemLists::RollParcer(MagicItemLists::Field(line, field));
    // The byte reader of a number reads as Val reads the decoded text.
    const QList<QByteArray> byteLines = bytes.split('\r');
    for (qsizetype i = 0; i < byteLines.size() && i < 50; ++i)
        for (int field = 1; field <= 6; ++field)
            FUZZ_CHECK(MagicItemLists::IntField(QByteArrayView(byteLines[i]), field)
                       == MagicItemLists::IntField(QStringView(lines[i]), field));

    FuzzSupport::AsFile(data, size);
    TreasureMaker maker;
    maker.Generate(size % 22);
    for (int tier = 0; tier <= 3; ++tier)
        for (const char* type : kItemTypes)
            maker.GenerateMenuMagicItems(1, tier, QString::fromLatin1(type));
    FUZZ_CHECK(maker.Text().size() < 64 * 1024 * 1024);
    return 0;
}
