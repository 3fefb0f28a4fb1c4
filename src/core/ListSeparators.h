#pragma once
// What a file puts between the values of a row of a window's list, list by list: a cell holding one
// would split its row when the file is read again (the formats have no escapes). Each format gives
// the table of the lists it writes row by row, beside its writer, and everything that works with
// those lists takes it from there:
//   - the window makes each list of its file's table refuse the separators in its cells as they are
//     typed, pasted or dropped, in one call when it is built (ListBox::RefuseSeparators), so a list
//     the format writes cannot be left out;
//   - the window's save reads the lists through a FittedRecord given the same table, which notes a
//     cell holding a separator that the program put there (or whose plain form is one, a Greek
//     question mark's ";"), so the save names it before the file is written: as what the file will
//     hold in its place, where the format has a stand-in (a character file's ","), or as a refusal.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

struct ListSeparators {
    QString list;       // the list's control name (ControlRecord::ListMember for a member of an array)
    QString separators; // what the file puts between the values of a row
    // What the file's writer writes in place of a separator in a cell; none (null) when the file has
    // no stand-in for it, so a save refuses a cell holding one.
    QChar standIn;
    // The column whose text names a row to the user ("Appraise" in a skill row), -1 for none.
    int nameColumn = 0;
};

using SeparatorTable = QList<ListSeparators>;

// The table's entry for `list`, or nullptr.
const ListSeparators* FindSeparators(const SeparatorTable& table, QStringView list);
// The entries of `table` for `lists`, in their order (a window that shows some of a file's lists).
SeparatorTable SeparatorsOf(const SeparatorTable& table, std::initializer_list<QStringView> lists);
// True when `text` holds one of `separators`.
bool HoldsSeparator(QStringView text, QStringView separators);
