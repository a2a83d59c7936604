/*
 * Turns presses in the free-spin windows into engine flags and controller calls, and keeps the
 * respin indicator and the star bar up to date. The start button raises isFreeSpining and hands
 * over to FreeSpinUI; the results' continue button lowers it, after the controller has released
 * the credit counter. The indicator and the machine-type elements read the machine through
 * SlotsEngine and leave things as they are when there is none. The star bar works from its own
 * count and changes it after a delay.
 */
#include "slots/screen/FreeSpinWindows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {

namespace {

// Null without an engine or while the engine has no machine, so callers test the result before
// use.
SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

}  // namespace

void FreeSpinSpinEmButton::Awake() {
    Answers("OnClick", &FreeSpinSpinEmButton::OnClick);
}

void FreeSpinSpinEmButton::OnClick() {
    // The window closes first, so the queue lets go of the engine for the run.
    if (auto* window = GetComponentInParent<FreeSpinStartBar>(true)) {
        window->gameObject().SetActive(false);
    }
    // Raised before the controller is called, so whatever StartFreeSpin sets off already finds the
    // engine in a free-spin run.
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->isFreeSpining = true;
    if (FreeSpinUI* controller = FreeSpinUI::Instance()) controller->StartFreeSpin();
}

void FreeSpinResults::Awake() {
    if (!continueButton) return;
    // The handler captures a Ref and tests it before the call, so a press does nothing once the
    // Ref is empty.
    const engine::Ref<FreeSpinResults> self(this);
    continueButton->onClick.Add([self] {
        if (self) self->OnContinueClick();
    });
}

void FreeSpinResults::OnContinueClick() {
    // The disabled button is the once-only guard: the first press disables it below, so a second
    // press during the closing delay stops here.
    if (continueButton && !continueButton->isEnabled()) return;
    if (FreeSpinUI* controller = FreeSpinUI::Instance()) controller->ReleaseCreditCounter();
    if (GameControlUI* hud = GameControlUI::Instance(); hud != nullptr && hud->coinStacks) {
        hud->coinStacks->ResetToDefaultPosition();
    }
    if (continueEffect) continueEffect->Play();
    if (continueButton) continueButton->SetIsEnabled(false);
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->isFreeSpining = false;
    Invoke("DisableSelf", &FreeSpinResults::DisableSelf, kCloseDelay);
}

void FreeSpinResults::DisableSelf() {
    gameObject().SetActive(false);
}

void FreeSpinLockedSymbolsIndicator::Awake() {
    Answers("OnSpinEnded", &FreeSpinLockedSymbolsIndicator::OnSpinEnded);
    Answers("OnSpinStarted", &FreeSpinLockedSymbolsIndicator::OnSpinStarted);
}

// Hide followed by Show passes through here, so the markers of an earlier showing do not carry
// over.
void FreeSpinLockedSymbolsIndicator::OnEnable() {
    if (unlockedWild) unlockedWild->SetActive(false);
    if (unlockedHigh) unlockedHigh->SetActive(false);
    if (lockedIn) lockedIn->gameObject().SetActive(false);
}

void FreeSpinLockedSymbolsIndicator::Show() {
    gameObject().SetActive(true);
}

void FreeSpinLockedSymbolsIndicator::Hide() {
    gameObject().SetActive(false);
}

void FreeSpinLockedSymbolsIndicator::UpdateRemainingRespins() {
    const SlotMachine* machine = Machine();
    if (!respinsRemaining || machine == nullptr) return;
    respinsRemaining->SetText(std::to_string(machine->GetTokenCount(SpinType::RESPIN)));
}

void FreeSpinLockedSymbolsIndicator::RefreshLocked() {
    UpdateRemainingRespins();
    // With both markers lit the scan could add nothing, so only the count above is refreshed.
    if (unlockedWild && unlockedHigh && unlockedWild->ActiveSelf() && unlockedHigh->ActiveSelf()) {
        return;
    }
    SlotMachine* machine = Machine();
    if (machine == nullptr) return;
    const FlagGrid& held = machine->symbolsLocked;
    // Bounded by the smaller of the machine and the grid, so both lookups stay in range: 5 reels
    // against a grid of 3 scans reels 0 to 2.
    for (int reel = 0; reel < std::min(machine->numberOfReels, held.reels()); ++reel) {
        for (int row = 0; row < std::min(machine->numberOfRows, held.rows()); ++row) {
            if (held(reel, row) == 0) continue;
            // A held "wi" lights unlockedWild; a held cell with any other symbol lights
            // unlockedHigh.
            const auto& marker =
                machine->GetSymbol(reel, row) == "wi" ? unlockedWild : unlockedHigh;
            if (marker) marker->SetActive(true);
            if (lockedIn) lockedIn->gameObject().SetActive(true);
        }
    }
}

bool FreeSpinUIElement::Listed(MachineType type) const {
    return std::find(machineType.begin(), machineType.end(), type) != machineType.end();
}

// An element switched on for an unlisted machine type switches itself straight off again; without
// a machine it stays on.
void FreeSpinUIElement::OnEnable() {
    const SlotMachine* machine = Machine();
    if (machine != nullptr && !Listed(machine->type)) gameObject().SetActive(false);
}

void BonusStarsBar::ResetVisibleStars() {
    visibleStars = 0;
    for (const auto& star : stars) {
        if (star) star->SetActive(false);
    }
}

// A request to an inactive bar is dropped, not kept for later.
void BonusStarsBar::SetVisibleStars(int setTo, float delay) {
    if (!gameObject().ActiveInHierarchy()) return;
    StartCoroutine(SetVisibleStarsAfter(setTo, delay));
}

engine::Routine BonusStarsBar::SetVisibleStarsAfter(int setTo, float delay) {
    co_await engine::WaitForSeconds{static_cast<double>(delay)};
    const int count = static_cast<int>(stars.size());
    // Compared after the wait, so overlapping requests see the count of that moment. With 5 stars
    // and 2 visible, 4 lights indexes 2 and 3, 1 changes nothing, 6 only logs, and 0 clears the
    // bar.
    if (setTo >= 1 && setTo > visibleStars) {
        if (setTo > count) {
            engine::log::Warning(
                fmt::format("Tried to set star to {} (too high? max = {})", setTo, count));
            co_return;
        }
        for (int i = visibleStars; i < setTo; ++i) {
            if (stars[static_cast<std::size_t>(i)])
                stars[static_cast<std::size_t>(i)]->SetActive(true);
        }
        visibleStars = setTo;
    } else if (setTo == 0) {
        ResetVisibleStars();
    }
}

// The answer does not depend on visibleStars; an empty last entry also gives none.
std::optional<engine::ui::Vec3> BonusStarsBar::GetNextBonusStar() const {
    if (stars.empty() || !stars.back()) return std::nullopt;
    return engine::ui::Transform::PositionOf(*stars.back());
}

}  // namespace zentorra
