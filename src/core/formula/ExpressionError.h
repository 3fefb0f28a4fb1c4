#pragma once
// The failures of the formula evaluator. The variable store and the function tables raise
// ExpressionError with a text; ExpressionParser::evaluate turns every one of them into a
// PositionedExpressionError that also tells how many characters of the formula were consumed
// when the failure was found.
#include <QString>

#include <cstdint>
#include <exception>
#include <string>

class ExpressionError : public std::exception {
public:
    ExpressionError() = default;
    explicit ExpressionError(const QString& text) { setText(text); }

    void setText(const QString& text)
    {
        mErrorText = text;
        mWhat = text.toStdString();
    }
    QString getText() const { return mErrorText; }
    const char* what() const noexcept override { return mWhat.c_str(); }

private:
    QString mErrorText;
    std::string mWhat; // the text in UTF-8, for what()
};

class PositionedExpressionError : public ExpressionError {
public:
    PositionedExpressionError() = default;
    explicit PositionedExpressionError(const QString& text) : ExpressionError(text) {}
    PositionedExpressionError(const QString& text, std::int32_t position)
        : ExpressionError(text), mCharPos(position)
    {
    }

    std::int32_t getPos() const { return mCharPos; }
    void setPos(std::int32_t position) { mCharPos = position; }

private:
    std::int32_t mCharPos = 0;
};
