#include "shell/dialogs/UnheldCharacters.h"

#include "core/TextUtil.h"
#include "shell/dialogs/ConfirmD.h"

#include <algorithm>

namespace UnheldCharacters {

namespace {
QString UnheldPart(const QList<MacRoman::UnheldCharacter>& unheld)
{
    QString text = unheld.size() == 1
                       ? QStringLiteral("The file cannot hold this character; it would be saved as \"?\":")
                       : QStringLiteral("The file cannot hold these characters; each would be saved as \"?\":");
    const int named = std::min<int>(kNamed, int(unheld.size()));
    for (int i = 0; i < named; ++i) {
        const MacRoman::UnheldCharacter& u = unheld[i];
        text += QStringLiteral("\r%1 in \"%2\"").arg(CharacterNamed(u.character), u.word);
    }
    if (unheld.size() > named)
        text += QStringLiteral("\rand %1 more.").arg(unheld.size() - named);
    return text;
}

QString SplitPart(const QList<SplitCell>& cells)
{
    QString text = cells.size() == 1
                       ? QStringLiteral("A list's cell cannot hold what the file puts between the values of a row:")
                       : QStringLiteral("A list's cells cannot hold what the file puts between the values of a row:");
    const int named = std::min<int>(kNamed, int(cells.size()));
    for (int i = 0; i < named; ++i) {
        const SplitCell& c = cells[i];
        text += QStringLiteral("\r%1 in %2 would be saved as \"%3\": \"%4\"").arg(c.character, c.place, c.standIn, c.written);
    }
    if (cells.size() > named)
        text += QStringLiteral("\rand %1 more.").arg(cells.size() - named);
    return text;
}
} // namespace

QString Question(const MacRoman::Unheld& found, const QList<SplitCell>& cells)
{
    const QList<MacRoman::UnheldCharacter>& unheld = found.Characters();
    if (cells.isEmpty()) {
        return UnheldPart(unheld)
               + (unheld.size() == 1
                      ? QStringLiteral("\r\rSave with \"?\" in its place, or go back and change the text?")
                      : QStringLiteral("\r\rSave with \"?\" in their place, or go back and change the text?"));
    }
    QString text;
    if (!unheld.isEmpty())
        text = UnheldPart(unheld) + QStringLiteral("\r\r");
    return text + SplitPart(cells) + QStringLiteral("\r\rSave so, or go back and change the text?");
}

bool AskToSave(QWidget* owner, const MacRoman::Unheld& unheld, const QList<SplitCell>& cells)
{
    if (unheld.IsEmpty() && cells.isEmpty())
        return true;
    return ConfirmD::Ask(owner, Question(unheld, cells), QStringLiteral("Save"), QStringLiteral("Go Back"));
}

} // namespace UnheldCharacters
