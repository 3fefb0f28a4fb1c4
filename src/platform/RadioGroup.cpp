/*
 * Reads and changes which radio button is on by walking the members in order; the buttons
 * themselves hold the state.
 */
#include "platform/RadioGroup.h"

#include "core/TextUtil.h"

#include <QRadioButton>

namespace RadioGroup {

int Checked(Members members)
{
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] && members[i]->isChecked())
            return int(i);
    return -1;
}

std::optional<QString> CheckedCaption(Members members)
{
    const int on = Checked(members);
    if (on < 0)
        return std::nullopt;
    // Checked gives an index only for a non-null member, so no null test is needed here.
    return members[std::size_t(on)]->text();
}

bool CheckCaption(Members members, const QString& caption)
{
    for (QRadioButton* member : members) {
        if (member && TextEquals(member->text(), caption)) {
            member->setChecked(true);
            // With duplicate captions the first match wins.
            return true;
        }
    }
    return false;
}

void Clear(Members members)
{
    for (QRadioButton* member : members) {
        if (!member)
            continue;
        // Qt ignores unchecking an exclusive group's checked button, so exclusivity is lifted
        // first and set again afterwards.
        member->setAutoExclusive(false);
        member->setChecked(false);
        member->setAutoExclusive(true);
    }
}

} // namespace RadioGroup
