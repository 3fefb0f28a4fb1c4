#include "statblock/StatBlockOutput.h"

#include "core/InputOutput_Module.h"

#include <QBuffer>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace StatBlockOutput {

QByteArray FormatFor(const QString& path)
{
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        return QByteArrayLiteral("HTML");
    return QByteArrayLiteral("ODF");
}

QByteArray DocumentBytes(const StyledText& text, const QFont& font, const QByteArray& format)
{
    QTextDocument document;
    FillDocument(document, text, font);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    if (!writer.write(&document))
        return QByteArray();
    return buffer.data();
}

bool SaveSB(const QString& path, const StyledText& text, const QFont& font, QString* error)
{
    const QByteArray bytes = DocumentBytes(text, font, FormatFor(path));
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The text could not be put into the file's format.");
        return false;
    }
    if (!InputOutput_Module::WriteBytes(path, bytes)) {
        if (error)
            *error = QStringLiteral("The file could not be written (is the disk full, or the folder write-protected?).");
        return false;
    }
    return true;
}

} // namespace StatBlockOutput
