/*
 * Runs a one-step tutorial from the queue to its close. QueWindow stores the type and opens a
 * window whose OnEnable calls ShowQueued; Focus then moves the control into the panel and starts a
 * countdown during which panel taps are ignored. The close puts the control back at once, plays
 * the group backward and schedules three delayed steps, the last of which posts OnTutorialComplete
 * and so disables the window. isFocused_ guards both ends: Focus refuses while it is set,
 * PlayCloseAnimation while it is clear.
 */
#include "ui/tutorial/UITutorialManager.h"

#include "app/core/NotificationCenter.h"
#include "engine/loop/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"
#include "ui/tutorial/Lifting.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

namespace {
constexpr float kLiftedZ = -15;
constexpr Vec3 kStoreTapBox{0, 0, -200};
constexpr Vec3 kTapBox{0, 0, 15};
}  // namespace

void UITutorialManager::InitMonoSingleton() {
    // Read from Prefs once; after that the setter keeps the cached flag and the stored one in
    // step.
    hasShownChangeBetMessage_ = engine::Prefs::Current().GetInt(kChangeBetKey, 0) > 0;
    if (panel) {
        const engine::Ref<UITutorialManager> self(this);
        engine::ui::UIEventListener::Get(*panel).onClick.Add([self](engine::GameObject&) {
            if (self) self->OnPanelTap();
        });
    }
    ObserveNotification(*this, notification::OnStoreClose, &UITutorialManager::OnStoreClose);
    ObserveNotification(*this, notification::OnSpinEnded, &UITutorialManager::OnSpinEnded);
    // PlayCloseAnimation schedules these steps by name, so the strings here and in its Invoke
    // calls must match.
    Answers("yieldLightPhase", &UITutorialManager::yieldLightPhase);
    Answers("HideActiveGroup", &UITutorialManager::HideActiveGroup);
    Answers("HideActive", &UITutorialManager::HideActive);
}

void UITutorialManager::HasShownChangeBetMessage(bool shown) {
    hasShownChangeBetMessage_ = shown;
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(kChangeBetKey, shown ? 1 : 0);
    prefs.Flush();
}

TutorialAnimationHandle* UITutorialManager::GroupOf(E_TYPE type) const {
    switch (type) {
        case E_TYPE::STORE:
            return storeButtonTutorial.Get();
        case E_TYPE::MAXBET:
            return maxBetTutorial.Get();
        case E_TYPE::CHANGEBET:
            return changeBetTutorial.Get();
        case E_TYPE::NONE:
            break;
    }
    return nullptr;
}

engine::GameObject* UITutorialManager::ControlOf(E_TYPE type) const {
    switch (type) {
        case E_TYPE::STORE:
            return storeButton.Get();
        case E_TYPE::MAXBET:
            return maxBetButton.Get();
        case E_TYPE::CHANGEBET:
            return changeBetButton.Get();
        case E_TYPE::NONE:
            break;
    }
    return nullptr;
}

// The type stays stored even when it has no group and no window is opened.
void UITutorialManager::QueWindow(E_TYPE tutorialType) {
    queuedTutorial_ = tutorialType;
    if (GroupOf(tutorialType) == nullptr) {
        engine::log::Warning("[Tutorial Manager] No Tutorial listed. Continuing without tutorial");
        return;
    }
    ConnectionlessPopupManager::EnableWindow<TutorialWindowHandle>(0, true);
}

bool UITutorialManager::ShowQueued() {
    if (queuedTutorial_ == E_TYPE::NONE) return false;
    return Focus(ControlOf(queuedTutorial_), GroupOf(queuedTutorial_),
                 queuedTutorial_ == E_TYPE::STORE);
}

bool UITutorialManager::FocusBetButton() {
    return Focus(changeBetButton.Get(), changeBetTutorial.Get(), false);
}

bool UITutorialManager::FocusMaxBet() {
    return Focus(maxBetButton.Get(), maxBetTutorial.Get(), false);
}

bool UITutorialManager::FocusStoreButton() {
    return Focus(storeButton.Get(), storeButtonTutorial.Get(), true);
}

// The refusals come before the first change, so a false return leaves the control, the panel and
// the saved position as they were.
bool UITutorialManager::Focus(engine::GameObject* objectToFocus, TutorialAnimationHandle* group,
                              bool store) {
    if (!Enabled()) {
        engine::log::Error(
            "Tutorial manager component is not enabled. Please make sure that this is intended.");
        return false;
    }
    if (isFocused_) {
        engine::log::Warning("A tutorial object is already in focus");
        return false;
    }
    if (objectToFocus == nullptr || group == nullptr || !panel) {
        engine::log::Warning(
            "[Tutorial Manager] The tutorial's control or pointer group is missing");
        return false;
    }
    auto& lifted = Transform::Of(*objectToFocus);
    // Saved before the reparenting, because UnFocus needs the old parent and the position local to
    // it.
    targetParent_ = objectToFocus->Parent();
    orignialPosition_ = lifted.localPosition();
    const Vec3 world = lifted.position();
    objectToFocus->SetParent(panel.Get());
    // Writing the world position back keeps the control in place under its new parent. Only the
    // local z is then replaced: (120, -40, 3) becomes (120, -40, -15).
    lifted.SetPosition(world);
    const Vec3 local = lifted.localPosition();
    lifted.SetLocalPosition({local.x, local.y, kLiftedZ});
    RedrawWidgets(*objectToFocus);
    objectInFocus_ = objectToFocus;
    activeGroup_ = group;
    isFocused_ = true;

    // Activating a hidden group runs its OnEnable, which recomputes the star's end points, by now
    // with the control already in the panel.
    group->gameObject().SetActive(true);
    panel->SetActive(true);
    if (windowBoxCollider) {
        windowBoxCollider->SetEnabled(true);
        windowBoxCollider->SetCenter(store ? kStoreTapBox : kTapBox);
    }
    isAnimated_ = true;
    // Restarts the countdown: with cancelTime at 2, Update clears isAnimated_ after two seconds
    // and OnPanelTap begins to respond.
    mTime_ = cancelTime;
    return true;
}

void UITutorialManager::Update() {
    if (!isAnimated_) return;
    mTime_ -= static_cast<float>(engine::Time::deltaTime());
    if (mTime_ <= 0) isAnimated_ = false;
}

void UITutorialManager::OnPanelTap() {
    if (isAnimated_ || !isFocused_) return;
    // This holds only while the change-bet group itself is active; once BetButtonClick has hidden
    // it, a tap goes on to the close.
    if (activeGroup_ && activeGroup_.Get() == changeBetTutorial.Get() &&
        activeGroup_->gameObject().ActiveSelf()) {
        return;  // closes through the bet choice only
    }
    PlayCloseAnimation();
}

// Clears the focus state even if the control was destroyed while lifted, so the next Focus is
// accepted. activeGroup_ is kept, because the rest of the close still works on it.
void UITutorialManager::UnFocus() {
    engine::GameObject* lifted = objectInFocus_.Get();
    if (lifted != nullptr) {
        lifted->SetParent(targetParent_.Get());
        Transform::Of(*lifted).SetLocalPosition(orignialPosition_);
        RedrawWidgets(*lifted);
    }
    objectInFocus_.Reset();
    isFocused_ = false;
}

void UITutorialManager::PlayCloseAnimation() {
    if (!isFocused_) {
        engine::log::Warning("Tutorial object is already out of focus");
        return;
    }
    if (windowBoxCollider) windowBoxCollider->SetEnabled(false);
    UnFocus();
    // Drops steps left from an earlier close, which could otherwise hide the group or the panel
    // too early.
    CancelInvoke();
    TutorialAnimationHandle* group = activeGroup_.Get();
    if (phaser && group != nullptr && group->windowCenterNode) {
        auto& effect = Transform::Of(phaser->gameObject());
        const Vec3 centre = Transform::Of(*group->windowCenterNode).position();
        // Only x and y follow the window's centre; the effect keeps its own depth.
        effect.SetPosition({centre.x, centre.y, effect.position().z});
        phaser->Play();
    }
    if (group != nullptr) group->PlayAll(false);
    if (tweenAlphaBG) tweenAlphaBG->PlayReverse();
    // Must be read after PlayAll(false), which can change the star's delay. A duration of 0.5 and
    // a delay of 0.3 give 0.8, so the light phase comes at 1.0 s and both hides at 1.2 s; without
    // a star they come at 0.2 and 0.4.
    const float star = group != nullptr && group->starPosition
                           ? group->starPosition->duration + group->starPosition->delay
                           : 0.0F;
    Invoke("yieldLightPhase", star + 0.2);
    Invoke("HideActiveGroup", star + 0.4);
    Invoke("HideActive", star + 0.4);
}

// Runs before HideActiveGroup and places the effect where the star's object stands at that moment.
void UITutorialManager::yieldLightPhase() {
    TutorialAnimationHandle* group = activeGroup_.Get();
    if (!lightPhaser || group == nullptr || !group->starPosition) return;
    Transform::Of(lightPhaser->gameObject())
        .SetPosition(Transform::Of(group->starPosition->gameObject()).position());
    lightPhaser->Play();
}

void UITutorialManager::HideActiveGroup() {
    if (activeGroup_) activeGroup_->gameObject().SetActive(false);
}

// Posts the completion even without a panel, because TutorialWindowHandle waits for it to disable
// itself.
void UITutorialManager::HideActive() {
    if (panel) panel->SetActive(false);
    if (auto* center = NotificationCenter::DefaultCenter())
        center->PostNotification(Self(), notification::OnTutorialComplete);
}

void UITutorialManager::BetButtonClick(engine::GameObject& /*sender*/) {
    if (changeBetTutorial) changeBetTutorial->HideUI(false);
}

void UITutorialManager::OnItemPressed(engine::GameObject& /*item*/) {
    // BetButtonClick may have hidden the group, so it is shown again before the close plays its
    // tweens.
    if (changeBetTutorial) changeBetTutorial->HideUI(true);
    PlayCloseAnimation();
}

void UITutorialManager::ForceCloseChangeBetTut() {
    // The argument is a filler: OnItemPressed ignores which object it gets.
    OnItemPressed(gameObject());
}

void UITutorialManager::OnBetSelectionChange() {
    OnItemPressed(gameObject());
}

void UITutorialManager::OnStoreClose() {
    if (!canShowStoreCloseTutorial) return;
    // Cleared before queueing, so one arming by StoreTutorialFocus leads to one store tutorial,
    // and other store closes queue nothing.
    canShowStoreCloseTutorial = false;
    QueWindow(E_TYPE::STORE);
}

void TutorialWindowHandle::Start() {
    ObserveNotification(*this, notification::OnTutorialComplete,
                        &TutorialWindowHandle::OnTutorialComplete);
}

void TutorialWindowHandle::OnEnable() {
    UITutorialManager* manager = UITutorialManager::Instance();
    // Nothing lifted, nothing to tap: the window must not hold the queue and the spins.
    if (manager == nullptr || !manager->ShowQueued()) gameObject().SetActive(false);
}

void TutorialWindowHandle::OnTutorialComplete() {
    gameObject().SetActive(false);
}

void RegisterTutorialWindow() {
    RegisterWindowClass<TutorialWindowHandle>([](engine::GameObject& root) {
        // The tutorial panel darkens the screen itself; touches reach it through the queue.
        windows::MakeWindowRoot(root, WindowDarkenType::None, true);
        root.AddComponent<TutorialWindowHandle>();
    });
}

}  // namespace zentorra
