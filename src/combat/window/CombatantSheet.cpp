#include "combat/window/CombatantSheet.h"

#include "charfile/CharacterFile.h"
#include "combat/roster/CombatRecords.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QFile>
#include <QFileInfo>

namespace CombatantSheet {

namespace {

// The header holds three short lines; a few kilobytes hold them with room to spare.
constexpr qint64 kHeaderBytes = 4096;

} // namespace

QString CharacterName(const QString& combatantName)
{
    const qsizetype open = combatantName.lastIndexOf(QLatin1Char('('));
    return open < 0 ? combatantName : combatantName.left(open);
}

bool ValidCharFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > CharacterFile::kLargestFile)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kHeaderBytes);
    if (CharacterFile::LooksBinary(head))
        return false;
    TextInputStream_QZ in(head);
    const QString line1 = in.ReadLine();
    const QString line2 = in.ReadLine();
    const QString line3 = in.ReadLine();
    return TextEquals(line1, QStringLiteral("Oakenmirror Character Record")) && TextContains(line2, u"Tagged")
           && TextContains(line3, u"QZML");
}

Outcome Open(const QString& shownName, const CombatCharRecord* record)
{
    if (!record)
        return Outcome::Nothing;
    const QString title = CharacterW::kTitlePrefix + CharacterName(shownName);
    // Every sheet of that character comes forward in window order, so the last of them ends in
    // front. The list is taken first: bringing a window forward reorders the live one.
    bool found = false;
    for (QWidget* window : App::Windows()) {
        if (CharacterW::FromWindow(window) && TextEquals(window->windowTitle(), title)) {
            window->show();
            App::BringToFront(window);
            found = true;
        }
    }
    if (found)
        return Outcome::BroughtForward;
    if (!ValidCharFile(record->CharFile))
        return Outcome::Nothing;
    if (const auto& open = App::Hooks().openCharacter) {
        open(record->CharFile);
        return Outcome::OpenedFile;
    }
    return Outcome::Nothing;
}

} // namespace CombatantSheet
