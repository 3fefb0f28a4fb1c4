#include "core/formula/Tokenizer.h"

#include <charconv>
#include <limits>
#include <string>

Tokenizer::Tokenizer(const QString& text) : mText(text) {}

std::int32_t Tokenizer::getCharPos() const
{
    // Positions are 32-bit; a text longer than that reports the largest position.
    if (mTextPos > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(mTextPos);
}

QStringView Tokenizer::peekChar() const
{
    if (!isNextChar())
        return {};
    return QStringView(mText).mid(mTextPos, 1);
}

QStringView Tokenizer::getChar()
{
    const QStringView c = peekChar();
    if (!c.isEmpty())
        ++mTextPos;
    return c;
}

void Tokenizer::skipWhiteSpace()
{
    while (isNextChar() && isWhiteSpace(peekChar()))
        getChar();
}

bool Tokenizer::isWhiteSpace(QStringView c)
{
    if (c.size() != 1)
        return false;
    const char16_t u = c.front().unicode();
    return u == u' ' || u == 9 || u == 10 || u == 13;
}

bool Tokenizer::isAlpha(QStringView c)
{
    if (c.size() != 1)
        return false;
    const char16_t u = c.front().unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool Tokenizer::isDigit(QStringView c)
{
    if (c.size() != 1)
        return false;
    const char16_t u = c.front().unicode();
    return u >= u'0' && u <= u'9';
}

Token Tokenizer::nextToken()
{
    if (mScannedFrom != mTextPos) {
        mScannedFrom = mTextPos;
        mScanned = scanToken();
        mScannedTo = mTextPos;
    }
    mTextPos = mScannedTo;
    return mScanned;
}

Token Tokenizer::scanToken()
{
    Token token;
    skipWhiteSpace();
    if (!isNextChar()) {
        token.setEOF();
        return token;
    }
    const QStringView c = getChar();
    switch (c.front().unicode()) {
    case u'+': token.setPlus(); return token;
    case u'-': token.setMinus(); return token;
    case u'(': token.setOpenParen(); return token;
    case u')': token.setCloseParen(); return token;
    case u'^': token.setExponent(); return token;
    case u'*': token.setMultiply(); return token;
    case u'/': token.setDivide(); return token;
    case u',': token.setComma(); return token;
    case u'%': token.setMod(); return token;
    case u'\\': token.setIntDiv(); return token;
    default: break;
    }
    if (isAlpha(c)) {
        const qsizetype start = mTextPos - 1;
        while (isNextChar() && isAlphaNum(peekChar()))
            getChar();
        token.setIdentifier(mText.mid(start, mTextPos - start));
        return token;
    }
    if (isDigit(c) || c == u".")
        return scanNumber(c);
    return token; // "BAD", its character consumed
}

// A number: digits with at most one point, read to the nearest double. The point alone is 0.
Token Tokenizer::scanNumber(QStringView first)
{
    const qsizetype start = mTextPos - 1;
    bool pointSeen = first == u".";
    bool anyDigit = !pointSeen;
    while (isNextChar()) {
        const QStringView c = peekChar();
        if (isDigit(c)) {
            anyDigit = true;
        } else if (c == u"." && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
        getChar();
    }
    Token token;
    if (!anyDigit) {
        token.setLiteral(0);
        return token;
    }
    // The characters are ASCII digits and one point, so they narrow to Latin-1 unchanged.
    const QStringView text = QStringView(mText).mid(start, mTextPos - start);
    char small[64];
    std::string large;
    char* begin = small;
    if (text.size() > qsizetype(sizeof small)) {
        large.resize(static_cast<std::size_t>(text.size()));
        begin = large.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        begin[i] = static_cast<char>(text[i].unicode());
    char* end = begin + text.size();
    double value = 0;
    const std::from_chars_result r = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large rounds to infinity; too small (a nonzero fraction below the smallest
        // double) rounds to 0.
        bool wholePartNonZero = false;
        for (const char* p = begin; p != end && *p != '.'; ++p)
            wholePartNonZero = wholePartNonZero || *p != '0';
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    token.setLiteral(value);
    return token;
}

Token Tokenizer::peekToken()
{
    const qsizetype saved = mTextPos;
    Token token = nextToken();
    mTextPos = saved;
    return token;
}
