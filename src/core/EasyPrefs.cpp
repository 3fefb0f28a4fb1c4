#include "core/EasyPrefs.h"

#include "core/InputOutput_Module.h"
#include "core/MacFileType.h"
#include "core/MacRoman.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <vector>

namespace {

struct Entry {
    QString name;
    QString value;
};

// The entries in file order, and where the first entry of each name stands: a preferences file can
// hold thousands of entries (a list box stores one per cell), and every read looks a name up.
struct Store {
    QString file;
    EasyPrefs::RefusedFile refused;
    bool writable = true; // false while a refused file could not be set aside
    std::vector<Entry> entries;
    QHash<QString, size_t> first;

    void Append(Entry e)
    {
        if (!first.contains(e.name))
            first.insert(e.name, entries.size());
        entries.push_back(std::move(e));
    }
    void Reindex()
    {
        first.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            if (!first.contains(entries[i].name))
                first.insert(entries[i].name, i);
    }
};

Store& S()
{
    static Store store;
    return store;
}

const QString kCampaignPrefix = QStringLiteral("CampaignFile:");

// The file is MacRoman, which holds no Cyrillic or Chinese letter (a folder named in them would come
// back as "?"). A name or value MacRoman cannot hold is written as kWholeTextMark followed by its
// UTF-8 bytes, each byte outside printable ASCII (and "%") as "%" and two hex digits. Every other
// line is written as it is, in MacRoman; one that happens to begin with the mark is written in the
// long form too, so that it reads back as it was. Reading takes a line in that form only when all
// of it is well formed: any other line, of an older or hand-edited file, is its own text.
const QString kWholeTextMark = QStringLiteral("\u00ABUTF-8\u00BB");

// The bytes the long form writes as they are: printable ASCII but "%".
const QByteArray& WrittenAsTheyAre()
{
    static const QByteArray bytes = [] {
        QByteArray b;
        for (char c = 0x20; c < 0x7F; ++c)
            if (c != '%')
                b += c;
        return b;
    }();
    return bytes;
}

QString FileLine(const QString& text)
{
    if (MacRoman::Holds(text) && !text.startsWith(kWholeTextMark))
        return text;
    return kWholeTextMark + QString::fromLatin1(text.toUtf8().toPercentEncoding(WrittenAsTheyAre()));
}

// Whether the text after the mark is all printable ASCII but "%", or "%" and two hex digits. A
// plain walk over the text, so a value of any length is checked whole (a regular expression's
// repeated group runs out of match stack on long text and then matches nothing).
bool IsLongForm(QStringView encoded)
{
    const auto isHex = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char16_t u = encoded[i].unicode();
        if (u == u'%') {
            if (i + 2 >= encoded.size() || !isHex(encoded[i + 1]) || !isHex(encoded[i + 2]))
                return false;
            i += 2;
        } else if (u < 0x20 || u > 0x7E) {
            return false;
        }
    }
    return true;
}

QString TextOfLine(const QString& line)
{
    // Qt's decoder takes a stray "%" as itself: the form is checked whole first.
    if (!line.startsWith(kWholeTextMark))
        return line;
    const QString encoded = line.mid(kWholeTextMark.size());
    if (!IsLongForm(encoded))
        return line;
    QStringDecoder decode(QStringConverter::Utf8,
                          QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    const QString text = decode(QByteArray::fromPercentEncoding(encoded.toLatin1()));
    // A name or value is one line: a line end written in the long form makes the line no such form.
    return decode.hasError() || HasLineBreak(text) ? line : text;
}

Entry* Find(const QString& name)
{
    Store& s = S();
    const auto it = s.first.constFind(HasLineBreak(name) ? OneLine(name) : name);
    return it == s.first.cend() ? nullptr : &s.entries[*it];
}

} // namespace

namespace EasyPrefs {

void InitPrefFile(const QString& fileName)
{
    Store& s = S();
    s.file = Paths::PrefsFolder() + QLatin1Char('/') + fileName;
    s.refused = {};
    s.writable = true;
    OutsideFiles::Result read = OutsideFiles::Read(s.file, OutsideFiles::Kind::Preferences);
    if (read.refusal == OutsideFiles::Refusal::Missing) {
        OutsideFiles::Write(s.file, QByteArray(), OutsideFiles::Kind::Preferences);
        return;
    }
    if (OutsideFiles::Refused(read.refusal)) {
        // The file is kept, under another name, before new preferences take its place.
        s.refused.why = read.refusal;
        s.refused.keptAs = OutsideFiles::KeepAside(s.file);
        s.writable = !s.refused.keptAs.isEmpty();
        return;
    }
    TextInputStream_QZ in(std::move(read.bytes));
    while (!in.AtEOF()) {
        Entry e;
        e.name = TextOfLine(in.ReadLine());
        e.value = TextOfLine(in.ReadLine()); // "" when the file ends after a name
        s.Append(std::move(e));
    }
    in.Close();
}

void LoadPrefsFile()
{
    InitPrefFile(QString::fromLatin1(kPrefsFileName));
}

bool WritePrefsFile(OutsideFiles::Refusal* why)
{
    const Store& s = S();
    if (why)
        *why = OutsideFiles::Refusal::None;
    if (s.file.isEmpty())
        return true;
    if (!s.writable) {
        if (why)
            *why = OutsideFiles::Refusal::CannotOpen;
        return false;
    }
    TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(s.file, OutsideFiles::Kind::Preferences);
    for (const Entry& e : s.entries) {
        out.WriteLine(FileLine(e.name));
        out.WriteLine(FileLine(e.value));
    }
    const bool ok = out.Close();
    if (why)
        *why = out.Refused();
    if (ok)
        MacFileType::SetTypeAndCreator(s.file, QStringLiteral("pref"), QString());
    return ok;
}

QString PrefFilePath()
{
    return S().file;
}

RefusedFile Refused()
{
    return S().refused;
}

QString RefusedFileMessage()
{
    const Store& s = S();
    if (s.refused.why == OutsideFiles::Refusal::None)
        return QString();
    const QString read = OutsideFiles::RefusalMessage(s.file, OutsideFiles::Kind::Preferences, s.refused.why);
    if (s.refused.keptAs.isEmpty())
        return read + QStringLiteral(" It could not be set aside either, so your preferences will not be saved "
                                     "while it is there.");
    return read + QStringLiteral(" It was kept as \"%1\", and your preferences start afresh.")
                      .arg(OutsideFiles::ShownName(s.refused.keptAs));
}

QString NotSavedMessage(OutsideFiles::Refusal why)
{
    return OutsideFiles::NotSavedMessage(S().file, OutsideFiles::Kind::Preferences, why);
}

void Clear()
{
    S().file.clear();
    S().refused = {};
    S().writable = true;
    S().entries.clear();
    S().first.clear();
}

int Count()
{
    return int(S().entries.size());
}

QString NameAt(int index)
{
    return index >= 0 && index < Count() ? S().entries[size_t(index)].name : QString();
}

QString ValueAt(int index)
{
    return index >= 0 && index < Count() ? S().entries[size_t(index)].value : QString();
}

QString GetPrefString(const QString& name, const QString& defaultValue)
{
    const Entry* e = Find(name);
    return e ? e->value : defaultValue;
}

void SetPrefString(const QString& name, const QString& value)
{
    const QString oneLineName = OneLine(name);
    if (Entry* e = Find(oneLineName)) {
        e->value = OneLine(value);
        return;
    }
    S().Append(Entry{oneLineName, OneLine(value)});
}

int GetPrefNumber(const QString& name, int defaultValue)
{
    return IntVal(GetPrefString(name, QString::number(defaultValue)));
}

void SetPrefNumber(const QString& name, int value)
{
    SetPrefString(name, QString::number(value));
}

bool GetPrefBoolean(const QString& name, bool defaultValue)
{
    return TextEquals(GetPrefString(name, defaultValue ? QStringLiteral("true") : QStringLiteral("false")),
                      u"true");
}

void SetPrefBoolean(const QString& name, bool value)
{
    SetPrefString(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString GetPrefFolderItem(const QString& name, const QString& defaultPath)
{
    const QString def = defaultPath.isEmpty() ? QString() : QFileInfo(defaultPath).absoluteFilePath();
    const QString stored = GetPrefString(name, def);
    if (stored.isEmpty())
        return QString();
    return QFileInfo(stored).absoluteFilePath();
}

void SetPrefFolderItem(const QString& name, const QString& path)
{
    if (path.isEmpty()) {
        DeletePref(name);
        return;
    }
    SetPrefString(name, QFileInfo(path).absoluteFilePath());
}

void DeletePref(const QString& name)
{
    const QString key = OneLine(name);
    if (!S().first.contains(key))
        return;
    DeletePrefsWhere([&key](const QString& entryName) { return TextEquals(entryName, key); });
}

void DeletePrefsWhere(const std::function<bool(const QString&)>& matches)
{
    Store& s = S();
    const auto removed = std::erase_if(s.entries, [&](const Entry& e) { return matches(e.name); });
    if (removed > 0)
        s.Reindex();
}

QString CampaignPrefName(const QString& campaignFileName)
{
    return kCampaignPrefix + campaignFileName;
}

QString GetPrefCampaignFile(const QString& campaignFileName)
{
    return GetPrefFolderItem(CampaignPrefName(campaignFileName));
}

void SetPrefCampaignFile(const QString& campaignFileName, const QString& path)
{
    SetPrefFolderItem(CampaignPrefName(campaignFileName), path);
}

void DeletePrefCampaignFile(const QString& campaignFileName)
{
    DeletePref(CampaignPrefName(campaignFileName));
}

QStringList PrefCampaignFileNames()
{
    QStringList names;
    for (const Entry& e : S().entries)
        if (TextBeginsWith(e.name, kCampaignPrefix))
            names << e.name.mid(kCampaignPrefix.size());
    return names;
}

} // namespace EasyPrefs
