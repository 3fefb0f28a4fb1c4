/*
 * Turns the text of a count field into a number of members and paces their making. Start fixes the
 * number in m_members, which the question and the step labels both use, and opens the progress for
 * a larger group; Next then guards each member. Start must have returned true first, since Next
 * relies on what it set.
 */
#include "generators/GroupRun.h"

#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "shell/dialogs/ConfirmD.h"

#include <QLineEdit>

#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

double GroupRun::Members(const QString& countText)
{
    const double asked = Val(countText);
    // Written as a negation so that NaN, which fails the comparison, also gives 0.
    if (!(asked >= 1))
        return 0;
    return std::floor(std::min(asked, std::numeric_limits<double>::max()));
}

GroupRun::GroupRun(QLineEdit* countField, QWidget* generator, Words words)
    : m_count(countField), m_generator(generator), m_words(std::move(words))
{
}

GroupRun::~GroupRun() = default;

bool GroupRun::Start()
{
    if (!m_count)
        return false;
    m_members = Members(m_count->text());
    if (m_members < 1)
        return false;
    const QString count = NumText(m_members);
    if (m_members > kLargestUnconfirmed
        && !ConfirmD::Ask(m_generator,
                          u"Generate %1 %2? Each one opens in its own character sheet, and the generator cannot be "
                          u"used until all of them are made or Cancel stops the run."_s
                              .arg(count, m_words.members),
                          u"Generate"_s, u"Cancel"_s))
        return false;
    // The question let the program run: the generator may have gone meanwhile.
    if (!m_count || !m_generator)
        return false;
    if (m_members > Progress::kFewSteps) {
        // The bar counts at most what a 64-bit count holds; the label names the whole count.
        constexpr double kMostSteps = double(std::numeric_limits<qint64>::max());
        // As a double the limit rounds up to 2^63, which qint64 cannot hold, so a count equal to
        // it must not be cast.
        const qint64 steps = m_members >= kMostSteps ? std::numeric_limits<qint64>::max() : qint64(m_members);
        m_progress = DialogService::Instance().StartProgress(m_words.title, steps, m_generator);
    }
    return true;
}

bool GroupRun::Next(qint64 number)
{
    // If the field is lowered to 4, the call for member 5 gives false.
    if (!m_count || Members(m_count->text()) < double(number))
        return false;
    if (!m_progress)
        return true;
    const QString step = u"Making %1 %2 of %3"_s.arg(m_words.member, QString::number(number), NumText(m_members));
    return m_progress->Step(number, step);
}
