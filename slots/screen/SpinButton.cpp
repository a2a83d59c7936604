/*
 * Turns clicks into requests to the reels and the reels' state into the button's caption and
 * enabled state. A click passes two filters, the hold that started auto-spin and a queued free
 * spin, before the one call that serves both spin and stop. State changes arrive without a value,
 * so the handler reads the current state from the manager.
 */
#include "slots/screen/SpinButton.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "slots/screen/HoldForAutoButton.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {

namespace {

// NONE covers a missing engine or machine, so callers see neither a free spin nor a respin.
SpinType NextToken() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    return machine != nullptr ? machine->NextToken() : SpinType::NONE;
}

}  // namespace

void SpinButton::Awake() {
    button = engine::Ref<engine::ui::UIButton>(GetComponent<engine::ui::UIButton>());
    if (button) {
        const engine::Ref<SpinButton> self(this);
        button->onClick.Add([self] {
            if (self) self->OnClick();
        });
    }
    ObserveNotification(*this, notification::OnSpinStateChanged, &SpinButton::OnSpinStateChanged);
}

void SpinButton::OnClick() {
    // The release that ends a hold which started auto-spin is not a press of its own.
    if (auto* hold = GetComponent<HoldForAutoButton>(); hold != nullptr && hold->TakeClick()) {
        return;
    }
    const SpinType next = NextToken();
    if (next == SpinType::FREESPIN) {
        engine::log::Info(fmt::format(
            "Not allowing Spin (PRESSED WHEN NEXT TOKEN IS FREESPIN).. {}", SpinTypeName(next)));
        return;
    }
    if (ReelsManager* reels = ReelsManager::Instance()) reels->SpinButtonPressed();
}

void SpinButton::OnSpinStateChanged() {
    const ReelsManager* reels = ReelsManager::Instance();
    if (reels == nullptr || !button) return;
    switch (reels->GetSpinState()) {
        case ReelsManager::SpinState::Windup:
            button->SetIsEnabled(false);
            return;
        // A tumbler gets no early stop, so its button stays disabled through both states.
        case ReelsManager::SpinState::Spin:
        case ReelsManager::SpinState::EndOfSpin:
            if (reels->isTumbler()) {
                button->SetIsEnabled(false);
                return;
            }
            button->SetIsEnabled(true);
            if (spinLabel) spinLabel->SetText(kStopCaption);
            return;
        case ReelsManager::SpinState::Idle:
            break;
    }
    // A queued respin keeps the button disabled even when idle. A queued free spin leaves it
    // enabled, and OnClick turns the press away.
    button->SetIsEnabled(NextToken() != SpinType::RESPIN);
    if (spinLabel) spinLabel->SetText(kSpinCaption);
}

}  // namespace zentorra
