/*
 * Checks the formula tokenizer on whole texts and at character level, and the Token value type by
 * itself. For whole texts, ScanAll takes tokens until EOF and joins what Describe makes of each
 * with the position reached, so one string comparison covers kinds, values and positions together.
 * The remaining tests call the tokenizer step by step, where the order of calls matters because
 * each take moves the shared position.
 */
#include "core/TextUtil.h"
#include "core/formula/Tokenizer.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "id:name" for identifiers, "num:value" for literals, the kind text otherwise; then "@" and the
// character position after the token was taken.
QString Describe(const Token& token)
{
    if (token.isIdentifier())
        return QStringLiteral("id:") + token.getName();
    if (token.isLiteral())
        return QStringLiteral("num:") + NumText(token.getValue());
    return token.getTokenType();
}

QString ScanAll(const QString& text)
{
    Tokenizer tokenizer(text);
    QStringList parts;
    for (;;) {
        const Token token = tokenizer.nextToken();
        parts << Describe(token) + QStringLiteral("@") + QString::number(tokenizer.getCharPos());
        // Tested after the append, so the EOF entry and its position are part of the result. This
        // is the loop's only exit: a tokenizer that never gave EOF would hang the test.
        if (token.isEOF())
            break;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

TEST(Tokenizer, SplitsTextIntoTokensWithPositions)
{
    struct Case { QString text; const char* tokens; };
    // In "2.5.1" the second point ends the first number and starts another, 0.1. There is no
    // exponent form, so "1e3" is 1 and the name e3. A 1 with 400 zeros exceeds the range of double
    // and gives inf; 1e-401 falls below it and gives 0, at position 2 + 400 + 1 = 403. Positions
    // count QString characters: the two UTF-8 bytes of the accented letter are one.
    const Case cases[] = {
        {"", "EOF@0"},
        {"   ", "EOF@3"},
        {"log10(x)", "id:log10@5 (@6 id:x@7 )@8 EOF@8"},
        {"2.5.1", "num:2.5@3 num:0.1@5 EOF@5"},
        {".", "num:0@1 EOF@1"},
        {"5.", "num:5@2 EOF@2"},
        {".5", "num:0.5@2 EOF@2"},
        {"007", "num:7@3 EOF@3"},
        {"a_b", "id:a@1 BAD@2 id:b@3 EOF@3"},
        {"1e3", "num:1@1 id:e3@3 EOF@3"},
        {"9abc", "num:9@1 id:abc@4 EOF@4"},
        {"x1y2", "id:x1y2@4 EOF@4"},
        {"AbilityScore", "id:AbilityScore@12 EOF@12"},
        {"  12 + x", "num:12@4 +@6 id:x@8 EOF@8"},
        {"+-()^*/,%\\", "+@1 -@2 (@3 )@4 ^@5 *@6 /@7 ,@8 %@9 \\@10 EOF@10"},
        {"=!&#$[_\f\v", "BAD@1 BAD@2 BAD@3 BAD@4 BAD@5 BAD@6 BAD@7 BAD@8 BAD@9 EOF@9"},
        {"\t\n\r 1", "num:1@5 EOF@5"},
        {QString::fromUtf8("\xC3\xA9x"), "BAD@1 id:x@2 EOF@2"},
        {"1" + QString(400, QLatin1Char('0')), "num:inf@401 EOF@401"},
        {"0." + QString(400, QLatin1Char('0')) + "1", "num:0@403 EOF@403"},
        {"0.1", "num:0.1@3 EOF@3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanAll(c.text).toStdString(), c.tokens) << c.text.toStdString();
}

TEST(Tokenizer, PeekConsumesNothing)
{
    Tokenizer blanks(QStringLiteral("   "));
    EXPECT_TRUE(blanks.peekToken().isEOF());
    EXPECT_EQ(blanks.getCharPos(), 0);

    Tokenizer tokenizer(QStringLiteral("  12 + x"));
    const Token first = tokenizer.nextToken();
    EXPECT_TRUE(first.isLiteral());
    EXPECT_EQ(tokenizer.getCharPos(), 4);
    // The peek looks past the blank at 4 to the plus, yet the position stays 4; taking the same
    // token moves it to 6.
    const Token peeked = tokenizer.peekToken();
    EXPECT_TRUE(peeked.isPlus());
    EXPECT_EQ(tokenizer.getCharPos(), 4);
    EXPECT_TRUE(tokenizer.nextToken().isPlus());
    EXPECT_EQ(tokenizer.getCharPos(), 6);

    const Token peekedName = tokenizer.peekToken();
    const Token takenName = tokenizer.nextToken();
    EXPECT_TRUE(peekedName.isIdentifier() && takenName.isIdentifier());
    EXPECT_EQ(peekedName.getName(), takenName.getName());
    // Once the text is used up, every further call gives EOF.
    EXPECT_TRUE(tokenizer.nextToken().isEOF());
    EXPECT_TRUE(tokenizer.nextToken().isEOF());
    EXPECT_TRUE(tokenizer.peekToken().isEOF());
    EXPECT_EQ(tokenizer.getCharPos(), 8);
}

TEST(Tokenizer, CharacterOperations)
{
    Tokenizer tokenizer(QStringLiteral(" a"));
    EXPECT_EQ(tokenizer.peekChar(), u" ");
    tokenizer.skipWhiteSpace();
    EXPECT_EQ(tokenizer.getChar(), u"a");
    EXPECT_FALSE(tokenizer.isNextChar());
    // At the end getChar gives empty text and leaves the position at 2.
    EXPECT_TRUE(tokenizer.getChar().isEmpty());
    EXPECT_EQ(tokenizer.getCharPos(), 2);
    EXPECT_TRUE(Tokenizer::isAlphaNum(u"Z") && Tokenizer::isAlphaNum(u"0"));
    EXPECT_FALSE(Tokenizer::isAlpha(u"") || Tokenizer::isDigit(u"") || Tokenizer::isWhiteSpace(u""));
    EXPECT_FALSE(Tokenizer::isWhiteSpace(u"\f"));
}

TEST(Token, SettersChangeOnlyTheFieldsTheyName)
{
    Token token;
    EXPECT_TRUE(token.isBad());
    EXPECT_TRUE(token.getName().isEmpty());
    EXPECT_EQ(token.getValue(), 0);

    token.setVariable(QStringLiteral("Num"), 4);
    EXPECT_TRUE(token.isVariable());
    // Only the kind changes here, so a comma still carries the old name and value; check the kind
    // before using either.
    token.setComma();
    EXPECT_TRUE(token.isComma() && !token.isVariable());
    EXPECT_EQ(token.getName(), QStringLiteral("Num"));
    EXPECT_EQ(token.getValue(), 4);
    token.setLiteral(2.5);
    EXPECT_TRUE(token.isLiteral());
    EXPECT_EQ(token.getName(), QStringLiteral("Num"));
    token.setIdentifier(QStringLiteral("x"));
    EXPECT_EQ(token.getValue(), 2.5);
    EXPECT_EQ(token.getTokenType(), QStringLiteral("identifier"));
}
