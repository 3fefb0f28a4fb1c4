#pragma once
// The data tags: the fixed texts by which a print design's data fields name the sheet values they
// print ("Name", "Strength Total Score", "Armor Bonus 2", ...), each read from one control of the
// sheet through its record. 172 tags over 130 controls; the weapon and armour slot tags end in the
// slot number (1 to 3), which picks the member of the control array.
//
// A tag is compared with letter case respected, after the blanks before it are removed (blanks
// after it stay and make it match nothing). An edit field or a label prints its text as it is,
// line breaks included; a check box prints "X" while ticked.
#include <QList>
#include <QString>

class ControlRecord;

namespace DataTags {

enum class Kind { Edit, StaticText, CheckBox };

struct Entry {
    QString tag;
    QString control;
    int index; // -1, or the slot 1 to 3 of a control array
    Kind kind;
};

// The whole table, in the order of the sheet's areas.
const QList<Entry>& Table();

// The entry of `tag` (leading blanks removed), or null.
const Entry* Find(const QString& tag);

// The text a data field of that tag prints for `sheet`: "" for a tag in no entry, and "" for a
// control the sheet does not have (a broken sheet prints blanks, it does not stop the printing).
QString GatherDataText(const ControlRecord& sheet, const QString& tag);

} // namespace DataTags
