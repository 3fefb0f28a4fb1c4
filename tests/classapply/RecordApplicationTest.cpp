// Class application and Level+ without a window: shipped classes and races applied to a
// MemoryRecord make the same writes, and give every value the same application gives a character
// sheet; so do the levels Level+ and Multi Class add.
#include "ClassApplySupport.h"

#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "core/MemoryRecord.h"
#include "shell/lists/ListBrowserWindow.h"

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

// The writes logged on a memory copy of a sheet are those logged on the sheet, and the memory
// record holds what the sheet shows for each of them, apart from `derived`: values that a sheet's
// recomputing writes over from figures only a sheet computes.
void ExpectTheWritesOfTheSheet(const WriteLog& log, const MemoryRecord& memory, const WriteLog& sheetLog,
                               const ControlRecord& r, const std::set<QString>& derived)
{
    EXPECT_TRUE(log.values == sheetLog.values);
    EXPECT_TRUE(log.cells == sheetLog.cells);
    EXPECT_TRUE(log.lists == sheetLog.lists);
    EXPECT_TRUE(log.selections == sheetLog.selections);
    for (const auto& [control, index] : log.values) {
        SCOPED_TRACE(control.toStdString() + "#" + std::to_string(index));
        if (derived.contains(control))
            continue;
        if (memory.flags.contains(MemoryRecord::Key(control, index)))
            EXPECT_EQ(memory.Flag(control, index), r.Flag(control, index));
        else
            EXPECT_EQ(memory.Text(control, index), r.Text(control, index));
    }
    for (const QString& list : log.lists)
        EXPECT_EQ(memory.RowCount(list), r.RowCount(list)) << list.toStdString();
    for (const auto& [list, row, column] : log.cells) {
        SCOPED_TRACE(list.toStdString() + " " + std::to_string(row) + "," + std::to_string(column));
        if (row >= memory.RowCount(list))
            continue; // a row removed after it was written
        EXPECT_EQ(memory.Cell(list, row, column), r.Cell(list, row, column));
        EXPECT_EQ(memory.CellBold(list, row, column), r.CellBold(list, row, column));
        EXPECT_EQ(memory.CellItalic(list, row, column), r.CellItalic(list, row, column));
    }
    for (const auto& [list, row] : log.selections)
        EXPECT_EQ(memory.SelectedRow(list), r.SelectedRow(list)) << list.toStdString();
}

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
        SheetRecompute recompute(*sheet);

        Random::Seed(29);
        const ClassFileOutcome onSheet = App::ReadClassFile(sheetLog, recompute, options);
        Random::Seed(29);
        const ClassFileOutcome inMemory = App::ReadClassFile(log, nothing, options);
        ASSERT_TRUE(onSheet.completed);
        ASSERT_TRUE(inMemory.completed);
        EXPECT_EQ(inMemory.extraHitPoints, onSheet.extraHitPoints);
        EXPECT_GT(log.values.size(), 30u);
        EXPECT_GT(log.cells.size(), 10u);
        // The one value a sheet's recomputing writes over: its monk update makes the unarmed
        // attack line again from the attack totals, which only a sheet computes.
        ExpectTheWritesOfTheSheet(log, memory, sheetLog, sheet->Record(), {u"SAspecialpropEdit"_s});
    }
}

TEST_F(RecordApplicationTest, LevelPlusAndMultiClassInMemoryMakeTheWritesOfASheet)
{
    // A press of Level+, or of Multi Class choosing `chosen` in the class chooser.
    struct Press {
        const char* chosen = nullptr;
    };
    const Press levelPlus;
    struct Case {
        const char* what;
        Choice choice;
        QStringList extraRow; // a further class row, selected, before the presses
        std::vector<Press> presses;
        int level;        // the total level after the presses
        int messages = 0; // messages each press sequence shows
    };
    const Case cases[] = {
        {"a fighter 4 takes two levels of wizard",
         {u"Fighter"_s, u"Human"_s, 4, {14, 10, 14, 16, 10, 10}},
         {},
         {{"Standard Classes/Wizard"}, levelPlus, levelPlus},
         6},
        {"a monk's next level, no row selected", {u"Monk"_s, u"Human"_s, 5, {12, 14, 12, 10, 14, 8}}, {}, {levelPlus}, 6},
        {"a wizard's next caster level", {u"Wizard"_s, u"Elf"_s, 7, {8, 14, 12, 17, 12, 10}}, {}, {levelPlus}, 8},
        {"a psion's power points",
         {u"Clairsentience (Seer Psion)"_s, u"Human"_s, 1, {10, 10, 12, 16, 10, 10}},
         {},
         {levelPlus, levelPlus},
         3},
        {"a creature's next hit dice",
         {u"Humanoid"_s, QString(), 3, {10, 10, 14, 8, 10, 10}},
         {},
         {levelPlus, levelPlus},
         5},
        {"a class listed already is not added again",
         {u"Fighter"_s, u"Dwarf"_s, 2},
         {},
         {{"Standard Classes/Fighter"}, levelPlus},
         3},
        {"a class without a class file turns italic and stops Level+",
         {u"Fighter"_s, u"Dwarf"_s, 2},
         {u"Wizard2"_s, u"1"_s},
         {levelPlus},
         2,
         1},
    };
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Create(c.choice);
        ASSERT_TRUE(last.completed) << last.failure.toStdString();
        if (!c.extraRow.isEmpty())
            List(sheet, "ClassListBox")->SetListIndex(List(sheet, "ClassListBox")->AddRow(c.extraRow));
        MemoryRecord memory = Snapshot(sheet);
        WriteLog log(memory);
        ClassApply::Recompute nothing;
        WriteLog sheetLog(sheet->Record());
        SheetRecompute recompute(*sheet);

        const auto press = [&](const Press& p, ControlRecord& record, ClassApply::Recompute& r) {
            Random::Seed(31);
            if (!p.chosen) {
                ClassApply::LevelUp(record, r);
                return;
            }
            const QString chosen = QString::fromLatin1(p.chosen);
            dialogs->AnswerModal([chosen](QWidget* w) {
                auto* chooser = static_cast<ListBrowserWindow*>(w);
                ASSERT_TRUE(chooser->SelectCategory(chosen));
                chooser->Choose();
            });
            ClassApply::MultiClass(record, r);
        };
        const qsizetype before = dialogs->messages.size();
        for (const Press& p : c.presses)
            press(p, sheetLog, recompute);
        const QStringList onSheet = dialogs->messages.mid(before);
        for (const Press& p : c.presses)
            press(p, log, nothing);
        EXPECT_EQ(dialogs->messages.mid(before + onSheet.size()), onSheet);
        EXPECT_EQ(onSheet.size(), c.messages);

        EXPECT_EQ(Text(sheet, "LevelEdit"), QString::number(c.level));
        EXPECT_EQ(memory.Text(u"LevelEdit"_s), QString::number(c.level));
        ExpectTheWritesOfTheSheet(log, memory, sheetLog, sheet->Record(), {u"SAspecialpropEdit"_s});
    }
}
