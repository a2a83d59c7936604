/*
 * Derives culture and language names from the process environment. A variable's text goes through
 * CultureNameOf, which gives an empty string for what it rejects, and the other methods carry that
 * empty string on as "no culture". Nothing is cached, so a changed variable shows at the next
 * call.
 */
#include "platform/DeviceLocale.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/storage/Prefs.h"

namespace platform {
namespace {
constexpr std::size_t kMaxCultureLength = 32;

// Codes are matched exactly and in lower case: "fr" is found, "FR" ends as "Unknown".
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kLanguages{{
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"tr", "Turkish"},
    {"zh", "Chinese"},
}};

std::string CultureOfVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, which must not reach the string_view parameter.
    return value == nullptr ? std::string() : DeviceLocale::CultureNameOf(value);
}
}  // namespace

std::string DeviceLocale::CultureNameOf(std::string_view localeName) {
    // The cut comes before the checks, so "C.UTF-8" becomes "C" and is rejected below. With
    // neither mark present, find_first_of gives npos and the whole text stays.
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
    return CultureOfVariable("LANG");
}

std::string DeviceLocale::ParentCultureOf(std::string_view culture) {
    const std::size_t dash = culture.find('-');
    return dash == std::string_view::npos ? std::string() : std::string(culture.substr(0, dash));
}

std::string DeviceLocale::UICultureName() {
    const std::string messages = CultureOfVariable("LC_MESSAGES");
    return messages.empty() ? CultureName() : messages;
}

std::string DeviceLocale::SystemLanguageOf(std::string_view culture) {
    const std::string_view language = culture.substr(0, culture.find('-'));
    for (const auto& [code, name] : kLanguages) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

std::string DeviceLocale::SystemLanguage() {
    return SystemLanguageOf(CultureName());
}

void DeviceLocale::WritePreference() {
    const std::string culture = CultureName();
    // An empty culture leaves an earlier stored preference as it was.
    if (!culture.empty()) engine::Prefs::Current().SetString(kPreferenceKey, culture);
}

}  // namespace platform
