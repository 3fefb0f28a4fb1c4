#pragma once
// What every applier works on while a character is completed or raised a level: the character's
// record (every value is read and written through it), the recomputing that the record's window
// does when an applier asks for it, the generator's options, the character level, the race file,
// and what is handed back to the generator.
//
// The appliers know nothing but the record, so class application and Level+ run the same on a
// character sheet (its record writes into the real controls, each write running the sheet's own
// change handling, and the sheet's SheetRecompute runs the sheet's operations) and on a
// MemoryRecord without any window (Recompute itself recomputes nothing).
//
// Numbers are read from control texts as the number they begin with (0 for none) and written back
// as plain decimal text. Multi-line controls grow by whole lines gathered over the whole file and
// written once (CollectedTexts), so a section that stands a thousand times costs its own lines.
#include "classapply/CollectedTexts.h"
#include "classapply/GenerationOptions.h"
#include "core/ControlRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;

namespace ClassApply {

// The operations of a character sheet that recompute values derived from others, called where an
// applier has changed what they derive from, and the window prompts are shown over. On a record
// without a window there is nothing to recompute: every operation here does nothing. A sheet's
// own is SheetRecompute (sheet/logic/SheetRecompute.h).
class Recompute {
public:
    virtual ~Recompute() = default;
    // The monk's armour-class part and flurry line.
    virtual void MonkUpdate() {}
    // The armour class from the armour slots and its parts.
    virtual void ACupdate() {}
    // The skill totals.
    virtual void UpdateSkillListbox() {}
    // The spell groups' bonus spells and save DCs from their key abilities.
    virtual void SpellAbilityChange() {}
    // The main class (ClassEdit) from the class list.
    virtual void ClassListChange() {}
    // Adds the skills of the skill list that the character lacks (with their totals), as Level+
    // does before a level; a record without a window keeps the skills it holds.
    virtual void AddLostSkills() {}
    // The window prompts are shown over (null: application-modal).
    virtual QWidget* Window() { return nullptr; }
};

class Application {
public:
    Application(ControlRecord& record, Recompute& recompute, const GenerationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ControlRecord& record;
    const GenerationOptions options;
    // The number in LevelEdit when the application started (0 when it holds none).
    const double level;
    // The race's one-time hit points, for the generator (ClassFileOutcome::extraHitPoints).
    std::int32_t extraHitPoints = 0;
    // The multi-line texts the appliers add to; every applier writes them when it ends
    // (WriteTexts), also when a failure ends it early.
    CollectedTexts texts;

    // The race file named by RaceEdit (looked up once per application), or "" when there is none.
    const QString& RaceFile();

    // The recomputing of the record's window, once the texts gathered so far are written (what it
    // recomputes may derive from them).
    Recompute& Recomputing();
    // The window prompts are shown over (null: application-modal).
    QWidget* Window() { return m_recompute.Window(); }

    // App::ReadSpellChart, each class's chart read from its file once per application.
    void ReadSpellChart(const QString& className);

    void WriteTexts() { texts.Write(); }
    // Runs `steps`, then writes the texts; a failure thrown from the steps still leaves what was
    // applied before it on the record, as every write would have, and goes on to the caller.
    template <class Steps>
    void WithTexts(Steps&& steps)
    {
        try {
            steps();
        } catch (...) {
            WriteTexts();
            throw;
        }
        WriteTexts();
    }

private:
    Recompute& m_recompute;
    std::optional<QString> m_raceFile;
    QHash<QString, std::optional<QStringList>> m_charts;
};

// One random row of a list of `count` rows (count above 0), every row as likely: App::DieRoll of
// the count, as an index from 0 (held inside the list whatever the die says).
int DrawRow(int count);

} // namespace ClassApply
