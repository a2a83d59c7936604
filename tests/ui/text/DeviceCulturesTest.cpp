/*
 * Runs the device's culture lookups under chosen LANG and LC_MESSAGES values and checks culture,
 * parent, UI culture and language name. ScopedVariable changes the real process environment for
 * one row and restores it when the row ends, so rows do not affect each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DeviceLocale.h"

namespace {

using platform::DeviceLocale;

// Sets an environment variable for the test's scope (unset: removed), then puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, since the pointer from getenv may no longer be valid after
        // setenv or unsetenv.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // An empty optional means the variable did not exist before, which is different from
        // existing with an empty value.
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the same variable a second time.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// In the second row LC_MESSAGES moves only the UI culture to en-GB, while culture and language
// still follow LANG. A bare "pt" has no region to drop, so its parent is empty.
TEST(DeviceCultures, LanguageParentAndUiCultureComeFromTheEnvironment) {
    const struct {
        std::optional<std::string> lang;
        std::optional<std::string> messages;
        const char* culture;
        const char* parent;
        const char* ui;
        const char* language;
    } cases[] = {
        {"fr_CA.UTF-8", std::nullopt, "fr-CA", "fr", "fr-CA", "French"},
        {"de_DE.UTF-8", "en_GB.UTF-8", "de-DE", "de", "en-GB", "German"},
        {"pt", std::nullopt, "pt", "", "pt", "Portuguese"},
        {"xx_YY", std::nullopt, "xx-YY", "xx", "xx-YY", "Unknown"},
        {"C", std::nullopt, "", "", "", "Unknown"},
        {std::nullopt, std::nullopt, "", "", "", "Unknown"},
    };
    for (const auto& c : cases) {
        const ScopedVariable lang("LANG", c.lang);
        const ScopedVariable messages("LC_MESSAGES", c.messages);
        const std::string culture = DeviceLocale::CultureName();
        EXPECT_EQ(culture, c.culture) << c.culture;
        EXPECT_EQ(DeviceLocale::ParentCultureOf(culture), c.parent) << c.culture;
        EXPECT_EQ(DeviceLocale::UICultureName(), c.ui) << c.culture;
        EXPECT_EQ(DeviceLocale::SystemLanguage(), c.language) << c.culture;
    }
}

}  // namespace
