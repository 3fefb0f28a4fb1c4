/*
 * Turns down a text holding a refused character and rewrites any other in place to one line,
 * cursor included.
 */
#include "platform/OneLineValidator.h"

#include "core/TextUtil.h"

#include <algorithm>

OneLineValidator::OneLineValidator(QObject* parent, QString refused) : QValidator(parent), m_refused(std::move(refused))
{
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    // Tested before the joining, so a refused tab or break is still found.
    if (std::any_of(m_refused.begin(), m_refused.end(), [&input](QChar c) { return input.contains(c); }))
        return Invalid;
    if (!HasLineBreak(input) && !input.contains(QLatin1Char('\t')))
        return Acceptable;
    const QString joined = OneLineInput(input);
    // The cursor stays after the same text; a break just before it became the blank.
    const QStringView before = QStringView(input).left(qBound(0, pos, int(input.size())));
    int newPos = int(OneLine(before).size());
    // No step at 0 or at the joined text's end, so the cursor never passes it.
    if (newPos > 0 && newPos < joined.size() && !before.isEmpty() && IsLineBreak(before.back()))
        ++newPos;
    input = joined;
    pos = qMin(newPos, int(joined.size()));
    return Acceptable;
}
