#pragma once
// Small pieces the two outside-service back ends share.

#include <optional>
#include <string>
#include <string_view>

namespace zentorra::tracking {

// An amount of money as text ("4.99", " 12 ", "1e2"), read the same in every locale; nothing
// when the text is not one number.
std::optional<double> ParseAmount(std::string_view text);

// What the plugin status list says of an adapter.
std::string StatusMessage(bool initialized, bool working);

}  // namespace zentorra::tracking
