#pragma once
// Checks of command-line values whose refusals read plainly: a range is given by its two ends
// ("0 to 1000000"), not by the limits of a double.

#include <CLI/CLI.hpp>
#include <charconv>
#include <concepts>
#include <string>
#include <vector>

namespace zentorra::cli {

// The value's text as a person writes it: no exponent and no trailing zeros.
std::string PlainNumber(double value);
std::string PlainNumber(std::integral auto value) {
    return std::to_string(value);
}

// Reads the whole text as a number of type T, by one rule for every numeric option: the number's
// decimal digits alone, with an optional leading '-' (and for a real a fraction and an
// exponent). Blanks, a '+', a hexadecimal form, a sign on an unsigned type or a value past the
// type's ends make it no number (a loose reading skips leading blanks, reads "0x10" as 16, wraps
// "-5" round or clamps what is too large). A whole number has no leading zero: CLI11, which
// converts the option once it is checked, would read "010" as octal 8.
template <class T>
bool ReadNumber(const std::string& input, T& value) {
    const char* begin = input.data();
    const char* end = begin + input.size();
    if constexpr (std::integral<T>) {
        const char* digits = begin != end && *begin == '-' ? begin + 1 : begin;
        if (end - digits > 1 && *digits == '0') return false;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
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

// A decimal amount read by the same rule, without an exponent: "12.50", "-3", "0.5".
CLI::Validator PlainDecimal();

// A text that is not empty, for options that name a file.
CLI::Validator NotEmpty(const std::string& what);

// The refusal of a name that is none of `names`, with the names that are, in their order:
// "unknown machine 'Tumbler'; the machines: ReelsOne Stacked Tumble".
std::string UnknownName(const std::string& what, const std::string& name,
                        const std::vector<std::string>& names);

}  // namespace zentorra::cli
