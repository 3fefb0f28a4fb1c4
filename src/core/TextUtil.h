#pragma once
// Numbers as text and the one text-comparison rule of the program.
//
// Numbers live as text in controls and files. Val reads the number a text begins with; NumText
// writes a double back; ToInt32 makes a number whole. Every subsystem uses these, so "+5", " 7",
// "3.5" and "abc" mean the same everywhere.
//
// Keys, markers, tags, titles and names are compared with letter case respected: the writers produce
// exact text and Linux file names are case-sensitive.
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <utility>

// The value of the decimal number `text` begins with: optional leading blanks (IsNumberBlank), an
// optional sign (IsPlusSign, IsMinusSign), digits with an optional "." fraction. No exponent. 0 when
// the text does not begin with a number ("", "abc", "-", "."). ".5" is 0.5 and "5." is 5. The text
// is read as a file holds it (MacRoman::Plain): a full-width digit is its digit ("１２" is 12), and a
// fraction is its value, written as a character ("½", "2½", "2 ½", "−¾") or as the file holds it
// ("1⁄2", "2 1⁄2", with the fraction slash U+2044): 0.5, 2.5, 2.5, -0.75. So a text reads as the same
// number before and after it is saved. Any blank goes before a fraction: "2 ½" with a no-break
// space, as a web page gives it, is 2.5 too. A fraction follows a whole number only ("2. 1⁄2" is
// 2), a denominator of 0 makes none ("1⁄0" is 1), and "1/2", written with the ASCII slash, is the
// number 1 that a text begins with.
double Val(QStringView text);
// Val of a text in MacRoman bytes, as a file holds it, without decoding it first where it need not
// be: for a reader that goes over a file's bytes (the treasure lists). Always Val of the decoded text.
double MacRomanVal(QByteArrayView bytes);
// A blank, as a number may have before it and between a whole number and its fraction: the tab and
// every space of Unicode's (the space, the no-break spaces U+00A0, U+2007 and U+202F, the en, em,
// thin, hair and ideographic spaces and the others of its space separators).
inline bool IsNumberBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || (u >= 0x80 && c.category() == QChar::Separator_Space);
}
// A minus sign, as a rules text writes one: "-", the minus sign (U+2212), the figure dash (U+2012),
// the en dash (U+2013), the hyphen (U+2010), the non-breaking hyphen (U+2011), and the full-width
// hyphen-minus (U+FF0D) an East Asian input method types.
inline bool IsMinusSign(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || (u >= 0x80 && (u == 0x2212 || u == 0x2012 || u == 0x2013 || u == 0x2011 || u == 0x2010 || u == 0xFF0D));
}
// A plus sign: "+", and the full-width plus (U+FF0B) an East Asian input method types.
inline bool IsPlusSign(QChar c)
{
    return c == u'+' || c.unicode() == 0xFF0B;
}
// Whether `text` begins with a sign (IsPlusSign, IsMinusSign) after any blanks (IsNumberBlank), as
// Val reads it, so that it is already signed: "+1", " ＋1", "−0", "-abc".
bool BeginsWithSign(QStringView text);
// True when the number `text` begins with is written with a character outside ASCII, or is
// followed right away by one: Val then reads the text's plain form. For a reader of its own that
// must read as Val does.
bool NumberReadsThroughPlainForm(QStringView text);
// Whether `text` begins with a number as Val reads it ("½" and "−3" do, "-", "." and "x" do not).
bool BeginsWithNumber(QStringView text);

// Drops the fraction (toward zero) and saturates to 32 bits; NaN gives 0.
std::int32_t ToInt32(double value);
// Val followed by ToInt32: the whole number a text begins with.
inline std::int32_t IntVal(QStringView text) { return ToInt32(Val(text)); }

// The shortest decimal text that reads back as `value`: no exponent, no "+", "-0" written "0",
// whole numbers without ".0". Infinity and NaN are written "inf", "-inf" and "nan".
QString NumText(double value);
inline QString NumText(int value) { return QString::number(value); }
inline QString NumText(std::int64_t value) { return QString::number(value); }

// Case-sensitive equality, containment and prefix tests.
inline bool TextEquals(QStringView a, QStringView b) { return a.compare(b, Qt::CaseSensitive) == 0; }
inline bool TextContains(QStringView text, QStringView part) { return text.contains(part, Qt::CaseSensitive); }
inline bool TextBeginsWith(QStringView text, QStringView prefix) { return text.startsWith(prefix, Qt::CaseSensitive); }
inline bool TextEndsWith(QStringView text, QStringView suffix) { return text.endsWith(suffix, Qt::CaseSensitive); }
// Position of `part` in `text` (0-based), or -1.
inline qsizetype TextFind(QStringView text, QStringView part, qsizetype from = 0)
{
    return text.indexOf(part, from, Qt::CaseSensitive);
}

// Line ends inside the program are CR; Qt's multi-line editors use LF. Convert at the control boundary.
QString CrToLf(const QString& text);
// Every line end (CR, LF, CR LF, and Unicode's line and paragraph separators and next-line) as one CR.
QString LfToCr(const QString& text);
// A character that ends a line, however it was given: CR, LF, Unicode's line and paragraph
// separators (U+2028, U+2029) and next-line (U+0085).
inline bool IsLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029 || u == 0x0085;
}
inline bool HasLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsLineBreak);
}
// The one rule for a value that must stay on one line (a one-line field, a list cell, a value of the
// character or preferences files, whose formats have no escapes): the text's lines joined by one
// blank, empty lines left out, so "Ann", break, "Lee" reads "Ann Lee" and a run of breaks, or breaks
// at either end, leave no blank of their own. Every line break of IsLineBreak ends a line. A text
// without a line break comes back unchanged.
QString OneLine(QStringView text);
// What a one-line field or a list cell takes of a typed or pasted text: OneLine, and each tab a blank,
// so the words a tab or a break kept apart stay apart and the field shows what its file will hold.
QString OneLineInput(QStringView text);

// How many characters `a` and `b` share at their start, and then at their end (never counting one
// twice): what an edit that turns one into the other leaves as it is.
std::pair<qsizetype, qsizetype> SameEnds(QStringView a, QStringView b);

inline constexpr QChar kCR = QChar(13);

// One character (a UTF-16 unit, or a surrogate pair) as every message names it: in quotes, then its
// code, "ж" (U+0436), so that one that shows nothing ("" (U+200B), a zero-width space) is named too.
QString CharacterNamed(QStringView character);
