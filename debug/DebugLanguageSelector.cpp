/*
 * Throws away and remakes the language buttons whenever the object is enabled, so the mark for the
 * current language is right at each opening. Select only hides the object and leaves the buttons
 * alone, because the next OnEnable rebuilds them.
 */
#include "debug/DebugLanguageSelector.h"

#include "debug/Hierarchy.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "lobby/menus/LobbyWidgets.h"
#include "ui/text/Localization.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

constexpr engine::ui::Vec2 kButtonSize{220, 60};
constexpr engine::ui::Color kButtonColor{0.6F, 0.8F, 1, 1};

}  // namespace

void DebugLanguageSelector::OnEnable() {
    Rebuild();
}

void DebugLanguageSelector::Rebuild() {
    if (!grid) return;
    GameObject& holder = grid->gameObject();
    // The old buttons go at the frame's end; hidden now, the layout leaves them out.
    for (GameObject* old : holder.Children()) old->SetActive(false);
    DestroyChildren(holder);
    Localization* localization = Localization::isActive() ? Localization::instance() : nullptr;
    // Reached after the old buttons are removed, so without a localisation the selector is left
    // empty.
    if (localization == nullptr) return;
    const engine::Ref<DebugLanguageSelector> self(this);
    for (const auto& table : localization->languages) {
        const std::string name = table.name;
        // Only the caption carries the mark: a current "English" reads "English *", while its
        // object is still named "Language_English".
        const bool current = name == localization->currentLanguage();
        GameObject& button =
            lobby_widgets::Button(holder, "Language_" + name, current ? name + kCurrentMark : name,
                                  {}, kButtonSize, kButtonColor);
        if (GameObject* caption = button.FindChild("Label")) {
            if (auto* label = caption->GetComponent<engine::ui::UILabel>())
                label->SetColor({0, 0, 0, 1});
        }
        // The handler holds a reference to the selector, tested before use, and its own copy of
        // the name, so it doesn't depend on the loop's variables.
        engine::ui::UIEventListener::Get(button).onClick.Add([self, name](GameObject&) {
            if (self) self->Select(name);
        });
    }
    grid->Reposition();
}

void DebugLanguageSelector::Select(const std::string& language) {
    // Without an active localisation no language is set, but the selector still closes.
    if (Localization::isActive()) Localization::instance()->SetCurrentLanguage(language);
    engine::log::Info("Set Language to " + language);
    gameObject().SetActive(false);
}

}  // namespace zentorra::debug
