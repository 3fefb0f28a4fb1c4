#pragma once
// The up/down arrows beside the generator's number fields, with no window: what an arrow writes
// into its field, from the field's text. The fields stay freely editable; an arrow only rewrites them.
#include <QString>
#include <QStringView>

#include <optional>

namespace Steppers {

// The character level and the number to generate. Up: the number the text begins with plus one, or
// "1" when that number is 0 (also for text without a number), so "-3" steps to "-2". Down: one less
// while the number is above 1, else "1". No upper bound.
QString StepLevel(QStringView text, bool up);

// The number of random equipment lines. Up: the number plus one, always ("abc" gives "1"). Down: one
// less while the number is above 1; otherwise nothing is written (none).
std::optional<QString> StepEquipment(QStringView text, bool up);

} // namespace Steppers
