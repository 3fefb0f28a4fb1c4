#pragma once
// The arithmetic of the experience calculator: the award of an encounter looked up in the award
// table ":OakenmirrorData:Tables:Experience Award Table", the award list's total and each party
// member's share, and the settling of the calculator's clamped input fields. No controls here: the
// calculator window reads its fields, calls these and writes the results back.
//
// Award table layout: one data line per party level, fields separated by ";": field 1 the party
// level ("1" to "20"), fields 2 to 21 the experience for one creature of challenge rating
// 1 to 20 against a party of that level. Lines beginning with "#" are comments wherever they stand;
// any other line that does not match is read and ignored. The table gives the whole award of one
// creature; the calculator divides the total by the party size afterwards.
//
// Numbers are 32-bit integers; a value computed in floating point has its fraction dropped.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ExperienceAward {

// ":OakenmirrorData:Tables:Experience Award Table".
QString TablePath();
// The message for a missing award table.
QString MissingMessage();

// The award for `creatures` creatures of `challengeRating` against a party of `partyLevel`, each
// the whole number its text reads ("１２" is 12, "2½" 2, "7abc" 7): the line whose field 1 reads as
// the party level's number ("05" is 5; the last such line wins), the field of the challenge
// rating's whole part plus one, its whole part times the number of creatures. 0 when no line
// matches or the line is too short. A challenge rating below 1 (a fraction such as 1/2) has no
// column and gives 0, rather than reading the party level field.
std::int32_t AwardFor(const QByteArray& table, const QString& partyLevel, const QString& challengeRating,
                      const QString& creatures);

struct Award {
    std::int32_t experience = 0;
    bool tableMissing = false; // no readable table: the award is 0
};
// AwardFor on the shipped table, read afresh at every call.
Award Calculate(const QString& partyLevel, const QString& challengeRating, const QString& creatures);

// The award list after "Calculate": the list, the award's digits and a CR. Nothing is put before
// the digits: a list that does not end with a CR gets them on its last line.
QString AppendAward(const QString& awardList, std::int32_t award);

struct Totals {
    QString total; // the sum of the list's lines
    QString share; // the total divided by the party size
};
// The total of the CR-separated award list (each line's number, the fraction dropped after each
// addition; empty and non-numeric lines count 0) and the share per party member, the quotient
// truncated toward zero. A party size of 0 (empty, "0", non-numeric) shares nothing: "0".
Totals TotalAndShare(const QString& awardList, const QString& partySize);

// The text a clamped calculator field settles on after the user's change: below 1 (empty and
// non-numeric too) becomes "1"; with `atMost20`, above 20 becomes "20"; the first "." is removed.
// Each correction is tested again from the start, as the field's change handler runs again on its
// own change: "2.5" becomes "25" and then "20", "0.5" becomes "1". A text already passing every
// test ("7abc") is returned unchanged.
QString SettleClampedField(const QString& text, bool atMost20);

} // namespace ExperienceAward
