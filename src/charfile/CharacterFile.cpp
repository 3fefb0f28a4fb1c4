#include "charfile/CharacterFile.h"

#include "charfile/TaggedFormat.h"
#include "core/ForwardingRecord.h"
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
class FileValues final : public ForwardingRecord {
public:
    using ForwardingRecord::ForwardingRecord;

    void PutBack()
    {
        for (const Value& v : std::as_const(m_values))
            if (Inner().Text(v.control, v.index) != v.text)
                Inner().RestoreText(v.control, v.text, v.index);
    }

    void SetText(const QString& c, const QString& t, int i) override
    {
        m_values.insert(i < 0 ? c : ListMember(c, i), Value{c, i, t});
        ForwardingRecord::SetText(c, t, i);
    }

private:
    struct Value {
        QString control;
        int index = -1;
        QString text;
    };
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
