/*
 * Adds each button to a registry held as engine state when it awakes, and hands out the ones still
 * alive on request. An entry whose reference has gone empty stays in the registry and is passed
 * over when listing.
 */
#include "appui/screens/UIButtonLog.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace zentorra {

namespace {
struct Registry {
    std::vector<engine::Ref<UIButtonLog>> buttons;
};
}  // namespace

void UIButtonLog::Awake() {
    UIButton::Awake();
    Answers("OnPress", &UIButtonLog::OnPressIgnored);
    UIButtonLogManager::Register(*this);
}

void UIButtonLogManager::Register(UIButtonLog& button) {
    auto* registry = engine::StaticState<Registry>();
    if (registry == nullptr) return;
    const engine::Ref<UIButtonLog> ref(button);
    if (std::find(registry->buttons.begin(), registry->buttons.end(), ref) ==
        registry->buttons.end()) {
        registry->buttons.push_back(ref);
    }
}

std::vector<UIButtonLog*> UIButtonLogManager::preRegistrationButtons() {
    std::vector<UIButtonLog*> live;
    if (const auto* registry = engine::StaticState<Registry>()) {
        for (const auto& button : registry->buttons) {
            // These raw pointers reflect the moment of the call and hold good only while their
            // buttons live.
            if (button) live.push_back(button.Get());
        }
    }
    return live;
}

}  // namespace zentorra
