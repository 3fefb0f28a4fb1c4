#pragma once
// What every applier works on while a character is completed or raised a level: the character's
// record (every value is read and written through it), the recomputing that the record's window
// does when an applier asks for it, the generator's options, the character level, the race file,
// and what is handed back to the generator.
//
// The appliers know nothing but the record, so class application and Level+ run the same on a
// character sheet (its record writes into the real controls, each write running the sheet's own
// change handling, and the sheet's recomputing runs the sheet's operations) and on a MemoryRecord
// without any window (CharacterRecompute itself recomputes nothing).
//
// Numbers are read from control texts as the number they begin with (0 for none) and written back
// as plain decimal text. Multi-line controls grow by whole lines gathered over the whole file and
// written once (CollectedTexts), so a section that stands a thousand times costs its own lines.
#include "classapply/CollectedTexts.h"
#include "classapply/GenerationOptions.h"
#include "core/ControlRecord.h"
#include "shell/CharacterWindow.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;

namespace ClassApply {

class Application {
public:
    Application(ControlRecord& record, CharacterRecompute& recompute, const GenerationOptions& options);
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

    // The race file named by RaceEdit (looked up once per application), or "" when there is none or
    // the program refuses to read it (App::FindRaceFileToApply): the race is then not applied.
    const QString& RaceFile();

    // The recomputing of the record's window, once the texts gathered so far are written (what it
    // recomputes may derive from them).
    CharacterRecompute& Recomputing();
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
    CharacterRecompute& m_recompute;
    std::optional<QString> m_raceFile;
    QHash<QString, std::optional<QStringList>> m_charts;
};

// One random row of a list of `count` rows (count above 0), every row as likely: App::DieRoll of
// the count, as an index from 0 (held inside the list whatever the die says).
int DrawRow(int count);

} // namespace ClassApply
