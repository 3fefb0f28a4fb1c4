/*
 * Gives the appliers typed access to one sheet's controls by name. Reads and writes go through
 * Find, which takes the object from the sheet's table, casts it to the wanted type and throws when
 * either fails. Numbers are a layer over the text calls, so they too end in the control's own
 * text.
 */
#include "classapply/ApplyTarget.h"

#include "classapply/RaceAppliers.h"
#include "core/AppCore.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"
#include "platform/StyledTextStuff.h"

#include <QAbstractButton>
#include <QTextEdit>

#include <algorithm>

namespace ClassApply {

namespace {
QString NameText(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
} // namespace

// The level is read through Find, which uses the sheet, so the sheet member has to stay declared
// before the level: members are initialised in declaration order.
ApplyTarget::ApplyTarget(CharacterW* sheet_, const GenerationOptions& options_)
    : sheet(sheet_), options(options_), level(Val(Controls::Text(Find<QObject>("LevelEdit"))))
{
}

QObject* ApplyTarget::Widget(std::string_view control, int index) const
{
    return sheet->NamedControl(control, index);
}

void ApplyTarget::ThrowMissing(std::string_view control, int index, const char* kind) const
{
    Controls::ThrowMissing(sheet, NameText(control), index, kind);
}

const QString& ApplyTarget::RaceFile()
{
    // An unset optional means not looked up yet; an empty path is a kept answer, and a later
    // change of RaceEdit is not noticed.
    if (!m_raceFile)
        m_raceFile = FindRaceFile(Text("RaceEdit"));
    return *m_raceFile;
}

QString ApplyTarget::Text(std::string_view control, int index) const
{
    return Controls::Text(Find<QObject>(control, index));
}

void ApplyTarget::SetText(std::string_view control, const QString& text, int index)
{
    Controls::SetText(Find<QObject>(control, index), text);
}

bool ApplyTarget::Flag(std::string_view control, int index) const
{
    return Find<QAbstractButton>(control, index)->isChecked();
}

void ApplyTarget::SetFlag(std::string_view control, bool ticked, int index)
{
    Find<QAbstractButton>(control, index)->setChecked(ticked);
}

double ApplyTarget::Number(std::string_view control, int index) const
{
    return Val(Text(control, index));
}

void ApplyTarget::AddNumber(std::string_view control, double amount, int index)
{
    // Only the leading number survives: "12 ft" plus 3 is written back as "15".
    SetText(control, NumText(Number(control, index) + amount), index);
}

void ApplyTarget::AppendLines(std::string_view control, const QStringList& lines)
{
    // With nothing to add the control is not written, so its change handling does not run.
    if (lines.isEmpty())
        return;
    QString text = Text(control);
    for (const QString& line : lines)
        AppendLine(text, line);
    SetText(control, text);
}

void ApplyTarget::AppendStyled(std::string_view control, const QString& text, bool bold)
{
    StyledTextStuff::AddStyledText(Find<QTextEdit>(control), text, bold ? QStringLiteral("bold") : QStringLiteral("plain"));
}

ListBox* ApplyTarget::List(std::string_view control) const
{
    return Find<ListBox>(control);
}

int DrawRow(int count)
{
    // For 6 rows a roll of 6 gives index 5; a count of 0 gives 0, which is no row of an empty
    // list.
    return std::clamp(App::DieRoll(count), 1, std::max(count, 1)) - 1;
}

} // namespace ClassApply
