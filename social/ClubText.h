#pragma once
// The club screens' texts: ordinals, short milestone numbers, the coloured name lists of the
// thanks plates, and names from the server made safe for tagged labels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentorra::clubtext {

// "st", "nd", "rd" or "th".
std::string GetOrdinal(std::int32_t num);
// A whole number, or above 9,999 the thousands followed by "K" (10,000 is "10K").
std::string ShortNumber(std::int32_t value);
// The player's line, the localised "clubs_place" with the place and its suffix and the points;
// empty for a player with no place yet (no club reply), as no place is no "0th".
std::string PlaceLine(std::int32_t place, std::int32_t points);
// "#,##0".
std::string Grouped(std::int64_t value);
// A name the server sent, shown as it is: an opening bracket can no longer start a colour tag.
std::string EscapeTags(std::string_view name);
// The names of a thanks plate, each in blue and the rest in white; empty for no names.
std::string NamesText(const std::vector<std::string>& names);
// The localised text; `fallback` when the key is missing or no language is loaded.
std::string Text(const std::string& key, const std::string& fallback);
// A localised format ("{0}", "{1}", ...) filled in; `fallback` when the key is missing.
std::string Localized(const std::string& key, const std::string& fallback,
                      const std::vector<std::string>& values = {});

}  // namespace zentorra::clubtext
