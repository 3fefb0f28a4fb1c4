#include "shell/dialogs/UnheldCharacters.h"

#include "core/TextUtil.h"
#include "shell/dialogs/ConfirmD.h"

#include <algorithm>

namespace UnheldCharacters {

QString Question(const MacRoman::Unheld& found)
{
    const QList<MacRoman::UnheldCharacter>& unheld = found.Characters();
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
    text += unheld.size() == 1 ? QStringLiteral("\r\rSave with \"?\" in its place, or go back and change the text?")
                               : QStringLiteral("\r\rSave with \"?\" in their place, or go back and change the text?");
    return text;
}

bool AskToSave(QWidget* owner, const MacRoman::Unheld& unheld)
{
    if (unheld.IsEmpty())
        return true;
    return ConfirmD::Ask(owner, Question(unheld), QStringLiteral("Save"), QStringLiteral("Go Back"));
}

} // namespace UnheldCharacters
