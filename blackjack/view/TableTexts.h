#pragma once
// Every text the table's screen shows by key, with its English reading until the localisation
// tables carry the keys; and the layout the screen is in.

#include <cstdint>
#include <string>

namespace zentorra::blackjack {

// The localised text of one of the table's keys ("WIN", "LOSE", "BUST", "PUSH", "none", the
// control captions); its English reading when the tables lack it.
std::string TableText(const std::string& key);

// An amount as the table shows it: "#,##0".
std::string Amount(std::int64_t amount);

enum class UISavedLayoutType { Landscape = 0, Portrait = 1 };

// Portrait while the screen is taller than wide.
UISavedLayoutType CurrentLayoutType();

}  // namespace zentorra::blackjack
