#pragma once
// Golden files: the whole expected output of a test (a written file, a stat block) kept as a file
// under tests/fixtures/golden/, so that a change of the output shows as a diff of that file.
//
// ExpectMatchesGolden compares the output with the file byte for byte. On a difference it fails the
// test at the caller's line with a readable excerpt: the first differing line and a unified-style
// diff of the lines around it (or the first differing byte when only line ends or the encoding
// differ). With OAKENMIRROR_UPDATE_GOLDEN=1 in the environment it writes the output over the file
// instead of failing (scripts/update-golden.sh runs the tests that way) and reports the rewrite.
#include <QByteArray>
#include <QString>

// `relativePath` is under tests/fixtures/golden ("statblock/standard-multiclass.txt"). The bytes are
// compared exactly: pass the bytes the program writes (MacRoman, CR line ends for its own files).
// `file` and `line` default to the caller's (a failure points there); the builtins stand in for
// std::source_location, which the clang of the sanitizer build does not have.
void ExpectMatchesGolden(const QString& relativePath, const QByteArray& actualBytes, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE());
// A text output, kept as UTF-8 with its own line ends.
void ExpectMatchesGolden(const QString& relativePath, const QString& actualText, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE());

namespace Golden {
// The golden file's full path.
QString PathOf(const QString& relativePath);
// True when OAKENMIRROR_UPDATE_GOLDEN asks the tests to rewrite their golden files.
bool UpdateMode();
// What differs between `expected` and `actual`, for a person: empty when the bytes are equal.
QString Describe(const QByteArray& expected, const QByteArray& actual);
} // namespace Golden
