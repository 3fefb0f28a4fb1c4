#include "shell/dialogs/UnheldCharacters.h"

#include "shell/dialogs/ConfirmD.h"

#include <algorithm>

namespace UnheldCharacters {

namespace {
QString Code(const QString& character)
{
    const char32_t c = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                              : char32_t(character[0].unicode());
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString Question(const MacRoman::Unheld& found)
{
    const QList<MacRoman::UnheldCharacter>& unheld = found.Characters();
    QString text = unheld.size() == 1
                       ? QStringLiteral("The file cannot hold this character; it would be saved as \"?\":")
                       : QStringLiteral("The file cannot hold these characters; each would be saved as \"?\":");
    const int named = std::min<int>(kNamed, int(unheld.size()));
    for (int i = 0; i < named; ++i) {
        const MacRoman::UnheldCharacter& u = unheld[i];
        text += QStringLiteral("\r\"%1\" (%2) in \"%3\"").arg(u.character, Code(u.character), u.word);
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
