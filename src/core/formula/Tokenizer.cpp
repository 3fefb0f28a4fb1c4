/*
 * Walks a fixed text with one position, mTextPos, which getChar moves on by a character and
 * nextToken by a whole token. nextToken keeps the last token scanned together with its start and
 * end, and peekToken is nextToken with the position put back. scanToken decides the kind from the
 * first character and leaves numbers to scanNumber.
 */
#include "core/formula/Tokenizer.h"

#include "core/TextUtil.h"

#include <limits>

Tokenizer::Tokenizer(const QString& text) : mText(text) {}

std::int32_t Tokenizer::getCharPos() const
{
    // Positions are 32-bit; a text longer than that reports the largest position.
    if (mTextPos > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(mTextPos);
}

// The view points into mText, so it stays usable after the position has moved on, as scanToken
// needs for its first character.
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
    // The start position alone identifies the kept token, because no method changes mText. The
    // initial -1 matches no position, so the first call always scans. For "  12+" a scan from 0
    // keeps the literal 12 with the end 4.
    if (mScannedFrom != mTextPos) {
        mScannedFrom = mTextPos;
        mScanned = scanToken();
        mScannedTo = mTextPos;
    }
    // For a kept token this is the step that consumes it; after a fresh scan it changes nothing.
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
        // getChar has already passed the first letter, so the name starts one back.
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
            // A second point ends the number and starts the next one: "2.5.1" gives 2.5 and then
            // .1.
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
    // Digits with at most one point: Val, the program's one reader of numbers, reads them (to the
    // nearest double; beyond the range of doubles, to infinity or 0).
    const double value = Val(QStringView(mText).mid(start, mTextPos - start));
    token.setLiteral(value);
    return token;
}

Token Tokenizer::peekToken()
{
    const qsizetype saved = mTextPos;
    Token token = nextToken();
    // Only the position goes back. The kept token stays, so the nextToken that follows returns it
    // without scanning.
    mTextPos = saved;
    return token;
}
