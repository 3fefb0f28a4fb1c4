// The generation run: "Generate >>" makes one creature or a group, each on a new character sheet.
//
// Every draw is written into the option's own control, as the user's choice would be, so the
// window's change handling recomputes what depends on it and the window shows the last creature's
// choices after the run. Then the window's state is copied into a new sheet, the special abilities
// are drawn, the creature class is applied and the hit points are rolled.
#include "generators/monster/MonsterGenWindow.h"

#include "classapply/ReadClassFile.h"
#include "core/AppCore.h"
#include "core/TextUtil.h"
#include "generators/GroupRun.h"
#include "generators/monster/MonsterData.h"
#include "generators/monster/MonsterRules.h"
#include "core/ControlRecord.h"
#include "platform/RadioGroup.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/TitleCase.h"
#include "rulesdata/RulesFile.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Row 13 of the level range menu, "Any".
constexpr int kAnyRange = 13;
// The first name menu row that stands for a file ("Choose a Name Type", "All Types" before it).
constexpr int kFirstNameFileRow = 2;

// A random index from 0 to count - 1 (count above 0), every index as likely.
int DrawIndex(int count)
{
    return std::clamp(App::DieRoll(count), 1, count) - 1;
}

} // namespace

void MonsterGenWindow::GenerateButton_Action()
{
    GenerateCharacters();
}

void MonsterGenWindow::GenerateCharacters()
{
    if (m_running)
        return;
    // No input reaches the window while the run holds it: the button is off and a close is refused
    // (closeEvent) until the run ends, also when it ends by a failure.
    QPointer<MonsterGenWindow> self(this);
    m_running = true;
    GenerateButton->setEnabled(false);
    App::NameDraws names;
    m_names = &names;
    const auto done = qScopeGuard([self] {
        if (self) {
            self->m_running = false;
            self->m_names = nullptr;
            self->GenerateButton->setEnabled(true);
        }
    });
    // The sheets come forward one by one; the last is activated when the run ends.
    const App::WindowRun sheets;
    // A large group is asked about first; a group of more than a few shows its progress, which
    // alone takes input meanwhile, and its Cancel stops the run before the next creature, keeping
    // the sheets made.
    GroupRun group(GenerateGroupEdit, this, {u"Monster Generator"_s, u"creature"_s, u"creatures"_s});
    if (!group.Start())
        return;
    // The count is read again before every creature.
    for (qint64 number = 1; self && group.Next(number); ++number) {
        const Made made = MakeCreature();
        if (made == Made::Stop)
            break;
        if (made == Made::Again)
            --number; // the same creature, of a class that can be read; every Again takes a row away
    }
}

MonsterGenWindow::Made MonsterGenWindow::MakeCreature()
{
    QPointer<MonsterGenWindow> self(this);
    // The sheet stays hidden until the creature is finished. A creature that ends before anything
    // was copied into its sheet, or whose class file could not be read, takes its sheet away; one
    // that fails later (its creature class cannot be applied, or a failure ends the run) leaves it
    // open with what was written so far, without a Window-menu entry.
    QPointer<CharacterW> sheet = new CharacterW();
    bool filled = false;
    const auto unfinished = qScopeGuard([&sheet, &filled] {
        if (filled && sheet)
            sheet->show();
        else
            delete sheet.data();
    });
    // A class chosen by hand whose file went bad since goes as it would have gone had it been bad
    // when chosen: the user is told, it leaves the menu, and the first class left is made.
    if (!RandomClassCheck->isChecked())
        DropUnreadableClass();
    if (!self || !DrawClass() || !self)
        return Made::Stop;
    DrawNaturalArmor();
    DrawAlignment();
    DrawSize();
    if (!self)
        return Made::Stop;
    DrawHitDice();
    DrawDetails();
    if (!sheet)
        return Made::Stop;
    filled = true;
    ControlRecord& creature = sheet->Record();
    CopyToSheet(creature);
    AddSpecialAbilities(creature);

    const ClassFileOutcome outcome = App::ReadClassFile(sheet, ClassApplicationOptions());
    if (!self || !sheet)
        return Made::Stop;
    if (outcome.noClassFile) {
        // Nothing was applied and nothing is shown. A file that went bad after it was drawn or
        // checked above goes now; one that reads again after all ends the run with its message.
        filled = false;
        if (DropUnreadableClass())
            return Made::Again;
        MsgBox(outcome.failure);
        return Made::Stop;
    }
    if (!outcome.completed) {
        MsgBox(outcome.failure);
        return Made::Stop;
    }
    CopyMovement(creature);
    RollHitPoints(creature, outcome.extraHitPoints);
    RerollForNextCreature();

    CharacterW* finished = sheet.data();
    sheet.clear();
    finished->Present();
    return Made::Creature;
}

// BEGIN class, natural armour, alignment, size, hit dice
bool MonsterGenWindow::DrawClass()
{
    const int selected = ClassMenu->currentIndex();
    if (selected >= 0 && !ClassMenu->itemText(selected).isEmpty() && !RandomClassCheck->isChecked())
        return true;
    QPointer<MonsterGenWindow> self(this);
    // Every row that names a class is as likely, the first one included. A drawn class whose file is
    // missing leaves the menu (the class handling reports it), and the draw goes on among the rest.
    for (;;) {
        QList<int> usable;
        for (int row = 0; row < ClassMenu->count(); ++row)
            if (!ClassMenu->itemText(row).isEmpty())
                usable << row;
        if (usable.isEmpty()) {
            MsgBox(NoClassMessage());
            return false;
        }
        const int row = usable[DrawIndex(int(usable.size()))];
        const int rows = ClassMenu->count();
        Choose(ClassMenu, row, &MonsterGenWindow::ClassMenu_Change);
        if (!self)
            return false;
        if (ClassMenu->count() == rows)
            break;
    }
    RandomClassCheck->setChecked(true);
    return true;
}

void MonsterGenWindow::DrawNaturalArmor()
{
    // Row 0, "Natural Armor", is never drawn.
    if (NaturalArmorCheck->isChecked() && NaturalArmorMenu->count() > 1)
        Choose(NaturalArmorMenu, App::DieRoll(NaturalArmorMenu->count() - 1), &MonsterGenWindow::NaturalArmorMenu_Change);
}

void MonsterGenWindow::DrawAlignment()
{
    if (RandomAlignmentCheck->isChecked()) {
        Choose(LawfulMenu, App::DieRoll(3), &MonsterGenWindow::LawfulMenu_Change);
        Choose(GoodMenu, App::DieRoll(3), &MonsterGenWindow::GoodMenu_Change);
        RandomAlignmentCheck->setChecked(true);
    }
    // A half left on its title row is drawn, and stays for the rest of the run.
    if (LawfulMenu->currentIndex() <= 0)
        Choose(LawfulMenu, App::DieRoll(3), &MonsterGenWindow::LawfulMenu_Change);
    if (GoodMenu->currentIndex() <= 0)
        Choose(GoodMenu, App::DieRoll(3), &MonsterGenWindow::GoodMenu_Change);
}

void MonsterGenWindow::DrawSize()
{
    if (!RandomSizeCheck->isChecked())
        return;
    Choose(SizeMenu, DrawIndex(SizeMenu->count()), &MonsterGenWindow::SizeMenu_Change);
    RandomSizeCheck->setChecked(true);
}

void MonsterGenWindow::DrawHitDice()
{
    if (!RandomLevelCheck->isChecked())
        return;
    if (LevelRangeMenu->currentIndex() <= 0)
        LevelRangeMenu->setCurrentIndex(kAnyRange);
    LevelEdit->setText(QString::number(MonsterRules::DrawHitDice(LevelRangeMenu->currentIndex())));
    RandomLevelCheck->setChecked(true);
}
// END class, natural armour, alignment, size, hit dice

// BEGIN details
void MonsterGenWindow::DrawDetails()
{
    if (RandomSpecialAbil->isChecked())
        SpecialAbilEdit->setText(
            QString::number(MonsterRules::DrawSpecialAbilityCount(SpecialAbilMenu->currentIndex())));
    DrawName();
    // In a group every creature after the first gets a drawn name.
    if (Val(GenerateGroupEdit->text()) > 1)
        RandomNameCheck->setChecked(true);
    if (RandomGenderCheck->isChecked()) {
        Choose(GenderMenu, MonsterRules::GenderRow(App::DieRoll(100)), &MonsterGenWindow::GenderMenu_Change);
        RandomGenderCheck->setChecked(true);
    }
    if (RandomAgeCheck->isChecked()) {
        Choose(AgeMenu, MonsterRules::AgeRow(App::DieRoll(100)), &MonsterGenWindow::AgeMenu_Change);
        RandomAgeCheck->setChecked(true);
    }
    if (RandomTerrain->isChecked() && TerrainMenu->count() > 1) {
        Choose(TerrainMenu, App::DieRoll(TerrainMenu->count() - 1), &MonsterGenWindow::TerrainMenu_Change);
        RandomTerrain->setChecked(true);
    }
}

void MonsterGenWindow::DrawName()
{
    if (!RandomNameCheck->isChecked())
        return;
    if (NameTypeMenu->currentIndex() <= 0)
        NameTypeMenu->setCurrentIndex(1);
    const int files = int(m_nameFiles.size());
    // Without name files there is nothing to draw from: the name stays as it is.
    if (files == 0) {
        RandomNameCheck->setChecked(true);
        return;
    }
    bool drewFile = false;
    if (NameTypeMenu->currentIndex() == 1) {
        NameTypeMenu->setCurrentIndex(App::DieRoll(files) + 1);
        drewFile = true;
    }
    const int file = std::clamp(NameTypeMenu->currentIndex() - kFirstNameFileRow, 0, files - 1);
    const QString& path = m_nameFiles[file].path;
    CharacterNameEdit->setText(m_names ? m_names->Draw(path) : App::RandomNameGen(path));
    if (drewFile)
        NameTypeMenu->setCurrentIndex(1);
    CharacterNameEdit->setText(TitleCase(CharacterNameEdit->text()));
    RandomNameCheck->setChecked(true);
}
// END details

// BEGIN the new sheet
GenerationOptions MonsterGenWindow::ClassApplicationOptions() const
{
    GenerationOptions options;
    for (std::size_t kind = 0; kind < options.naturalAttacks.size(); ++kind)
        options.naturalAttacks[kind] = NAcheck[kind]->isChecked();
    return options;
}

void MonsterGenWindow::CopyToSheet(ControlRecord& creature)
{
    // In this order: each write runs the sheet's own handling before the next.
    creature.SetText(u"ACnaturalArEdit"_s, NaturalArmorTotalEdit->text());
    if (!TextEquals(NaturalArmorMenu->currentText(), u"Natural Armor"))
        creature.SetText(u"DescriptionEdit"_s, NaturalArmorMenu->currentText() + kCR);
    creature.SetText(u"RaceEdit"_s, MonsterRaceEdit->text());
    creature.SetText(u"RaceTypeEdit"_s, ClassMenu->currentText());
    creature.SetText(u"ClimateTerrainEdit"_s, TerrainMenu->currentText());
    creature.SetText(u"ClassEdit"_s, ClassMenu->currentText());
    creature.SetText(u"LevelEdit"_s, MonsterRules::SheetLevelText(LevelEdit->text()));
    creature.AddRow(u"ClassListBox"_s, {creature.Text(u"ClassEdit"_s), creature.Text(u"LevelEdit"_s)});
    creature.SetText(u"NameEdit"_s, CharacterNameEdit->text());
    creature.SetText(u"AgeEdit"_s, AgeMenu->currentText());
    creature.SetText(u"SizeEdit"_s, SizeMenu->currentText());
    creature.SetText(u"AlignmentEdit"_s, LawfulMenu->currentText() + QLatin1Char(' ') + GoodMenu->currentText());
    creature.SetText(u"GenderEdit"_s, GenderMenu->currentText());
    static const QString kBaseScores[] = {u"STRbaseEdit"_s, u"DEXbaseEdit"_s, u"CONbaseEdit"_s,
                                          u"INTbaseEdit"_s, u"WISbaseEdit"_s, u"CHAbaseEdit"_s};
    for (std::size_t a = 0; a < std::size(kBaseScores); ++a)
        creature.SetText(kBaseScores[a], TotalEdit[a]->text());
}

void MonsterGenWindow::AddSpecialAbilities(ControlRecord& creature)
{
    // "0" draws none and leaves the list file alone.
    const QString countText = SpecialAbilEdit->text();
    if (TextEquals(countText, u"0"))
        return;
    // The list's header block and comments are no abilities, as the list chooser reads the file.
    const QStringList names =
        MonsterData::SpecialAbilityNames(RulesFile::ReadLines(MonsterData::SpecialAbilitiesPath()));
    if (names.isEmpty())
        return;
    const int draws = MonsterRules::SpecialAbilitiesFor(countText);
    if (draws <= 0)
        return;
    QStringList drawn;
    for (int i = 0; i < draws; ++i)
        drawn << names[DrawIndex(int(names.size()))];
    creature.AppendLines(u"SpecialAbilEdit"_s, drawn);
}

void MonsterGenWindow::CopyMovement(ControlRecord& creature)
{
    const QString modes = u"MovementModeList"_s;
    creature.DeleteAllRows(modes);
    for (int row = 0; row < MovementModeList->ListCount(); ++row)
        creature.AddRow(modes, {MovementModeList->Cell(row, 0), MovementModeList->Cell(row, 1)});
}

void MonsterGenWindow::RollHitPoints(ControlRecord& creature, int sizeAdjustment)
{
    MonsterRules::HitPointRoll roll;
    // The class's hit die as the class application left it: every hit die is rolled with it.
    roll.hitDie = IntVal(creature.Text(u"HitPointsTotalEdit"_s));
    roll.hitDiceText = LevelEdit->text();
    roll.hitDice = IntVal(creature.Text(u"LevelEdit"_s));
    roll.conModifier = IntVal(creature.Text(u"CONmodEdit"_s));
    roll.rerollDivisor = MonsterRules::RerollDivisor(std::max(0, RadioGroup::Checked(HPadjustRadio)));
    roll.sizeAdjustment = sizeAdjustment;
    const QString total = QString::number(MonsterRules::RollHitPoints(roll));
    creature.SetText(u"HitPointsTotalEdit"_s, total);
    creature.SetText(u"HitPointsCurrentEdit"_s, total);
}

void MonsterGenWindow::RerollForNextCreature()
{
    if (!(Val(GenerateGroupEdit->text()) > 1) || !MultiRerollCheck->isChecked())
        return;
    if (RollToughnessRadio->isChecked())
        RollTypeRadio[std::size_t(std::clamp(App::DieRoll(5) + 2, 3, 7))]->setChecked(true);
    RollUp();
}
// END the new sheet
