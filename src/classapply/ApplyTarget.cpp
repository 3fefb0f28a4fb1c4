#include "classapply/ApplyTarget.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ClassApply {

ApplyTarget::ApplyTarget(CharacterW* sheet_, const GenerationOptions& options_)
    : m_record(sheet_), sheet(sheet_), options(options_), level(Val(m_record.Text(u"LevelEdit"_s)))
{
}

double ApplyTarget::Number(const QString& control, int index) const
{
    return Val(m_record.Text(control, index));
}

void ApplyTarget::AddNumber(const QString& control, double amount, int index)
{
    m_record.SetText(control, NumText(Number(control, index) + amount), index);
}

void ApplyTarget::AppendLines(const QString& control, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QString text = m_record.Text(control);
    for (const QString& line : lines)
        AppendLine(text, line);
    m_record.SetText(control, text);
}

void AppendLine(QString& text, const QString& line)
{
    if (!text.isEmpty())
        text += kCR;
    text += line;
}

int DrawRow(int count)
{
    return std::clamp(App::DieRoll(count), 1, std::max(count, 1)) - 1;
}

} // namespace ClassApply
