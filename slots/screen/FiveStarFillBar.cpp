#include "slots/screen/FiveStarFillBar.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/FreeSpinMachineValues.h"
#include "slots/screen/FreeSpinUI.h"

namespace zentorra {

namespace {

using engine::ui::Transform;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FiveStarFilledSprite::GoWild() {
    SetShown(wildActivate, true);
}

void FiveStarFilledSprite::HideWild() {
    SetShown(wildActivate, false);
    gameObject().SetActive(false);
}

void FiveStarBarTransformMount::Awake() {
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(false);
}

void FiveStarFillBar::Awake() {
    Answers("DestinationReached", &FiveStarFillBar::DestinationReached);
    ObserveNotification(*this, notification::OnFreeSpinsEnd, &FiveStarFillBar::UpdateUI);
    ObserveNotification(*this, notification::OnSpinStarted, &FiveStarFillBar::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &FiveStarFillBar::OnSpinEnded);
    mountToTransform = engine::FindObjectOfType<FiveStarBarTransformMount>(true);
    if (!mountToTransform) return;
    engine::GameObject& mount = mountToTransform->gameObject();
    const engine::ui::Vec3 onScreen = Transform::Of(mount).position();
    mount.SetParent(gameObject().Parent());
    Transform& marker = Transform::Of(mount);
    marker.SetPosition(onScreen);
    Transform& bar = Transform::Of(gameObject());
    bar.SetLocalPosition(marker.localPosition());
    bar.SetLocalEulerAngles(marker.localEulerAngles());
    bar.SetLocalScale(marker.localScale());
}

void FiveStarFillBar::Start() {
    if (fiveStarMachine() == nullptr) {
        engine::log::Error("SlotsEngine.Instance.machine is not a five star machine!");
    }
    for (const auto& star : filledStars) {
        if (star) star->gameObject().SetActive(false);
    }
    UpdateUI();
}

const StarLockMachine* FiveStarFillBar::fiveStarMachine() const {
    const SlotsEngine* slots = SlotsEngine::Instance();
    return MachineValues<StarLockMachine>(slots != nullptr ? slots->machine() : nullptr);
}

FiveStarFilledSprite* FiveStarFillBar::Star(int reel) const {
    if (reel < 0 || static_cast<std::size_t>(reel) >= filledStars.size()) return nullptr;
    return filledStars[static_cast<std::size_t>(reel)].Get();
}

void FiveStarFillBar::UpdateUI() {
    const StarLockMachine* machine = fiveStarMachine();
    if (machine == nullptr) return;
    const auto& locked = machine->freespinStarsLocked();
    for (std::size_t i = 0; i < filledStars.size(); ++i) {
        if (!filledStars[i]) continue;
        engine::GameObject& star = filledStars[i]->gameObject();
        if (star.ActiveSelf() != locked[i]) star.SetActive(locked[i]);
    }
}

bool FiveStarFillBar::IsFilled(int reel) const {
    const FiveStarFilledSprite* star = Star(reel);
    return star != nullptr && star->gameObject().ActiveSelf();
}

void FiveStarFillBar::SpinFinished(int reelNumber) {
    const StarLockMachine* machine = fiveStarMachine();
    FiveStarFilledSprite* star = Star(reelNumber);
    if (machine == nullptr || star == nullptr) return;
    if (!machine->freespinStarsLocked()[static_cast<std::size_t>(reelNumber)]) {
        star->gameObject().SetActive(false);
    }
}

void FiveStarFillBar::FillStar(int index) {
    if (FiveStarFilledSprite* star = Star(index)) star->gameObject().SetActive(false);
}

// The overlays are switched on the bar the free-spin screen holds.
const FiveStarFillBar* FiveStarFillBar::HeldBar() const {
    const FreeSpinUI* screen = FreeSpinUI::Instance();
    return screen != nullptr && screen->fiveStarsFillBar ? screen->fiveStarsFillBar.Get() : this;
}

void FiveStarFillBar::TurnToWild(int reel) {
    const FiveStarFillBar* held = HeldBar();
    if (FiveStarFilledSprite* star = Star(reel)) star->GoWild();
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine != nullptr && reel < machine->numberOfReels - 1) {
        if (FiveStarFilledSprite* next = held->Star(reel + 1)) next->HideWild();
    }
}

void FiveStarFillBar::OnSpinStarted() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr || machine->spinType != SpinType::FREESPIN) return;
    const FiveStarFillBar* held = HeldBar();
    if (FiveStarFilledSprite* star = held->Star(machine->GetTokenCount(SpinType::FREESPIN))) {
        star->GoWild();
    }
}

void FiveStarFillBar::OnSpinEnded() {
    Invoke("UpdateUI", &FiveStarFillBar::UpdateUI, kSpinEndedDelay);
}

}  // namespace zentorra
