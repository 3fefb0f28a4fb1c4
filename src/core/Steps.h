#pragma once
// What the up/down arrows beside a number field write into it, with no window: one Step over a
// rule, so every arrow pair of the program is a row of its window's table naming its field and its
// rule (platform/ControlTable.h), not a pair of handlers.
//
// The number is the one the field's text begins with (Val: 0 for text without a number). Up adds
// `by`. Down takes `by` off while the number is above `floor`; at or below it, down writes the floor
// itself when `downToFloor` is set, and otherwise nothing. A rule of its own (`own`) replaces both
// for a field whose steps are not a sum (the monster generator's hit dice below 2). The fields stay
// freely editable; an arrow only rewrites them.
//
// Every rule says what its field holds. A field whose readers take a whole number (a level, a
// count, a bonus, a speed) steps from the whole number its text reads and writes a whole number,
// held within 32 bits: "2½" is 2 there, so up writes 3 and down 1, and no arrow leaves a fraction
// or a point for the field's own rules or readers to meet. A decimal field steps the number as it
// reads: "2½" up is 3.5.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>

enum class Holds : std::uint8_t { WholeNumber, DecimalNumber };

struct StepRule {
    Holds holds; // every rule names it
    double by = 1;
    double floor = -std::numeric_limits<double>::infinity();
    bool downToFloor = false;
    std::optional<QString> (*own)(QStringView text, bool up) = nullptr;
};

// The text one click writes into a field holding `text`; none when the click leaves the field as
// it is.
std::optional<QString> Step(QStringView text, const StepRule& rule, bool up);

// Rules several windows share. All but kDecimal are of whole-number fields.
namespace Steps {
// Any whole number, no bound (a handler of the field may settle it).
inline constexpr StepRule kWhole{.holds = Holds::WholeNumber};
// Any number, fraction kept, no bound.
inline constexpr StepRule kDecimal{.holds = Holds::DecimalNumber};
// A count of at least 1: down from 1 (or from no number) writes "1".
inline constexpr StepRule kAtLeastOne{.holds = Holds::WholeNumber, .floor = 1, .downToFloor = true};
// A count whose down arrow stops above 1: down at 1 or below leaves the field alone.
inline constexpr StepRule kDownWhileAboveOne{.holds = Holds::WholeNumber, .floor = 1};
// A count or bonus whose down arrow stops above 0: down at 0 or below leaves the field alone.
inline constexpr StepRule kDownWhileAboveZero{.holds = Holds::WholeNumber, .floor = 0};
// A speed in feet: 5 a click; only a speed above 0 goes down, and it is not held at 0 (3 becomes
// -2, and stays there).
inline constexpr StepRule kSpeed{.holds = Holds::WholeNumber, .by = 5, .floor = 0};
} // namespace Steps
