#pragma once
// One token of a rule formula: a number, a name, an operator, the end of the text or a character
// that starts no token. The variable store keeps its variables as tokens of kind "variable" too.
//
// The kind is held as its kind text ("identifier", "literal", "+", "EOF", "BAD", ...). The texts
// are static, so tokens copy cheaply and the kind tests are short comparisons.
#include <QString>
#include <QStringView>

class Token {
public:
    // A token with an empty name, the value 0 and the kind "BAD".
    Token() = default;

    QString getName() const { return mIdentifier; }
    // The name without a copy, for lookups.
    QStringView getNameView() const { return mIdentifier; }
    double getValue() const { return mLiteral; }
    // The kind text, for messages and tests.
    QString getTokenType() const { return mTokenType.toString(); }

    // Setters change the kind and only the fields they name; the other fields stay.
    void setLiteral(double value) { mTokenType = kLiteral; mLiteral = value; }
    void setIdentifier(const QString& name) { mTokenType = kIdentifier; mIdentifier = name; }
    void setVariable(const QString& name, double value)
    {
        mTokenType = kVariable;
        mIdentifier = name;
        mLiteral = value;
    }
    void setPlus() { mTokenType = kPlus; }
    void setMinus() { mTokenType = kMinus; }
    void setExponent() { mTokenType = kExponent; }
    void setOpenParen() { mTokenType = kOpenParen; }
    void setCloseParen() { mTokenType = kCloseParen; }
    void setMultiply() { mTokenType = kMultiply; }
    void setDivide() { mTokenType = kDivide; }
    void setIntDiv() { mTokenType = kIntDiv; }
    void setMod() { mTokenType = kMod; }
    void setComma() { mTokenType = kComma; }
    void setEOF() { mTokenType = kEOF; }
    void setBad() { mTokenType = kBad; }

    bool isIdentifier() const { return mTokenType == kIdentifier; }
    bool isLiteral() const { return mTokenType == kLiteral; }
    bool isVariable() const { return mTokenType == kVariable; }
    bool isPlus() const { return mTokenType == kPlus; }
    bool isMinus() const { return mTokenType == kMinus; }
    bool isExponent() const { return mTokenType == kExponent; }
    bool isOpenParen() const { return mTokenType == kOpenParen; }
    bool isCloseParen() const { return mTokenType == kCloseParen; }
    bool isMultiply() const { return mTokenType == kMultiply; }
    bool isDivide() const { return mTokenType == kDivide; }
    bool isIntDiv() const { return mTokenType == kIntDiv; }
    bool isMod() const { return mTokenType == kMod; }
    bool isComma() const { return mTokenType == kComma; }
    bool isEOF() const { return mTokenType == kEOF; }
    bool isBad() const { return mTokenType == kBad; }

    static constexpr QStringView kIdentifier = u"identifier";
    static constexpr QStringView kLiteral = u"literal";
    static constexpr QStringView kVariable = u"variable";
    static constexpr QStringView kPlus = u"+";
    static constexpr QStringView kMinus = u"-";
    static constexpr QStringView kExponent = u"^";
    static constexpr QStringView kOpenParen = u"(";
    static constexpr QStringView kCloseParen = u")";
    static constexpr QStringView kMultiply = u"*";
    static constexpr QStringView kDivide = u"/";
    static constexpr QStringView kIntDiv = u"\\";
    static constexpr QStringView kMod = u"%";
    static constexpr QStringView kComma = u",";
    static constexpr QStringView kEOF = u"EOF";
    static constexpr QStringView kBad = u"BAD";

private:
    QString mIdentifier;
    double mLiteral = 0;
    QStringView mTokenType = kBad;
};
