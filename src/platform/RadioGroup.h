#pragma once
// A radio group: the members of a radio-button array, as a window binds them (an array whose
// members start at a later index leaves the first elements null; null members are passed over).
// Exactly one member is on once the user has chosen; code may turn them all off.
#include <QString>

#include <optional>
#include <span>

class QRadioButton;

namespace RadioGroup {

using Members = std::span<QRadioButton* const>;

// The index of the member that is on, or -1 when none is.
int Checked(Members members);
// The caption of the member that is on; none when no member is.
std::optional<QString> CheckedCaption(Members members);
// Turns the member whose caption is `caption` on (TextEquals); false, changing nothing, when no
// member has that caption.
bool CheckCaption(Members members, const QString& caption);
// Turns every member off (an exclusive radio button cannot be turned off on its own).
void Clear(Members members);

} // namespace RadioGroup
