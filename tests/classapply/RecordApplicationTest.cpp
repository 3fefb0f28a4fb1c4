// Class application without a window: shipped classes and races applied to a MemoryRecord make
// the same writes, and give every value the same application gives a character sheet.
#include "ClassApplySupport.h"

#include "classapply/Application.h"
#include "core/MemoryRecord.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <set>

using namespace Qt::StringLiterals;

namespace {

class RecordApplicationTest : public ClassApplyTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
};

} // namespace

TEST_F(RecordApplicationTest, ACharacterAppliedInMemoryHasTheFiguresOfASheet)
{
    const Choice choices[] = {
        {u"Fighter"_s, u"Dwarf"_s, 4, {16, 12, 14, 10, 10, 8}},
        {u"Wizard"_s, u"Elf"_s, 7, {8, 14, 12, 17, 12, 10}},
        {u"Monk"_s, u"Human"_s, 6, {12, 14, 12, 10, 14, 8}},
        {u"Cleric"_s, u"Half-Orc"_s, 3, {14, 10, 12, 8, 15, 10}},
    };
    GenerationOptions options; // weapons and armour drawn, as the generator opens
    options.randomEquipment = true;
    options.equipmentCount = u"3"_s;
    for (const Choice& choice : choices) {
        SCOPED_TRACE((choice.race + u' ' + choice.className).toStdString());
        CharacterW* sheet = HandOver(choice);
        MemoryRecord memory = Snapshot(sheet);
        WriteLog log(memory);
        ClassApply::Recompute nothing;
        WriteLog sheetLog(sheet->Record());
        ClassApply::SheetRecompute recompute(*sheet);

        Random::Seed(29);
        const ClassFileOutcome onSheet = App::ReadClassFile(sheetLog, recompute, options);
        Random::Seed(29);
        const ClassFileOutcome inMemory = App::ReadClassFile(log, nothing, options);
        ASSERT_TRUE(onSheet.completed);
        ASSERT_TRUE(inMemory.completed);
        EXPECT_EQ(inMemory.extraHitPoints, onSheet.extraHitPoints);
        // The same writes on both, in memory the values the sheet shows.
        EXPECT_TRUE(log.values == sheetLog.values);
        EXPECT_TRUE(log.cells == sheetLog.cells);
        EXPECT_TRUE(log.lists == sheetLog.lists);

        // The one value a sheet's recomputing writes over: its monk update makes the unarmed
        // attack line again from the attack totals, which only a sheet computes.
        const QString derived = u"SAspecialpropEdit"_s;
        ControlRecord& r = sheet->Record();
        EXPECT_GT(log.values.size(), 30u);
        for (const auto& [control, index] : log.values) {
            SCOPED_TRACE(control.toStdString() + "#" + std::to_string(index));
            if (control == derived)
                continue;
            if (memory.flags.contains(MemoryRecord::Key(control, index)))
                EXPECT_EQ(memory.Flag(control, index), r.Flag(control, index));
            else
                EXPECT_EQ(memory.Text(control, index), r.Text(control, index));
        }
        for (const QString& list : log.lists)
            EXPECT_EQ(memory.RowCount(list), r.RowCount(list)) << list.toStdString();
        EXPECT_GT(log.cells.size(), 10u);
        for (const auto& [list, row, column] : log.cells) {
            SCOPED_TRACE(list.toStdString() + " " + std::to_string(row) + "," + std::to_string(column));
            if (row >= memory.RowCount(list))
                continue; // a row removed after it was written
            EXPECT_EQ(memory.Cell(list, row, column), r.Cell(list, row, column));
            EXPECT_EQ(memory.CellBold(list, row, column), r.CellBold(list, row, column));
        }
    }
}
