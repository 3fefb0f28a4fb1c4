#include "core/InputOutput_Module.h"

#include "core/MacRoman.h"
#include "platform/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

TextInputStream_QZ::TextInputStream_QZ(QByteArray bytes) : m_bytes(std::move(bytes)), m_hasFile(true) {}

QString TextInputStream_QZ::ReadLine()
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return QString();
    const char* data = m_bytes.constData();
    const char* start = data + m_pos;
    qsizetype end = m_pos;
    // Find the nearest CR or LF.
    const char* hit = nullptr;
    for (const char* q = start; q < data + n; ++q) {
        if (*q == '\r' || *q == '\n') {
            hit = q;
            break;
        }
    }
    if (!hit) {
        end = n;
        QString line = MacRoman::Decode(start, end - m_pos);
        m_pos = n;
        return line;
    }
    end = hit - data;
    QString line = MacRoman::Decode(start, end - m_pos);
    m_pos = end + 1;
    if (*hit == '\r' && m_pos < n && data[m_pos] == '\n')
        ++m_pos;
    return line;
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
    if (m_failed) {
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

TextInputStream_QZ OpenAsTextFile_QZ(const QString& path)
{
    if (path.isEmpty())
        throw NilObjectException("OpenAsTextFile_QZ: no file given");
    bool ok = false;
    QByteArray bytes = ReadBytes(path, &ok);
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

QByteArray ReadBytes(const QString& path, bool* ok)
{
    QFileInfo info(path);
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    QByteArray bytes = f.readAll();
    if (ok)
        *ok = true;
    return bytes;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

} // namespace InputOutput_Module
