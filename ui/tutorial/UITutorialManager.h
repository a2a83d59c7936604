#pragma once
// The machine screen's one-step tutorials (change bet, max bet, store): a tutorial waits in the
// window queue ahead of every other window; when its window comes up the control is lifted
// into the darkened tutorial panel with its pointer group; a tap after the first two seconds
// (or, for the change-bet tutorial, the bet choice) plays it all out and puts the control back.

#include "app/core/MonoSingleton.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITweens.h"
#include "ui/tutorial/TutorialAnimationHandle.h"

namespace zentorra {

class UITutorialManager : public MonoSingleton<UITutorialManager> {
public:
    enum class E_TYPE { NONE = 0, CHANGEBET = 1, MAXBET = 2, STORE = 3 };
    static constexpr const char* kChangeBetKey = "CHANGEBETTUTORIAL";
    // Armed by the store focus, consumed when the store closes.
    static inline bool canShowStoreCloseTutorial = false;

    engine::Ref<engine::GameObject> storeButton;
    engine::Ref<engine::GameObject> changeBetButton;
    engine::Ref<engine::GameObject> maxBetButton;
    engine::Ref<TutorialAnimationHandle> storeButtonTutorial;
    engine::Ref<TutorialAnimationHandle> changeBetTutorial;
    engine::Ref<TutorialAnimationHandle> maxBetTutorial;
    engine::Ref<engine::ui::ParticleSystem> phaser;
    engine::Ref<engine::ui::ParticleSystem> lightPhaser;
    engine::Ref<engine::ui::TweenAlpha> tweenAlphaBG;
    engine::Ref<engine::ui::BoxCollider> windowBoxCollider;
    engine::Ref<engine::GameObject> panel;
    float cancelTime = 2;

    void QueWindow(E_TYPE tutorialType);
    // Lifts the queued tutorial's control; false when nothing could be lifted.
    bool ShowQueued();
    bool FocusBetButton();
    bool FocusMaxBet();
    bool FocusStoreButton();
    void BetButtonClick(engine::GameObject& sender);
    void OnItemPressed(engine::GameObject& item);
    void ForceCloseChangeBetTut();
    void OnBetSelectionChange();
    void OnStoreClose();

    bool HasShownChangeBetMessage() const { return hasShownChangeBetMessage_; }
    void HasShownChangeBetMessage(bool shown);
    E_TYPE QueuedTutorial() const { return queuedTutorial_; }
    bool isFocused() const { return isFocused_; }
    bool isAnimated() const { return isAnimated_; }
    engine::GameObject* objectInFocus() const { return objectInFocus_.Get(); }

    // The delayed steps of the close.
    void yieldLightPhase();
    void HideActiveGroup();
    void HideActive();

protected:
    void InitMonoSingleton() override;
    void Update() override;

private:
    TutorialAnimationHandle* GroupOf(E_TYPE type) const;
    engine::GameObject* ControlOf(E_TYPE type) const;
    bool Focus(engine::GameObject* objectToFocus, TutorialAnimationHandle* group, bool store);
    void UnFocus();
    void OnPanelTap();
    void PlayCloseAnimation();
    void OnSpinEnded() {}

    bool hasShownChangeBetMessage_ = false;
    bool isAnimated_ = false;
    float mTime_ = 0;
    bool isFocused_ = false;
    E_TYPE queuedTutorial_ = E_TYPE::NONE;
    engine::Ref<engine::GameObject> targetParent_;
    engine::ui::Vec3 orignialPosition_;
    engine::Ref<engine::GameObject> objectInFocus_;
    engine::Ref<TutorialAnimationHandle> activeGroup_;
};

// The tutorial's queued window: lifts the queued control when it shows, and closes with the
// tutorial, or at once when there was nothing to lift.
class TutorialWindowHandle : public engine::Behaviour {
protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnTutorialComplete();
};

// Builds the tutorial window's template; the popup manager opens it by class.
void RegisterTutorialWindow();

}  // namespace zentorra
