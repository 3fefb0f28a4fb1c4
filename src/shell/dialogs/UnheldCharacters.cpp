/*
 * Composes one question about everything a file cannot store as typed, and asks it through
 * ConfirmD. Question joins a part for each non-empty list: characters, list cells, then lines.
 * Each part has a heading in the singular or plural, names up to kNamed entries and counts the
 * rest. AskToSave skips the dialog when there is nothing to report.
 */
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
    // With 10 characters, 8 are named and the last line reads "and 2 more."; with 8 or fewer that
    // line is absent.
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
        // One arg call with four values fills all places at once, so a "%1" inside a cell's own
        // text stays as it is; chained calls would replace it.
        text += QStringLiteral("\r%1 in %2 would be saved as \"%3\": \"%4\"").arg(c.character, c.place, c.standIn, c.written);
    }
    if (cells.size() > named)
        text += QStringLiteral("\rand %1 more.").arg(cells.size() - named);
    return text;
}
QString EndLinePart(const QList<EndLine>& lines)
{
    QString text = lines.size() == 1
                       ? QStringLiteral("The file would take this line for the end of its text, so it is saved "
                                        "otherwise:")
                       : QStringLiteral("The file would take these lines for the end of their texts, so they are "
                                        "saved otherwise:");
    const int named = std::min<int>(kNamed, int(lines.size()));
    for (int i = 0; i < named; ++i)
        text += QStringLiteral("\r\"%1\" would be saved as \"%2\"").arg(lines[i].line, lines[i].written);
    if (lines.size() > named)
        text += QStringLiteral("\rand %1 more.").arg(lines.size() - named);
    return text;
}
} // namespace

// Expects at least one non-empty argument, as AskToSave ensures; with none it would give the
// plural heading and name nothing.
QString Question(const MacRoman::Unheld& found, const QList<SplitCell>& cells, const QList<EndLine>& lines)
{
    const QList<MacRoman::UnheldCharacter>& unheld = found.Characters();
    // Characters alone can promise "?" as the substitute; cells and lines are saved in other
    // forms, so a question that includes them ends in the neutral wording below.
    if (cells.isEmpty() && lines.isEmpty()) {
        return UnheldPart(unheld)
               + (unheld.size() == 1
                      ? QStringLiteral("\r\rSave with \"?\" in its place, or go back and change the text?")
                      : QStringLiteral("\r\rSave with \"?\" in their place, or go back and change the text?"));
    }
    QStringList parts;
    if (!unheld.isEmpty())
        parts << UnheldPart(unheld);
    if (!cells.isEmpty())
        parts << SplitPart(cells);
    if (!lines.isEmpty())
        parts << EndLinePart(lines);
    return parts.join(QStringLiteral("\r\r")) + QStringLiteral("\r\rSave so, or go back and change the text?");
}

bool AskToSave(QWidget* owner, const MacRoman::Unheld& unheld, const QList<SplitCell>& cells,
               const QList<EndLine>& lines)
{
    if (unheld.IsEmpty() && cells.isEmpty() && lines.isEmpty())
        return true;
    // False also comes back when the owner closes while the question waits, so the caller writes
    // nothing.
    return ConfirmD::Ask(owner, Question(unheld, cells, lines), QStringLiteral("Save"), QStringLiteral("Go Back"));
}

} // namespace UnheldCharacters
