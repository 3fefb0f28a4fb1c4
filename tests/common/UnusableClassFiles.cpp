/*
 * Derives damaged variants of one usable class file, plus a control that stays usable, each paired
 * with the message expected for it. Rows finds the kind line; four rows replace it through `with`,
 * the other two put bytes before the whole file, and `told` words the complaint.
 */
#include "common/UnusableClassFiles.h"

#include <QList>

namespace UnusableClassFiles {

std::vector<Content> Rows(const QByteArray& valid, const QString& name)
{
    // The comment lines before the kind line, the kind line, and the lines after it.
    QList<QByteArray> lines = valid.split('\r');
    qsizetype kindAt = 0;
    while (kindAt < lines.size() && lines[kindAt].startsWith('#'))
        ++kindAt;
    const QByteArray kind = lines.value(kindAt);
    const auto with = [&](const QByteArray& kindLine) {
        QList<QByteArray> changed = lines;
        changed[kindAt] = kindLine;
        return changed.join('\r');
    };
    const QString number = QString::number(kindAt + 1);
    const auto told = [&](const QString& line, const QString& how) {
        return QStringLiteral("The class file \"%1\" cannot be used: line %2, its first line that is not a comment, "
                              "%3; that line must name the kind of class, \"StandardCharacterClass\", "
                              "\"PrestigeCharacterClass\" or \"CreatureClass\", and nothing else.")
            .arg(name, line, how);
    };
    QByteArray crlf = "#Kept as another editor saves it\r" + valid;
    // Done after the comment is prepended, so the added line ends in CR LF too.
    crlf.replace('\r', "\r\n");
    return {
        {"a misspelt kind line", with(kind.chopped(1)),
         told(number, QStringLiteral("reads \"%1\"").arg(QString::fromLatin1(kind.chopped(1))))},
        {"a blank after the kind", with(kind + ' '),
         told(number, QStringLiteral("reads \"%1 \"").arg(QString::fromLatin1(kind)))},
        {"text in the kind line's place", with("Hello there"), told(number, QStringLiteral("reads \"Hello there\""))},
        {"a blank line before the kind line", with("\r" + kind), told(number, QStringLiteral("is blank"))},
        {"100 NUL bytes before the kind line", QByteArray(100, '\0') + valid,
         told(QStringLiteral("1"), QStringLiteral("holds control characters, such as the NUL bytes a crash can leave"))},
        {"the control: a comment line and CR LF line ends", crlf, QString()},
    };
}

} // namespace UnusableClassFiles
