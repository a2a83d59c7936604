/*
 * Ties overlays and mini-games to the slot game through enable events and notifications. One
 * behaviour tells the HUD that a mini-game began and hides itself on the completion notice,
 * another keeps an overlay on the slots engine between its enable and disable, and a third hides
 * itself when a spin ends. A small table maps mini-game names to their records.
 */
#include "slots/screen/MiniGameHolds.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

void WaitForMiniGameComplete::OnEnable() {
    if (GameControlUI* hud = GameControlUI::Instance()) hud->OnMiniGameWasTriggered();
}

void WaitForMiniGameComplete::Start() {
    ObserveNotification(*this, notification::OnMiniGameComplete,
                        &WaitForMiniGameComplete::OnMiniGameComplete);
}

void WaitForMiniGameComplete::OnMiniGameComplete() {
    SetActive();
}

void WaitForMiniGameComplete::SetActive() {
    gameObject().SetActive(false);
}

void HaltNextSpinWhileActive::OnEnable() {
    SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    slots->AddOverlay();
    // Set once the overlay is really added: an object enabled while no engine existed must not
    // remove an overlay that something else added.
    holding_ = true;
}

void HaltNextSpinWhileActive::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->RemoveOverlay();
}

void WaitForSpinComplete::Start() {
    ObserveNotification(*this, notification::OnSpinEnded, &WaitForSpinComplete::OnSpinEnded);
}

void WaitForSpinComplete::OnSpinEnded() {
    gameObject().SetActive(false);
}

const MinigameHolder::MinigameAttributes* MinigameHolder::GetAttributeFromName(
    std::string_view minigameName) const {
    const std::pair<std::string_view, const MinigameAttributes*> records[] = {
        {"Tap", &Tap},   {"Match", &Match}, {"Luck", &Luck},       {"Wheel", &Wheel},
        {"Hunt", &Hunt}, {"Catch", &Catch}, {"Scratch", &Scratch}, {"Stairway", &Stairway},
    };
    for (const auto& [name, record] : records) {
        if (name == minigameName) return record;
    }
    // An unknown name gives null, so callers must check before reading the atlas.
    return nullptr;
}

}  // namespace zentorra
