// The sheet's pickers, all through the list chooser: the weapon and armour slot pickers, which fill
// a slot's fields from one line of a weapon or armour list, and the feat, special ability and spell
// pickers, which open the chooser in tab mode and append what the user collected to the sheet's
// text, one item per line.
#include "core/TextUtil.h"
#include "platform/TextArea.h"
#include "shell/lists/ListBrowserWindow.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"

#include <QCheckBox>
#include <QLineEdit>

#include <initializer_list>
#include <optional>

namespace {

using Slots = std::array<QLineEdit*, 4>;

// Where field n (from 1) of a picked line goes: the slot's member of that control array.
struct SlotField {
    int field;
    Slots CharacterW::*controls;
};

// The slot pickers' one step: the user picks a line of the `kind` lists; it is split on ","
// (whatever the list's header says about its columns) and each listed field goes into its control
// of slot `slot`, "" when the line is shorter. The fields, line breaks dropped, for what the caller
// does next; none when the user did not choose.
std::optional<QStringList> PickIntoSlot(CharacterW* sheet, const QString& kind, std::size_t slot,
                                        std::initializer_list<SlotField> fields)
{
    const ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(sheet, kind);
    if (!choice.chosen)
        return std::nullopt;
    QStringList picked = choice.item.split(QLatin1Char(','));
    for (QString& f : picked)
        f = OneLine(f);
    for (const SlotField& f : fields)
        (sheet->*f.controls)[slot]->setText(picked.value(f.field - 1));
    return picked;
}

// Runs the chooser in tab mode on the list kind; the chooser is closed afterwards, so the next
// use starts with an empty tab. A choice with nothing in it counts as none.
std::optional<ListBrowserWindow::Choice> PickIntoTab(CharacterW* sheet, const QString& kind)
{
    ListBrowserWindow::Choice choice = ListBrowserWindow::Choose(sheet, kind, ListBrowserWindow::Mode::Tab);
    if (!choice.chosen || choice.item.isEmpty())
        return std::nullopt;
    return choice;
}

void AppendLine(TextArea* field, const QString& line)
{
    QString text = field->Text();
    if (!text.isEmpty())
        text += kCR;
    field->SetText(text + line);
}

// Appends each chosen line up to its first ";" (the name of a feat or special ability).
void AppendNames(TextArea* field, const QString& chosen)
{
    for (const QString& line : chosen.split(kCR)) {
        const qsizetype cut = TextFind(line, u";");
        AppendLine(field, cut < 0 ? line : line.left(cut));
    }
}

} // namespace

void CharacterW::ChooseWeaponButton_Action(int index)
{
    const std::size_t i = RecordSupport::Slot(index);
    // A weapon line: name, damage, critical, range, weight, type.
    if (PickIntoSlot(this, QStringLiteral("Weapon"), i,
                     {{1, &CharacterW::WeaponNameEdit},
                      {2, &CharacterW::WeaponDamageEdit},
                      {3, &CharacterW::WeaponCriticalEdit},
                      {4, &CharacterW::WeaponRangeEdit},
                      {5, &CharacterW::WeaponWeightEdit},
                      {6, &CharacterW::WeaponTypeEdit}})) {
        const QString range = WeaponRangeEdit[i]->text();
        if (!range.isEmpty() && !TextEquals(range, QStringLiteral("-"))) {
            WeaponRangedCheckBox[i]->setChecked(true);
        } else {
            WeaponRangedCheckBox[i]->setChecked(false);
            WeaponDamageBonusEdit[i]->setText(STRmodEdit->text());
        }
    }
    // A natural attack's damage depends on the creature's size; whatever the button, a "Variable"
    // damage is resolved from the creature class of the sheet's race type.
    if (TextContains(WeaponDamageEdit[i]->text(), QStringLiteral("Variable")))
        WeaponDamageEdit[i]->setText(FindNaturalAttackDamage(WeaponNameEdit[i]->text()));
}

void CharacterW::ChooseArmorButton_Action(int index)
{
    const std::size_t i = RecordSupport::Slot(index);
    // An armour line: name, bonus, max DEX, check penalty, spell failure, speed, weight, type,
    // shield ("Yes").
    const std::optional<QStringList> picked = PickIntoSlot(this, QStringLiteral("Armor"), i,
                                                           {{1, &CharacterW::ArmorNameEdit},
                                                            {2, &CharacterW::ArmorBonusEdit},
                                                            {3, &CharacterW::ArmorMaxDexBonusEdit},
                                                            {4, &CharacterW::ArmorCheckPenaltyEdit},
                                                            {5, &CharacterW::ArmorSpellFailureEdit},
                                                            {6, &CharacterW::ArmorSpeedEdit},
                                                            {7, &CharacterW::ArmorWeightEdit},
                                                            {8, &CharacterW::ArmorTypeEdit}});
    // The picker only ever ticks "Shield?": an item marked otherwise leaves the box as it is.
    if (picked && TextEquals(picked->value(8), QStringLiteral("Yes")))
        ArmorShieldCheck[i]->setChecked(true);
}

void CharacterW::FeatChooseButton_Action()
{
    const auto picked = PickIntoTab(this, QStringLiteral("Feats-SpAbilities"));
    if (!picked)
        return;
    AppendNames(FeatsEdit, picked->item);
    const int taken = picked->inTab > 0 ? picked->inTab : 1;
    NumberOfFeatsEdit->setText(NumText(Val(NumberOfFeatsEdit->text()) - taken));
}

void CharacterW::ChooseSpecialButton_Action()
{
    if (const auto picked = PickIntoTab(this, QStringLiteral("Feats-SpAbilities")))
        AppendNames(SpecialAbilEdit, picked->item);
}

// The spells' chooser button: a spell picked is added as a line of the spell list.
void CharacterW::BevelButton1_Action()
{
    if (const auto picked = PickIntoTab(this, QStringLiteral("Spells")))
        AppendLine(SpellListEdit, picked->item);
}
