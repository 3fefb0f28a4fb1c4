/*
 * Answers the function calls of a formula: the name is looked up in a sorted table, the number of
 * arguments is checked against its row, and a switch computes the result. Some cases use <cmath>
 * directly, the others go through the virtual operations at the end, many of which are built from
 * one another. A name that is not found goes on to the base class, which raises the error.
 */
#include "core/formula/MathFunctions.h"

#include "core/Random.h"
#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

// The last stop for a name that no derived table resolves; the arguments play no part in the
// message and stay unnamed.
double MathFunctions::getResult(const QString& name, const std::vector<double>&) const
{
    throw ExpressionError(QStringLiteral("Unknown Function: ") + name + QStringLiteral("()"));
}

void MathFunctions::validateNumParams(int given, int expected) const
{
    if (given != expected) {
        throw ExpressionError(QStringLiteral("Wrong number of parameters: expected ") + NumText(expected)
                              + QStringLiteral(", but got ") + NumText(given));
    }
}

namespace {

enum class Fn {
    Abs, Acos, Acosh, Acot, Acoth, Acsc, Acsch, Asec, Asech, Asin, Asinh, Atan, Atanh, Ceil, Cos,
    Cosh, Cot, Coth, Csc, Csch, Deg, Exp, Floor, Frac, Int, Log, Log10, Log2, Max, Min, Pi, Pow,
    Rad, Rnd, Root, Round, Sec, Sech, Sin, Sinh, Sqrt, Tan, Tanh,
};

// Ties the name written in a formula to the exact number of arguments it takes and to the switch
// case that computes it.
struct Entry {
    QStringView name;
    int params;
    Fn fn;
};

// Sorted by name (code-unit order), so a lookup is a binary search.
constexpr Entry kFunctions[] = {
    {u"abs", 1, Fn::Abs},     {u"acos", 1, Fn::Acos},   {u"acosh", 1, Fn::Acosh}, {u"acot", 1, Fn::Acot},
    {u"acoth", 1, Fn::Acoth}, {u"acsc", 1, Fn::Acsc},   {u"acsch", 1, Fn::Acsch}, {u"asec", 1, Fn::Asec},
    {u"asech", 1, Fn::Asech}, {u"asin", 1, Fn::Asin},   {u"asinh", 1, Fn::Asinh}, {u"atan", 1, Fn::Atan},
    {u"atanh", 1, Fn::Atanh}, {u"ceil", 1, Fn::Ceil},   {u"cos", 1, Fn::Cos},     {u"cosh", 1, Fn::Cosh},
    {u"cot", 1, Fn::Cot},     {u"coth", 1, Fn::Coth},   {u"csc", 1, Fn::Csc},     {u"csch", 1, Fn::Csch},
    {u"deg", 1, Fn::Deg},     {u"exp", 1, Fn::Exp},     {u"floor", 1, Fn::Floor}, {u"frac", 1, Fn::Frac},
    {u"int", 1, Fn::Int},     {u"log", 1, Fn::Log},     {u"log10", 1, Fn::Log10}, {u"log2", 1, Fn::Log2},
    {u"max", 2, Fn::Max},     {u"min", 2, Fn::Min},     {u"pi", 0, Fn::Pi},       {u"pow", 2, Fn::Pow},
    {u"rad", 1, Fn::Rad},     {u"rnd", 0, Fn::Rnd},     {u"root", 2, Fn::Root},   {u"round", 1, Fn::Round},
    {u"sec", 1, Fn::Sec},     {u"sech", 1, Fn::Sech},   {u"sin", 1, Fn::Sin},     {u"sinh", 1, Fn::Sinh},
    {u"sqrt", 1, Fn::Sqrt},   {u"tan", 1, Fn::Tan},     {u"tanh", 1, Fn::Tanh},
};
// Guards the number of rows only. The order is not checked here, and Find can miss a row that
// stands out of place.
static_assert(std::size(kFunctions) == 43);

// lower_bound gives the first row not less than the name, which need not be equal to it: "sinus"
// lands on "sqrt". The equality test turns such a neighbour into null.
const Entry* Find(QStringView name)
{
    const auto less = [](const Entry& e, QStringView n) { return e.name.compare(n) < 0; };
    const Entry* it = std::lower_bound(std::begin(kFunctions), std::end(kFunctions), name, less);
    if (it != std::end(kFunctions) && TextEquals(it->name, name))
        return it;
    return nullptr;
}

} // namespace

double BasicMathFunctions::getResult(const QString& name, const std::vector<double>& args) const
{
    const Entry* entry = Find(name);
    if (!entry)
        return MathFunctions::getResult(name, args);
    // Capped before the cast, so that a count too large for int cannot wrap round to one that
    // looks valid.
    const int given = args.size() > std::size_t(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : static_cast<int>(args.size());
    validateNumParams(given, entry->params);
    // The check above makes these indexes valid, since vector's [] tests nothing itself. An
    // override of validateNumParams must therefore still raise on a mismatch. Parameters the
    // function does not have become 0 and are not read by its case.
    const double x = entry->params >= 1 ? args[0] : 0.0;
    const double y = entry->params >= 2 ? args[1] : 0.0;
    switch (entry->fn) {
    case Fn::Abs: return std::fabs(x);
    case Fn::Acos: return std::acos(x);
    // Names without std::, here and below, are the virtual members of this class. Writing
    // std::acosh instead would bypass a derived table's replacement.
    case Fn::Acosh: return acosh(x);
    case Fn::Acot: return acot(x);
    case Fn::Acoth: return acoth(x);
    case Fn::Acsc: return acsc(x);
    case Fn::Acsch: return acsch(x);
    case Fn::Asec: return asec(x);
    case Fn::Asech: return asech(x);
    case Fn::Asin: return std::asin(x);
    case Fn::Asinh: return asinh(x);
    case Fn::Atan: return std::atan(x);
    case Fn::Atanh: return atanh(x);
    case Fn::Ceil: return std::ceil(x);
    case Fn::Cos: return std::cos(x);
    case Fn::Cosh: return cosh(x);
    case Fn::Cot: return cot(x);
    case Fn::Coth: return coth(x);
    case Fn::Csc: return csc(x);
    case Fn::Csch: return csch(x);
    case Fn::Deg: return deg(x);
    case Fn::Exp: return std::exp(x);
    case Fn::Floor: return std::floor(x);
    case Fn::Frac: return frac(x);
    case Fn::Int: return int_(x);
    case Fn::Log: return std::log(x);
    case Fn::Log10: return log10(x);
    case Fn::Log2: return log2(x);
    // When either argument is not a number the comparison is false and x comes back, in min as
    // well: max(1, 0/0) is 1.
    case Fn::Max: return std::max(x, y);
    case Fn::Min: return std::min(x, y);
    case Fn::Pi: return pi();
    case Fn::Pow: return std::pow(x, y);
    case Fn::Rad: return rad(x);
    case Fn::Rnd: return Random::Uniform();
    case Fn::Root: return root(x, y);
    // Halves go away from zero: round(2.5) is 3 and round(-2.5) is -3.
    case Fn::Round: return std::round(x);
    case Fn::Sec: return sec(x);
    case Fn::Sech: return sech(x);
    case Fn::Sin: return std::sin(x);
    case Fn::Sinh: return sinh(x);
    case Fn::Sqrt: return std::sqrt(x);
    case Fn::Tan: return std::tan(x);
    case Fn::Tanh: return tanh(x);
    }
    // Each Fn has a case that returns, so this only gives the function an end for a value outside
    // the enumeration.
    return MathFunctions::getResult(name, args);
}

double BasicMathFunctions::pi() const { return std::acos(-1.0); }
double BasicMathFunctions::deg(double x) const { return (x * 180) / pi(); }
double BasicMathFunctions::rad(double x) const { return (x * pi()) / 180; }
double BasicMathFunctions::log10(double x) const { return std::log(x) / std::log(10.0); }
double BasicMathFunctions::log2(double x) const { return std::log(x) / std::log(2.0); }
double BasicMathFunctions::csc(double x) const { return 1 / std::sin(x); }
double BasicMathFunctions::acsc(double x) const { return std::asin(1 / x); }
double BasicMathFunctions::sinh(double x) const { return (std::exp(x) - std::exp(-x)) / 2; }
double BasicMathFunctions::asinh(double x) const { return std::log(x + std::sqrt(x * x + 1)); }
double BasicMathFunctions::csch(double x) const { return 1 / sinh(x); }
double BasicMathFunctions::acsch(double x) const { return asinh(1 / x); }
double BasicMathFunctions::sec(double x) const { return 1 / std::cos(x); }
double BasicMathFunctions::asec(double x) const { return std::acos(1 / x); }
double BasicMathFunctions::cosh(double x) const { return (std::exp(x) + std::exp(-x)) / 2; }
// Below 1 the result is not a number; acosh(1) is log(1 + 0) = 0. asech passes 1/x in here, so it
// has values for x above 0 and up to 1.
double BasicMathFunctions::acosh(double x) const { return std::log(x + std::sqrt(x * x - 1)); }
double BasicMathFunctions::sech(double x) const { return 1 / cosh(x); }
double BasicMathFunctions::asech(double x) const { return acosh(1 / x); }
double BasicMathFunctions::cot(double x) const { return 1 / std::tan(x); }
// The angle takes the sign of x: acot(-1) is -pi/4, not 3pi/4. For 0 the quotient is infinite and
// the result is pi/2.
double BasicMathFunctions::acot(double x) const { return std::atan(1 / x); }
double BasicMathFunctions::tanh(double x) const { return sinh(x) / cosh(x); }
// The ends of the range give infinities: 1 leads to log(2/0), -1 to log(0/2). Beyond them the
// logarithm of a negative number is not a number.
double BasicMathFunctions::atanh(double x) const { return std::log((x + 1) / (1 - x)) / 2; }
double BasicMathFunctions::coth(double x) const { return 1 / tanh(x); }
double BasicMathFunctions::acoth(double x) const { return atanh(1 / x); }
// Relies on frac keeping the sign of x: int(-2.75) is -2.75 - (-0.75) = -2, where floor would give
// -3.
double BasicMathFunctions::int_(double x) const { return x - frac(x); }
// Rounds toward zero on either side, so the fraction has the sign of x: frac(-2.75) is -2.75 -
// (-2) = -0.75.
double BasicMathFunctions::frac(double x) const { return x < 0 ? x - std::ceil(x) : x - std::floor(x); }
// The degree comes first: root(2, 9) is 9^0.5 = 3. A negative radicand with a fractional 1/degree
// is not a number, so root(3, -8) is not -2.
double BasicMathFunctions::root(double degree, double radicand) const { return std::pow(radicand, 1 / degree); }
