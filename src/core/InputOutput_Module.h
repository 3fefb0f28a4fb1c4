#pragma once
// Line-oriented text files in MacRoman with CR line ends: every data, character, campaign and
// preferences file is read and written through these two streams.
//
// Reading: a file that cannot be opened reads as an empty file. Every read goes through the one way
// in for outside files (core/OutsideFiles.h): only a regular file within its kind's limit is read.
// Lines end at CR, LF or CR LF (the program writes CR; files from other programs end lines
// otherwise).
//
// Writing: the text is collected and written by Close() through the one way out for files
// (OutsideFiles::Write): a new file beside the target replaces it only once everything was written,
// and only a regular file (or none yet) is replaced, by text within its kind's limit. A stream
// released without Close() (a writer left half-way by an exception or an early return) writes
// nothing: the old file stays as it was. A write that is refused or fails leaves the old file as it
// was too, and Close() reports it, so a caller that must tell the user can.
#include "core/OutsideFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>


class TextInputStream_QZ {
public:
    TextInputStream_QZ() = default;
    explicit TextInputStream_QZ(QByteArray bytes);

    // The next line without its line end; "" at the end of the file or without a file.
    QString ReadLine();
    // Reads the next line into `line`; false (and "") when nothing is left.
    bool NextLine(QString& line)
    {
        if (AtEOF()) {
            line.clear();
            return false;
        }
        line = ReadLine();
        return true;
    }
    // The next line's bytes without its line end, undecoded, viewing the stream's own bytes (valid
    // while the stream lives); false (and an empty view) when nothing is left. For scans that compare
    // plain ASCII markers and decode only the few lines they keep.
    bool NextLineBytes(QByteArrayView& line);
    // Everything from the current position on, line ends left in place.
    QString ReadAll();
    // True when nothing is left to read (always true without a file). (EOF is a C macro, hence the name.)
    bool AtEOF() const { return m_pos >= m_bytes.size(); }
    void Close();
    // False when the file could not be opened.
    bool HasFile() const { return m_hasFile; }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_hasFile = false;
};

class TextOutputStream_QZ {
public:
    TextOutputStream_QZ() = default;
    TextOutputStream_QZ(const QString& path, OutsideFiles::Kind kind);

    void Write(const QString& text);
    void WriteLine(const QString& text);
    // Puts what was written into the file. Returns false when the file was refused (see
    // OutsideFiles::Write; Refused() says why) or a write failed; the old file is then untouched.
    // Closing twice returns the first result.
    bool Close();
    // A stream with a target to write (a default-made one has none).
    bool HasFile() const { return !m_path.isEmpty(); }
    // Why Close() wrote nothing; None before Close and after a write.
    OutsideFiles::Refusal Refused() const { return m_refused; }

private:
    QString m_path;
    OutsideFiles::Kind m_kind = OutsideFiles::Kind::Output;
    QByteArray m_bytes;
    bool m_closed = false;
    OutsideFiles::Refusal m_refused = OutsideFiles::Refusal::None;
};

// A text output stream that collects the bytes in memory, for comparing what a writer would write
// with what a file holds, without touching the disk.
class TextMemoryStream_QZ {
public:
    void Write(const QString& text);
    void WriteLine(const QString& text);
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

namespace InputOutput_Module {
// Opens `path` for reading, through the one way in for outside files (core/OutsideFiles.h) with the
// limit of `kind`. Throws NilObjectException for an empty path; a missing or unreadable file, or one
// that is no regular file, gives a stream without a file (empty); so does a file above its kind's
// limit, which is also handed to OutsideFiles::TellTooLarge, so the user learns why.
TextInputStream_QZ OpenAsTextFile_QZ(const QString& path, OutsideFiles::Kind kind);
// Starts writing `path`, a file of `kind` (replaced on Close, untouched if the stream is released
// without it). Throws NilObjectException for an empty path.
TextOutputStream_QZ CreateTextFile_QZ(const QString& path, OutsideFiles::Kind kind);
// The raw bytes of `path`, or an empty array when it cannot be read, as OpenAsTextFile_QZ reads
// them (a file above its kind's limit is told to OutsideFiles::TellTooLarge).
QByteArray ReadBytes(const QString& path, OutsideFiles::Kind kind, bool* ok = nullptr);
// Writes `bytes` to `path` through the one way out (OutsideFiles::Write); false when it was refused
// or failed (the old file is kept). A writer that tells the user why calls OutsideFiles::Write.
bool WriteBytes(const QString& path, const QByteArray& bytes, OutsideFiles::Kind kind);
} // namespace InputOutput_Module
