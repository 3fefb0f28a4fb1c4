#pragma once
// MacRoman (Mac OS Roman) decoding and encoding. Every byte value is a character, so decoding never
// fails. A character MacRoman cannot hold is encoded as "?".
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace MacRoman {
QString Decode(const char* data, qsizetype size);
inline QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }
QByteArray Encode(const QString& text);
// True when MacRoman holds every character of `text`, so that it is written and read back unchanged.
bool Holds(QStringView text);
} // namespace MacRoman
