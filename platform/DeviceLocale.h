#pragma once
// The device's locale, as the phone's native side reports it to the game: a culture name such as
// "en-US" or "fr", written to the preference "i18n" at start. On the desktop it comes from the
// environment's LANG ("fr_CA.UTF-8" is "fr-CA").

#include <string>
#include <string_view>

namespace platform {

class DeviceLocale {
public:
    static constexpr const char* kPreferenceKey = "i18n";

    // "fr_CA.UTF-8" -> "fr-CA", "de_DE@euro" -> "de-DE", "en" -> "en"; empty for "C", "POSIX",
    // an empty text or anything but letters, digits, "_" and "-" before the encoding.
    static std::string CultureNameOf(std::string_view localeName);
    // The culture name of this desktop's LANG.
    static std::string CultureName();
    // The parent of a culture is its language ("fr-CA" -> "fr"); a bare language has none ("").
    // The UI texts' culture comes from LC_MESSAGES, else LANG.
    static std::string ParentCultureOf(std::string_view culture);
    static std::string UICultureName();
    // The system language's English name from the culture's language part ("fr-CA" -> "French");
    // "Unknown" for a language outside the game's table or no culture.
    static std::string SystemLanguageOf(std::string_view culture);
    static std::string SystemLanguage();

    // Writes "i18n" with CultureName(); nothing when it is empty.
    static void WritePreference();
};

}  // namespace platform
