/*
 * Builds the strings the club screens show. Localised text takes one path: Localized fetches a
 * format through Text and fills its numbered slots, and PlaceLine hands it an ordinal and a
 * grouped number. NamesText puts together a coloured name list and sends each name it prints
 * through EscapeTags first, so a name cannot bring in colour tags of its own. The functions keep
 * no state; the loaded language is asked for at each call of Text.
 */
#include "social/ClubText.h"

#include <fmt/format.h>

#include "app/core/TextFormat.h"
#include "engine/decimal/Decimal.h"
#include "ui/text/Localization.h"

namespace zentorra::clubtext {
namespace {

constexpr const char* kBlue = "[003399]";
constexpr const char* kWhite = "[FFFFFF]";
// A zero-width space after "[" keeps the bracket on screen but out of the tag syntax.
constexpr const char* kBracketBreak = "[\u200B";

}  // namespace

std::string Text(const std::string& key, const std::string& fallback) {
    return Localization::instance() != nullptr ? Localization::Localize(key, fallback) : fallback;
}

std::string GetOrdinal(std::int32_t num) {
    // Widened before it is negated, as the lowest 32-bit value has no positive 32-bit counterpart.
    // The suffix follows the magnitude, so -21 gives "st".
    const std::int64_t n = num < 0 ? -static_cast<std::int64_t>(num) : num;
    const std::int64_t tens = n % 100;
    // The teens are tested before the last digit: 112 leaves 12 and gives "th", while 122 leaves
    // 22 and goes on to "nd".
    if (tens == 11 || tens == 12 || tens == 13) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string ShortNumber(std::int32_t value) {
    // The division cuts and does not round, so 10,999 becomes "10K".
    return value > 9999 ? fmt::format("{}K", value / 1000) : std::to_string(value);
}

std::string Grouped(std::int64_t value) {
    return engine::Decimal(value).Format("#,##0");
}

std::string PlaceLine(std::int32_t place, std::int32_t points) {
    if (place < 1) return "";
    return Localized("clubs_place", "{0} place with {1} points",
                     {std::to_string(place) + GetOrdinal(place), Grouped(points)});
}

std::string EscapeTags(std::string_view name) {
    return ReplaceAll(std::string(name), "[", kBracketBreak);
}

std::string NamesText(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    const std::string andText = Text("thank_and", "and");
    const auto name = [&](std::size_t i) { return EscapeTags(names[i]); };
    switch (names.size()) {
        case 1:
            return fmt::format("{}{}{}", kBlue, name(0), kWhite);
        case 2:
            return fmt::format("{}{} {}{} {}{}{}", kBlue, name(0), kWhite, andText, kBlue, name(1),
                               kWhite);
        case 3:
            return fmt::format("{}{}{}, {}{} {}{} {}{}{}", kBlue, name(0), kWhite, kBlue, name(1),
                               kWhite, andText, kBlue, name(2), kWhite);
        default:
            // From four names on, two are written out and the rest counted: five names end in "and
            // 3 others".
            return fmt::format("{}{}{}, {} {} {}{} {}{} {}{}", kBlue, name(0), kWhite, kBlue,
                               name(1), kWhite, andText, kBlue, names.size() - 2, kWhite,
                               Text("thank_others", "others"));
    }
}

std::string Localized(const std::string& key, const std::string& fallback,
                      const std::vector<std::string>& values) {
    return FormatIndexed(Text(key, fallback), values);
}

}  // namespace zentorra::clubtext
