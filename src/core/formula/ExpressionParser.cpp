/*
 * Evaluates a formula directly while reading it, by recursive descent, with no tree built in
 * between. Each level of precedence is a method that calls the next tighter one: sums, then
 * products, then a leading sign, then powers, then single operands, which come back to the sum
 * level for parentheses and function arguments. All levels share one tokenizer and look at a token
 * before taking it, so a token that a level does not handle is left for its caller. Failures at
 * any depth are thrown and given their position in one place, evaluate.
 */
#include "core/formula/ExpressionParser.h"

#include "core/TextUtil.h"
#include "core/formula/ExpressionError.h"

#include <cmath>

// Used when evaluate is given a null pointer, so the operand code can call through both members
// without a check.
const VariableCollection ExpressionParser::kNoVariables;
const MathFunctions ExpressionParser::kNoFunctions;

namespace {

const QString kExpectedEnd = QStringLiteral("Syntax error: expected end of text");
const QString kExpectedParen = QStringLiteral("Syntax error: expected ')'");
const QString kExpectedOperand =
    QStringLiteral("Syntax error: expected number, variable, function, or ( expression )");
const QString kTooDeep = QStringLiteral("Syntax error: parentheses nested too deeply");
const QString kDivisionByZero = QStringLiteral("Division by zero");

// The integer operands of "%" and "\": truncated toward zero and saturated to 32 bits (NaN is 0).
// The one quotient that does not fit, INT32_MIN \ -1, is computed in 64 bits.
double IntegerRemainder(double left, double right)
{
    // The test for zero comes after truncation, so a divisor of 0.5 also throws. 7.9 and 2.5 are
    // taken as 7 and 2, with remainder 1; -7 and 3 give -1, the sign of the left operand.
    const std::int64_t divisor = ToInt32(right);
    if (divisor == 0)
        throw ExpressionError(kDivisionByZero);
    return static_cast<double>(std::int64_t(ToInt32(left)) % divisor);
}

double IntegerQuotient(double left, double right)
{
    const std::int64_t divisor = ToInt32(right);
    if (divisor == 0)
        throw ExpressionError(kDivisionByZero);
    return static_cast<double>(std::int64_t(ToInt32(left)) / divisor);
}

} // namespace

double ExpressionParser::evaluate(const QString& text, const VariableCollection* variables,
                                  const MathFunctions* functions)
{
    mVariables = variables ? variables : &kNoVariables;
    mMathFunctions = functions ? functions : &kNoFunctions;
    mTokenizer = Tokenizer(text);
    // An exception leaves simpleExpression without its decrement, so the depth must start afresh
    // here or a failed formula would count against the next.
    mDepth = 0;
    try {
        const double result = simpleExpression();
        // The sum level stops at the first token it cannot use, such as a stray ")"; without this
        // check the rest of the text would be silently ignored.
        if (!mTokenizer.peekToken().isEOF())
            throw ExpressionError(kExpectedEnd);
        mTokenizer.nextToken();
        return result;
    } catch (const ExpressionError& error) {
        throw PositionedExpressionError(error.getText(), mTokenizer.getCharPos());
    }
}

// Operators of equal rank apply from left to right: 10 - 4 - 3 is 3. The depth bounds the
// recursion, and counts the outermost expression, each open parenthesis and each function argument
// being read, since all of them come through here.
double ExpressionParser::simpleExpression()
{
    if (mDepth >= kMaxNesting)
        throw ExpressionError(kTooDeep);
    ++mDepth;
    double value = factorList();
    for (;;) {
        const Token next = mTokenizer.peekToken();
        if (next.isPlus()) {
            mTokenizer.nextToken();
            value += factorList();
        } else if (next.isMinus()) {
            mTokenizer.nextToken();
            value -= factorList();
        } else {
            break;
        }
    }
    --mDepth;
    return value;
}

double ExpressionParser::factorList()
{
    double value = signedExponentList();
    for (;;) {
        const Token next = mTokenizer.peekToken();
        if (next.isMultiply()) {
            mTokenizer.nextToken();
            value *= signedExponentList();
        } else if (next.isDivide()) {
            mTokenizer.nextToken();
            // Division of doubles: a zero divisor gives infinity or NaN here, where the two
            // integer operators throw.
            value /= signedExponentList();
        } else if (next.isMod()) {
            mTokenizer.nextToken();
            value = IntegerRemainder(value, signedExponentList());
        } else if (next.isIntDiv()) {
            mTokenizer.nextToken();
            value = IntegerQuotient(value, signedExponentList());
        } else {
            break;
        }
    }
    return value;
}

// The sign is applied after the powers, so -2 raised to 2 is -4. One sign is taken per factor; a
// second one in a row reaches exponentItem and throws.
double ExpressionParser::signedExponentList()
{
    const Token next = mTokenizer.peekToken();
    if (next.isPlus()) {
        mTokenizer.nextToken();
        return exponentList();
    }
    if (next.isMinus()) {
        mTokenizer.nextToken();
        return -exponentList();
    }
    return exponentList();
}

// Powers group from the left: 2 to the 3 to the 2 is 8 squared, 64. A sign after the operator
// belongs to that exponent alone, so 2 to the -1 is 0.5.
double ExpressionParser::exponentList()
{
    double value = exponentItem();
    while (mTokenizer.peekToken().isExponent()) {
        mTokenizer.nextToken();
        const Token sign = mTokenizer.peekToken();
        if (sign.isPlus()) {
            mTokenizer.nextToken();
            value = std::pow(value, exponentItem());
        } else if (sign.isMinus()) {
            mTokenizer.nextToken();
            value = std::pow(value, -exponentItem());
        } else {
            value = std::pow(value, exponentItem());
        }
    }
    return value;
}

double ExpressionParser::exponentItem()
{
    const Token next = mTokenizer.peekToken();
    if (next.isOpenParen()) {
        mTokenizer.nextToken();
        const double value = simpleExpression();
        if (!mTokenizer.peekToken().isCloseParen())
            throw ExpressionError(kExpectedParen);
        mTokenizer.nextToken();
        return value;
    }
    if (next.isLiteral()) {
        mTokenizer.nextToken();
        return next.getValue();
    }
    if (next.isIdentifier()) {
        mTokenizer.nextToken();
        // Only the parenthesis after a name tells a function from a variable, so the name is taken
        // first and kept in `next` while the arguments are read.
        if (mTokenizer.peekToken().isOpenParen()) {
            mTokenizer.nextToken();
            std::vector<double> args;
            expressionList(args);
            if (!mTokenizer.peekToken().isCloseParen())
                throw ExpressionError(kExpectedParen);
            mTokenizer.nextToken();
            return mMathFunctions->getResult(next.getName(), args);
        }
        return mVariables->getValue(next.getNameView());
    }
    throw ExpressionError(kExpectedOperand);
}

// Appends the arguments in order and leaves the ")" for the caller to check and take. "()" gives
// no arguments. At the end of the text simpleExpression throws for want of an operand, which ends
// the loop.
void ExpressionParser::expressionList(std::vector<double>& args)
{
    for (;;) {
        const Token next = mTokenizer.peekToken();
        if (next.isCloseParen())
            return;
        if (next.isComma())
            mTokenizer.nextToken();
        else
            args.push_back(simpleExpression());
    }
}
