/*
 * Builds texts by plain scanning, copying whatever is not a valid placeholder or match unchanged.
 */
#include "app/core/TextFormat.h"

namespace zentorra {

std::string FormatIndexed(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            std::size_t end = i + 1;
            std::size_t index = 0;
            // At most 9 digits: the index never overflows, and no list is that long.
            while (end < format.size() && end - i <= 9 && format[end] >= '0' &&
                   format[end] <= '9') {
                index = index * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            // With two values, "{1}" ends with index 1 and copies the second value. "{}", "{2}"
            // and an unclosed "{1" fail here, so just the brace is copied and scanning goes on
            // after it.
            if (end > i + 1 && end < format.size() && format[end] == '}' && index < values.size()) {
                // The inserted value is not scanned again, so braces inside it stay as text.
                out += values[index];
                i = end + 1;
                continue;
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" still ends.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace zentorra
