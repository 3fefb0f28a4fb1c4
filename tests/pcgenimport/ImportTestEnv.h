#pragma once
// Surroundings of the import's sheet tests: the shell over a copy of the shipped data (its skill
// list and its startup rules, whose ability modifier is the SRD's), and a sheet built from one
// race line as the import builds it.
#include "shell/ShellTestEnv.h"

#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "core/StartupItems.h"
#include "pcgenimport/ImportPCGenData.h"
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceSheetBuilder.h"
#include "platform/Controls.h"
#include "sheet/layout/CharacterW.h"

#include <QPointer>


// A sheet's values in memory, starting from a new sheet's, for building a race's sheet without a
// window: none of the sheet's own change handling runs.
class MemorySheet : public RaceSheet {
public:
    explicit MemorySheet(const MemoryRecord& start) : record(start) {}
    ControlRecord& Record() override { return record; }
    void UpdateSkillListbox() override {}

    MemoryRecord record;
};

class ImportTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    void TearDown() override
    {
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
        StartupItems::Reset();
    }


    // A new sheet's values.
    static MemoryRecord NewSheetRecord()
    {
        CharacterW sheet;
        MemoryRecord r;
        CharacterFile::Read(CharacterFile::Write(sheet.Record()), r);
        return r;
    }

    // The sheet the import makes of `line` (fields separated by tabs).
    static CharacterW* Build(const QString& line)
    {
        return ImportPCGenData().CreateCharacterRecord(RaceFileReader::ReadRaceLine(line));
    }

    static QString Text(CharacterW* sheet, const char* control, int index = -1)
    {
        return sheet->Record().Text(QString::fromLatin1(control), index);
    }
    static bool Flag(CharacterW* sheet, const char* control, int index = -1)
    {
        return sheet->Record().Flag(QString::fromLatin1(control), index);
    }
    // The rows of a list, cells joined by "|".
    static QStringList Rows(CharacterW* sheet, const char* list)
    {
        ControlRecord& r = sheet->Record();
        const QString name = QString::fromLatin1(list);
        QStringList rows;
        for (int row = 0; row < r.RowCount(name); ++row)
            rows << r.Cell(name, row, 0) + QLatin1Char('|') + r.Cell(name, row, 1);
        return rows;
    }
    // The row of the skill list whose name is `skill`, or -1.
    static int SkillRow(CharacterW* sheet, const QString& skill)
    {
        ControlRecord& r = sheet->Record();
        for (int row = 0; row < r.RowCount(QStringLiteral("SkillsListBox")); ++row)
            if (r.Cell(QStringLiteral("SkillsListBox"), row, 1) == skill)
                return row;
        return -1;
    }
    static QString SkillCell(CharacterW* sheet, const QString& skill, int column)
    {
        const int row = SkillRow(sheet, skill);
        EXPECT_GE(row, 0) << skill.toStdString();
        return row < 0 ? QString() : sheet->Record().Cell(QStringLiteral("SkillsListBox"), row, column);
    }
};
