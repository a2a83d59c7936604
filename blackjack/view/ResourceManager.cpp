/*
 * Writes the table's figures into the labels, bar and panels wired to the HUD, and runs the
 * animations that go with them. Experience enters through SetExpBar and runs through paired bar
 * and label tweens; on a level-up the label tween starts a second pair and the bar tween's end
 * triggers the level-up effect. Most widgets are optional and are tested before use. State that
 * belongs to the app run rather than to one HUD sits in a separate statics block.
 */
#include "blackjack/view/ResourceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/view/TableTexts.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "progression/features/FeatureCreeper.h"

namespace zentorra::blackjack {

namespace {

// Held through engine::StaticState rather than as class members, so the first level and the prompt
// flag do not depend on one HUD object.
struct HudStatics {
    engine::Ref<ResourceManager> instance;
    int firstLevelOnLoad = 0;
    bool shouldShowUpdateProfilePrompt = true;
};

// StaticState may return null, so callers get the function-local block then and can use the
// reference without a test.
HudStatics& Statics() {
    static HudStatics outside;  // no engine: nothing to keep
    HudStatics* state = engine::StaticState<HudStatics>();
    return state != nullptr ? *state : outside;
}

constexpr float kGreyedAlpha = 0.3F;
constexpr std::int32_t kClubPointsLevelUp = 50;
constexpr std::int32_t kLevelUpCondition = 0;

}  // namespace

// The scene is searched only while no instance is held; a failed search leaves the reference empty
// and the next call searches again.
ResourceManager* ResourceManager::Instance() {
    HudStatics& state = Statics();
    if (!state.instance) state.instance = engine::FindObjectOfType<ResourceManager>();
    return state.instance.Get();
}

int ResourceManager::firstLevelOnLoad() {
    return Statics().firstLevelOnLoad;
}

bool ResourceManager::ShouldShowUpdateProfilePrompt() {
    return Statics().shouldShowUpdateProfilePrompt;
}

void ResourceManager::Awake() {
    // The name is the link to ShowTopUpChipsPrompt, which passes the same string to Invoke and
    // CancelInvoke; the strings have to stay equal.
    Answers("CloseTopUpChipsPrompt", &ResourceManager::CloseTopUpChipsPrompt);
    ObserveNotification(*this, notification::OnDataReady, &ResourceManager::OnDataReady);
    ObserveNotification(*this, notification::UpdatePlayerStats,
                        &ResourceManager::UpdatePlayerStats);
    ObserveNotification(*this, notification::UpdateExpBar, &ResourceManager::UpdateExpBar);
}

void ResourceManager::UpdateExpBar() {
    if (Blackjack* table = Blackjack::Instance()) table->updateExpBar();
}

void ResourceManager::OnDataReady() {
    engine::log::Warning("~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ Getting Initial Player Level...");
    const Player* player = App::Player();
    if (player == nullptr) return;
    // The first level is stored before the storage test, so it is recorded even when the display
    // update is skipped.
    Statics().firstLevelOnLoad = player->level;
    if (App::Storage() != nullptr) UpdatePlayerStats();
}

void ResourceManager::UpdatePlayerStats() {
    if (const Player* player = App::Player()) SetExpLevel(player->level);
}

void ResourceManager::ShowLevelUp(int /*oldLevel*/, int /*newLevel*/, std::int64_t /*reward*/) {
    HudStatics& state = Statics();
    const Player* player = App::Player();
    TableServices& services = Services();
    // The order matters: the player is tested before its properties are read, and the feature
    // callback is tested for being set before it is called. Once all conditions hold the flag
    // drops, and later level-ups return here.
    if (player == nullptr || !state.shouldShowUpdateProfilePrompt ||
        player->Properties().profile_name() != "Player" || !services.isFeatureUnlocked ||
        !services.isFeatureUnlocked("UPDATE PROFILE", 9)) {
        return;
    }
    if (services.openWindow) services.openWindow("UpdateProfilePopup", 130);
    state.shouldShowUpdateProfilePrompt = false;
}

// Rows must rise by Key because the first match wins. With the rows set in BuildPanels, 5,000
// passes 100 and 1,000 and stops at 10,000, giving BLUE; 250,000,000 is capped to 99,999,999 and
// still finds the last row, PURPLE.
E_CHIP_COLOR ResourceManager::ChipScoreColor(std::int64_t total) const {
    const std::int64_t capped = std::min(total, kChipScoreCap);
    for (const ScoreValueChipColorPair& pair : chipColorThreshold) {
        if (pair.Key >= capped) return pair.Value;
    }
    return E_CHIP_COLOR::GREEN;
}

void ResourceManager::SetExpLevel(int level) {
    currentLevel = level;
    if (expLevel) expLevel->SetText(std::to_string(level));
}

// Without a level-up one run goes from the old share to the new one. With a level-up the first run
// only fills the old bar, and newExp waits in sliderCurrentExp for the second. Going from 80 of
// 100 to 30 of 200, the bar runs 0.8 to 1 and the label 80 to 100; UpdateProgressLabel then starts
// 0 to 0.15 and 0 to 30.
void ResourceManager::SetExpBar(float oldExp, float oldTargetExp, float newExp, float newTargetExp,
                                bool levelUp) {
    hasLeveled = levelUp;
    // A latch: a later call without a level-up leaves a pending effect set, and
    // PlayFrictionlessLevelUp clears it.
    if (!showLevelUpFrictionless) showLevelUpFrictionless = levelUp;
    sliderNewTarget = newTargetExp;
    const float start = oldTargetExp > 0 ? oldExp / oldTargetExp : 0;
    if (!levelUp) {
        sliderCurrentExp = oldExp;
        StartProgressTweens(start, newTargetExp > 0 ? newExp / newTargetExp : 0, oldExp, newExp);
        return;
    }
    sliderOldTarget = oldTargetExp;
    sliderCurrentExp = newExp;
    StartProgressTweens(start, 1, oldExp, oldTargetExp);
}

// Bar and label share one timing so that they move together, but run as two tweens because the bar
// takes a share of 1 and the label takes experience points. The callbacks hold a reference and
// test it, since a tween can outlast the HUD.
void ResourceManager::StartProgressTweens(float barFrom, float barTo, float labelFrom,
                                          float labelTo) {
    const engine::tween::Timing timing{progressMaxDelta, 0, engine::tween::Ease::OutQuad, false};
    engine::Ref<ResourceManager> self(this);
    engine::tween::Value(Self(), {barFrom,
                                  barTo,
                                  timing,
                                  {},
                                  [self](float value) {
                                      if (self) self->UpdateProgressBar(value);
                                  },
                                  [self] {
                                      if (self) self->PlayFrictionlessLevelUp();
                                  }});
    engine::tween::Value(Self(), {labelFrom, labelTo, timing, {}, [self](float value) {
                                      if (self) self->UpdateProgressLabel(value);
                                  }});
}

void ResourceManager::UpdateProgressBar(float value) {
    if (expBar) expBar->SetValue(value);
}

void ResourceManager::ShowProgressLabel(float value) {
    if (!expProgress) return;
    // During the first run of a level-up the value is still measured against the old target; once
    // hasLeveled drops, the new target applies.
    const float target = hasLeveled ? sliderOldTarget : sliderNewTarget;
    // An experience target of 0 reads as no progress rather than a division by zero.
    const double percent =
        target > 0 ? std::floor(static_cast<double>(value) / target * 10000) / 100 : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    expProgress->SetText(text);
}

// Also the hand-over between the two runs of a level-up: when the label reaches the old target,
// the second run starts from zero.
void ResourceManager::UpdateProgressLabel(float value) {
    ShowProgressLabel(value);
    if (!hasLeveled || value < sliderOldTarget) return;
    // Cleared before the second run starts, so that its own label updates return early instead of
    // starting another run, and so that the percentage uses the new target.
    hasLeveled = false;
    UpdateProgressBar(0.01F);
    StartProgressTweens(0, sliderNewTarget > 0 ? sliderCurrentExp / sliderNewTarget : 0, 0,
                        sliderCurrentExp);
    // Reset only after the value has been passed to the tweens above.
    sliderCurrentExp = 0;
}

// Called at the end of every bar run, so the flag decides whether anything happens. In a level-up
// the first run's end shows the effect, updates the level and contributes club points; clearing
// the flag makes the second run's end do nothing.
void ResourceManager::PlayFrictionlessLevelUp() {
    if (!showLevelUpFrictionless) return;
    if (levelUpEffect) levelUpEffect->SetActive(true);
    if (const Player* player = App::Player()) SetExpLevel(player->level);
    TableServices& services = Services();
    if (services.isFeatureUnlocked && services.isFeatureUnlocked("CLUBS", 8) &&
        services.contributeClubPoints) {
        services.contributeClubPoints(kClubPointsLevelUp, kLevelUpCondition);
    }
    showLevelUpFrictionless = false;
}

void ResourceManager::SetRankDisplayInfo(std::int64_t nextGoal) {
    if (rankNextWin) rankNextWin->SetText(Amount(nextGoal));
}

void ResourceManager::SetBetMainLabel(std::int32_t amount) {
    if (betMainLabel) betMainLabel->SetText(Amount(amount));
}

// BuildControls wires doubleBetButton to the grey cover over the button, not to the button itself,
// which is why greying out activates it.
void ResourceManager::SetDoubleBetGreyOut(bool greyOut) {
    if (doubleBetButton) doubleBetButton->SetActive(greyOut);
    if (doubleBetLabel) doubleBetLabel->SetAlpha(greyOut ? kGreyedAlpha : 1.0F);
}

void ResourceManager::SetSideBetMainLabel(std::int32_t amount) {
    if (sideBetLabel) sideBetLabel->SetText(amount <= 0 ? TableText("none") : Amount(amount));
}

// Opening starts the tweens first and activates the panel a frame later through the coroutine;
// closing deactivates it in the same call.
void ResourceManager::ShowSideBetPanel(bool show) {
    PlaySwitch(show);
    if (show) {
        StartCoroutine(ActivateSideBetPanel());
    } else if (sideBetPanel) {
        sideBetPanel->SetActive(false);
    }
}

engine::Routine ResourceManager::ActivateSideBetPanel() {
    co_await engine::WaitForFrames{1};
    if (sideBetPanel) sideBetPanel->SetActive(true);
}

// The tweeners are gathered once and kept as raw pointers, so they must not be removed from the
// panel afterwards. The first two swap durations with the direction: 0.5 and 0.3 seconds opening,
// 0.3 and 0.5 closing.
void ResourceManager::PlaySwitch(bool forward) {
    if (!sideBetPanel) return;
    if (!sideBetTweensGathered_) {
        sideBetTweens_ = sideBetPanel->GetComponents<engine::ui::UITweener>();
        sideBetTweensGathered_ = true;
    }
    if (!sideBetTweens_.empty()) sideBetTweens_[0]->duration = forward ? 0.5F : 0.3F;
    if (sideBetTweens_.size() > 1) sideBetTweens_[1]->duration = forward ? 0.3F : 0.5F;
    for (engine::ui::UITweener* tween : sideBetTweens_) tween->Play(forward);
}

void ResourceManager::ShowInsurancePanel(bool show) {
    if (insurancePanel) insurancePanel->SetActive(show);
}

void ResourceManager::showSideBetEffect(std::int64_t amount) {
    if (amount <= 0) return;
    if (sideBetEffectPanel) sideBetEffectPanel->SetActive(true);
    if (sideBetEffectLabel) sideBetEffectLabel->SetText(Amount(amount));
}

namespace {

void CloseEffect(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return;
    engine::ui::Transform::Of(*panel).SetLocalScale({0.001F, 0.001F, 0.001F});
    panel->SetActive(false);
}

}  // namespace

void ResourceManager::closeSideBetEffect() {
    CloseEffect(sideBetEffectPanel);
}

void ResourceManager::showInsuranceWinEffect(std::int64_t amount) {
    if (insuranceWinEffectPanel) insuranceWinEffectPanel->SetActive(true);
    if (insuranceWinEffectLabel) insuranceWinEffectLabel->SetText(Amount(amount));
}

void ResourceManager::closeInsuranceWinEffect() {
    CloseEffect(insuranceWinEffectPanel);
}

void ResourceManager::ShowChipScore(std::int64_t total) {
    StartCoroutine(ChipScoreRoutine(total));
}

engine::Routine ResourceManager::ChipScoreRoutine(std::int64_t total) {
    if (!chipScoreEffect || !chipScoreLabel) {
        co_await engine::WaitForFrames{1};
        co_return;
    }
    // Switched off and on so that a score still on screen is activated anew.
    chipScoreEffect->SetActive(false);
    chipScoreEffect->SetActive(true);
    // Formatted through fmt: GCC 12's -O3 sees a false overlap in "+" + text (-Wrestrict).
    chipScoreLabel->SetText(fmt::format("+{}", Amount(total)));
    if (chipScoreSprite) {
        chipScoreSprite->SetSprite(ChipLayout::getChipSpriteName(ChipScoreColor(total)));
    }
    co_await engine::WaitForSeconds{2};
    // Tested again because the object may have gone during the two-second wait.
    if (chipScoreEffect) chipScoreEffect->SetActive(false);
}

// Showing ignores the delay, and hiding without a delay is immediate. Only a delayed hide goes
// through the timer.
void ResourceManager::ShowTopUpChipsPrompt(bool show, float delay) {
    if (show || delay <= 0) {
        if (topUpChipsSlideDown) topUpChipsSlideDown->SetActive(show);
        return;
    }
    // Drops a close that is already waiting, so a repeated request restarts the delay.
    CancelInvoke("CloseTopUpChipsPrompt");
    if (topUpChipsSlideDown && topUpChipsSlideDown->ActiveSelf()) {
        Invoke("CloseTopUpChipsPrompt", delay);
    }
}

void ResourceManager::CloseTopUpChipsPrompt() {
    if (topUpChipsSlideDown) topUpChipsSlideDown->SetActive(false);
}

void ResourceManager::SetRankUpReward(const engine::Decimal& amount) {
    if (rankUpEffect) rankUpEffect->SetAndUpdateLabel(amount);
}

void ResourceManager::OpenRankUpPopUp() {
    const Blackjack* table = Blackjack::Instance();
    // With no table the popup is not held back.
    if (table != nullptr && table->IsTournamentMode()) return;
    if (rankUpEffect) rankUpEffect->OpenPopup();
}

void ResourceManager::HideRankUpPopUp() {
    if (rankUpEffect) rankUpEffect->gameObject().SetActive(false);
}

void ResourceManager::UpdateHighScores(std::int64_t score) {
    if (personalBestManager) personalBestManager->HandleNewScore(engine::Decimal(score));
}

// True at the start of a hand hides the objects, false brings them back. When no feature callback
// is set, the lock test is skipped and objects just follow the hand.
void ResourceManager::HandleHand(bool isHandStart) {
    for (const auto& object : disableWhilePlaying) {
        if (!object) continue;
        const auto* creeper = object->GetComponent<FeatureCreeper>();
        if (creeper != nullptr && Services().isFeatureUnlocked &&
            !Services().isFeatureUnlocked(creeper->featureName, creeper->GetUnlockLevel())) {
            object->SetActive(false);
            return;
        }
        object->SetActive(!isHandStart);
    }
}

void ResourceManager::CountUp(const engine::Decimal& amount) {
    // Without this the old count's completion could still run and zero countUp_ while the new
    // count is in progress.
    engine::tween::Kill(countUp_);
    engine::tween::ValueTween count;
    count.from = previousAmount.ToFloat();
    count.to = amount.ToFloat();
    count.timing.duration = progressMaxDelta;
    count.timing.ignoreTimeScale = true;
    count.onComplete = [this] {
        // An id of 0 means no count. The settled balance is then read afresh as a Decimal, so the
        // float used for the tween does not end up in previousAmount.
        countUp_ = 0;
        FixChipAmount();
    };
    countUp_ = engine::tween::Value(this, std::move(count));
}

bool ResourceManager::IsCountingUp() const {
    return countUp_ != 0 && engine::tween::IsTweening(countUp_);
}

void ResourceManager::FixChipAmount() {
    if (App::Player() != nullptr) previousAmount = PlayerStatsUIDeductibles::ShownCredits();
}

}  // namespace zentorra::blackjack
