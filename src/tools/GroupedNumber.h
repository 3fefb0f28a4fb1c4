#pragma once
// Experience totals and wealth are shown with their digits grouped in threes by commas and no
// fraction ("1,500", "190,000", "-2,300"); 0 is shown as "0".
#include <QString>

#include <cstdint>

QString GroupedNumber(std::int64_t value);
