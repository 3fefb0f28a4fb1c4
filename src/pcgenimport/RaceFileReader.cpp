#include "pcgenimport/RaceFileReader.h"

#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "pcgenimport/PcgenText.h"
#include "pcgenimport/RaceTags.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

bool HasHighBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsValidUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

} // namespace

namespace RaceFileReader {

LineKind KindOf(QStringView line)
{
    if (TextBeginsWith(line, u"#"))
        return LineKind::Comment;
    if (TextBeginsWith(line, u"SOURCELONG:"))
        return LineKind::Source;
    if (std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace() || PcgenText::IsControl(c); }))
        return LineKind::Blank;
    const QStringView name = PcgenText::Item(line, QLatin1Char('\t'), 1);
    if (TextEndsWith(name, u".MOD") || TextEndsWith(name, u".FORGET") || TextContains(name, u".COPY="))
        return LineKind::Change;
    return LineKind::Race;
}

CharacterRec ReadRaceLine(QStringView line)
{
    CharacterRec rec;
    rec.MainName = PcgenText::Item(line, QLatin1Char('\t'), 1).toString();
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
        RaceTags::Apply(tab < 0 ? line.mid(start) : line.mid(start, tab - start), rec);
        if (tab < 0)
            break;
        start = tab + 1;
    }
    return rec;
}

int Read(QByteArrayView bytes, int wanted, const RaceHandler& onRace)
{
    const bool utf8 = HasHighBytes(bytes) && IsValidUtf8(bytes);
    TextInputStream_QZ in{QByteArray::fromRawData(bytes.data(), bytes.size())};
    int races = 0;
    QByteArrayView raw;
    // The first line is read even from an empty file; the end is tested after each line.
    do {
        in.NextLineBytes(raw);
        // Text from a file in UTF-8 goes into the sheet in the plain forms its file will hold: what
        // the sheet shows is what it saves; a character with no plain form is named when it is saved.
        const QString line = PcgenText::WithoutControls(
            utf8 ? MacRoman::Plain(QString::fromUtf8(raw)) : MacRoman::Decode(raw.data(), raw.size()), true);
        if (KindOf(line) != LineKind::Race)
            continue;
        ++races;
        if (onRace)
            onRace(ReadRaceLine(line));
    } while (!in.AtEOF() && races < wanted);
    return races;
}

} // namespace RaceFileReader
