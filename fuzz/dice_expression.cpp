// Dice expressions as the dice window rolls them: typed into the expression field or restored as a
// custom dice caption from the preferences, cut to the longest expression the window takes, then
// read by App::RollParcerMain. Whatever the text, the roll ends without a crash, rolls no more dice
// than the per-term cap allows, and its record is as long as those dice make it at most.
#include "core/AppCore.h"
#include "core/Random.h"
#include "tools/DiceRollerWindow.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString expression = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))
                                   .left(DiceRollerWindow::kMaxExpressionLength);
    Random::Seed(1);
    QString detail = QStringLiteral("•");
    App::RollParcerMain(expression, detail);
    // Terms are separated by "+" or "-", so there are at most as many as the text has characters
    // plus one; each records its own text, "(", ")" and at most the capped number of rolls, each
    // roll at most 11 characters and a comma.
    const qsizetype terms = expression.size() + 1;
    const qsizetype bound = 1 + expression.size() + terms * (2 + qsizetype(App::kMaxDicePerTerm) * 12);
    if (!detail.startsWith(QStringLiteral("•")) || detail.size() > bound)
        std::abort();
    return 0;
}
