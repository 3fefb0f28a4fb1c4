/*
 * Checks formula evaluation from text to number, mostly through tables that pair a formula with
 * its expected value or its error text and position. The parser gets its variables and functions
 * as two separate tables on each call, and either may be null. Further tests call those tables
 * directly, covering name rules, argument counts and the effect of overriding a function. The last
 * test covers Formula, which takes text and variables in one call and can round the result down to
 * an int. Many expected values pin exact doubles, so a mathematically equal but differently
 * rounded computation can fail here.
 */
#include "core/Random.h"
#include "core/formula/ExpressionError.h"
#include "core/formula/ExpressionParser.h"
#include "core/formula/Formula.h"
#include "core/formula/MathFunctions.h"
#include "core/formula/VariableCollection.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

struct ValueCase {
    const char* formula;
    double value;
    double tolerance = 0; // 0: the exact double (NaN matches NaN)
};

// NaN needs its own branch because it never equals itself. Infinities belong in the exact
// comparison, where equal ones match.
void ExpectValue(double actual, const ValueCase& c)
{
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(actual)) << c.formula << " gave " << actual;
    else if (c.tolerance == 0)
        EXPECT_EQ(actual, c.value) << c.formula;
    else
        EXPECT_NEAR(actual, c.value, c.tolerance) << c.formula;
}

// The position is the zero-based offset just past the last token the parser accepted, before any
// blanks. In "2 * * 3" the first "*" ends at 3, so 3 is reported although the second one stands at
// 4.
struct ErrorCase {
    const char* formula;
    const char* text;
    int position;
};

VariableCollection SheetVariables()
{
    VariableCollection variables;
    variables.setValue(QStringLiteral("AbilityScore"), 14);
    variables.setValue(QStringLiteral("INTmod"), 2);
    variables.setValue(QStringLiteral("Num"), 4);
    return variables;
}

// One parser serves the whole table, so each formula after the first also runs on a parser that
// has just failed. A formula that wrongly succeeds is recorded and the loop goes on.
void ExpectErrors(const ErrorCase* begin, const ErrorCase* end, const VariableCollection* variables,
                  const MathFunctions* functions)
{
    ExpressionParser parser;
    for (const ErrorCase* c = begin; c != end; ++c) {
        try {
            const double value = parser.evaluate(QString::fromLatin1(c->formula), variables, functions);
            ADD_FAILURE() << c->formula << " gave " << value << " instead of failing";
        } catch (const PositionedExpressionError& error) {
            EXPECT_EQ(error.getText().toStdString(), c->text) << c->formula;
            EXPECT_EQ(error.getPos(), c->position) << c->formula;
        }
    }
}

} // namespace

TEST(ExpressionParser, EvaluatesByPrecedenceAndAssociativity)
{
    const ValueCase cases[] = {
        // Levels and grouping from the left.
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"10-4-3", 3}, {"64/4/2", 8}, {"2*3^2", 18}, {"2^3*2", 16},
        {"2 ^ 3 ^ 2", 64}, {"((((1))))", 1},
        // Signs: one per operand, binding more loosely than "^".
        {"-2^2", -4}, {"- 2 ^ 2", -4}, {"2 ^ -1", 0.5}, {"2^+3", 8}, {"2 * -3", -6}, {"2 - -3", 5},
        {"+3", 3}, {"-(2+3)", -5}, {"-2*3", -6},
        // Double division; integer remainder and quotient truncate toward zero.
        {"1/0", kInf}, {"-1/0", -kInf}, {"0/0", kNaN}, {"7 % 3", 1}, {"-7 % 3", -1}, {"7 % -3", 1},
        {"7.9 % 3", 1}, {"7 \\ 2", 3}, {"-7 \\ 2", -3}, {"7.9 \\ 2", 3}, {"2^0.5", std::sqrt(2.0), 1e-15},
        // Integer operands saturate to 32 bits; NaN counts as 0.
        {"99999999999 % 7", 1}, {"-99999999999 \\ -1", 2147483648.0}, {"1/0 \\ 1", 2147483647},
        {"0/0 % 3", 0},
        // Variables, calls, commas and white space.
        {"AbilityScore", 14}, {"(AbilityScore-10)/2", 2}, {"(INTmod + Num) * 4", 24}, {"max(1 2)", 2},
        {"max(,1,,2,)", 2}, {"max ( 1 , 2 )", 2}, {" \t1\r\n+\n2 ", 3}, {"min(Num, -INTmod)", -2},
        {"sqrt(max(9, 16)) + 1", 5},
    };
    const VariableCollection variables = SheetVariables();
    const BasicMathFunctions functions;
    ExpressionParser parser;
    for (const ValueCase& c : cases)
        ExpectValue(parser.evaluate(QString::fromLatin1(c.formula), &variables, &functions), c);
}

TEST(ExpressionParser, ReportsErrorsWithPositions)
{
    // The three messages tell where parsing stopped: where an operand had to begin, at the end of
    // a parenthesized group, or after a complete expression. An unfinished call such as "sin(1"
    // reports the first kind, because another argument could follow without a comma.
    const char* operand = "Syntax error: expected number, variable, function, or ( expression )";
    const char* paren = "Syntax error: expected ')'";
    const char* end = "Syntax error: expected end of text";
    // Names are case-sensitive, and "pi" without parentheses is looked up as a variable. "1e3"
    // fails because numbers have no exponent form: 1 is read and "e3" is left over. For "%" and
    // "\" the divisor is cut to a whole number before the zero check, so 0.5 fails too, while "/"
    // by zero gives an infinity or NaN. Function errors come after the closing parenthesis, hence
    // 9 for "foo(1, 2)".
    const ErrorCase cases[] = {
        {"", operand, 0}, {"   ", operand, 0}, {"--3", operand, 1}, {"2 * * 3", operand, 3},
        {"2 ^ ^ 3", operand, 3}, {"2^--1", operand, 3}, {"(", operand, 1}, {"1 +", operand, 3},
        {"max(1,2", operand, 7}, {"sin(1", operand, 5}, {"#", operand, 0}, {"(1 _", paren, 2},
        {"(1+2", paren, 4}, {"(1,2)", paren, 2}, {"1+2)", end, 3}, {"2x", end, 1}, {"1e3", end, 1},
        {"1 _ 2", end, 1}, {"sin(1))", end, 6}, {"2 3", end, 1},
        {"pi", "Unknown variable: pi", 2},
        {"abilityscore", "Unknown variable: abilityscore", 12},
        {"1 + Foo * 2", "Unknown variable: Foo", 7},
        {"7 % 0", "Division by zero", 5},
        {"7 \\ 0.5", "Division by zero", 7},
        {"1 % (2-2) + 1", "Division by zero", 9},
        {"foo()", "Unknown Function: foo()", 5},
        {"foo(1, 2)", "Unknown Function: foo()", 9},
        {"Sin(0)", "Unknown Function: Sin()", 6},
        {"pi(1)", "Wrong number of parameters: expected 0, but got 1", 5},
        {"sin()", "Wrong number of parameters: expected 1, but got 0", 5},
        {"max(1, 2, 3)", "Wrong number of parameters: expected 2, but got 3", 12},
        {"1 + rnd(1)", "Wrong number of parameters: expected 0, but got 1", 10},
    };
    const VariableCollection variables = SheetVariables();
    const BasicMathFunctions functions;
    ExpectErrors(std::begin(cases), std::end(cases), &variables, &functions);
}

TEST(ExpressionParser, WithoutTablesEveryNameFails)
{
    // A null table acts like an empty one: the messages are the same as for an unknown name, and
    // blanks around the name are not part of the text.
    const ErrorCase cases[] = {
        {"pi()", "Unknown Function: pi()", 4},
        {" sin ( 1 ) ", "Unknown Function: sin()", 10},
        {"AbilityScore", "Unknown variable: AbilityScore", 12},
    };
    ExpectErrors(std::begin(cases), std::end(cases), nullptr, nullptr);
    EXPECT_EQ(ExpressionParser().evaluate(QStringLiteral("2*3")), 6);
}

TEST(ExpressionParser, LimitsNesting)
{
    // The expression itself takes up one level, so limit - 1 parentheses still fit and exactly
    // limit of them are too many.
    const int limit = ExpressionParser::kMaxNesting;
    const QString fits = QString(limit - 1, QLatin1Char('(')) + "1" + QString(limit - 1, QLatin1Char(')'));
    EXPECT_EQ(ExpressionParser().evaluate(fits), 1);

    const BasicMathFunctions functions;
    const QString tooDeep = QString(limit, QLatin1Char('(')) + "1" + QString(limit, QLatin1Char(')'));
    // Function calls count toward the nesting as well. These are never closed, yet the depth error
    // must come first, before the parser gets to the missing operand at the end.
    QString calls;
    for (int i = 0; i < 100000; ++i)
        calls += QStringLiteral("abs(");
    for (const QString& formula : {tooDeep, calls}) {
        try {
            ExpressionParser().evaluate(formula, nullptr, &functions);
            ADD_FAILURE() << "nesting was not limited";
        } catch (const PositionedExpressionError& error) {
            EXPECT_EQ(error.getText(), QStringLiteral("Syntax error: parentheses nested too deeply"));
        }
    }
}

TEST(ExpressionParser, OneParserEvaluatesAgainAfterAFailure)
{
    VariableCollection variables;
    variables.setValue(QStringLiteral("INTmod"), 1);
    variables.setValue(QStringLiteral("Num"), 2);
    const BasicMathFunctions functions;
    ExpressionParser parser;
    EXPECT_EQ(parser.evaluate(QStringLiteral("(Num + INTmod) * 4"), &variables, &functions), 12);
    EXPECT_THROW(parser.evaluate(QStringLiteral("(Num"), &variables, &functions), PositionedExpressionError);
    // Nothing of the failed "(Num" may linger, neither its open parenthesis nor its position: 2 +
    // 1 gives 3.
    EXPECT_EQ(parser.evaluate(QStringLiteral("Num + INTmod"), &variables, &functions), 3);
    // The tables belong to a single call. Num was known a moment ago, but with a null table it
    // must be unknown again.
    EXPECT_THROW(parser.evaluate(QStringLiteral("Num"), nullptr, &functions), PositionedExpressionError);
}

TEST(VariableCollection, AcceptsOnlySingleIdentifiers)
{
    VariableCollection variables;
    variables.setValue(QStringLiteral("AbilityScore"), 14);
    // Blanks around the name are dropped when a value is set, so this overwrites the 14 instead of
    // making a second entry.
    variables.setValue(QStringLiteral("  AbilityScore\t"), 16);
    EXPECT_EQ(variables.getValue(u"AbilityScore"), 16);
    // Names that are not one identifier are passed over without an exception, and clearing such a
    // name must leave the other entries alone. An underscore is not allowed either.
    for (const char* name : {"two words", "9abc", "", "   ", "a_b", "+x", "x+"})
        variables.setValue(QString::fromLatin1(name), 1);
    variables.clearVariable(QStringLiteral("two words"));
    EXPECT_EQ(variables.getValue(u"AbilityScore"), 16);
    // One entry was kept, so one removal makes the name unknown.
    variables.clearVariable(QStringLiteral(" AbilityScore "));
    EXPECT_THROW(variables.getValue(u"AbilityScore"), ExpressionError);

    variables.setValue(QStringLiteral("Num"), 3);
    try {
        variables.getValue(u"Num "); // lookups do not scan the name
        ADD_FAILURE() << "a name with a blank was found";
    } catch (const ExpressionError& error) {
        EXPECT_EQ(error.getText(), QStringLiteral("Unknown variable: Num "));
        EXPECT_STREQ(error.what(), "Unknown variable: Num ");
    }
    variables.clear();
    EXPECT_THROW(variables.getValue(u"Num"), ExpressionError);
}

TEST(MathFunctions, EveryFunctionOfTheTable)
{
    // Several results pin the plain formulas behind the functions, so swapping in a library
    // routine would break them. tanh(1000) divides infinity by infinity and gives NaN instead of
    // 1. asinh(-100000000) loses the 1 beside the square, so the logarithm gets 0. log10(1000)
    // falls just short of 3, which makes its floor 2. root takes the degree first: root(3, 27) is
    // 3, while root(27, 3) is about 1.0415. frac keeps the sign of its argument.
    const ValueCase cases[] = {
        {"abs(-2.5)", 2.5}, {"acos(1)", 0}, {"acos(2)", kNaN}, {"acosh(1)", 0}, {"acosh(0.5)", kNaN},
        {"acot(0)", kPi / 2}, {"acoth(1)", kInf}, {"acsc(1)", kPi / 2}, {"acsch(1)", 0.881373587019543, 1e-15},
        {"asec(1)", 0}, {"asech(1)", 0}, {"asin(1)", kPi / 2}, {"asinh(0)", 0}, {"asinh(-100000000)", -kInf},
        {"atan(1)", kPi / 4}, {"atanh(0)", 0}, {"atanh(1)", kInf}, {"ceil(-2.7)", -2}, {"cos(0)", 1},
        {"cosh(0)", 1}, {"cosh(1)", 1.5430806348152437, 1e-15}, {"cot(0)", kInf}, {"coth(0)", kInf},
        {"csc(0)", kInf}, {"csch(0)", kInf}, {"deg(pi())", 180}, {"deg(1)", 57.29577951308232},
        {"exp(0)", 1}, {"exp(1)", std::numbers::e, 1e-15}, {"floor(-2.7)", -3},
        {"frac(2.7)", 0.7000000000000002}, {"frac(-2.7)", -0.7000000000000002}, {"int(2.7)", 2},
        {"int(-2.7)", -2}, {"log(0)", -kInf}, {"log(1)", 0}, {"log10(100)", 2},
        {"log10(1000)", 2.9999999999999996}, {"floor(log10(1000))", 2}, {"log2(8)", 3}, {"max(1, 2)", 2},
        {"min(1, 2)", 1}, {"pi()", 3.141592653589793}, {"pow(2, 10)", 1024}, {"rad(180)", kPi},
        {"root(3, 27)", 3}, {"root(2, 16)", 4}, {"root(27, 3)", 1.0415, 1e-4}, {"round(2.4)", 2},
        {"round(-2.6)", -3}, {"sec(0)", 1}, {"sech(0)", 1}, {"sin(0)", 0}, {"sin(pi()/2)", 1},
        {"sinh(0)", 0}, {"sinh(1)", 1.1752011936438014, 1e-15}, {"sqrt(16)", 4}, {"sqrt(-1)", kNaN},
        {"tan(0)", 0}, {"tanh(0)", 0}, {"tanh(1)", 0.7615941559557649, 1e-15}, {"tanh(1000)", kNaN},
    };
    const BasicMathFunctions functions;
    ExpressionParser parser;
    for (const ValueCase& c : cases)
        ExpectValue(parser.evaluate(QString::fromLatin1(c.formula), nullptr, &functions), c);
}

TEST(MathFunctions, RndDrawsFromTheRandomSource)
{
    const BasicMathFunctions functions;
    Random::Seed(7);
    const double first = functions.getResult(QStringLiteral("rnd"), {});
    const double second = functions.getResult(QStringLiteral("rnd"), {});
    // Seeding again with the same number replays the sequence, which shows that each rnd call
    // takes exactly one Uniform draw, in order.
    Random::Seed(7);
    EXPECT_EQ(first, Random::Uniform());
    EXPECT_EQ(second, Random::Uniform());
    // The range includes 0 and excludes 1.
    for (int i = 0; i < 100; ++i) {
        const double value = functions.getResult(QStringLiteral("rnd"), {});
        EXPECT_TRUE(value >= 0 && value < 1) << value;
    }
}

TEST(MathFunctions, CountIsCheckedBeforeArgumentsAreRead)
{
    const BasicMathFunctions functions;
    // Called directly with too few arguments: the count fails, nothing reads past the list.
    try {
        functions.getResult(QStringLiteral("root"), {3});
        ADD_FAILURE() << "root with one argument did not fail";
    } catch (const ExpressionError& error) {
        EXPECT_EQ(error.getText(), QStringLiteral("Wrong number of parameters: expected 2, but got 1"));
    }
    // The base class knows no functions, so even pi fails there; the implementations come with
    // BasicMathFunctions.
    EXPECT_THROW(MathFunctions().getResult(QStringLiteral("pi"), {}), ExpressionError);
    EXPECT_NO_THROW(MathFunctions().validateNumParams(2, 2));
}

TEST(MathFunctions, DerivedTableChangesEveryFunctionBuiltOnIt)
{
    // Only three functions are replaced; the others must reach them through the virtual calls and
    // not through constants or library routines of their own.
    struct RoughTable : BasicMathFunctions {
        double pi() const override { return 3; }
        double sinh(double) const override { return 2; }
        double frac(double) const override { return 0.5; }
    };
    const RoughTable functions;
    // With pi as 3, deg(1) is 180 / 3 = 60. With sinh as 2, csch and coth at 0 give 1 / 2, and
    // tanh(0) is 2 / cosh(0) = 2. int subtracts frac, so 7 - 0.5 = 6.5.
    const ValueCase cases[] = {
        {"pi()", 3}, {"deg(1)", 60}, {"rad(180)", 3}, {"csch(5)", 0.5}, {"tanh(0)", 2}, {"coth(0)", 0.5},
        {"int(7)", 6.5},
    };
    ExpressionParser parser;
    for (const ValueCase& c : cases)
        ExpectValue(parser.evaluate(QString::fromLatin1(c.formula), nullptr, &functions), c);
}

TEST(Formula, EvaluateFloorTakesTheWholeNumberBelow)
{
    struct Case { const char* formula; double score; int result; };
    // Rounding goes down, not toward zero: a score of 1 gives -4.5 and so -5, and 3 gives -3.5 and
    // so -4. Results beyond the int range stop at its ends. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int before the minus sign applies.
    const Case cases[] = {
        {"(AbilityScore-10)/2", 1, -5}, {"(AbilityScore-10)/2", 3, -4}, {"(AbilityScore-10)/2", 10, 0},
        {"(AbilityScore-10)/2", 11, 0}, {"(AbilityScore-10)/2", 14, 2}, {"(AbilityScore-10)/2", 45, 17},
        {"AbilityScore * 10000000000", 1, 2147483647}, {"AbilityScore * -10000000000", 1, -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formula::EvaluateFloor(QString::fromLatin1(c.formula), {{"AbilityScore", c.score}}), c.result)
            << c.formula << " with " << c.score;
    EXPECT_EQ(Formula::EvaluateFloor(QStringLiteral("(Num + INTmod) * 4"), {{"Num", 2}, {"INTmod", -1}}), 4);
    EXPECT_EQ(Formula::Evaluate(QStringLiteral("pi()")), kPi);

    // The parser returns infinities and NaN as ordinary values, but no int can stand for them, so
    // EvaluateFloor has to throw.
    for (const char* formula : {"1/0", "0/0", "sqrt(-1)"}) {
        try {
            Formula::EvaluateFloor(QString::fromLatin1(formula));
            ADD_FAILURE() << formula << " did not fail";
        } catch (const ExpressionError& error) {
            EXPECT_EQ(error.getText(), QStringLiteral("Formula result is not a finite number")) << formula;
        }
    }
    try {
        // Syntax errors come through Formula with their position intact: the text is 18 characters
        // long and the missing parenthesis is noticed at its end.
        Formula::EvaluateFloor(QStringLiteral("(AbilityScore-10/2"), {{"AbilityScore", 12}});
        ADD_FAILURE() << "a bad formula did not fail";
    } catch (const PositionedExpressionError& error) {
        EXPECT_EQ(error.getText(), QStringLiteral("Syntax error: expected ')'"));
        EXPECT_EQ(error.getPos(), 18);
    }
}
