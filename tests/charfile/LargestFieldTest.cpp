// What a character too large to save is told to shorten, worked out on a plain record.
#include "charfile/LargestField.h"
#include "core/MemoryRecord.h"
#include "core/OutsideFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Overfills a fresh record in four ways and compares the whole sentence TooLargeDetail gives for
// each. The filled record goes straight to that function, with no file written. The cases separate
// three kinds of advice: remove rows, shorten one field, or shorten several.
TEST(LargestField, ACharacterTooLargeToSaveIsToldWhatTakesTheRoom)
{
    constexpr qint64 kLimit = OutsideFiles::LargestFile(OutsideFiles::Kind::Character);
    const struct {
        const char* what;
        std::function<void(MemoryRecord&)> fill;
        const char* detail;
    } cases[] = {
        {"many short rows", [](MemoryRecord& r) {
             // A row holds 92 characters, so 200000 rows come to 18.4 million although no single
             // cell is long.
             r.lists["CondSaveList"] = MemoryRecord::Rows(200000, {QString(90, QLatin1Char('v')), "+1"});
         },
         "Its list \"Conditional Save List\" takes the most room, with 200000 rows: remove some and save again."},
        {"one long row", [=](MemoryRecord& r) {
             // The same list as above, but one cell alone holds kLimit characters, so the advice
             // turns from removing rows to shortening.
             r.lists["CondSaveList"] = {{QString(kLimit, QLatin1Char('v')), "+1"}, {"vs. fire", "+2"}};
         },
         "Its longest field, \"Conditional Save List\", holds more than 16 MB of text: shorten it and save again."},
        {"one long text", [=](MemoryRecord& r) {
             // These rows come to only 92,000 characters, so the description must be named
             // instead.
             r.lists["CondSaveList"] = MemoryRecord::Rows(1000, {QString(90, QLatin1Char('v')), "+1"});
             r.texts["DescriptionEdit"] = QString(kLimit, QLatin1Char('d'));
         },
         "Its longest field, \"Description\", holds more than 16 MB of text: shorten it and save again."},
        {"ten long texts", [](MemoryRecord& r) {
             // Ten texts of 2,000,000 characters make 20 million together.
             for (const char* c : {"EquipmentEdit", "TreasureEdit", "DescriptionEdit", "SpecialAbilEdit", "FeatsEdit",
                                   "SpellListEdit", "RaceInfoEdit", "RaceandClassNotesEdit", "WeaponProfEdit",
                                   "ArmorProfEdit"})
                 r.texts[c] = QString(2000000, QLatin1Char('t'));
         },
         "Its text is spread over many fields, none of which makes it so large alone: shorten several and save "
         "again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r;
        c.fill(r);
        EXPECT_EQ(CharacterFile::TooLargeDetail(r).toStdString(), c.detail);
    }
}

} // namespace
