/*
 * Compares each character with explicit ASCII ranges, not the locale, so an accented letter fails,
 * as does an empty name.
 */
#include "ui/PlainName.h"

namespace zentorra {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPlainNameLength) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace zentorra
