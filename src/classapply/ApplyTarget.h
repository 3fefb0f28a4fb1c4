#pragma once
// What every applier works on while one sheet is completed: the sheet's controls by name (every
// write runs the control's own change handling, as the sheet's handlers expect), the generator's
// options, the character level, the race file, and what is handed back to the generator.
//
// Controls are found in the sheet's control table rather than by a walk over its children: a class
// application reads and writes some hundred controls, and a walk per control would cost more than
// the application itself. A name the sheet lacks throws NilObjectException, as Control<T> does.
//
// Numbers are read from control texts as the number they begin with (0 for none) and written
// back as plain decimal text; multi-line controls grow by whole lines (a CR first when the control
// already holds text).
#include "classapply/GenerationOptions.h"
#include "core/ControlRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

class CharacterW;
class ListBox;

namespace ClassApply {

class ApplyTarget {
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

    // The race file named by RaceEdit (looked up once per application), or "" when there is none.
    const QString& RaceFile();

    // index -1: a plain control; 1 to 3: a member of a slot array.
    QString Text(std::string_view control, int index = -1) const;
    void SetText(std::string_view control, const QString& text, int index = -1);
    bool Flag(std::string_view control, int index = -1) const;
    void SetFlag(std::string_view control, bool ticked, int index = -1);
    double Number(std::string_view control, int index = -1) const;
    // The control's number plus `amount`, written back.
    void AddNumber(std::string_view control, double amount, int index = -1);
    // Appends each of `lines` as a line of its own to a multi-line control (one write).
    void AppendLines(std::string_view control, const QStringList& lines);
    // Appends `text` at the end of a styled multi-line control, in bold or plain style.
    void AppendStyled(std::string_view control, const QString& text, bool bold);
    ListBox* List(std::string_view control) const;

    template <class T>
    T* Find(std::string_view control, int index = -1) const;

private:
    // The control, or null.
    QObject* Widget(std::string_view control, int index) const;
    [[noreturn]] void ThrowMissing(std::string_view control, int index, const char* kind) const;

    std::optional<QString> m_raceFile;
};

// One random row of a list of `count` rows (count above 0), every row as likely: App::DieRoll of
// the count, as an index from 0 (held inside the list whatever the die says).
int DrawRow(int count);

template <class T>
T* ApplyTarget::Find(std::string_view control, int index) const
{
    T* c = qobject_cast<T*>(Widget(control, index));
    if (!c)
        ThrowMissing(control, index, T::staticMetaObject.className());
    return c;
}

} // namespace ClassApply
