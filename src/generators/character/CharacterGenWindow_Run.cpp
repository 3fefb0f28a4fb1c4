// The generation run of "Generate >>": for each member of the group a new character sheet, the
// options left to chance drawn into the generator's own controls (whose change handlers load the
// race adjustments, show the hit die and drop rows whose files are gone), the sheet filled from
// those controls, completed from its class and race files, given its hit points, and shown with
// its Window-menu entry.
//
// Nothing the user does reaches the generator during a run: "Generate >>" is disabled, and the run
// lets the application paint between members but keeps the user's input waiting. Windows can still
// go away in that time (the window manager's close box, a quit): the run holds them in guarded
// pointers, looks at them after every step that may have let events through, and stops cleanly.
#include "generators/character/CharacterGenWindow.h"

#include "core/ControlRecord.h"
#include "classapply/ReadClassFile.h"
#include "core/AppCore.h"
#include "core/TextUtil.h"
#include "generators/character/AbilityRolls.h"
#include "generators/character/CharGenDraws.h"
#include "generators/character/CharGenFiles.h"
#include "generators/GroupRun.h"
#include "platform/DialogService.h"
#include "platform/TitleCase.h"
#include "rulesdata/RulesFile.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using W = CharacterGenWindow;
using namespace Qt::StringLiterals;

const char* const kBaseScores[W::kAbilities] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit",
                                               "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};

// What became of one member.
enum class Member {
    Done,    // its sheet is complete and shown
    Dropped, // nothing could be drawn or the generator went: its empty sheet goes, the run ends
    Again,   // its class file could not be read: its sheet goes unseen, the class left the menu,
             // and the member is made again
    Failed,  // its class could not be applied: its sheet stays as far as it was filled, the run ends
};

class GenerateRun {
public:
    explicit GenerateRun(W* generator) : w(generator) {}

    void Go()
    {
        // A large group is asked about first; a group of more than a few shows its progress, which
        // alone takes input meanwhile, and its Cancel stops the run before the next member, keeping
        // the sheets made.
        GroupRun group(w->GenerateGroupEdit, w,
                       {u"Character Generator"_s, u"character"_s, u"characters"_s});
        if (!group.Start())
            return;
        for (qint64 m = 1; Alive(); ++m) {
            // The count is read anew before every member; nothing in the run changes it.
            if (!group.Next(m))
                return;
            QPointer<CharacterW> sheet = new CharacterW();
            Member outcome = Member::Dropped;
            try {
                outcome = MakeMember(sheet);
            } catch (...) {
                // The failure is reported by the action's net; what was made of the sheet stays.
                if (sheet)
                    sheet->show();
                throw;
            }
            if ((outcome == Member::Dropped || outcome == Member::Again) && sheet)
                sheet->deleteLater();
            if (outcome == Member::Again) {
                --m; // the same member, of a class that can be read; every Again takes a row away
                continue;
            }
            if (outcome != Member::Done)
                return;
            W::RunYield()();
        }
    }

private:
    bool Alive() const { return w && !w->IsClosed(); }

    Member MakeMember(const QPointer<CharacterW>& sheet)
    {
        if (!DrawListRow(w->RaceMenu, w->RandomRaceCheck, &W::RaceMenu_Change, false))
            return Member::Dropped;
        TellRefusedRace();
        // A class chosen by hand whose file went bad since goes as it would have gone had it been
        // bad when chosen: the user is told, it leaves the menu, and the class is drawn.
        if (!w->RandomClassCheck->isChecked())
            w->DropUnreadableClass();
        if (!Alive())
            return Member::Dropped;
        const bool classDrawn = w->ClassMenu->currentIndex() == 0 || w->RandomClassCheck->isChecked();
        if (!DrawListRow(w->ClassMenu, w->RandomClassCheck, &W::ClassMenu_Change, true))
            return Member::Dropped;
        if (!classDrawn && IsPrestige(w->ClassMenu->currentText())) {
            MsgBox(u"\"%1\" is a prestige class: a new character cannot begin in it, and nothing of it would "
                   u"be applied. Choose a base class, or tick the class's Random box."_s
                       .arg(w->ClassMenu->currentText()),
                   w);
            return Member::Dropped;
        }
        DrawAlignment();
        DrawLevel();
        DrawName();
        if (!Alive())
            return Member::Dropped;
        // From the second member of a group on, the name is always drawn.
        if (Val(w->GenerateGroupEdit->text()) > 1)
            w->RandomNameCheck->setChecked(true);
        DrawBand(w->GenderMenu, w->RandomGenderCheck, &W::GenderMenu_Change, &CharGenDraws::GenderRow);
        DrawBand(w->AgeMenu, w->RandomAgeCheck, &W::AgeMenu_Change, &CharGenDraws::AgeRow);
        DrawBand(w->SocialStatusMenu, w->RandomMoneyCheck, &W::SocialStatusMenu_Change, &CharGenDraws::SocialStatusRow);
        if (!Alive() || !sheet)
            return Member::Dropped;

        Fill(sheet->Record());
        const ClassFileOutcome applied = App::ReadClassFile(sheet, w->ClassApplicationOptions());
        if (!sheet)
            return Member::Dropped;
        if (applied.noClassFile) {
            // Nothing was applied and nothing is shown. A file that went bad after it was drawn or
            // checked above goes now; one that reads again after all ends the run with its message.
            if (!Alive())
                return Member::Dropped;
            if (w->DropUnreadableClass())
                return Member::Again;
            MsgBox(applied.failure, w);
            return Member::Dropped;
        }
        if (!applied.completed) {
            sheet->show();
            MsgBox(applied.failure, w);
            return Member::Failed;
        }
        RollHitPoints(*sheet, applied.extraHitPoints);
        sheet->SpellAbilityChange();
        if (!Alive())
            return Member::Dropped;

        RerollBetweenMembers();
        if (!Alive() || !sheet)
            return Member::Dropped;
        sheet->Present();
        return Member::Done;
    }

    // A race file the program refuses to read since the race was chosen (it grew too large): the
    // member is made as with a missing race file (class application finds none), and the user
    // hears why once a run.
    void TellRefusedRace()
    {
        const QString refusal = App::FindRaceFileToApply(w->RaceMenu->currentText()).refusal;
        if (refusal.isEmpty() || toldRefusals.contains(refusal))
            return;
        toldRefusals << refusal;
        MsgBox(refusal, w);
    }

    // ---- Draws ----------------------------------------------------------------------------------

    // Chooses `row` of `menu` and runs its change handler once, also when the row was chosen already
    // (drawing the same row again must still clear its Random box and find a missing file).
    void SetRow(QComboBox* menu, int row, void (W::*handler)())
    {
        if (menu->currentIndex() == row)
            (w->*handler)();
        else
            menu->setCurrentIndex(row);
    }

    bool IsPrestige(const QString& className)
    {
        const auto known = prestige.constFind(className);
        if (known != prestige.cend())
            return *known;
        // A file that cannot be used is no prestige class: the change handler drops its row.
        const bool isPrestige =
            App::FindClassFileToApply(className).kind == QLatin1String(RulesFile::kPrestigeClassType);
        prestige.insert(className, isPrestige);
        return isPrestige;
    }

    // A row a draw may end on: a choice, and for the class menu no prestige class.
    bool Usable(QComboBox* menu, int row, bool classes)
    {
        return W::IsChoice(menu, row) && !(classes && IsPrestige(menu->itemText(row)));
    }

    bool AnyUsable(QComboBox* menu, bool classes)
    {
        for (int row = 1; row < menu->count(); ++row)
            if (Usable(menu, row, classes))
                return true;
        return false;
    }

    // The race or class draw: when the menu is on its title row or its Random box is on, rows are
    // drawn until one is usable (a row whose file is gone is dropped by the change handler, so the
    // draw goes on over the rest), then the Random box goes on again. False when the run must end:
    // no usable row is left (the user is told), or the generator went.
    bool DrawListRow(QComboBox* menu, QCheckBox* random, void (W::*handler)(), bool classes)
    {
        if (menu->currentIndex() != 0 && !random->isChecked())
            return true;
        for (;;) {
            if (!AnyUsable(menu, classes)) {
                MsgBox(classes ? u"No class can be drawn: the class menu offers no base class. Choose a class, or "
                                 u"mark classes Random in Customize > Class Menu."_s
                               : u"No race can be drawn: the race menu offers no race. Choose a race, or enable "
                                 u"races in Customize > Race Menu."_s,
                       w);
                return false;
            }
            const int row = App::DieRoll(menu->count() - 1);
            if (row >= 1 && row < menu->count())
                SetRow(menu, row, handler);
            if (!Alive())
                return false;
            if (Usable(menu, menu->currentIndex(), classes))
                break;
        }
        random->setChecked(true);
        return true;
    }

    void DrawAlignment()
    {
        if (w->RandomAlignmentCheck->isChecked()) {
            SetRow(w->LawfulMenu, App::DieRoll(3), &W::LawfulMenu_Change);
            SetRow(w->GoodMenu, App::DieRoll(3), &W::GoodMenu_Change);
            w->RandomAlignmentCheck->setChecked(true);
        }
        // A title row left by the user is drawn too, without making the alignment random.
        if (w->LawfulMenu->currentIndex() == 0)
            SetRow(w->LawfulMenu, App::DieRoll(3), &W::LawfulMenu_Change);
        if (w->GoodMenu->currentIndex() == 0)
            SetRow(w->GoodMenu, App::DieRoll(3), &W::GoodMenu_Change);
    }

    void DrawLevel()
    {
        if (!w->RandomLevelCheck->isChecked())
            return;
        if (w->LevelRangeMenu->currentIndex() == 0)
            SetRow(w->LevelRangeMenu, CharGenDraws::kAllLevelsRow, &W::LevelRangeMenu_Change);
        if (const int level = CharGenDraws::DrawLevel(w->LevelRangeMenu->currentIndex()); level > 0)
            w->LevelEdit->setText(NumText(level));
        w->RandomLevelCheck->setChecked(true);
    }

    void DrawName()
    {
        if (!w->RandomNameCheck->isChecked())
            return;
        if (w->NameTypeMenu->currentIndex() == 0)
            SetRow(w->NameTypeMenu, 1, &W::NameTypeMenu_Change);
        if (w->NameTypeMenu->currentIndex() == 1) {
            allTypes = true;
            // Without any name file there is nothing to draw from: the name stays as it is.
            const int files = w->NameTypeMenu->count() - 2;
            if (files >= 1)
                SetRow(w->NameTypeMenu, App::DieRoll(files) + 1, &W::NameTypeMenu_Change);
        }
        const QString file = w->NameFileOfRow(w->NameTypeMenu->currentIndex());
        if (!file.isEmpty()) {
            w->CharacterNameEdit->setText(names.Draw(file));
            if (allTypes)
                SetRow(w->NameTypeMenu, 1, &W::NameTypeMenu_Change);
            w->CharacterNameEdit->setText(TitleCase(w->CharacterNameEdit->text()));
        }
        w->RandomNameCheck->setChecked(true);
    }

    // Gender, age range and social status: one percentile roll, the row of its band.
    void DrawBand(QComboBox* menu, QCheckBox* random, void (W::*handler)(), int (*rowOf)(int))
    {
        if (!random->isChecked())
            return;
        SetRow(menu, rowOf(App::DieRoll(100)), handler);
        random->setChecked(true);
    }

    // ---- The sheet ------------------------------------------------------------------------------

    static QString Chosen(const QComboBox* menu) { return W::RowText(menu, menu->currentIndex()); }

    // The member's options into the sheet, in this order: each write runs the sheet's own change
    // handling, and the later writes and the class application see the earlier ones. A level is a
    // whole number (the class's charts have a line per level): the character is made at the whole
    // level the field reads ("2½" is level 2, "½" level 0), and the sheet shows that level.
    void Fill(ControlRecord& record)
    {
        const QString level = NumText(IntVal(w->LevelEdit->text()));
        record.SetText(u"RaceEdit"_s, Chosen(w->RaceMenu));
        record.SetText(u"SocialStatusEdit"_s, Chosen(w->SocialStatusMenu));
        record.SetText(u"ClassEdit"_s, Chosen(w->ClassMenu));
        record.SetText(u"LevelEdit"_s, level);
        record.AddRow(u"ClassListBox"_s, {QString()});
        const int last = record.RowCount(u"ClassListBox"_s) - 1;
        record.SetCell(u"ClassListBox"_s, last, 0, Chosen(w->ClassMenu));
        record.SetCell(u"ClassListBox"_s, last, 1, level);
        record.SetText(u"NameEdit"_s, w->CharacterNameEdit->text());
        record.SetText(u"AgeEdit"_s, Chosen(w->AgeMenu));
        record.SetText(u"AlignmentEdit"_s, Chosen(w->LawfulMenu) + u' ' + Chosen(w->GoodMenu));
        record.SetText(u"GenderEdit"_s, Chosen(w->GenderMenu));
        for (int a = 0; a < W::kAbilities; ++a)
            record.SetText(QString::fromLatin1(kBaseScores[a]), w->TotalEdit[size_t(a)]->text());
    }

    // Every level rolled with the class's hit die (what the class application left in
    // HitPointsTotalEdit); the race's one-time hit points are added once. Whatever the race takes
    // away, every level keeps at least 1 hit point.
    void RollHitPoints(CharacterW& sheet, std::int32_t raceHitPoints)
    {
        ControlRecord& record = sheet.Record();
        const int rule = w->HitPointRule();
        const double level = Val(record.Text(u"LevelEdit"_s));
        const double total = CharGenDraws::RollHitPoints(
            Val(record.Text(u"HitPointsTotalEdit"_s)), Val(record.Text(u"CONmodEdit"_s)), level,
            rule < 0 ? CharGenDraws::HitPointRule::Unadjusted : CharGenDraws::HitPointRule(rule));
        const double levels = std::clamp(std::floor(level), 1.0, double(CharGenDraws::kMostHitPointLevels));
        record.SetText(u"HitPointsTotalEdit"_s, NumText(std::max(levels, total + raceHitPoints)));
        record.SetText(u"HitPointsCurrentEdit"_s, record.Text(u"HitPointsTotalEdit"_s));
    }

    void RerollBetweenMembers()
    {
        if (Val(w->GenerateGroupEdit->text()) <= 1 || !w->MultiRerollCheck->isChecked())
            return;
        if (w->RollToughnessRandom->isChecked()) {
            const int method = App::DieRoll(5) + 2;
            if (method >= AbilityRolls::kFirstMethod && method <= AbilityRolls::kCustomMethod)
                w->RollTypeRadio[size_t(method)]->setChecked(true);
        }
        w->RollUp();
    }

    QPointer<W> w;
    // Class names known to be prestige classes (or not), read once per run.
    QHash<QString, bool> prestige;
    // The name files drawn from, each read once per run.
    App::NameDraws names;
    // A name was drawn with "All Types": the menu goes back to it after every name.
    bool allTypes = false;
    // Refusals of race files the user was told of in this run.
    QStringList toldRefusals;
};

} // namespace

GenerationOptions CharacterGenWindow::ClassApplicationOptions() const
{
    GenerationOptions options;
    options.randomWeapons = RandomWeaponsCheck->isChecked();
    options.randomArmor = RandomArmorCheck->isChecked();
    options.startingGearWins = OverrideCheck->isChecked();
    options.randomEquipment = RandomEquipmentCheck->isChecked();
    options.equipmentCount = EquipmentNumEdit->text();
    return options;
}

std::function<void()>& CharacterGenWindow::RunYield()
{
    static std::function<void()> yield = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    return yield;
}

void CharacterGenWindow::GenerateCharacters()
{
    if (m_generating)
        return;
    QPointer<CharacterGenWindow> self(this);
    m_generating = true;
    GenerateButton->setEnabled(false);
    const auto over = qScopeGuard([self] {
        if (self) {
            self->m_generating = false;
            self->GenerateButton->setEnabled(true);
        }
    });
    // The sheets come forward one by one; the last is activated when the run ends.
    const App::WindowRun sheets;
    GenerateRun(this).Go();
}

void CharacterGenWindow::GenerateButton_Action()
{
    GenerateCharacters();
}
