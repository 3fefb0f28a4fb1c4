#pragma once
// The application's shared operations that need no window: dice, signed numbers, attack strings,
// random names and two small file lookups. App is a namespace; every subsystem declares its own App
// functions in its own header.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <vector>

#include <cstdint>

namespace App {

// Most dice one term of a dice expression rolls: a count typed as "999999999d6" would otherwise keep
// the program rolling (and recording) for minutes. Larger counts roll this many dice.
inline constexpr std::int32_t kMaxDicePerTerm = 10000;
// Most attacks AttackInteration writes: the count a base attack bonus of 100 gives.
inline constexpr int kMaxIterativeAttacks = 20;

// One roll of a die with `sides` sides: trunc(sides * r + 1) with r uniform in [0, 1), so 1 to sides
// for a positive count, and 1 for a die of 0 or fewer sides (a die never shows less than 1; a caller
// dividing or looping by the roll can rely on that). Every roll of the program comes through here,
// one draw of the random source per call whatever the sides.
std::int32_t DieRoll(std::int32_t sides);

// Rolls a dice expression, terms joined by plus signs (added) and minus signs (subtracted), as every
// number is signed (IsPlusSign, IsMinusSign: the full-width ones an input method types included): a
// term holding a die letter ("d", "D", or their full-width forms) rolls dice ("2d6": count before the
// first die letter, sides between it and the next or the end, fractions dropped), any other term is
// a whole number; each number is read by IntVal, so "１ｄ６" is 1d6. A minus sign with nothing but
// blanks before it in its term signs that term instead ("1d4+-1", "-3"). Appends the record of the
// rolls to `detail`, a dice term as it is written and a number term as its whole number ("2d6+3"
// with rolls 4 and 1 appends "2d6(4,1)+3"; "1d6-2" with a roll of 5 appends "1d6(5)-2" and gives 3)
// and returns the total, summed in 64 bits and clamped to 32.
std::int32_t RollParcerMain(const QString& expression, QString& detail);

// "+" before a text whose number is 0 or more (a text without a number counts as 0): "3" -> "+3",
// "0" -> "+0", "-3" -> "-3". A text that begins with a sign, after any blanks (BeginsWithSign), is
// already signed and comes back as it is: "+1" -> "+1", "＋1" -> "＋1", "−0" -> "−0".
QString SignString(const QString& text);

// The iterative attacks of a base attack bonus, each 5 below the one before while it is 1 or more,
// shifted by (total - base) and lowered by |penalty|: (6, 8, -2) -> "+6/+1". "0" for a base attack
// bonus of 0 or less. At most kMaxIterativeAttacks attacks are written.
QString AttackInteration(std::int32_t baseAttackBonus, std::int32_t totalAttackBonus, std::int32_t penalty);

// A random name from a name data file: one line of its "#PRE" section followed directly by one line
// of its "#SUF" section, each drawn with DieRoll over the number of lines of its section (prefix
// first), letter case as written. The line right after a marker always belongs to its section. A
// missing section gives an empty part; a path that names no readable file gives the empty name, with
// no roll.
QString RandomNameGen(const QString& path);

// The name data files of one run of names (a batch of the name generator, one Generate of the
// character generator): each file is read and split into its prefix and suffix lines the first time
// a name is drawn from it, and kept while the object lives, so a batch of thousands of names reads
// its file once. Draw gives what RandomNameGen gives, for the same rolls; a file edited during the
// run is seen by the next run.
class NameDraws {
public:
    QString Draw(const QString& path);

private:
    struct File {
        bool readable = false;
        QByteArray bytes;                    // the file, which the lines view
        std::vector<QByteArrayView> parts[3]; // by NamePart: none (unused), prefixes, suffixes
    };
    const File& Read(const QString& path);
    std::map<QString, File> m_files;
};

// The number of lines of a text file; an empty or unreadable file counts as one line.
int CountFileLines(const QString& path);

} // namespace App
