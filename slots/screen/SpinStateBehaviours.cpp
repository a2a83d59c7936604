/*
 * Each behaviour subscribes to spin, free-spin, power-up or auto-spin notifications, or looks at
 * the machine type when it wakes, starts or is enabled, and then changes its own object. The
 * button behaviours can also work out their state afresh from the engine, because an object
 * enabled midway has not seen the earlier notifications. The visibility classes share SetVisible,
 * which picks the means of hiding. The machine-type classes only hide: nothing in them shows the
 * object again, and without a current level they leave it as it is.
 */
#include "slots/screen/SpinStateBehaviours.h"

#include <algorithm>
#include <optional>

#include "app/core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "ui/CurrentLevel.h"

namespace zentorra {

namespace {

SpinType NextToken() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    return machine != nullptr ? machine->NextToken() : SpinType::NONE;
}

// Looked up afresh on each call; a scene without the auto-spin button counts as not running.
bool AutoSpinRunning() {
    const ButtonAutoSpin* autoSpin = engine::FindObjectOfType<ButtonAutoSpin>();
    return autoSpin != nullptr && autoSpin->autoSpinActive;
}

// The machine type of the current level; none without one.
std::optional<MachineType> CurrentMachineType() {
    const CurrentLevelInfo* level = CurrentLevel();
    if (level == nullptr) return std::nullopt;
    return static_cast<MachineType>(level->machineType);
}

}  // namespace

// --- buttons ---

void DisableButtonDuringSpins::Awake() {
    if (!button) button = engine::Ref<engine::ui::UIButton>(GetComponent<engine::ui::UIButton>());
    // These names tie each message to a method. They are registered for all four pairs, while the
    // flags below decide which notifications are observed.
    Answers("OnSpinStarted", &DisableButtonDuringSpins::Disable);
    Answers("OnSpinEnded", &DisableButtonDuringSpins::CheckStatus);
    Answers("OnFreeSpinsStart", &DisableButtonDuringSpins::Disable);
    Answers("OnFreeSpinsEnd", &DisableButtonDuringSpins::CheckStatus);
    Answers("OnPowerUpActivated", &DisableButtonDuringSpins::Disable);
    Answers("OnPowerUpStopped", &DisableButtonDuringSpins::CheckStatus);
    Answers("OnAutoSpinStart", &DisableButtonDuringSpins::Disable);
    Answers("OnAutoSpinEnd", &DisableButtonDuringSpins::CheckStatus);
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center == nullptr) return;
    // A start and its end are observed together or not at all. The flags are read here once:
    // changing one later alters what ShouldIDisableNow tests but adds no observer.
    const auto observe = [this, center](bool setting, NotificationName start,
                                        NotificationName end) {
        if (!setting) return;
        center->AddObserver(Self(), start);
        center->AddObserver(Self(), end);
    };
    observe(disableDuringSpins, notification::OnSpinStarted, notification::OnSpinEnded);
    observe(disableDuringFreeSpins, notification::OnFreeSpinsStart, notification::OnFreeSpinsEnd);
    observe(disableDuringFreePowerUpActive, notification::OnPowerUpActivated,
            notification::OnPowerUpStopped);
    observe(disableDuringAutoSpins, notification::OnAutoSpinStart, notification::OnAutoSpinEnd);
}

void DisableButtonDuringSpins::Disable() {
    if (button) button->SetIsEnabled(false);
}

// An end notification does not simply enable the button, since another condition may still hold.
// With the spin and free-spin flags both set, a spin that ends with a free spin queued leaves it
// disabled.
void DisableButtonDuringSpins::CheckStatus() {
    // When the behaviour is inactive or another scene is current, the button keeps its last state.
    if (!IsActiveAndEnabled() || !button ||
        BrevantoGame::currentScene() != BrevantoGame::GameScenes::game) {
        return;
    }
    button->SetIsEnabled(!ShouldIDisableNow());
}

// Each condition counts only with its own flag set, and a missing manager or engine counts as a
// condition that does not hold.
bool DisableButtonDuringSpins::ShouldIDisableNow() const {
    const ReelsManager* reels = ReelsManager::Instance();
    const SlotsEngine* slots = SlotsEngine::Instance();
    return (disableDuringSpins && reels != nullptr &&
            reels->GetSpinState() != ReelsManager::SpinState::Idle) ||
           (disableDuringFreeSpins && NextToken() == SpinType::FREESPIN) ||
           (disableDuringFreePowerUpActive && slots != nullptr && slots->power_up_active) ||
           (disableDuringAutoSpins && slots != nullptr && slots->HasState(SlotsEngine::AUTOSPIN));
}

void DisableButtonDuringFreespins::Awake() {
    if (!button) button = engine::Ref<engine::ui::UIButton>(GetComponent<engine::ui::UIButton>());
    ObserveNotification(*this, notification::OnFreeSpinsStart,
                        &DisableButtonDuringFreespins::FreeSpinsStarted);
    ObserveNotification(*this, notification::OnFreeSpinsEnd,
                        &DisableButtonDuringFreespins::FreeSpinsEnded);
}

void DisableButtonDuringFreespins::FreeSpinsStarted() {
    SetButton(false);
}

void DisableButtonDuringFreespins::FreeSpinsEnded() {
    SetButton(true);
}

// The queued token decides here, so a button enabled while a free spin is next starts out disabled
// without having seen the start notification.
void DisableButtonDuringFreespins::OnEnable() {
    SetButton(NextToken() != SpinType::FREESPIN);
}

void DisableButtonDuringFreespins::SetButton(bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// --- showing and hiding ---

void SpinStateVisibility::SetVisible(bool state) {
    const float alpha = state ? 1.0f : 0.0f;
    switch (hideType) {
        case HideType::HideByFadeAlpha:
            engine::ui::TweenAlpha::Begin(gameObject(), fadeTime, alpha);
            return;
        case HideType::HideByActive:
            gameObject().SetActive(state);
            return;
        case HideType::HideByAlpha:
            // A widget takes precedence over a panel on the same object; with neither, nothing
            // changes.
            if (auto* widget = GetComponent<engine::ui::UIWidget>()) {
                widget->SetAlpha(alpha);
            } else if (auto* panel = GetComponent<engine::ui::UIPanel>()) {
                panel->SetAlpha(alpha);
            }
            return;
    }
}

void HideOnSpinFinished::Start() {
    // Gives the delayed Invoke in OnSpinEnded a name to call.
    Answers("Hide", &HideOnSpinFinished::Hide);
    ObserveNotification(*this, notification::OnSpinStarted, &HideOnSpinFinished::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &HideOnSpinFinished::OnSpinEnded);
}

void HideOnSpinFinished::OnSpinStarted() {
    // Show comes first so that hiding wins when both flags apply during auto-spin.
    if (showOnSpinStart) Show();
    if (hideDuringAutoSpin && AutoSpinRunning()) Hide();
}

void HideOnSpinFinished::OnSpinEnded() {
    // Either flag alone is enough to schedule the hide; with both off, the end of a spin is
    // ignored.
    if (!onSpinEnd && !onSpinEndEarly) return;
    CancelInvoke();
    Invoke("Hide", delay);
}

void HideOnSpinStart::Start() {
    ObserveNotification(*this, notification::OnSpinStarted, &HideOnSpinStart::OnSpinStarted);
}

// --- labels and sprites ---

void ToggleLabelOnSpin::Start() {
    ObserveNotification(*this, notification::OnSpinStarted, &ToggleLabelOnSpin::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &ToggleLabelOnSpin::OnSpinEnded);
    // Only the label's drawing is switched, not the object's active state.
    if (!visibleWhenNormal) Draw(false);
    if (firstRun && visibleWhenNormal) {
        Draw(true);
        firstRun = false;
    }
}

void ToggleLabelOnSpin::Draw(bool on) {
    if (auto* label = GetComponent<engine::ui::UILabel>()) label->SetEnabled(on);
}

// Whether the behaviour is still in use is worth knowing, but it is no fault: a warning.
void ToggleLabelOnSpin::OnSpinStarted() {
    // Each line acts only when its flag is off, so with both flags on a spin never touches the
    // label. With both off, the second line wins here and in OnSpinEnded, and the label stays
    // hidden.
    if (!visibleWhenNormal) Draw(true);
    if (!visibleWhenSpinning) Draw(false);
    engine::log::Warning("This debug is here to verify if this is beign used. I guess it is");
}

void ToggleLabelOnSpin::OnSpinEnded() {
    if (!visibleWhenSpinning) Draw(true);
    if (!visibleWhenNormal) Draw(false);
    engine::log::Warning("This debug is here to verify if this is beign used. I guess it is");
}

void ToggleSpriteOnSpin::Start() {
    // Sampled once, before any fade of this behaviour, so later spins return to the resting alpha
    // and not to a half-faded one. A sprite at 0.6 fades to 0 and back to 0.6.
    if (const auto* sprite = GetComponent<engine::ui::UISprite>()) originalAlpha = sprite->alpha();
    ObserveNotification(*this, notification::OnSpinStarted, &ToggleSpriteOnSpin::OnSpinStarted);
    ObserveNotification(*this, notification::OnSpinEnded, &ToggleSpriteOnSpin::OnSpinEnded);
}

void ToggleSpriteOnSpin::OnSpinStarted() {
    // The speed is passed where SetVisible passes its fade time, so a larger value makes a slower
    // fade.
    engine::ui::TweenAlpha::Begin(gameObject(), fadeOutSpeed, 0);
}

void ToggleSpriteOnSpin::OnSpinEnded() {
    engine::ui::TweenAlpha::Begin(gameObject(), fadeInSpeed, originalAlpha);
}

// --- machine types ---

void HideBasedOnReelSet::Start() {
    const auto type = CurrentMachineType();
    // The two tests combine as an exclusive or: with reelSet at Tumble, a Tumble machine hides the
    // object when invert is off and keeps it when invert is on.
    if (type && ((*type == reelSet) != invert)) gameObject().SetActive(false);
}

// Awake, Start and OnEnable each compare doWhen with their own moment, so one setting selects one
// of them. The OnEnable choice repeats the test at every enabling, the other two do not.
void HideBasedOnReelSets::Awake() {
    if (doWhen == DoWhen::Awake) DoLogic();
}

void HideBasedOnReelSets::Start() {
    if (doWhen == DoWhen::Start) DoLogic();
}

void HideBasedOnReelSets::OnEnable() {
    if (doWhen == DoWhen::OnEnable) DoLogic();
}

bool HideBasedOnReelSets::ContainsReelSet(MachineType type) const {
    return std::find(reelSets.begin(), reelSets.end(), type) != reelSets.end();
}

void HideBasedOnReelSets::DoLogic() {
    // Hiding runs first, so the layouts are recomputed with the object already inactive, and they
    // are left alone when nothing was hidden.
    if (HideIfSatisfied() && sendRepositionUpwards) SendRepositionUpwards();
}

bool HideBasedOnReelSets::HideIfSatisfied() {
    const auto type = CurrentMachineType();
    // The object stays when membership equals the invert flag. With a list of only Knight, a
    // Knight machine gives true against false and hides; inverted, Knight stays and the others
    // hide. An empty list hides nothing, or with invert every type.
    if (!type || ContainsReelSet(*type) == invertNormalLogic) return false;
    gameObject().SetActive(false);
    return true;
}

// A table and a grid may both sit above the object, and each one found is laid out again.
void HideBasedOnReelSets::SendRepositionUpwards() {
    if (auto* table = gameObject().GetComponentInParent<engine::ui::UITable>(true)) {
        table->Reposition();
    }
    if (auto* grid = gameObject().GetComponentInParent<engine::ui::UIGrid>(true))
        grid->Reposition();
}

// The flags are tested in their declaration order; any one that holds hides the object.
bool HideBasedOnGameMode::Hides(MachineType type) const {
    struct Rule {
        bool set;
        MachineType machine;
        bool unlessOn;  // hides on every other machine type
    };
    const Rule rules[] = {
        {hideIfReelsOne, MachineType::ReelsOne, false},
        {hideIfTumbler, MachineType::Tumble, false},
        {hideIfNotTumbler, MachineType::Tumble, true},
        {hideIfStacked, MachineType::Stacked, false},
        {hideIfNotStacked, MachineType::Stacked, true},
        {hideIfFieryReels, MachineType::FierySevens, false},
        {hideIfNotFieryReels, MachineType::FierySevens, true},
        {hideIfFiveStar, MachineType::FiveStar, false},
        {hideIfNotFiveStar, MachineType::FiveStar, true},
        {hideIfKnight, MachineType::Knight, false},
        {hideIfNotKnight, MachineType::Knight, true},
        {hideIfPyramid, MachineType::Pyramid, false},
        {hideIfNotPyramid, MachineType::Pyramid, true},
        {hideIfStarlume, MachineType::Starlume, false},
        {hideIfNotStarlume, MachineType::Starlume, true},
    };
    return std::any_of(std::begin(rules), std::end(rules), [type](const Rule& rule) {
        // With hideIfNotTumbler set, a Tumble machine gives true against true and stays, while
        // Knight gives false against true and hides. Two "not" flags set together hide the object
        // on every type, since no type matches both. hideIfTumbler is on by default, so an
        // unconfigured behaviour hides on Tumble.
        return rule.set && (type == rule.machine) != rule.unlessOn;
    });
}

void HideBasedOnGameMode::Start() {
    const auto type = CurrentMachineType();
    if (type && Hides(*type)) gameObject().SetActive(false);
}

}  // namespace zentorra
