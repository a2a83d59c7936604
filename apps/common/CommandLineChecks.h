#pragma once
// Checks of command-line values whose refusals read plainly: a range is given by its two ends
// ("0 to 1000000"), not by the limits of a double.

#include <CLI/CLI.hpp>
#include <concepts>
#include <string>

namespace zentorra::cli {

// The value's text as a person writes it: no exponent and no trailing zeros.
std::string PlainNumber(double value);
std::string PlainNumber(std::integral auto value) { return std::to_string(value); }

// A number of the option's type from min to max, both included. Text that is no number of that
// type, NaN included, is refused with the range.
template <class T>
CLI::Validator InRange(T min, T max) {
    const std::string range = PlainNumber(min) + " to " + PlainNumber(max);
    return CLI::Validator(
        [min, max, range](std::string& input) -> std::string {
            T value{};
            const bool number = CLI::detail::lexical_cast(input, value);
            // Written so that NaN, which compares false both ways, is outside every range.
            if (number && value >= min && value <= max) return {};
            return "'" + input + "' is not a number from " + range;
        },
        "from " + range);
}

// A text that is not empty, for options that name a file.
CLI::Validator NotEmpty(const std::string& what);

}  // namespace zentorra::cli
