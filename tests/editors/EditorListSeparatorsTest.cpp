// Each rules editor's lists against the table of separators its file keeps beside its writer: every
// list of the window is filled, with every part of the file switched on, and written as Save writes
// it. A list the writer puts on lines with other values must be in the table with the separator the
// writer puts there (so its cells refuse it); a list the writer puts one value a line must not be.
#include "shell/ShellTestEnv.h"

#include "core/ListSeparators.h"
#include "core/StartupItems.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/common/RulesEditorWindow.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "platform/ListBox.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RaceFile.h"
#include "rulesdata/RecordSections.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

class EditorListSeparatorsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
};

// The name a record gives a window's list: a member of a control array by its index.
QString RecordName(const QWidget* control)
{
    bool member = false;
    const int index = control->property("index").toInt(&member);
    return member ? ControlRecord::ListMember(control->objectName(), index) : control->objectName();
}

struct Format {
    const char* name;
    const char* menuItem;
    RulesEditorWindow* (*existing)();
    const SeparatorTable& (*table)();
    std::function<QStringList(const ControlRecord&)> write;
    // Switches on what a check box alone does not: the parts of the file a radio choice writes.
    std::function<void(ControlRecord&)> switchOn;
};

TEST_F(EditorListSeparatorsTest, EveryListWrittenRowByRowIsInItsFilesTableWithItsSeparator)
{
    const Format formats[] = {
        {"class", "CustomizeClassFile",
         [] { return static_cast<RulesEditorWindow*>(WindowFactory::Existing<CustomChClassWindow>()); },
         &ClassFile::ListSeparatorTable,
         [](const ControlRecord& r) { return ClassFile::Write(r, RecordSections::ReadSavingThrowTable()).Result(); },
         [](ControlRecord& r) { RecordSections::Choose(r, ClassFile::kSpellTypeGroup, ClassFile::kPsionicsType); }},
        {"race", "CustomizeRaceFile",
         [] { return static_cast<RulesEditorWindow*>(WindowFactory::Existing<CustomRaceWindow>()); },
         &RaceFile::ListSeparatorTable, [](const ControlRecord& r) { return RaceFile::Write(r).Result(); },
         [](ControlRecord&) {}},
        {"creature class", "CustomizeCreatureClassFile",
         [] { return static_cast<RulesEditorWindow*>(WindowFactory::Existing<CustomCreatureClassWindow>()); },
         &CreatureClassFile::ListSeparatorTable,
         [](const ControlRecord& r) {
             return CreatureClassFile::Write(r, RecordSections::ReadSavingThrowTable()).Result();
         },
         [](ControlRecord&) {}},
    };
    const QRegularExpression tokenPattern(u"Q\\d+Z"_s);
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        App::ChooseMenuItem(QString::fromLatin1(f.menuItem));
        RulesEditorWindow* w = f.existing();
        ASSERT_TRUE(w);
        ControlRecord& record = w->Record();
        for (const QCheckBox* box : w->findChildren<QCheckBox*>()) {
            bool member = false;
            const int index = box->property("index").toInt(&member);
            record.SetFlag(box->objectName(), true, member ? index : -1);
        }
        f.switchOn(record);

        // Every cell of every list gets a text of its own, naming its list; every tick is on.
        QHash<QString, QString> listOf;
        QStringList lists;
        for (const ListBox* list : w->findChildren<ListBox*>()) {
            const QString name = RecordName(list);
            lists << name;
            if (record.RowCount(name) == 0)
                for (int i = 0; i < 2; ++i)
                    record.AddRow(name, {QString()});
            for (int row = 0; row < record.RowCount(name); ++row) {
                for (int column = 0; column < list->columnCount(); ++column) {
                    if (list->ColumnType(column) == ListBox::CellType::CheckBox) {
                        record.SetCellCheck(name, row, column, true);
                        continue;
                    }
                    const QString token = u"Q%1Z"_s.arg(listOf.size());
                    listOf.insert(token, name);
                    record.SetCell(name, row, column, token);
                }
            }
        }

        QSet<QString> rowByRow, oneALine, unsplit;
        for (const QString& line : f.write(record)) {
            for (const QRegularExpressionMatch& m : tokenPattern.globalMatch(line)) {
                const QString list = listOf.value(m.captured());
                if (line == m.captured()) {
                    oneALine.insert(list);
                    continue;
                }
                rowByRow.insert(list);
                const ListSeparators* entry = FindSeparators(f.table(), list);
                if (!entry)
                    continue; // named below
                QStringList fields{line};
                for (QChar separator : entry->separators) {
                    QStringList split;
                    for (const QString& field : fields)
                        split << field.split(separator);
                    fields = split;
                }
                if (!fields.contains(m.captured()) && !unsplit.contains(list)) {
                    unsplit.insert(list);
                    ADD_FAILURE() << list.toStdString() << ": \"" << line.toStdString()
                                  << "\" is not split by the table's \"" << entry->separators.toStdString() << '"';
                }
            }
        }
        QSet<QString> inTable;
        for (const ListSeparators& entry : f.table())
            inTable.insert(entry.list);
        for (const QString& list : rowByRow)
            EXPECT_TRUE(inTable.contains(list)) << list.toStdString() << " is written row by row but not in the table";
        for (const QString& list : inTable) {
            EXPECT_TRUE(rowByRow.contains(list)) << list.toStdString() << " is in the table but not written row by row";
            EXPECT_TRUE(lists.contains(list)) << list.toStdString() << " is in the table but not in the window";
        }
        for (const QString& list : oneALine)
            EXPECT_FALSE(rowByRow.contains(list)) << list.toStdString() << " is written both ways";
        // Each list of the window is written one way or the other: none was left out of the check.
        for (const QString& list : lists)
            EXPECT_TRUE(rowByRow.contains(list) || oneALine.contains(list)) << list.toStdString() << " is not written";
        w->DontSave = true;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
