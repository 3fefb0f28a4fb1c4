#pragma once
// The one call the rule computations make: evaluate a formula of the startup rules (or of a class
// file) with a few named values and the full function table, and take the floor as a whole number.
//
//     const int mod = Formula::EvaluateFloor(StartupItems::AbilityModFormula, {{"AbilityScore", 14}});
//
// Failures are not caught here: a bad formula raises PositionedExpressionError (an ExpressionError).
#include <QString>

#include <initializer_list>
#include <utility>

namespace Formula {

using Variables = std::initializer_list<std::pair<QString, double>>;

// The value of `formula` with BasicMathFunctions and the given variables.
double Evaluate(const QString& formula, Variables variables = {});

// The floor of Evaluate, saturated to 32 bits. A result that is not a finite number (1/0, 0/0,
// sqrt(-1)) raises ExpressionError "Formula result is not a finite number".
int EvaluateFloor(const QString& formula, Variables variables = {});

} // namespace Formula
