#pragma once
// One token of a rule formula: a number, a name, an operator, the end of the text or a character
// that starts no token. The variable store keeps its variables as tokens of kind "variable" too.
//
// The kind is held as its kind text ("identifier", "literal", "+", "EOF", "BAD", ...): a pointer to
// one of the static texts below, so tokens copy cheaply and a kind test compares one pointer.
#include <QString>
#include <QStringView>

// The kind texts. Each is one object with one address in the whole program.
namespace TokenKinds {
inline constexpr char16_t kIdentifierText[] = u"identifier";
inline constexpr char16_t kLiteralText[] = u"literal";
inline constexpr char16_t kVariableText[] = u"variable";
inline constexpr char16_t kPlusText[] = u"+";
inline constexpr char16_t kMinusText[] = u"-";
inline constexpr char16_t kExponentText[] = u"^";
inline constexpr char16_t kOpenParenText[] = u"(";
inline constexpr char16_t kCloseParenText[] = u")";
inline constexpr char16_t kMultiplyText[] = u"*";
inline constexpr char16_t kDivideText[] = u"/";
inline constexpr char16_t kIntDivText[] = u"\\";
inline constexpr char16_t kModText[] = u"%";
inline constexpr char16_t kCommaText[] = u",";
inline constexpr char16_t kEOFText[] = u"EOF";
inline constexpr char16_t kBadText[] = u"BAD";
} // namespace TokenKinds

class Token {
public:
    // A token with an empty name, the value 0 and the kind "BAD".
    Token() = default;

    QString getName() const { return mIdentifier; }
    // The name without a copy, for lookups.
    QStringView getNameView() const { return mIdentifier; }
    double getValue() const { return mLiteral; }
    // The kind text, for messages and tests.
    QString getTokenType() const { return QString::fromUtf16(mTokenType); }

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

    bool isIdentifier() const { return isKind(kIdentifier); }
    bool isLiteral() const { return isKind(kLiteral); }
    bool isVariable() const { return isKind(kVariable); }
    bool isPlus() const { return isKind(kPlus); }
    bool isMinus() const { return isKind(kMinus); }
    bool isExponent() const { return isKind(kExponent); }
    bool isOpenParen() const { return isKind(kOpenParen); }
    bool isCloseParen() const { return isKind(kCloseParen); }
    bool isMultiply() const { return isKind(kMultiply); }
    bool isDivide() const { return isKind(kDivide); }
    bool isIntDiv() const { return isKind(kIntDiv); }
    bool isMod() const { return isKind(kMod); }
    bool isComma() const { return isKind(kComma); }
    bool isEOF() const { return isKind(kEOF); }
    bool isBad() const { return isKind(kBad); }

    static constexpr const char16_t* kIdentifier = TokenKinds::kIdentifierText;
    static constexpr const char16_t* kLiteral = TokenKinds::kLiteralText;
    static constexpr const char16_t* kVariable = TokenKinds::kVariableText;
    static constexpr const char16_t* kPlus = TokenKinds::kPlusText;
    static constexpr const char16_t* kMinus = TokenKinds::kMinusText;
    static constexpr const char16_t* kExponent = TokenKinds::kExponentText;
    static constexpr const char16_t* kOpenParen = TokenKinds::kOpenParenText;
    static constexpr const char16_t* kCloseParen = TokenKinds::kCloseParenText;
    static constexpr const char16_t* kMultiply = TokenKinds::kMultiplyText;
    static constexpr const char16_t* kDivide = TokenKinds::kDivideText;
    static constexpr const char16_t* kIntDiv = TokenKinds::kIntDivText;
    static constexpr const char16_t* kMod = TokenKinds::kModText;
    static constexpr const char16_t* kComma = TokenKinds::kCommaText;
    static constexpr const char16_t* kEOF = TokenKinds::kEOFText;
    static constexpr const char16_t* kBad = TokenKinds::kBadText;

private:
    // The kind always points at one of the kind texts, and no two of them are equal, so two
    // kinds have equal texts exactly when they point at the same one.
    bool isKind(const char16_t* kind) const { return mTokenType == kind; }

    QString mIdentifier;
    double mLiteral = 0;
    const char16_t* mTokenType = kBad;
};
