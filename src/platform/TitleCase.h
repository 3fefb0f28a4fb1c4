#pragma once
// Title case: every word begins with a capital letter. Words are separated by blanks (any white
// space); other characters, hyphens and apostrophes included, belong to their word.
//   - For drawn names (the default): the rest of each word goes to small letters ("bran TALWEN" ->
//     "Bran Talwen"). The character, monster and name generators put their names through it.
//   - With Rest::AsTyped the other letters stay as they are, so a short form keeps its shape
//     ("monstrous humanoid" -> "Monstrous Humanoid", "PsyW" stays "PsyW"): the stat block's sizes,
//     creature types and class short forms.
#include <QString>

enum class TitleCaseRest { Lowered, AsTyped };

QString TitleCase(const QString& text, TitleCaseRest rest = TitleCaseRest::Lowered);
