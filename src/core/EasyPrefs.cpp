#include "core/EasyPrefs.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "platform/MacFileType.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QFileInfo>
#include <QRect>
#include <QWidget>

#include <vector>

namespace {

struct Entry {
    QString name;
    QString value;
};

struct Store {
    QString file;
    std::vector<Entry> entries;
};

Store& S()
{
    static Store store;
    return store;
}

const QString kCampaignPrefix = QStringLiteral("CampaignFile:");

// A name or value must stay on one line in the file: every line end (CR, LF or the pair CR LF)
// becomes one blank.
QString OneLine(const QString& text)
{
    if (!text.contains(QChar(13)) && !text.contains(QChar(10)))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar(13)) {
            out += QLatin1Char(' ');
            if (i + 1 < text.size() && text.at(i + 1) == QChar(10))
                ++i;
        } else if (c == QChar(10)) {
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

Entry* Find(const QString& name)
{
    const QString key = OneLine(name);
    for (Entry& e : S().entries)
        if (TextEquals(e.name, key))
            return &e;
    return nullptr;
}

QString BoundsText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString CellName(const QString& base, const char* kind, int row, int column)
{
    return QStringLiteral("%1 %2(%3,%4)").arg(base, QLatin1String(kind)).arg(row).arg(column);
}

} // namespace

namespace EasyPrefs {

void InitPrefFile(const QString& fileName)
{
    Store& s = S();
    s.file = Paths::PrefsFolder() + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(s.file)) {
        InputOutput_Module::WriteBytes(s.file, QByteArray());
        return;
    }
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(s.file);
    while (!in.AtEOF()) {
        Entry e;
        e.name = in.ReadLine();
        e.value = in.ReadLine(); // "" when the file ends after a name
        s.entries.push_back(std::move(e));
    }
    in.Close();
}

void LoadPrefsFile()
{
    InitPrefFile(QString::fromLatin1(kPrefsFileName));
}

bool WritePrefsFile()
{
    const Store& s = S();
    if (s.file.isEmpty())
        return true;
    TextOutputStream_QZ out = InputOutput_Module::CreateTextFile_QZ(s.file);
    for (const Entry& e : s.entries) {
        out.WriteLine(e.name);
        out.WriteLine(e.value);
    }
    const bool ok = out.Close();
    if (ok)
        MacFileType::SetTypeAndCreator(s.file, QStringLiteral("pref"), QString());
    return ok;
}

QString PrefFilePath()
{
    return S().file;
}

void Clear()
{
    S().file.clear();
    S().entries.clear();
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
    S().entries.push_back(Entry{oneLineName, OneLine(value)});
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
    std::erase_if(S().entries, [&](const Entry& e) { return TextEquals(e.name, key); });
}

void GetPrefWindow(const QString& name, QWidget* window)
{
    if (!window)
        return;
    const QString text = GetPrefString(name, BoundsText(window->geometry()));
    const QStringList f = text.split(QLatin1Char(','));
    auto field = [&](int i) { return i < f.size() ? IntVal(f.at(i)) : 0; };
    window->setGeometry(QRect(field(0), field(1), field(2), field(3)));
}

void SetPrefWindow(const QString& name, const QWidget* window)
{
    if (!window) {
        DeletePref(name);
        return;
    }
    SetPrefString(name, BoundsText(window->geometry()));
}

void GetPrefPopupMenuReplace(const QString& name, QComboBox* popup)
{
    if (!popup)
        return;
    const int n = GetPrefNumber(name + QStringLiteral(" Items"), 0);
    if (n > 0) {
        popup->clear();
        for (int i = 0; i < n; ++i)
            popup->addItem(GetPrefString(name + QStringLiteral(" Item ") + QString::number(i), QString()));
    }
    const int sel = GetPrefNumber(name + QStringLiteral(" Selection"), popup->currentIndex());
    popup->setCurrentIndex(sel >= 0 && sel < popup->count() ? sel : -1);
}

void SetPrefPopupMenu(const QString& name, const QComboBox* popup)
{
    if (!popup)
        return;
    const int old = GetPrefNumber(name + QStringLiteral(" Items"), 0);
    DeletePref(name + QStringLiteral(" Items"));
    for (int i = 0; i < old; ++i)
        DeletePref(name + QStringLiteral(" Item ") + QString::number(i));
    DeletePref(name + QStringLiteral(" Selection"));

    SetPrefNumber(name + QStringLiteral(" Items"), popup->count());
    for (int i = 0; i < popup->count(); ++i)
        SetPrefString(name + QStringLiteral(" Item ") + QString::number(i), popup->itemText(i));
    SetPrefNumber(name + QStringLiteral(" Selection"), popup->currentIndex());
}

void GetPrefListBox(const QString& name, ListBox* list)
{
    if (!list)
        return;
    const int rows = GetPrefNumber(name + QStringLiteral(" NRows"), list->ListCount());
    const int cols = GetPrefNumber(name + QStringLiteral(" NCols"), list->ColumnCount());
    list->SetColumnCount(cols);
    list->SetColumnWidths(GetPrefString(name + QStringLiteral(" CWidths"), list->ColumnWidths()));
    for (int r = 0; r < rows; ++r) {
        const int row = list->AddRow(QStringList());
        for (int c = 0; c < cols; ++c) {
            list->SetCell(row, c, GetPrefString(CellName(name, "Cell", r, c), QString()));
            // Only check-box cells show a mark; a missing entry sets it.
            if (list->CellTypeAt(row, c) == ListBox::CellType::CheckBox
                && GetPrefBoolean(CellName(name, "CellCheck", r, c), true))
                list->SetCellCheck(row, c, true);
        }
    }
    for (int r = 0; r < rows; ++r)
        if (GetPrefBoolean(name + QStringLiteral(" Sel ") + QString::number(r), false))
            list->SetSelected(r, true);
}

void SetPrefListBox(const QString& name, const ListBox* list)
{
    if (!list)
        return;
    const int oldRows = GetPrefNumber(name + QStringLiteral(" NRows"), 0);
    const int oldCols = GetPrefNumber(name + QStringLiteral(" NCols"), 0);
    DeletePref(name + QStringLiteral(" NRows"));
    DeletePref(name + QStringLiteral(" NCols"));
    DeletePref(name + QStringLiteral(" CWidths"));
    for (int r = 0; r < oldRows; ++r)
        for (int c = 0; c < oldCols; ++c) {
            DeletePref(CellName(name, "Cell", r, c));
            DeletePref(CellName(name, "CellCheck", r, c));
        }
    for (int r = 0; r < oldRows; ++r)
        DeletePref(name + QStringLiteral(" Sel ") + QString::number(r));

    const int rows = list->ListCount();
    const int cols = list->ColumnCount();
    SetPrefNumber(name + QStringLiteral(" NRows"), rows);
    SetPrefNumber(name + QStringLiteral(" NCols"), cols);
    SetPrefString(name + QStringLiteral(" CWidths"), list->ColumnWidths());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            SetPrefString(CellName(name, "Cell", r, c), list->Cell(r, c));
            if (list->CellTypeAt(r, c) == ListBox::CellType::CheckBox
                || list->ColumnType(c) == ListBox::CellType::CheckBox)
                SetPrefBoolean(CellName(name, "CellCheck", r, c), list->CellCheck(r, c));
        }
    for (int r = 0; r < rows; ++r)
        if (list->Selected(r))
            SetPrefString(name + QStringLiteral(" Sel ") + QString::number(r), QStringLiteral("true"));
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
