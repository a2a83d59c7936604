/*
 * Builds the validators and refusal texts used on command-line options; a validator accepts by
 * returning an empty string and refuses by returning the message.
 */
#include "apps/common/CommandLineChecks.h"

#include <fmt/format.h>

namespace zentorra::cli {

std::string PlainNumber(double value) {
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 gives "0.3".
    return fmt::format("{:.15g}", value);
}

CLI::Validator PlainDecimal() {
    return CLI::Validator(
        [](std::string& input) -> std::string {
            double value = 0;
            // The character test refuses "1e3", "inf" and "nan", which ReadNumber would take;
            // ReadNumber then refuses "1-2" and an empty text.
            const bool plain = input.find_first_not_of("-.0123456789") == std::string::npos &&
                               ReadNumber(input, value);
            return plain ? std::string() : "'" + input + "' is not a decimal number";
        },
        "DECIMAL");
}

CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& input) -> std::string {
            return input.empty() ? "needs " + what + ", not an empty text" : std::string();
        },
        what);
}

std::string UnknownName(const std::string& what, const std::string& name,
                        const std::vector<std::string>& names) {
    std::string text = "unknown " + what + " '" + name + "'; the " + what + "s:";
    for (const std::string& known : names) text += " " + known;
    return text;
}

}  // namespace zentorra::cli
