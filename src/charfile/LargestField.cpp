#include "charfile/LargestField.h"

#include "charfile/TaggedFormat.h"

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

Field LargestField(const ControlRecord& record)
{
    Field largest;
    const auto consider = [&largest](qint64 bytes, const auto& name) {
        if (bytes > largest.bytes)
            largest = Field{name(), bytes};
    };
    for (const TaggedFormat::Element& e : TaggedFormat::Elements()) {
        switch (e.kind) {
        case TaggedFormat::Kind::Fixed:
            for (const TaggedFormat::Value& v : e.values)
                if (!v.flag)
                    consider(record.Text(v.control, v.index).size(), [&v] { return Words(v.control, v.index); });
            break;
        case TaggedFormat::Kind::TextBlock:
            consider(record.Text(e.control, e.index).size(), [&e] { return Words(e.tag, -1); });
            break;
        case TaggedFormat::Kind::Rows:
        case TaggedFormat::Kind::CellLines: {
            // Each cell ends in a separator or a line end.
            qint64 bytes = 0;
            for (int r = 0; r < record.RowCount(e.control); ++r)
                for (int c = 0; c < e.columns; ++c)
                    bytes += record.Cell(e.control, r, c).size() + 1;
            consider(bytes, [&e] { return Words(e.tag, -1); });
            break;
        }
        }
    }
    return largest;
}

} // namespace CharacterFile
