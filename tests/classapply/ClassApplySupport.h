#pragma once
// Surroundings of the class application tests: a data folder made of the shipped startup rules,
// skill list, flurry table and armour lists plus the small class and race files of
// tests/fixtures/classapply, and a new sheet filled the way the character generator hands it over.
#include "classapply/ReadClassFile.h"
#include "common/TestEnv.h"
#include "core/ForwardingRecord.h"
#include "core/MemoryRecord.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"
#include "shell/App.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

// What a generator chose for one character.
struct Choice {
    QString className;
    QString race;
    int level = 1;
    // STR, DEX, CON, INT, WIS, CHA base scores.
    std::array<int, 6> abilities{10, 10, 10, 10, 10, 10};
};

// Options with every random draw off, so a test decides which draws it wants.
inline GenerationOptions NoDraws()
{
    GenerationOptions options;
    options.randomWeapons = false;
    options.randomArmor = false;
    options.randomEquipment = false;
    return options;
}

class ClassApplyTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        const QString shipped = TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData/");
        for (const char* file : {"StartupItemsData", "UserData/SkillsList", "Tables/Monk(3.5)FlurryTable",
                                 "Armor/Shields", "Armor/Light Armor"}) {
            const QString rel = QString::fromLatin1(file);
            TestEnv::WriteFile(DataDir() + QLatin1Char('/') + rel, TestEnv::ReadFile(shipped + rel));
        }
        ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/classapply/OakenmirrorData"),
                                      DataDir()));
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    void TearDown() override
    {
        for (QPointer<CharacterW>& sheet : sheets)
            delete sheet.data();
        StartupItems::Reset();
        OakTest::TearDown();
    }

    // A new sheet filled as the character generator fills it before it applies the class.
    CharacterW* HandOver(const Choice& choice)
    {
        auto* sheet = new CharacterW();
        sheets.emplace_back(sheet);
        SetText(sheet, "ClassEdit", choice.className);
        SetText(sheet, "RaceEdit", choice.race);
        SetText(sheet, "LevelEdit", QString::number(choice.level));
        SetText(sheet, "NameEdit", QStringLiteral("Ander"));
        SetText(sheet, "AgeEdit", QStringLiteral("25"));
        SetText(sheet, "AlignmentEdit", QStringLiteral("Neutral Good"));
        SetText(sheet, "GenderEdit", QStringLiteral("Male"));
        SetText(sheet, "SocialStatusEdit", QStringLiteral("Commoner"));
        const char* const bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit",
                                     "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
        for (int i = 0; i < 6; ++i)
            SetText(sheet, bases[i], QString::number(choice.abilities[size_t(i)]));
        List(sheet, "ClassListBox")->AddRow({choice.className, QString::number(choice.level)});
        return sheet;
    }

    // Hands the sheet over and applies its class, without random draws unless `options` asks,
    // within one action, as a generator's run applies it: the figures are worked out as it ends.
    CharacterW* Create(const Choice& choice, const GenerationOptions& options = NoDraws())
    {
        CharacterW* sheet = HandOver(choice);
        const App::ActionScope run;
        last = App::ReadClassFile(sheet, options);
        return sheet;
    }

    // A rules file under the temporary data folder, one line per entry, CR line ends.
    void WriteData(const QString& relativePath, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toLatin1() + '\r';
        TestEnv::WriteFile(DataDir() + QLatin1Char('/') + relativePath, bytes);
    }
    void WriteClass(const QString& name, const QStringList& lines) { WriteData(QStringLiteral("ClassFiles/") + name, lines); }
    void WriteRace(const QString& name, const QStringList& lines) { WriteData(QStringLiteral("RaceFiles/") + name, lines); }

    static QString Text(CharacterW* sheet, const char* control, int index = -1)
    {
        return ControlText(sheet, QString::fromLatin1(control), index);
    }
    static void SetText(CharacterW* sheet, const char* control, const QString& text, int index = -1)
    {
        SetControlText(sheet, QString::fromLatin1(control), text, index);
    }
    static bool Ticked(CharacterW* sheet, const char* control, int index)
    {
        return Control<QCheckBox>(sheet, QString::fromLatin1(control), index)->isChecked();
    }
    static ListBox* List(CharacterW* sheet, const char* control)
    {
        return Control<ListBox>(sheet, QString::fromLatin1(control));
    }
    // Column `column` of every row of a list box.
    static QStringList Column(CharacterW* sheet, const char* control, int column)
    {
        QStringList cells;
        ListBox* list = List(sheet, control);
        for (int row = 0; row < list->ListCount(); ++row)
            cells << list->Cell(row, column);
        return cells;
    }
    // The mark (column 0) of the skill row named `skill`.
    static QString Mark(CharacterW* sheet, const QString& skill)
    {
        ListBox* list = List(sheet, "SkillsListBox");
        for (int row = 0; row < list->ListCount(); ++row)
            if (list->Cell(row, 1) == skill)
                return list->Cell(row, 0);
        return QStringLiteral("(no row)");
    }
    static QString Lines(std::initializer_list<const char*> lines)
    {
        QStringList parts;
        for (const char* l : lines)
            parts << QString::fromUtf8(l);
        return parts.join(QChar(13));
    }

    std::vector<QPointer<CharacterW>> sheets;
    ClassFileOutcome last;
};

// Every value of the sheet's named controls, as a record without a window.
inline MemoryRecord Snapshot(CharacterW* sheet)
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
                    if (list->CellItalic(row, column))
                        m.italic.insert(MemoryRecord::CellKey(name, row, column));
                }
                m.lists[name].push_back(cells);
            }
            if (list->ListIndex() >= 0)
                m.selected[name] = list->ListIndex();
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
// marks by control, the cells (and their marks) by list, row and column, the lists whose rows came
// or went, and the rows selected.
class WriteLog : public ForwardingRecord {
public:
    using ForwardingRecord::ForwardingRecord;

    std::set<std::pair<QString, int>> values;
    std::set<std::tuple<QString, int, int>> cells;
    std::set<QString> lists;
    std::map<QString, int> textWrites; // texts and styled runs written, by control
    std::vector<std::pair<QString, int>> selections; // list and row, in the order selected

    void SetText(const QString& c, const QString& t, int i) override
    {
        values.insert({c, i});
        ++textWrites[c];
        ForwardingRecord::SetText(c, t, i);
    }
    void SetFlag(const QString& c, bool v, int i) override
    {
        values.insert({c, i});
        ForwardingRecord::SetFlag(c, v, i);
    }
    void SetCell(const QString& l, int r, int c, const QString& t) override
    {
        cells.insert({l, r, c});
        ForwardingRecord::SetCell(l, r, c, t);
    }
    void SetCells(const QString& l, int r, int first, const QStringList& texts) override
    {
        for (int c = 0; c < texts.size(); ++c)
            cells.insert({l, r, first + c});
        ForwardingRecord::SetCells(l, r, first, texts);
    }
    void SetCellCheck(const QString& l, int r, int c, bool v) override
    {
        cells.insert({l, r, c});
        ForwardingRecord::SetCellCheck(l, r, c, v);
    }
    void SetCellBold(const QString& l, int r, int c, bool v) override
    {
        cells.insert({l, r, c});
        ForwardingRecord::SetCellBold(l, r, c, v);
    }
    void SetCellItalic(const QString& l, int r, int c, bool v) override
    {
        cells.insert({l, r, c});
        ForwardingRecord::SetCellItalic(l, r, c, v);
    }
    void SetTextColour(const QString& c, unsigned rgb, int i) override
    {
        values.insert({c, i});
        ForwardingRecord::SetTextColour(c, rgb, i);
    }
    int AddRow(const QString& l, const QStringList& row) override
    {
        lists.insert(l);
        const int added = ForwardingRecord::AddRow(l, row);
        for (int c = 0; c < row.size(); ++c)
            cells.insert({l, added, c});
        return added;
    }
    void RemoveRow(const QString& l, int r) override
    {
        lists.insert(l);
        ForwardingRecord::RemoveRow(l, r);
    }
    void DeleteAllRows(const QString& l) override
    {
        lists.insert(l);
        ForwardingRecord::DeleteAllRows(l);
    }
    void SelectRow(const QString& l, int r) override
    {
        selections.emplace_back(l, r);
        ForwardingRecord::SelectRow(l, r);
    }
    void AppendStyled(const QString& c, const QString& t, bool b) override
    {
        values.insert({c, -1});
        ++textWrites[c];
        ForwardingRecord::AppendStyled(c, t, b);
    }
};

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
