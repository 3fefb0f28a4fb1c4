/*
 * Turns files into lines of text and back, with the whole content held in memory as MacRoman
 * bytes. Reading loads the bytes at once and moves m_pos over them, decoding only what is asked
 * for. Writing encodes each text as it comes and hands the collected bytes to OutsideFiles in
 * Close.
 */
#include "core/InputOutput_Module.h"

#include "core/Exceptions.h"
#include "core/MacRoman.h"


// Set even for empty bytes, so HasFile tells an empty file from one that could not be read.
TextInputStream_QZ::TextInputStream_QZ(QByteArray bytes) : m_bytes(std::move(bytes)), m_hasFile(true) {}

// Drops the result of NextLineBytes, so an empty line and the end look alike; loops should test
// AtEOF or use NextLine.
QString TextInputStream_QZ::ReadLine()
{
    QByteArrayView line;
    NextLineBytes(line);
    return MacRoman::Decode(line.data(), line.size());
}

// In "a\r\nb" the first call yields "a" and moves m_pos to 3, the second yields "b". After "a\r"
// nothing is left: a final line end opens no further empty line.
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
    // The bound is tested first, since a CR may be the last byte.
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

// AtEOF is true afterwards, while HasFile keeps its answer.
void TextInputStream_QZ::Close()
{
    m_bytes.clear();
    m_pos = 0;
}

TextOutputStream_QZ::TextOutputStream_QZ(const QString& path, OutsideFiles::Kind kind) : m_path(path), m_kind(kind) {}

void TextOutputStream_QZ::Write(const QString& text)
{
    if (!m_closed)
        m_bytes += MacRoman::Encode(text);
}

void TextOutputStream_QZ::WriteLine(const QString& text)
{
    if (m_closed)
        return;
    m_bytes += MacRoman::Encode(text);
    m_bytes += '\r';
}

bool TextOutputStream_QZ::Close()
{
    if (m_closed)
        return m_refused == OutsideFiles::Refusal::None;
    // Set before writing, so a second call returns the stored result. The bytes go even after a
    // failure, so Close cannot be retried.
    m_closed = true;
    m_refused = m_path.isEmpty() ? OutsideFiles::Refusal::CannotOpen : OutsideFiles::Write(m_path, m_bytes, m_kind);
    m_bytes.clear();
    return m_refused == OutsideFiles::Refusal::None;
}

void TextMemoryStream_QZ::Write(const QString& text)
{
    m_bytes += MacRoman::Encode(text);
}

// Must produce the same bytes as TextOutputStream_QZ::WriteLine, or comparisons with a file would
// differ.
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

TextOutputStream_QZ CreateTextFile_QZ(const QString& path, OutsideFiles::Kind kind)
{
    if (path.isEmpty())
        throw NilObjectException("CreateTextFile_QZ: no file given");
    return TextOutputStream_QZ(path, kind);
}

QByteArray ReadBytes(const QString& path, OutsideFiles::Kind kind, bool* ok)
{
    OutsideFiles::Result read = OutsideFiles::Read(path, kind);
    // Only this refusal is told to the user here; others show just through `ok`.
    if (read.refusal == OutsideFiles::Refusal::TooLarge)
        OutsideFiles::TellTooLarge(path, kind);
    if (ok)
        *ok = read.ok();
    return std::move(read.bytes);
}

bool WriteBytes(const QString& path, const QByteArray& bytes, OutsideFiles::Kind kind)
{
    return OutsideFiles::Write(path, bytes, kind) == OutsideFiles::Refusal::None;
}

} // namespace InputOutput_Module
