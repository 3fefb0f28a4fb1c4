#pragma once
// The name generator's rules that need no window: how many names a typed count asks for, and the
// clipboard text of a list of names.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace NameList {

// The most names one batch holds. A larger count (a typed 999999999 would keep the window busy for
// hours) gives this many, and the window says so.
inline constexpr int kMostNames = 10000;

struct BatchSize {
    int names = 0;       // how many names to draw
    bool capped = false; // the count asked for more than kMostNames
};

// The number a count text begins with, whole part only: "20" -> 20, "2.5" -> 2; 0 for a count that
// is not a positive number ("0", "-3", "", "abc"); at most kMostNames.
BatchSize NamesFor(QStringView countText);

// The names joined for the clipboard: a carriage return before every name once the text built so
// far is not empty, so empty names at the start add nothing and no carriage return ends the text
// ("Ann", "", "Bo" -> "Ann\r\rBo"; "", "", "Ann" -> "Ann").
QString JoinForClipboard(const QStringList& names);

} // namespace NameList
