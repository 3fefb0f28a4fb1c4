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

// Every value of the sheet's named controls, as a record without a window.
MemoryRecord Snapshot(CharacterW* sheet)
{
    MemoryRecord m;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        const QString key = MemoryRecord::Key(name, Controls::IndexOf(w));
        if (auto* list = qobject_cast<ListBox*>(w)) {
            for (int row = 0; row < list->ListCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < list->ColumnCount(); ++column) {
                    cells << list->Cell(row, column);
                    if (list->CellBold(row, column))
                        m.bold.insert(MemoryRecord::CellKey(name, row, column));
                    if (list->CellCheck(row, column))
                        m.checks.insert(MemoryRecord::CellKey(name, row, column));
                }
                m.lists[name].push_back(cells);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            m.flags[key] = button->isChecked();
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<TextArea*>(w) || qobject_cast<QLabel*>(w)
                   || qobject_cast<QComboBox*>(w)) {
            m.texts[key] = Controls::Text(w);
        }
    }
    return m;
}

// A record that passes everything on to another and notes what was written: the texts and check
// marks by control, the cells by list, row and column, and the lists whose rows came or went.
class WriteLog : public ControlRecord {
public:
    explicit WriteLog(ControlRecord& inner) : m_inner(inner) {}

    std::set<std::pair<QString, int>> values;
    std::set<std::tuple<QString, int, int>> cells;
    std::set<QString> lists;

    QString Text(const QString& c, int i) const override { return m_inner.Text(c, i); }
    void SetText(const QString& c, const QString& t, int i) override
    {
        values.insert({c, i});
        m_inner.SetText(c, t, i);
    }
    bool Flag(const QString& c, int i) const override { return m_inner.Flag(c, i); }
    void SetFlag(const QString& c, bool v, int i) override
    {
        values.insert({c, i});
        m_inner.SetFlag(c, v, i);
    }
    int RowCount(const QString& l) const override { return m_inner.RowCount(l); }
    QString Cell(const QString& l, int r, int c) const override { return m_inner.Cell(l, r, c); }
    void SetCell(const QString& l, int r, int c, const QString& t) override
    {
        cells.insert({l, r, c});
        m_inner.SetCell(l, r, c, t);
    }
    void SetCells(const QString& l, int r, int first, const QStringList& texts) override
    {
        for (int c = 0; c < texts.size(); ++c)
            cells.insert({l, r, first + c});
        m_inner.SetCells(l, r, first, texts);
    }
    bool CellCheck(const QString& l, int r, int c) const override { return m_inner.CellCheck(l, r, c); }
    void SetCellCheck(const QString& l, int r, int c, bool v) override
    {
        cells.insert({l, r, c});
        m_inner.SetCellCheck(l, r, c, v);
    }
    bool CellBold(const QString& l, int r, int c) const override { return m_inner.CellBold(l, r, c); }
    void SetCellBold(const QString& l, int r, int c, bool v) override
    {
        cells.insert({l, r, c});
        m_inner.SetCellBold(l, r, c, v);
    }
    int AddRow(const QString& l, const QStringList& row) override
    {
        lists.insert(l);
        const int added = m_inner.AddRow(l, row);
        for (int c = 0; c < row.size(); ++c)
            cells.insert({l, added, c});
        return added;
    }
    void RemoveRow(const QString& l, int r) override
    {
        lists.insert(l);
        m_inner.RemoveRow(l, r);
    }
    void DeleteAllRows(const QString& l) override
    {
        lists.insert(l);
        m_inner.DeleteAllRows(l);
    }
    void AppendStyled(const QString& c, const QString& t, bool b) override
    {
        values.insert({c, -1});
        m_inner.AppendStyled(c, t, b);
    }

private:
    ControlRecord& m_inner;
};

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
