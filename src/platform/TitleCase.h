#pragma once
// Title case for drawn names: every word begins with a capital letter and goes on in small letters
// ("bran TALWEN" -> "Bran Talwen"). Words are separated by blanks (any white space); other
// characters, hyphens and apostrophes included, belong to their word. The character, monster and
// name generators all put their names through this one function.
#include <QString>

QString TitleCase(const QString& text);
