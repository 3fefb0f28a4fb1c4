#pragma once
// Evaluates a rule formula to a double while it parses it (recursive descent, no tree), reading it
// one token at a time through a Tokenizer.
//
// Grammar, from the lowest precedence to the highest; every level groups from the left:
//   simpleExpression   := factorList { ("+" | "-") factorList }
//   factorList         := signedExponentList { ("*" | "/" | "%" | "\") signedExponentList }
//   signedExponentList := [ "+" | "-" ] exponentList        (the sign applies to the whole power)
//   exponentList       := exponentItem { "^" [ "+" | "-" ] exponentItem }
//   exponentItem       := "(" simpleExpression ")" | number | name "(" expressionList ")" | name
//   expressionList     := { "," | simpleExpression }         (up to the ")"; commas optional)
// So -2^2 is -4, 2^3^2 is 64 and 2^-1 is 0.5. "/" is double division (1/0 is infinity); "%" and
// "\" truncate both operands to 32-bit integers and give the remainder and the quotient of the
// division truncated toward zero; a zero divisor raises "Division by zero".
//
// Every failure reaches the caller of evaluate as a PositionedExpressionError: the text of the
// ExpressionError raised by the parser, the variables or the function table, and the number of
// characters of the formula consumed at that moment.
#include "core/formula/MathFunctions.h"
#include "core/formula/Tokenizer.h"
#include "core/formula/VariableCollection.h"

#include <QString>

#include <vector>

class ExpressionParser {
public:
    ExpressionParser() = default;

    // The value of `text`. Without variables, every name used as a variable is unknown; without a
    // function table, every call fails as an unknown function. The caller keeps both; the parser
    // only reads them during the call. One parser may evaluate any number of formulas.
    double evaluate(const QString& text, const VariableCollection* variables = nullptr,
                    const MathFunctions* functions = nullptr);

    // How deeply parentheses and calls may nest; deeper formulas fail with a syntax error
    // instead of exhausting the stack.
    static constexpr int kMaxNesting = 200;

private:
    double simpleExpression();
    double factorList();
    double signedExponentList();
    double exponentList();
    double exponentItem();
    void expressionList(std::vector<double>& args);

    Tokenizer mTokenizer;
    const VariableCollection* mVariables = nullptr;
    const MathFunctions* mMathFunctions = nullptr;
    int mDepth = 0;

    static const VariableCollection kNoVariables;
    static const MathFunctions kNoFunctions;
};
