#include "app/tracking/AdapterSupport.h"

#include <charconv>
#include <cmath>

namespace zentorra::tracking {

std::optional<double> ParseAmount(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string StatusMessage(bool initialized, bool working) {
    if (!initialized) return "Not initialized!";
    return std::string("Plugin initialized. ") + (working ? "Event Tracking is working correctly. "
                                                          : "Event Tracking is not being used. ");
}

}  // namespace zentorra::tracking
