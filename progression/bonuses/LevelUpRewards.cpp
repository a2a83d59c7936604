/*
 * Runs the level-up banner, the effect window and the milestone chest. The banner fixes its reward
 * when enabled, counts it up in a coroutine that only drives the label, and pays in
 * RewardAndClose, whether or not the count has finished. The chest takes its reward in SetUp and
 * pays in DestroyPopUp. Both guard the payment with a paid_ flag, save the player straight after
 * adding the credits, and then post the notification to update the player's stats.
 */
#include "progression/bonuses/LevelUpRewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/App.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/SpecialsManager.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {
namespace {

std::string Plus(const engine::Decimal& amount) {
    return fmt::format("+{}", amount.Format("#,##0"));
}

}  // namespace

std::int32_t LevelUpReward() {
    const std::int32_t reward = Economy::levelCreditBonus();
    return SpecialsManager::IsActive(SpecialsManager::double_levelup_reward) ? reward * 2 : reward;
}

void LevelupFrictionless::OnEnable() {
    // Re-arms the payment for this showing; without it a banner shown a second time would close
    // without paying.
    paid_ = false;
    rewardAmount = engine::Decimal(LevelUpReward());
    SetLabelAmount(Plus(rewardAmount));
    if (engine::ui::TweenPosition* slide = tweenPos.Get()) {
        // Only a target on the wrong side is mirrored: DOWN with to.y = 300 becomes -300, and the
        // next showing leaves it alone.
        const bool flip =
            slideDirection == SlideDirection::DOWN ? slide->to.y > 0 : slide->to.y < 0;
        if (flip) slide->to.y = -slide->to.y;
        slide->Reset();
        slide->PlayForward();
    }
    if (engine::ui::TweenColor* shine = glow.Get()) {
        shine->Reset();
        shine->PlayForward();
    }
    StartCoroutine(CountUp());
}

void LevelupFrictionless::OnDisable() {
    // Ends the count with the showing, so that the next OnEnable does not leave two counts writing
    // to one label.
    StopAllCoroutines();
}

engine::Routine LevelupFrictionless::CountUp() {
    const double target = rewardAmount.ToDouble();
    // Credits per second: 200 over 2 s gives 100. A duration of zero or less uses the whole target
    // as the step, so the count takes about a second.
    const double step = countDuration > 0 ? target / countDuration : target;
    double shown = 0;
    while (shown < target) {
        co_await engine::WaitForFrames{1};
        const engine::Engine* engine = engine::Engine::Current();
        shown =
            std::min(target, shown + step * (engine != nullptr ? engine->Clock().deltaTime : 0.0));
        SetLabelAmount(Plus(engine::Decimal(static_cast<std::int64_t>(shown))));
    }
    // Writes the exact reward, since the loop drops fractions and does not run at all for a zero
    // reward.
    SetLabelAmount(Plus(rewardAmount));
    engine::log::Info("LevelUp - awarded player " + rewardAmount.ToString());
    if (engine::ui::TweenScale* bounce = tweenScale.Get()) {
        bounce->Reset();
        bounce->PlayForward();
    }
}

void LevelupFrictionless::RewardAndClose() {
    if (!paid_) {
        // Set before the credits are added, so a second call finds the reward taken. With no
        // player the showing is still used up.
        paid_ = true;
        if (Player* player = App::Player()) {
            player->AddCredits(rewardAmount, "level_up");
            player->SaveState();
        }
        PostBonusNotification(notification::UpdatePlayerStats);
    }
    gameObject().SetActive(false);
}

void LevelupFrictionless::TurnOn() {
    gameObject().SetActive(true);
}

void LevelupFrictionless::SetLabelAmount(const std::string& text) {
    if (amountLabel) amountLabel->SetText(text);
}

void LevelUpEffect::ShowLevelUp() {
    if (AbstractWindowsManager* windows = AbstractWindowsManager::Instance())
        windows->AddToQueue(gameObject());
}

void LevelUpEffect::SetInfo(std::int32_t oldLvl, std::int32_t newLvl,
                            const engine::Decimal& /*rewardAmount*/) {
    if (oldLevel) oldLevel->SetText(std::to_string(oldLvl));
    if (newLevel) newLevel->SetText(std::to_string(newLvl));
}

void LevelUpEffect::OnEnable() {
    StartCoroutine(ShakeAndWait());
}

engine::Routine LevelUpEffect::ShakeAndWait() {
    if (shaker) shaker->Shake();
    if (blackBar)
        co_await engine::WaitForSeconds{static_cast<double>(blackBar->delay + blackBar->duration)};
}

void ChestMilestone::SetUp(std::int32_t reward) {
    // A chest set up again can pay again, because this also clears paid_.
    rewardAmount = reward;
    paid_ = false;
    if (rewardLabel) rewardLabel->SetText(Plus(engine::Decimal(reward)));
    SetChest(closedSpriteName);
}

void ChestMilestone::ShowOpen() {
    SetChest(openSpriteName);
}

void ChestMilestone::SetChest(const std::string& spriteName) {
    if (!chestIcon) return;
    // An atlas named "icons" gives "icons/gift2"; an empty one leaves the bare sprite name.
    chestIcon->SetSpriteName(atlas.empty() ? spriteName : atlas + "/" + spriteName);
    chestIcon->MakePixelPerfect();
}

void ChestMilestone::DestroyPopUp() {
    if (!paid_) {
        paid_ = true;
        if (Player* player = App::Player()) {
            player->AddCredits(rewardAmount, "");
            player->SaveState();
        }
        PostBonusNotification(notification::UpdatePlayerStats);
    }
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace zentorra
