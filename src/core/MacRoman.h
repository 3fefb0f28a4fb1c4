#pragma once
// MacRoman (Mac OS Roman) decoding and encoding. Every byte value is a character, so decoding never
// fails.
//
// What becomes of a character MacRoman cannot hold is one rule for every file the program writes
// (Fit), so that what a window shows once a file was saved is what the file gives back:
// - a character with a plain form MacRoman holds is written in that form: "×" as "x", "½" as "1⁄2",
//   "²" as "2", "−" as "-", "→" as "->", a letter and its combining accent as the accented letter,
//   a full-width letter, digit or sign as its ASCII ("１２" as "12"). A plain form never joins
//   digits the text kept apart, nor a fraction to a decimal point, so the text reads the same, to
//   the eye and as a number (Val): "2½" is written "2 1⁄2", "10²" "10^2", "½5" "1⁄2 5", "2.½" "2. 1⁄2";
// - a character that shows nothing (zero-width space, soft hyphen, joiners, direction marks,
//   variation selectors) is left out, unless it stands between two digits: it is then one of the
//   characters below, named and written "?", never dropped to make "3", "4" read 34;
// - a line or paragraph separator ends a line (CR);
// - any other character is written "?". The windows name those to the user before a file is
//   written (Unheld), so none is lost without a word.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

namespace MacRoman {
QString Decode(const char* data, qsizetype size);
inline QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }
// Decodes `size` bytes into `out`, which holds as many characters: for a reader that decodes a short
// piece into a buffer of its own.
void DecodeInto(const char* data, qsizetype size, char16_t* out);
// The bytes of Fit(text): Decode(Encode(text)) == Fit(text).
QByteArray Encode(const QString& text);
// True when MacRoman holds every character of `text`, so that it is written and read back unchanged.
bool Holds(QStringView text);

// `text` with the plain forms put in and the characters that show nothing left out; every other
// character stays as it is. For text the program puts into a field from elsewhere (an import), so
// the field shows what a file will hold, and what still cannot be held is named when it is saved.
QString Plain(QStringView text);
// `text` as a file holds it: Plain, line and paragraph separators as CR, any character still not
// held as "?" (one for each character, also one outside the Basic Multilingual Plane). A text MacRoman
// holds comes back as it is.
QString Fit(QStringView text);

// A character a file cannot hold, and the first word it was seen in, for telling the user.
struct UnheldCharacter {
    QString character; // one character: one UTF-16 unit or a surrogate pair
    QString word;      // the stretch between blanks that held it first, shortened when long
};
// The characters that Fit writes as "?" in the texts added, each once, in the order they first
// appear. Linear in the texts, however many different characters they hold.
class Unheld {
public:
    void Add(QStringView text);
    const QList<UnheldCharacter>& Characters() const { return m_characters; }
    bool IsEmpty() const { return m_characters.isEmpty(); }

private:
    friend QString HeldForm(QStringView, Unheld*);
    QList<UnheldCharacter> m_characters;
    QSet<QString> m_seen;
};
} // namespace MacRoman
