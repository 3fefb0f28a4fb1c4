#include "charfile/CharacterFile.h"

#include "charfile/TaggedFormat.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

namespace CharacterFile {

bool LooksBinary(const QByteArray& bytes)
{
    return bytes.left(4096).contains('\0');
}

ReadResult ReadTagged(const QByteArray& bytes, ControlRecord& record)
{
    TextInputStream_QZ head(bytes);
    const QStringList& header = TaggedFormat::HeaderLines();
    ReadResult result;
    result.taggedHeader = TextEquals(head.ReadLine(), header[0]) && TextEquals(head.ReadLine(), header[1]);
    TextInputStream_QZ in(bytes);
    TaggedFormat::Read(record, in);
    return result;
}

ReadResult Read(const QByteArray& bytes, ControlRecord& record)
{
    TextInputStream_QZ in(bytes);
    QString name;
    const OlderLayouts::Layout layout = OlderLayouts::Sniff(in, &name);
    if (layout == OlderLayouts::Layout::Tagged)
        return ReadTagged(bytes, record);
    record.SetText(QStringLiteral("NameEdit"), name);
    OlderLayouts::ReadBody(record, in, layout);
    return ReadResult{layout, false};
}

QByteArray Write(const ControlRecord& record)
{
    return TaggedFormat::Write(record);
}

} // namespace CharacterFile
