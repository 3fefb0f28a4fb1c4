#pragma once
// Splits a formula text into tokens, one at a time, for the formula parser and for the variable
// store's name check. It has no error of its own: a character that starts no token becomes a "BAD"
// token, which the parser reports through its syntax errors.
//
// Tokens: numbers (digits with at most one ".", no sign, no exponent), names ([A-Za-z][A-Za-z0-9]*,
// case kept), the one-character operators + - * / % \ ^ ( ) , and the end of the text ("EOF").
// Space, tab, LF and CR separate tokens. A character is a string of length one; the empty string
// means no character is left.
#include "core/formula/Token.h"

#include <QString>
#include <QStringView>

#include <cstdint>

class Tokenizer {
public:
    explicit Tokenizer(const QString& text = QString());

    // Scans and consumes the next token (white space in front of it included).
    Token nextToken();
    // The token nextToken would return now; consumes nothing.
    Token peekToken();
    // The number of characters consumed so far: after nextToken, the 1-based index of the last
    // character of the token just returned (for "EOF", the length of the text).
    std::int32_t getCharPos() const;

    bool isNextChar() const { return mTextPos < mText.size(); }
    // The first character not yet consumed, or "" at the end.
    QStringView peekChar() const;
    // peekChar, consuming it when there is one.
    QStringView getChar();
    void skipWhiteSpace();

    static bool isWhiteSpace(QStringView c);
    static bool isAlpha(QStringView c);
    static bool isDigit(QStringView c);
    static bool isAlphaNum(QStringView c) { return isAlpha(c) || isDigit(c); }

private:
    Token scanToken();
    Token scanNumber(QStringView first);

    QString mText;
    qsizetype mTextPos = 0;
    // The parser peeks at each token several times before it takes it. The last token scanned is
    // kept with where it started and ended, so a repeated peek, and the nextToken after it, do not
    // scan again. Every call still returns a token of its own.
    qsizetype mScannedFrom = -1;
    qsizetype mScannedTo = 0;
    Token mScanned;
};
