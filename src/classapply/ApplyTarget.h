#pragma once
// What every applier works on while one sheet is completed: the sheet, its controls by name
// (through its CharacterRecord, so every write runs the control's own change handling), the
// generator's options, the character level, and what is handed back to the generator.
//
// Numbers are read from control texts as the number they begin with (0 for none) and written
// back as plain decimal text; multi-line controls grow by whole lines (a CR first when the control
// already holds text).
#include "charfile/CharacterRecord.h"
#include "classapply/GenerationOptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class CharacterW;

namespace ClassApply {

class ApplyTarget {
    // First, so the members below can read the sheet while they are initialised.
    WindowRecord m_record;

public:
    ApplyTarget(CharacterW* sheet, const GenerationOptions& options);
    ApplyTarget(const ApplyTarget&) = delete;
    ApplyTarget& operator=(const ApplyTarget&) = delete;

    CharacterW* const sheet;
    const GenerationOptions options;
    // The number in LevelEdit when the application started (0 when it holds none).
    const double level;
    // The race's one-time hit points, for the generator (ClassFileOutcome::extraHitPoints).
    std::int32_t extraHitPoints = 0;

    CharacterRecord& Record() { return m_record; }

    QString Text(const QString& control, int index = -1) const { return m_record.Text(control, index); }
    void SetText(const QString& control, const QString& text, int index = -1)
    {
        m_record.SetText(control, text, index);
    }
    bool Flag(const QString& control, int index = -1) const { return m_record.Flag(control, index); }
    void SetFlag(const QString& control, bool ticked, int index = -1) { m_record.SetFlag(control, ticked, index); }
    double Number(const QString& control, int index = -1) const;
    // The control's number plus `amount`, written back.
    void AddNumber(const QString& control, double amount, int index = -1);
    // Appends each of `lines` as a line of its own to a multi-line control (one write).
    void AppendLines(const QString& control, const QStringList& lines);

    // List boxes.
    int RowCount(const QString& list) const { return m_record.RowCount(list); }
    QString Cell(const QString& list, int row, int column) const { return m_record.Cell(list, row, column); }
    void SetCell(const QString& list, int row, int column, const QString& text)
    {
        m_record.SetCell(list, row, column, text);
    }
};

// Appends `line` to a multi-line text: a CR first when the text is not empty.
void AppendLine(QString& text, const QString& line);

// One random row of a list of `count` rows (count above 0), every row as likely: App::DieRoll of
// the count, as an index from 0 (held inside the list whatever the die says).
int DrawRow(int count);

} // namespace ClassApply
