#include "core/InputOutput_Module.h"

#include "core/Exceptions.h"
#include "core/MacRoman.h"

#include <QSaveFile>

TextInputStream_QZ::TextInputStream_QZ(QByteArray bytes) : m_bytes(std::move(bytes)), m_hasFile(true) {}

QString TextInputStream_QZ::ReadLine()
{
    QByteArrayView line;
    NextLineBytes(line);
    return MacRoman::Decode(line.data(), line.size());
}

bool TextInputStream_QZ::NextLineBytes(QByteArrayView& line)
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n) {
        line = QByteArrayView();
        return false;
    }
    const char* data = m_bytes.constData();
    const char* start = data + m_pos;
    // The nearest CR or LF ends the line; CR LF counts as one line end.
    const char* hit = start;
    const char* const stop = data + n;
    while (hit < stop && *hit != '\r' && *hit != '\n')
        ++hit;
    line = QByteArrayView(start, hit - start);
    if (hit == stop) {
        m_pos = n;
        return true;
    }
    m_pos = (hit - data) + 1;
    if (*hit == '\r' && m_pos < n && data[m_pos] == '\n')
        ++m_pos;
    return true;
}

QString TextInputStream_QZ::ReadAll()
{
    if (m_pos >= m_bytes.size())
        return QString();
    QString rest = MacRoman::Decode(m_bytes.constData() + m_pos, m_bytes.size() - m_pos);
    m_pos = m_bytes.size();
    return rest;
}

void TextInputStream_QZ::Close()
{
    m_bytes.clear();
    m_pos = 0;
}

TextOutputStream_QZ::TextOutputStream_QZ() = default;

TextOutputStream_QZ::TextOutputStream_QZ(const QString& path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (file->open(QIODevice::WriteOnly))
        m_file = std::move(file);
}

TextOutputStream_QZ::TextOutputStream_QZ(TextOutputStream_QZ&&) noexcept = default;
TextOutputStream_QZ& TextOutputStream_QZ::operator=(TextOutputStream_QZ&& other) noexcept
{
    if (this != &other) {
        Discard();
        m_file = std::move(other.m_file);
        m_failed = other.m_failed;
        m_closed = other.m_closed;
        m_result = other.m_result;
    }
    return *this;
}

TextOutputStream_QZ::~TextOutputStream_QZ()
{
    Discard();
}

void TextOutputStream_QZ::Discard()
{
    // QSaveFile removes its temporary file when it is destroyed uncommitted.
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

void TextOutputStream_QZ::Write(const QString& text)
{
    if (!m_file || m_closed)
        return;
    const QByteArray bytes = MacRoman::Encode(text);
    if (m_file->write(bytes) != bytes.size())
        m_failed = true;
}

void TextOutputStream_QZ::WriteLine(const QString& text)
{
    if (!m_file || m_closed)
        return;
    QByteArray bytes = MacRoman::Encode(text);
    bytes.append('\r');
    if (m_file->write(bytes) != bytes.size())
        m_failed = true;
}

bool TextOutputStream_QZ::Close()
{
    if (m_closed)
        return m_result;
    m_closed = true;
    if (!m_file) {
        m_result = false;
        return m_result;
    }
    // A write that the disk took only in part shows at the flush; QSaveFile's commit would still
    // put the cut-off file in place of the old one.
    if (m_failed || !m_file->flush()) {
        m_file->cancelWriting();
        m_file->commit();
        m_result = false;
    } else {
        m_result = m_file->commit();
    }
    m_file.reset();
    return m_result;
}

void TextMemoryStream_QZ::Write(const QString& text)
{
    m_bytes += MacRoman::Encode(text);
}

void TextMemoryStream_QZ::WriteLine(const QString& text)
{
    m_bytes += MacRoman::Encode(text);
    m_bytes += '\r';
}

namespace InputOutput_Module {

TextInputStream_QZ OpenAsTextFile_QZ(const QString& path, OutsideFiles::Kind kind)
{
    if (path.isEmpty())
        throw NilObjectException("OpenAsTextFile_QZ: no file given");
    bool ok = false;
    QByteArray bytes = ReadBytes(path, kind, &ok);
    if (!ok)
        return TextInputStream_QZ();
    return TextInputStream_QZ(std::move(bytes));
}

TextOutputStream_QZ CreateTextFile_QZ(const QString& path)
{
    if (path.isEmpty())
        throw NilObjectException("CreateTextFile_QZ: no file given");
    return TextOutputStream_QZ(path);
}

QByteArray ReadBytes(const QString& path, OutsideFiles::Kind kind, bool* ok)
{
    OutsideFiles::Result read = OutsideFiles::Read(path, kind);
    if (read.refusal == OutsideFiles::Refusal::TooLarge)
        OutsideFiles::TellTooLarge(path, kind);
    if (ok)
        *ok = read.ok();
    return std::move(read.bytes);
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The flush is checked on its own: QSaveFile commits a file the disk took only in part.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

} // namespace InputOutput_Module
