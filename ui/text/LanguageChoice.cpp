/*
 * Picks the display language and hands it to Localization. SetLanguageFromOS reads the locale
 * preference, matches it against the listed tables, falls back to English and applies the result;
 * it does so at Start and again on resume if the preference differs from the language in use.
 * LanguageRadioButtons builds one button per named table instead, and a click switches the
 * language and closes the window shortly after. In both cases the table's name is the identifier
 * that is compared, saved and passed on.
 */
#include "ui/text/LanguageChoice.h"

#include <regex>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UICheckbox.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "platform/DeviceLocale.h"
#include "ui/PlainName.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// Locale texts come from the native side: bounded, so a pattern never runs over a huge text.
constexpr std::size_t kMaxLocaleLength = 64;

// Searches anywhere in the text, so a pattern without anchors also matches inside a longer name. A
// malformed pattern throws when it is compiled; that is logged and counts as no match, so the
// remaining patterns are still tried.
bool Matches(const std::string& pattern, std::string_view text) {
    try {
        return std::regex_search(text.begin(), text.end(), std::regex(pattern));
    } catch (const std::regex_error&) {
        engine::log::Warning("SetLanguageFromOS: bad language pattern " + pattern);
        return false;
    }
}

}  // namespace

void SetLanguageFromOS::Awake() {
    const std::string culture = platform::DeviceLocale::CultureName();
    engine::log::Info(culture);
    // The parent culture is the part before the first hyphen: "fr-CA" gives "fr", and a name
    // without a hyphen is kept whole.
    engine::log::Info("SetLanguageFromOS - System culture : " + culture +
                      "  Parent culture : " + culture.substr(0, culture.find('-')));
    localization = GetComponent<Localization>();
    if (languageSelection) languageSelection->SetActive(!disableLanguageSelection);
}

void SetLanguageFromOS::OnApplicationPause(bool paused) {
    // Compares the raw locale with the applied table name, so "en-US" differs from "en" on each
    // resume. SetupLanguage then resolves it to "en" again and stops at its previousLanguage test.
    if (!paused && engine::Prefs::Current().GetString(kLocaleKey) != Language) SetupLanguage();
}

void SetLanguageFromOS::SetupLanguage() {
    std::string language = checkIfLanguageExists(engine::Prefs::Current().GetString(kLocaleKey));
    if (language.empty()) language = kFallbackLanguage;
    if (language == previousLanguage) return;
    previousLanguage = language;
    SetLanguage(language);
}

void SetLanguageFromOS::SetLanguage(const std::string& language) {
    if (!IsPlainName(language)) {
        engine::log::Warning("SetLanguageFromOS: refused the language name \"" + language + "\"");
        return;
    }
    engine::log::Info("Set Language : " + language);
    // Saved even when there is no Localization here, because Localization reads this key in its
    // own Awake.
    engine::Prefs::Current().SetString(Localization::kLanguageKey, language);
    if (localization) {
        localization->startingLanguage = language;
        localization->SetCurrentLanguage(language);
    }
    Language = language;
}

int SetLanguageFromOS::complexLanguageIndex(std::string_view locale) const {
    // An overlong locale gives the same -1 as one that fits no pattern, before any regex runs.
    if (locale.size() > kMaxLocaleLength) return -1;
    for (std::size_t i = 0; i < complexLanguagePatterns.size(); ++i) {
        if (Matches(complexLanguagePatterns[i], locale)) return static_cast<int>(i);
    }
    return -1;
}

std::string SetLanguageFromOS::checkIfLanguageExists(std::string_view name) const {
    if (!localization || name.size() > kMaxLocaleLength) return {};
    std::string language(name);
    std::string region;
    // Only a locale of the complex form is split: "fr-CA" gives "fr" and "CA". Anything else stays
    // whole with an empty region, so "de" is compared as "de" with simple tables and as "de-" with
    // regional ones.
    if (complexLanguageIndex(name) >= 0) {
        static const std::regex split("([a-z]{2})-([A-Z]{2}[A-Z]?)");
        std::match_results<std::string_view::const_iterator> parts;
        if (std::regex_search(name.begin(), name.end(), parts, split)) {
            language = parts[1].str();
            region = parts[2].str();
        }
    }
    std::string withRegion = language;
    withRegion += '-';
    withRegion += region;
    std::string found;
    for (const TextTable& table : localization->languages) {
        if (table.name.empty()) continue;
        const bool complex = complexLanguageIndex(table.name) >= 0;
        // A regional table must match language and region, a simple one the language alone. For
        // "fr-CA" both "fr" and "fr-CA" fit, and the later one in the list wins, so the regional
        // table has to follow the simple one to be preferred.
        if (complex ? table.name == withRegion : table.name == language) {
            found = table.name;
        }
    }
    return found;
}

void LanguageRadioButtons::Start() {
    if (!grid) grid = GetComponent<engine::ui::UIGrid>();
    UpdateLanguages();
}

void LanguageRadioButtons::UpdateLanguages() {
    // isActive is asked first because instance() would create a Localization if none existed.
    Localization* localization = Localization::isActive() ? Localization::instance() : nullptr;
    if (localization == nullptr || localization->languages.empty() || !buttonTemplate) return;
    const auto self = Self().As<LanguageRadioButtons>();
    for (const TextTable& table : localization->languages) {
        if (table.name.empty()) continue;
        engine::GameObject& button = engine::Instantiate(*buttonTemplate, &gameObject());
        button.SetName(table.name);
        button.SetActive(true);
        auto* checkbox = button.GetComponentInChildren<engine::ui::UICheckbox>(true);
        auto* label = button.GetComponentInChildren<engine::ui::UILabel>(true);
        if (checkbox == nullptr || label == nullptr) {
            engine::log::Error(std::string("LanguageRadioButtons: no ") +
                               (checkbox == nullptr ? "checkbox" : "label") + " on " +
                               button.Path());
            continue;
        }
        // Each chooser is a radio group of its own.
        checkbox->group = static_cast<int>(gameObject().Path().size()) + 1;
        // Set before the handler below is added, so marking the current language here does not
        // itself count as a click.
        checkbox->SetChecked(table.name == localization->currentLanguage());
        label->SetText(table.name);
        checkbox->onStateChange.Add(
            [self, sender = engine::Ref<engine::GameObject>(button)](bool checked) {
                // Only the button that becomes checked acts; the state change of one being
                // unchecked is ignored. The references are tested because the chooser or the
                // button may be gone by then.
                if (checked && self && sender) self->onLanguageClicked(*sender);
            });
    }
    if (grid) grid->Reposition();
}

void LanguageRadioButtons::onLanguageClicked(engine::GameObject& sender) {
    if (Localization::isActive()) Localization::instance()->SetCurrentLanguage(sender.Name());
    // Drops a close that is already pending, so a second click starts the quarter second afresh.
    CancelInvoke();
    Invoke("Close", &LanguageRadioButtons::Close, 0.25);
}

void LanguageRadioButtons::Close() {
    if (windowRoot) windowRoot->SetActive(false);
}

void LanguageRadioButtons::TweenAndClose() {
    CancelInvoke();
    if (!closeTween) {
        Close();
        return;
    }
    closeTween->Play(false);
    // Waits for the whole tween and a little more before hiding the window: a delay of 0.2 and a
    // duration of 0.3 close it after 0.6 seconds.
    Invoke("Close", &LanguageRadioButtons::Close, closeTween->delay + closeTween->duration + 0.1);
}

}  // namespace zentorra
