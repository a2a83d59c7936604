#pragma once
// Choosing the language: from the device's locale (the preference "i18n" that the platform side
// writes) at start and on resume, or by the player from one radio button per table.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "platform/DeviceLocale.h"

namespace engine::ui {
class UIGrid;
class UITweener;
}  // namespace engine::ui

namespace zentorra {

class Localization;

class SetLanguageFromOS : public engine::Behaviour {
public:
    static constexpr const char* kLocaleKey = platform::DeviceLocale::kPreferenceKey;
    static constexpr const char* kFallbackLanguage = "en";

    bool disableLanguageSelection = true;
    engine::Ref<engine::GameObject> languageSelection;
    engine::Ref<Localization> localization;
    std::string Language = kFallbackLanguage;
    std::string previousLanguage;
    std::vector<std::string> complexLanguagePatterns{"[a-z]{2}-[A-Z]{2}[A-Z]?"};

    void SetupLanguage();
    void SetLanguage(const std::string& language);
    // The name of the matching table (the last in list order), or empty.
    std::string checkIfLanguageExists(std::string_view name) const;
    int complexLanguageIndex(std::string_view locale) const;

protected:
    void Awake() override;
    void Start() override { SetupLanguage(); }
    void OnApplicationPause(bool paused) override;
};

class LanguageRadioButtons : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIGrid> grid;
    // One language button: a radio checkbox with a label, copied per table.
    engine::Ref<engine::GameObject> buttonTemplate;
    engine::Ref<engine::GameObject> windowRoot;
    engine::Ref<engine::ui::UITweener> closeTween;

    void UpdateLanguages();
    void onLanguageClicked(engine::GameObject& sender);
    void Close();
    void TweenAndClose();

protected:
    void Start() override;
};

}  // namespace zentorra
