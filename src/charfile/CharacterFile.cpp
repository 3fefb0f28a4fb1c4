#include "charfile/CharacterFile.h"

#include "charfile/TaggedFormat.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QHash>

#include <utility>

namespace CharacterFile {

bool LooksBinary(const QByteArray& bytes)
{
    return bytes.left(4096).contains('\0');
}

namespace {

// The readers' way into the record: every call passes on, and the last text the reader wrote into
// each control is kept. Written through a window's record, each value runs the window's change
// handling, which works out what the file does not hold (the ability modifiers, the flat-footed and
// touch armour class, the totals an older layout leaves out) but also rewrites values the file
// does hold: a part read after its total recomputes the total, a weapon's feat bonus every attack
// total, an armour slot the armour class. PutBack writes each value the file holds that no longer
// shows back, without change handling, so the record ends holding the character as saved: a total
// the user typed stands until the user changes one of its parts.
class FileValues final : public ControlRecord {
public:
    explicit FileValues(ControlRecord& record) : m_record(record) {}

    void PutBack()
    {
        for (const Value& v : std::as_const(m_values))
            if (m_record.Text(v.control, v.index) != v.text)
                m_record.RestoreText(v.control, v.text, v.index);
    }

    QString Text(const QString& c, int i) const override { return m_record.Text(c, i); }
    void SetText(const QString& c, const QString& t, int i) override
    {
        m_values.insert(i < 0 ? c : ListMember(c, i), Value{c, i, t});
        m_record.SetText(c, t, i);
    }
    bool Flag(const QString& c, int i) const override { return m_record.Flag(c, i); }
    void SetFlag(const QString& c, bool v, int i) override { m_record.SetFlag(c, v, i); }
    int RowCount(const QString& l) const override { return m_record.RowCount(l); }
    QString Cell(const QString& l, int r, int c) const override { return m_record.Cell(l, r, c); }
    void SetCell(const QString& l, int r, int c, const QString& t) override { m_record.SetCell(l, r, c, t); }
    void SetCells(const QString& l, int r, int first, const QStringList& t) override
    {
        m_record.SetCells(l, r, first, t);
    }
    bool CellCheck(const QString& l, int r, int c) const override { return m_record.CellCheck(l, r, c); }
    void SetCellCheck(const QString& l, int r, int c, bool v) override { m_record.SetCellCheck(l, r, c, v); }
    bool CellBold(const QString& l, int r, int c) const override { return m_record.CellBold(l, r, c); }
    void SetCellBold(const QString& l, int r, int c, bool v) override { m_record.SetCellBold(l, r, c, v); }
    bool CellItalic(const QString& l, int r, int c) const override { return m_record.CellItalic(l, r, c); }
    void SetCellItalic(const QString& l, int r, int c, bool v) override { m_record.SetCellItalic(l, r, c, v); }
    int AddRow(const QString& l, const QStringList& cells) override { return m_record.AddRow(l, cells); }
    void RemoveRow(const QString& l, int r) override { m_record.RemoveRow(l, r); }
    void DeleteAllRows(const QString& l) override { m_record.DeleteAllRows(l); }
    int SelectedRow(const QString& l) const override { return m_record.SelectedRow(l); }
    void SelectRow(const QString& l, int r) override { m_record.SelectRow(l, r); }
    unsigned TextColour(const QString& c, int i) const override { return m_record.TextColour(c, i); }
    void SetTextColour(const QString& c, unsigned rgb, int i) override { m_record.SetTextColour(c, rgb, i); }
    void AppendStyled(const QString& c, const QString& t, bool bold) override { m_record.AppendStyled(c, t, bold); }

private:
    struct Value {
        QString control;
        int index = -1;
        QString text;
    };
    ControlRecord& m_record;
    QHash<QString, Value> m_values; // by control (and slot)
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

ReadResult ReadTagged(const QByteArray& bytes, ControlRecord& record)
{
    FileValues values(record);
    const ReadResult result = ReadTaggedInto(bytes, values);
    values.PutBack();
    return result;
}

ReadResult Read(const QByteArray& bytes, ControlRecord& record)
{
    TextInputStream_QZ in(bytes);
    QString name;
    const OlderLayouts::Layout layout = OlderLayouts::Sniff(in, &name);
    if (layout == OlderLayouts::Layout::Tagged)
        return ReadTagged(bytes, record);
    FileValues values(record);
    values.SetText(QStringLiteral("NameEdit"), name, -1);
    OlderLayouts::ReadBody(values, in, layout);
    values.PutBack();
    return ReadResult{layout, false};
}

QByteArray Write(const ControlRecord& record)
{
    return TaggedFormat::Write(record);
}

} // namespace CharacterFile
