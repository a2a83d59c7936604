#include "platform/DeviceLocale.h"

#include <cstdlib>

#include "engine/storage/Prefs.h"

namespace platform {
namespace {
constexpr std::size_t kMaxCultureLength = 32;
}  // namespace

std::string DeviceLocale::CultureNameOf(std::string_view localeName) {
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    if (localeName.empty() || localeName.size() > kMaxCultureLength || localeName == "C" ||
        localeName == "POSIX") {
        return {};
    }
    std::string culture;
    for (const char c : localeName) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-') return {};
        culture += c == '_' ? '-' : c;
    }
    return culture;
}

std::string DeviceLocale::CultureName() {
    const char* lang = std::getenv("LANG");
    return lang == nullptr ? std::string() : CultureNameOf(lang);
}

void DeviceLocale::WritePreference() {
    const std::string culture = CultureName();
    if (!culture.empty()) engine::Prefs::Current().SetString(kPreferenceKey, culture);
}

}  // namespace platform
