/*
 * Each Evaluate call builds its own variable list, function table and parser, so no variable set
 * for one formula is known to the next; EvaluateFloor reduces the result to an int.
 */
#include "core/formula/Formula.h"

#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"
#include "core/formula/ExpressionParser.h"

#include <cmath>

namespace Formula {

double Evaluate(const QString& formula, Variables variables)
{
    VariableCollection collection;
    for (const auto& [name, value] : variables)
        collection.setValue(name, value);
    const BasicMathFunctions functions;
    ExpressionParser parser;
    return parser.evaluate(formula, &collection, &functions);
}

int EvaluateFloor(const QString& formula, Variables variables)
{
    const double value = Evaluate(formula, variables);
    // Tested before the conversion, where saturation would turn 1/0 into an ordinary large number.
    if (!std::isfinite(value))
        throw ExpressionError(QStringLiteral("Formula result is not a finite number"));
    return ToInt32(std::floor(value));
}

} // namespace Formula
