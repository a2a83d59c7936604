/*
 * Five star objects mirror the locks held by the current machine, and a wild overlay on one of
 * them follows the free spins. Notifications drive most changes: a spin's start lays the overlay,
 * its end schedules a refresh, and the end of the free spins clears the overlays. The reels view
 * and arriving flyers call in directly. What is shown lives in the active flags of the stars and
 * their overlays, and UpdateUI sets the stars' flags again from the machine's locks.
 */
#include "slots/screen/FiveStarFillBar.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

SlotMachine* EngineMachine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

void Switch(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void FiveStarFilledSprite::GoWild() {
    Switch(wildActivate, true);
}

void FiveStarFilledSprite::HideOverlay() {
    Switch(wildActivate, false);
}

// The overlay has its own active flag, which hiding the star would leave set. Clearing it first
// keeps the star from wearing the overlay when it is next shown.
void FiveStarFilledSprite::HideWild() {
    HideOverlay();
    gameObject().SetActive(false);
}

void FiveStarBarTransformMount::Awake() {
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(false);
}

void FiveStarFillBar::Awake() {
    ObserveNotification(*this, notification::OnFreeSpinsStart, &FiveStarFillBar::OnFreeSpinsStart);
    ObserveNotification(*this, notification::OnFreeSpinsEnd, &FiveStarFillBar::OnFreeSpinsEnd);
    ObserveNotification(*this, notification::OnSpinStarted, &FiveStarFillBar::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &FiveStarFillBar::OnSpinEnded);
    Answers("DestinationReached", &FiveStarFillBar::DestinationReached);
    mountToTransform = engine::FindObjectOfType<FiveStarBarTransformMount>(true);
    if (!mountToTransform) return;
    auto& marker = engine::ui::Transform::Of(mountToTransform->gameObject());
    // The marker joins the bar's parent without moving on screen, so its local position, angles
    // and scale are then measured in the same space as the bar's and can be copied as they are.
    // Copying them before this step would place the bar by the offsets of another parent.
    marker.SetParentKeepingPlace(gameObject().Parent());
    auto& bar = engine::ui::Transform::Of(gameObject());
    bar.SetLocalPosition(marker.localPosition());
    bar.SetLocalEulerAngles(marker.localEulerAngles());
    bar.SetLocalScale(marker.localScale());
}

void FiveStarFillBar::Start() {
    if (fiveStarMachine() == nullptr) {
        engine::log::Error("SlotsEngine.Instance.machine is not a five star machine!");
    }
    // On a machine without stars UpdateUI returns early, so this loop is what leaves the bar empty
    // there.
    for (int index = 0; index < kStars; ++index) {
        if (FiveStarFilledSprite* star = Star(index)) star->gameObject().SetActive(false);
    }
    UpdateUI();
}

const StarProgressMachine* FiveStarFillBar::fiveStarMachine() {
    const SlotMachine* machine = EngineMachine();
    // The lookup is repeated when the engine's machine changes and also while the last result was
    // null, so a failed lookup is never kept.
    if (machine != cachedMachine_ || cachedStars_ == nullptr) {
        cachedMachine_ = machine;
        cachedStars_ = MachineValues<StarProgressMachine>(machine);
    }
    return cachedStars_;
}

// An index outside 0 to 4 gives null, just as an unset star does, so callers can pass a reel
// number or token count unchecked and need only test the pointer.
FiveStarFilledSprite* FiveStarFillBar::Star(int index) const {
    if (index < 0 || index >= kStars) return nullptr;
    return filledStars[static_cast<std::size_t>(index)].Get();
}

FiveStarFillBar& FiveStarFillBar::HeldBar() {
    FreeSpinUI* screen = FreeSpinUI::Instance();
    if (screen != nullptr && screen->fiveStarsFillBar) return *screen->fiveStarsFillBar;
    return *this;
}

void FiveStarFillBar::UpdateUI() {
    const StarProgressMachine* machine = fiveStarMachine();
    if (machine == nullptr) return;
    const auto& locked = machine->freespinStarsLocked();
    for (int index = 0; index < kStars; ++index) {
        FiveStarFilledSprite* star = Star(index);
        const bool lockedStar = locked[static_cast<std::size_t>(index)];
        if (star != nullptr && star->gameObject().ActiveSelf() != lockedStar) {
            star->gameObject().SetActive(lockedStar);
        }
    }
}

bool FiveStarFillBar::IsFilled(int reel) const {
    const FiveStarFilledSprite* star = Star(reel);
    return star != nullptr && star->gameObject().ActiveSelf();
}

// This can only hide a star. A newly locked one appears through UpdateUI, when its flyer lands or
// after the delay that follows the spin. The null test on the star also keeps reelNumber in range
// before it indexes the locks.
void FiveStarFillBar::SpinFinished(int reelNumber) {
    const StarProgressMachine* machine = fiveStarMachine();
    FiveStarFilledSprite* star = Star(reelNumber);
    if (machine == nullptr || star == nullptr) return;
    if (!machine->freespinStarsLocked()[static_cast<std::size_t>(reelNumber)]) {
        star->gameObject().SetActive(false);
    }
}

void FiveStarFillBar::FillStar(int index) {
    if (FiveStarFilledSprite* star = Star(index)) star->gameObject().SetActive(false);
}

// The wild reel moves from the last to the first, so the star at reel + 1 is the one from the spin
// before. Turning reel 3 lays the overlay on star 3 and hides star 4; reel 4 has no neighbour to
// hide.
void FiveStarFillBar::TurnToWild(int reel) {
    if (FiveStarFilledSprite* star = Star(reel)) star->GoWild();
    if (reel + 1 < kStars) {
        if (FiveStarFilledSprite* next = HeldBar().Star(reel + 1)) next->HideWild();
    }
}

// The free-spin token count serves directly as the star index: 4 picks the last star and 0 the
// first. A count of 5 or more finds no star and changes nothing.
void FiveStarFillBar::OnSpinStarted() {
    const SlotMachine* machine = EngineMachine();
    if (fiveStarMachine() == nullptr || machine->spinType != SpinType::FREESPIN) return;
    // The reel the spin turns wild: the last one on the first free spin, the first on the fifth.
    if (FiveStarFilledSprite* star = HeldBar().Star(machine->GetTokenCount(SpinType::FREESPIN))) {
        star->GoWild();
    }
}

void FiveStarFillBar::OnSpinEnded() {
    if (fiveStarMachine() == nullptr || !IsActiveAndEnabled()) return;
    // A refresh still waiting is dropped first, so at most one is pending and it runs 0.4 seconds
    // after the latest spin end.
    CancelInvoke("UpdateUI");
    Invoke("UpdateUI", &FiveStarFillBar::UpdateUI, kUpdateDelay);
}

void FiveStarFillBar::OnFreeSpinsEnd() {
    for (int index = 0; index < kStars; ++index) {
        if (FiveStarFilledSprite* star = Star(index)) star->HideOverlay();
    }
    UpdateUI();
}

}  // namespace zentorra
