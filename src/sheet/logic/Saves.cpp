// Saving throw totals (five parts each) and the conditional save list with its New and Delete
// buttons and its arrows. The conditional adjustments are shown and stored, never added to a total.
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Reads each part's text as a number and shows the sum: parts of 4, 2, 1, 0 and -1 give 6. The
// part fields are only read, so a total can be worked out again at any time.
void WriteSaveTotal(QLabel* total, std::initializer_list<const QLineEdit*> parts)
{
    // Added up as a double, so a fraction typed in one part is not cut off before the others are
    // added.
    double sum = 0;
    for (const QLineEdit* part : parts)
        sum += Val(part->text());
    total->setText(NumText(sum));
}

} // namespace

// A change to one part adds up all five parts of its save again instead of applying the
// difference, so the total never depends on the one shown before.
void CharacterW::FortBaseSaveEdit_TextChange() { FortitudeUpdate(); }
void CharacterW::FortAbilModEdit_TextChange() { FortitudeUpdate(); }
void CharacterW::FortMagicModEdit_TextChange() { FortitudeUpdate(); }
void CharacterW::FortMiscModEdit_TextChange() { FortitudeUpdate(); }
void CharacterW::FortTempModEdit_TextChange() { FortitudeUpdate(); }
void CharacterW::RefBaseSaveEdit_TextChange() { ReflexUpdate(); }
void CharacterW::RefAbilModEdit_TextChange() { ReflexUpdate(); }
void CharacterW::RefMagicModEdit_TextChange() { ReflexUpdate(); }
void CharacterW::RefMiscModEdit_TextChange() { ReflexUpdate(); }
void CharacterW::RefTempModEdit_TextChange() { ReflexUpdate(); }
void CharacterW::WillBaseSaveEdit_TextChange() { WillUpdate(); }
void CharacterW::WillAbilModEdit_TextChange() { WillUpdate(); }
void CharacterW::WillMagicModEdit_TextChange() { WillUpdate(); }
void CharacterW::WillMiscModEdit_TextChange() { WillUpdate(); }
void CharacterW::WillTempModEdit_TextChange() { WillUpdate(); }

void CharacterW::FortitudeUpdate()
{
    WriteSaveTotal(FORTtotalEdit, {FortBaseSaveEdit, FortAbilModEdit, FortMagicModEdit, FortMiscModEdit, FortTempModEdit});
}

void CharacterW::ReflexUpdate()
{
    WriteSaveTotal(REFtotalEdit, {RefBaseSaveEdit, RefAbilModEdit, RefMagicModEdit, RefMiscModEdit, RefTempModEdit});
}

void CharacterW::WillUpdate()
{
    WriteSaveTotal(WILLtotalEdit, {WillBaseSaveEdit, WillAbilModEdit, WillMagicModEdit, WillMiscModEdit, WillTempModEdit});
}

void CharacterW::NewCondSave_Action()
{
    CondSaveList->AddRow(QString());
    // The new row is taken to be the last one, so its index is the count less 1: the fourth row is
    // row 3. Its first cell stays empty.
    CondSaveList->SetCell(CondSaveList->ListCount() - 1, 1, QStringLiteral("0"));
}

void CharacterW::DeleteCondSave_Action()
{
    const int row = CondSaveList->ListIndex();
    // A negative index means no row is selected and nothing is removed; 0 is the first row, so it
    // must pass.
    if (row >= 0)
        CondSaveList->RemoveRow(row);
}

