/*
 * Finds the value that takes the most room in a character's file and words the refusal of a save
 * that is too large. LargestField walks the writer's element table and offers a named size for
 * each candidate to SaveSize::Consider, with `largest` carrying the result along. Those sizes
 * count the characters of the record's texts, while TooLargeDetail measures the excess on the
 * encoded file.
 */
#include "charfile/LargestField.h"

#include "charfile/TaggedFormat.h"
#include "core/OutsideFiles.h"

#include <algorithm>

namespace CharacterFile {

namespace {

// "WeaponSpecialProperties1" -> "Weapon Special Properties 1", "DescriptionEdit" -> "Description":
// the words of a tag or control name, without the control's kind.
QString Words(QString name, int index)
{
    name.replace(QLatin1StringView("Raceand"), QLatin1StringView("RaceAnd")); // the one tag with a lower-case word
    for (const QLatin1StringView kind : {QLatin1StringView("Edit"), QLatin1StringView("Box")}) {
        if (name.size() > kind.size() && name.endsWith(kind))
            name.chop(kind.size());
    }
    QString words;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A capital starts a word only after a lower-case letter, so a run of capitals stays
        // whole: "MaxRanksCSEdit" gives "Max Ranks CS". Only the first digit of a number gets a
        // blank before it.
        const bool startsWord = i > 0 && ((c.isUpper() && name[i - 1].isLower()) || (c.isDigit() && !name[i - 1].isDigit()));
        if (startsWord)
            words += QLatin1Char(' ');
        words += c;
    }
    if (index >= 0)
        words += QLatin1Char(' ') + QString::number(index);
    return words.replace(QLatin1StringView(" And "), QLatin1StringView(" and "));
}

} // namespace

SaveSize::Part LargestField(const ControlRecord& record)
{
    SaveSize::Part largest;
    for (const TaggedFormat::Element& e : TaggedFormat::Elements()) {
        switch (e.kind) {
        case TaggedFormat::Kind::Fixed:
            for (const TaggedFormat::Value& v : e.values)
                if (!v.flag)
                    SaveSize::Consider(largest, {Words(v.control, v.index), record.Text(v.control, v.index).size()});
            break;
        case TaggedFormat::Kind::TextBlock:
            // Tags of slot blocks already end in the slot number, so the name takes no index:
            // "ArmorSpecialProperties2" would gain a second 2.
            SaveSize::Consider(largest, {Words(e.tag, -1), record.Text(e.control, e.index).size()});
            break;
        case TaggedFormat::Kind::Rows:
        case TaggedFormat::Kind::CellLines: {
            // Each cell ends in a separator or a line end. A list whose room one cell takes is
            // named as the field to shorten.
            const QString name = Words(e.tag, -1);
            SaveSize::Part longestCell{name};
            qint64 bytes = 0;
            const int rows = record.RowCount(e.control);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < e.columns; ++c) {
                    const qint64 cell = record.Cell(e.control, r, c).size();
                    // A two-column row "Fly;30" counts 3 + 1 + 2 + 1 = 7.
                    bytes += cell + 1;
                    longestCell.bytes = std::max(longestCell.bytes, cell);
                }
            }
            SaveSize::Consider(largest, SaveSize::ListPart(name, bytes, rows, longestCell));
            break;
        }
        }
    }
    return largest;
}

QString TooLargeDetail(const ControlRecord& record)
{
    const qint64 limit = OutsideFiles::LargestFile(OutsideFiles::Kind::Character);
    // Costs a full write in memory, the only way here to get the encoded size. The difference is
    // above 0 only for a record over the limit.
    return SaveSize::TooLargeDetail(LargestField(record), TaggedFormat::Write(record).size() - limit);
}

} // namespace CharacterFile
