#pragma once
// Checks of command-line values whose refusals read plainly: a range is given by its two ends
// ("0 to 1000000"), not by the limits of a double.

#include <CLI/CLI.hpp>
#include <charconv>
#include <concepts>
#include <string>

namespace zentorra::cli {

// The value's text as a person writes it: no exponent and no trailing zeros.
std::string PlainNumber(double value);
std::string PlainNumber(std::integral auto value) { return std::to_string(value); }

// Reads the whole text as a number of type T. A whole number is read strictly: a sign on an
// unsigned type or a value past the type's ends is no number (a loose reading wraps "-5" round
// or clamps what is too large).
template <class T>
bool ReadNumber(const std::string& input, T& value) {
    if constexpr (std::integral<T>) {
        const char* end = input.data() + input.size();
        const auto [stop, error] = std::from_chars(input.data(), end, value);
        return error == std::errc() && stop == end;
    } else {
        return CLI::detail::lexical_cast(input, value);
    }
}

// A number of the option's type from min to max, both included. Text that is no number of that
// type, NaN included, is refused with the range.
template <class T>
CLI::Validator InRange(T min, T max) {
    const std::string range = PlainNumber(min) + " to " + PlainNumber(max);
    return CLI::Validator(
        [min, max, range](std::string& input) -> std::string {
            T value{};
            const bool number = ReadNumber(input, value);
            // Written so that NaN, which compares false both ways, is outside every range.
            if (number && value >= min && value <= max) return {};
            return "'" + input + "' is not a number from " + range;
        },
        "from " + range);
}

// A text that is not empty, for options that name a file.
CLI::Validator NotEmpty(const std::string& what);

}  // namespace zentorra::cli
