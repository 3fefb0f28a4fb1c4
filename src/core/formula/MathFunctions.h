#pragma once
// Function tables of the formula evaluator. The parser knows no function itself: for every call in
// a formula it evaluates the arguments and asks the table for the result by name.
//
// MathFunctions knows no function (every call fails with "Unknown Function: <name>()") and
// supplies the argument-count check. BasicMathFunctions is the table the program uses: 43
// functions over doubles. Arguments outside a function's domain raise nothing: the result is the
// infinity or not-a-number that double arithmetic gives.
//
// BasicMathFunctions' own operations call each other virtually (deg and rad use pi, tanh uses sinh
// and cosh, int uses frac, ...), so a table derived from it that replaces one operation changes
// every function built on it. Tables keep no state.
#include <QString>

#include <vector>

class MathFunctions {
public:
    virtual ~MathFunctions() = default;

    // The value of the named function for the arguments, in the order written.
    virtual double getResult(const QString& name, const std::vector<double>& args) const;
    // Returns when `given` equals `expected`; otherwise raises ExpressionError
    // "Wrong number of parameters: expected <expected>, but got <given>".
    virtual void validateNumParams(int given, int expected) const;
};

class BasicMathFunctions : public MathFunctions {
public:
    // Checks the argument count before reading any argument; names it does not know go on to
    // MathFunctions::getResult.
    double getResult(const QString& name, const std::vector<double>& args) const override;

    virtual double pi() const;
    virtual double deg(double x) const;
    virtual double rad(double x) const;
    virtual double log10(double x) const;
    virtual double log2(double x) const;
    virtual double csc(double x) const;
    virtual double acsc(double x) const;
    virtual double sinh(double x) const;
    virtual double asinh(double x) const;
    virtual double csch(double x) const;
    virtual double acsch(double x) const;
    virtual double sec(double x) const;
    virtual double asec(double x) const;
    virtual double cosh(double x) const;
    virtual double acosh(double x) const;
    virtual double sech(double x) const;
    virtual double asech(double x) const;
    virtual double cot(double x) const;
    virtual double acot(double x) const;
    virtual double tanh(double x) const;
    virtual double atanh(double x) const;
    virtual double coth(double x) const;
    virtual double acoth(double x) const;
    // The formula function "int" (truncation toward zero); `int` itself is a C++ keyword.
    virtual double int_(double x) const;
    virtual double frac(double x) const;
    // The `degree`-th root of `radicand`.
    virtual double root(double degree, double radicand) const;
};
