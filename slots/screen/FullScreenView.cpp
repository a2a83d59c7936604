/*
 * Switches the machine screen between its normal and its full-screen layout by tweening towards
 * stored scales and positions. The help button and FullScreenWhileEnabled both lead to
 * GoFullScreen, which sets the static flag, starts the tweens, moves the heads-up display's
 * controls and posts the toggle last. SetAlphaOnFullScreen gets no state with the notification and
 * reads the flag instead, so the flag has to be set before the post. The way back relies on the
 * originals a manager records in Awake, before the first switch.
 */
#include "slots/screen/FullScreenView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIWidget.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/GameControlUI.h"
#include "ui/layout/UISavedLayoutTransformBasedOnReelSet.h"

namespace zentorra {

namespace {

// A null sender, as from FireFullScreen, is posted as an empty Ref. Without a notification center
// the switch goes unannounced, though the flag has changed.
void PostToggle(engine::Behaviour* sender) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(
            sender != nullptr ? sender->Self() : engine::Ref<engine::Behaviour>(),
            notification::OnFullScreenToggle);
    }
}

}  // namespace

// --- the controls' motions ---

void HideSpinControlsTween::Awake() {
    // A tween assigned beforehand is kept; the object's own is looked up only when there is none.
    if (!tween) tween = engine::Ref<engine::ui::UITweener>(GetComponent<engine::ui::UITweener>());
}

void HideSpinControlsTween::Show(bool state, ControlsType ifControlsType) {
    if (ifControlsType == controlsType) Show(state);
}

void HideSpinControlsTween::Show(bool state) {
    if (tween) tween->Play(state);
}

// --- the manager ---

FullScreenManager* FullScreenManager::Instance() {
    // Searched for on each call and not cached, so the result follows the active scene.
    auto* manager = engine::FindObjectOfType<FullScreenManager>();
    if (manager == nullptr) {
        engine::log::Warning(fmt::format("FullScreenManager is null in {}",
                                         engine::SceneManager::ActiveSceneName()));
    }
    return manager;
}

void FullScreenManager::FireFullScreen() {
    isFullScreenView = true;
    PostToggle(nullptr);
}

void FullScreenManager::Awake() {
    // The flag is static and outlives the manager, so a new one starts by clearing it.
    isFullScreenView = false;
    // A missing object leaves the field's default scale in place. Reading these after a switch had
    // begun would record a half-tweened scale as the original.
    const auto scaleOf = [](const engine::Ref<engine::GameObject>& object, Vec3& into) {
        if (object) into = engine::ui::Transform::Of(*object).localScale();
    };
    scaleOf(panelFG_ReelsBorder, panelFG_ReelsBorder_originalScale);
    scaleOf(panelBG_ReelsBackground, panelBG_ReelsBackground_originalScale);
    scaleOf(reelScale, reelScale_originalScale);
    if (panelFiveStar) {
        panelFiveStar_originalPosition = engine::ui::Transform::Of(*panelFiveStar).localPosition();
        // Derived from the panel's place in the layout, replacing any value set before: an
        // original y of 300 with a distance of 200 gives 500.
        panelFiveStar_positionOut =
            panelFiveStar_originalPosition + Vec3{0, panelFiveStar_moveDistance, 0};
    }
}

// Clears the flag alone: no tween runs back and no toggle is posted.
void FullScreenManager::OnDisable() {
    isFullScreenView = false;
}

// The help is asked for on entering only; leaving passes false whatever showHelp says.
void FullScreenManager::ToggleFullScreen(bool showHelp) {
    const bool entering = !isFullScreenView;
    GoFullScreen(entering, entering && showHelp);
}

void FullScreenManager::ScaleTo(const engine::Ref<engine::GameObject>& target, Vec3 scale) const {
    if (!target) return;
    engine::ui::TweenScale::Begin(*target, transitionDuration, scale).method = transitionEaseType;
}

// There is no check for a repeated state: a second call with the same one starts the tweens again
// and posts again. The targets are absolute, so repeated calls do not add up: the border heads for
// 1.15 each time by default.
void FullScreenManager::GoFullScreen(bool state, bool showHelp) {
    isFullScreenView = state;
    if (fullScreenHelpRoot) fullScreenHelpRoot->SetActive(showHelp);
    ScaleTo(panelFG_ReelsBorder,
            state ? panelFG_ReelsBorder_scaleUp : panelFG_ReelsBorder_originalScale);
    ScaleTo(reelScale, state ? reelScaleDown : reelScale_originalScale);
    ScaleTo(panelBG_ReelsBackground,
            state ? panelBG_ReelsBackground_scaleUp : panelBG_ReelsBackground_originalScale);
    if (panelFiveStar) {
        engine::ui::TweenPosition::Begin(
            *panelFiveStar, transitionDuration,
            state ? panelFiveStar_positionOut : panelFiveStar_originalPosition)
            .method = transitionEaseType;
    }
    if (GameControlUI* hud = GameControlUI::Instance()) {
        if (state) {
            hud->HideSpinControls();
            hud->HideTopBar();
        } else {
            hud->ShowSpinControls();
            hud->ShowTopBar();
        }
    }
    // The reels, their paylines and highlighters fade with their parent's panel.
    if (reelScale) {
        engine::ui::TweenAlpha::Begin(*reelScale, transitionDuration, state ? 0.0f : 1.0f).method =
            transitionEaseType;
    }
    UISavedLayoutTransformBasedOnReelSet::TweenAllToNormal(isFullScreenView, transitionDuration,
                                                           transitionEaseType);
    // Posted once the tweens have been started, not when they finish, so listeners fade alongside
    // the transition.
    PostToggle(this);
}

// --- the help ---

void FullScreenHelpUIRoot::ShowControls(bool show) {
    if (manager && manager->fullScreenHelpControls)
        manager->fullScreenHelpControls->SetActive(show);
}

// --- the help button ---

void ButtonFullScreenHelpToggle::Awake() {
    Answers("OnClick", &ButtonFullScreenHelpToggle::OnClick);
    // Looked up at wake, replacing any assigned manager. When none is found the button is disabled
    // as well, so it does not invite a press that would do nothing.
    fullScreenManager =
        engine::Ref<FullScreenManager>(engine::FindObjectOfType<FullScreenManager>());
    if (!fullScreenManager) {
        engine::log::Warning(
            "ButtonFullScreenHelp: Did not find FullScreenManager, disabling myself");
        if (auto* button = GetComponent<engine::ui::UIButton>()) button->SetIsEnabled(false);
    }
}

void ButtonFullScreenHelpToggle::OnClick() {
    // This press leaves the view unchanged; a later one toggles it once autoSpinActive is false.
    if (ButtonAutoSpin* autoSpin = engine::FindObjectOfType<ButtonAutoSpin>();
        autoSpin != nullptr && autoSpin->autoSpinActive) {
        autoSpin->CancelAutoSpin();
        return;
    }
    if (fullScreenManager) fullScreenManager->ToggleFullScreen(true);
}

// --- holding the view ---

void FullScreenWhileEnabled::OnEnable() {
    // No count of holders is kept: with two such objects enabled, disabling either one leaves the
    // full-screen view.
    if (FullScreenManager* manager = FullScreenManager::Instance())
        manager->GoFullScreen(true, false);
}

void FullScreenWhileEnabled::OnDisable() {
    // While the application quits, objects are being torn down, so no manager is searched for and
    // no tween is started.
    if (isQuitting) return;
    if (FullScreenManager* manager = FullScreenManager::Instance())
        manager->GoFullScreen(false, false);
}

// --- fading with the view ---

void SetAlphaOnFullScreen::Awake() {
    // Only a switch sets the alpha: an object that wakes during the full-screen view keeps its own
    // until the next toggle.
    ObserveNotification(*this, notification::OnFullScreenToggle,
                        &SetAlphaOnFullScreen::OnFullScreenToggle);
}

void SetAlphaOnFullScreen::OnFullScreenToggle() {
    FullScreenFade(gameObject());
}

bool SetAlphaOnFullScreen::ContainsHierarchy(const engine::GameObject& object) const {
    return std::any_of(ignoreHierarchy.begin(), ignoreHierarchy.end(),
                       [&object](const engine::Ref<engine::GameObject>& ignored) {
                           return ignored.Get() == &object;
                       });
}

// Returning before the recursion spares the ignored object's whole subtree, while its siblings
// still fade. If the starting object itself is listed, nothing fades.
void SetAlphaOnFullScreen::FullScreenFade(engine::GameObject& object) {
    if (ContainsHierarchy(object)) return;
    const float alpha = FullScreenManager::isFullScreenView ? fullscreenAlpha : normalAlpha;
    auto* panel = object.GetComponent<engine::ui::UIPanel>();
    auto* widget = object.GetComponent<engine::ui::UIWidget>();
    // An object with neither panel nor widget has no alpha to set, but its children are still
    // visited below.
    if (panel != nullptr || widget != nullptr) {
        if (tween) {
            engine::ui::TweenAlpha::Begin(object, duration, alpha);
        } else {
            if (panel != nullptr) panel->SetAlpha(alpha);
            if (widget != nullptr) widget->SetAlpha(alpha);
        }
    }
    if (!doRecursively) return;
    for (engine::GameObject* child : object.Children()) FullScreenFade(*child);
}

}  // namespace zentorra
