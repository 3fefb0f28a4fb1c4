#include "charfile/CharacterFile.h"

#include "charfile/TaggedFormat.h"
#include "core/ForwardingRecord.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace CharacterFile {

bool LooksBinary(const QByteArray& bytes)
{
    return bytes.left(4096).contains('\0');
}

namespace {

// The readers' way into the record: every call passes on, and the last text the reader wrote into
// each control, and each cell it wrote into a list, are kept. Written through a window's record,
// each value runs the window's change handling, which works out what the file does not hold (the
// ability modifiers, the flat-footed and touch armour class, the totals an older layout leaves out)
// but also rewrites values the file does hold: a part read after its total recomputes the total, a
// weapon's feat bonus every attack total, an armour slot the armour class, an ability read after
// the skills their rows. PutBack writes each value the file holds that no longer shows back
// (texts without change handling; writing a cell runs none), so the record ends holding the
// character as saved: a total the user typed stands until the user changes one of its parts.
class FileValues final : public ForwardingRecord {
public:
    using ForwardingRecord::ForwardingRecord;

    void PutBack()
    {
        for (const Value& v : std::as_const(m_values))
            if (Inner().Text(v.control, v.index) != v.text)
                Inner().RestoreText(v.control, v.text, v.index);
        for (auto list = m_cells.cbegin(); list != m_cells.cend(); ++list) {
            const int rows = std::min(Inner().RowCount(list.key()), int(list->size()));
            for (int r = 0; r < rows; ++r) {
                const Cells& row = (*list)[std::size_t(r)];
                const int columns = int(row.texts.size());
                if (columns == 0)
                    continue;
                // The row read whole: a long list costs one look-up of the list and the row a row.
                const QStringList shown = Inner().Cells(list.key(), r, 0, columns);
                for (int c = 0; c < columns; ++c)
                    if (!row.unwritten.contains(c) && shown[c] != row.texts[c])
                        Inner().SetCell(list.key(), r, c, row.texts[c]);
            }
        }
    }

    void SetText(const QString& c, const QString& t, int i) override
    {
        m_values.insert(i < 0 ? c : ListMember(c, i), Value{c, i, t});
        ForwardingRecord::SetText(c, t, i);
    }

    void SetCell(const QString& l, int r, int c, const QString& t) override
    {
        ForwardingRecord::SetCell(l, r, c, t);
        Written(l, r).Set(c, t);
    }
    void SetCells(const QString& l, int r, int first, const QStringList& t) override
    {
        ForwardingRecord::SetCells(l, r, first, t);
        Cells& row = Written(l, r);
        for (qsizetype k = 0; k < t.size(); ++k)
            row.Set(first + int(k), t[k]);
    }
    int AddRow(const QString& l, const QStringList& cells) override
    {
        const int r = ForwardingRecord::AddRow(l, cells);
        Written(l, r) = Cells{cells, {}};
        return r;
    }
    void AddRows(const QString& l, const QList<QStringList>& rows) override
    {
        ForwardingRecord::AddRows(l, rows);
        // The rows were added at the end.
        const qsizetype first = Inner().RowCount(l) - rows.size();
        if (rows.isEmpty() || first < 0)
            return;
        std::vector<Cells>& written = m_cells[l];
        if (written.size() < std::size_t(first + rows.size()))
            written.resize(std::size_t(first + rows.size()));
        for (qsizetype k = 0; k < rows.size(); ++k)
            written[std::size_t(first + k)] = Cells{rows[k], {}};
    }
    // The rows of each list, from its first, whose every cell the reader wrote.
    HeldRows Held() const
    {
        HeldRows held;
        for (auto list = m_cells.cbegin(); list != m_cells.cend(); ++list) {
            int rows = 0;
            for (const Cells& row : *list) {
                if (row.texts.isEmpty() || !row.unwritten.isEmpty())
                    break;
                ++rows;
            }
            if (rows > 0)
                held.rows.insert(list.key(), rows);
        }
        return held;
    }

    void RemoveRow(const QString& l, int r) override
    {
        ForwardingRecord::RemoveRow(l, r);
        std::vector<Cells>& rows = m_cells[l];
        if (r >= 0 && r < int(rows.size()))
            rows.erase(rows.begin() + r);
    }
    void DeleteAllRows(const QString& l) override
    {
        ForwardingRecord::DeleteAllRows(l);
        m_cells[l].clear();
    }

private:
    struct Value {
        QString control;
        int index = -1;
        QString text;
    };
    // The cells of one row the reader wrote, by column: every column below the texts' count but
    // those marked unwritten (a row is mostly written whole, and its texts are shared with the
    // list's own, so a file of many rows costs a few pointers a row here).
    struct Cells {
        QStringList texts;
        QList<int> unwritten;

        void Set(int column, const QString& text)
        {
            if (column < 0)
                return;
            for (int c = int(texts.size()); c < column; ++c)
                unwritten.append(c);
            if (column >= texts.size())
                texts.resize(column + 1);
            texts[column] = text;
            unwritten.removeOne(column);
        }
    };

    Cells& Written(const QString& list, int row)
    {
        std::vector<Cells>& rows = m_cells[list];
        if (row >= int(rows.size()))
            rows.resize(std::size_t(row) + 1);
        return rows[std::size_t(row)];
    }

    QHash<QString, Value> m_values;                 // by control (and slot)
    QHash<QString, std::vector<Cells>> m_cells;     // by list: its rows as the list holds them
};

ReadResult ReadTaggedInto(const QByteArray& bytes, ControlRecord& record)
{
    TextInputStream_QZ head(bytes);
    const QStringList& header = TaggedFormat::HeaderLines();
    ReadResult result;
    result.taggedHeader = TextEquals(head.ReadLine(), header[0]) && TextEquals(head.ReadLine(), header[1]);
    TextInputStream_QZ in(bytes);
    TaggedFormat::Read(record, in);
    return result;
}

} // namespace

ReadResult ReadTagged(const QByteArray& bytes, ControlRecord& record, const Derive& derive)
{
    FileValues values(record);
    const ReadResult result = ReadTaggedInto(bytes, values);
    values.PutBack();
    if (derive) {
        // A tagged file holds the sheet's figures as it showed them (skill totals, bonus spells,
        // spell save DCs): what deriving rewrote of them goes back as saved.
        derive(values.Held());
        values.PutBack();
    }
    return result;
}

ReadResult Read(const QByteArray& bytes, ControlRecord& record, const Derive& derive)
{
    TextInputStream_QZ in(bytes);
    QString name;
    const OlderLayouts::Layout layout = OlderLayouts::Sniff(in, &name);
    if (layout == OlderLayouts::Layout::Tagged)
        return ReadTagged(bytes, record, derive);
    FileValues values(record);
    values.SetText(QStringLiteral("NameEdit"), name, -1);
    OlderLayouts::ReadBody(values, in, layout);
    values.PutBack();
    // An older layout's skill totals and ability modifiers, bonus spells and spell save DCs are
    // worked out from the values read, whatever its lines hold there.
    if (derive)
        derive(HeldRows{});
    return ReadResult{layout, false};
}

QByteArray Write(const ControlRecord& record)
{
    return TaggedFormat::Write(record);
}

} // namespace CharacterFile
