/*
 * Runs one showing of the level-up choice, from working out the amounts to closing the window.
 * OnEnable fills the figures through SetInfo, which first settles skipped levels, and only then
 * switches the buttons on. Each button goes through TakePress; the two free choices act at once
 * and close a second later, while the bought pair is granted in GiveBothRewards. The number of
 * increases lives in the preferences, and IncreaseAmountFor turns it into credits.
 */
#include "progression/bonuses/ChooseBonusReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/App.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "progression/bonuses/BonusCollectEffect.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/LevelUpRewards.h"

namespace zentorra {

std::int32_t ChooseBonusReward::BonusIncreaseTimes() {
    const auto value = engine::Prefs::Current().GetValue(kIncreaseKey);
    if (!value) return 0;
    // The default of -1 marks a value that exists but cannot be read as a number, and a stored
    // negative ends in the same branch. A missing key has already returned 0 above, without a
    // warning.
    const std::int32_t times = engine::Prefs::Current().GetInt(kIncreaseKey, -1);
    if (times < 0) {
        engine::log::Warning(fmt::format("\"{}\" is damaged; no increase counted", kIncreaseKey));
        return 0;
    }
    return times;
}

std::int32_t ChooseBonusReward::IncreaseAmountFor(std::int32_t times) {
    const std::int64_t t = std::max(times, 0);
    // For 70 increases: 20 * 15 + 10 * 50 + 5 * 5 = 825. The sum is made in 64 bits and capped
    // afterwards, because a huge count would overflow 32 bits.
    const std::int64_t amount = 20 * std::min<std::int64_t>(t, 15) +
                                10 * std::min<std::int64_t>(std::max<std::int64_t>(t - 15, 0), 50) +
                                5 * std::max<std::int64_t>(t - 65, 0);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ChooseBonusReward::BonusIncreaseAmount() {
    return IncreaseAmountFor(BonusIncreaseTimes());
}

std::int32_t ChooseBonusReward::TheoreticalBonusIncrease() {
    const std::int32_t times = BonusIncreaseTimes();
    // The difference of two totals picks the right step by itself: after 14 increases the next
    // adds 20, after 15 it adds 10. At the largest count, adding one would overflow, so the
    // difference is 0.
    return IncreaseAmountFor(times == std::numeric_limits<std::int32_t>::max() ? times
                                                                               : times + 1) -
           IncreaseAmountFor(times);
}

namespace {

std::string Whole(std::int32_t amount) {
    return engine::Decimal(amount).Format("#,##0");
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void BothBonusRewardReceipt::SetInfo(const std::string& creditAmount,
                                     const std::string& initialBonus, const std::string& newBonus) {
    SetText(creditsAmount, creditAmount);
    SetText(initialBonusAmount, initialBonus);
    SetText(bonusAmountNow, newBonus);
}

void ChooseBonusReward::Awake() {
    Answers("CloseWindow", &ChooseBonusReward::CloseWindow);
}

void ChooseBonusReward::OnEnable() {
    const std::int32_t reward = BonusCollectEffect::CreditsBonus();
    baseBonusValue = reward;
    // With a bonus of 1,000 and 15 increases taken, the window offers 1,000 to 1,010.
    SetInfo(reward, reward + TheoreticalBonusIncrease());
    SetCollidersActive(true);
}

void ChooseBonusReward::SetInfo(std::int32_t reward, std::int32_t increasedReward) {
    CheckForPowerLevel();
    // Stored because PayReward pays this field, so the player receives the figure on the label.
    coinReward = LevelUpReward();
    SetText(coinRewardLabel, Whole(coinReward));
    coindIncreaseFrom = reward;
    coinIncreaseTo = increasedReward;
    SetText(coinIncreaseFromLabel, Whole(reward));
    SetText(coinIncreaseToLabel, Whole(increasedReward));
    SetText(priceLabel, fmt::format("${}", price));
    if (bonusRewardReceipt)
        bonusRewardReceipt->SetInfo(Whole(coinReward), Whole(reward), Whole(increasedReward));
}

void ChooseBonusReward::CheckForPowerLevel() {
    Player* player = App::Player();
    if (player == nullptr) return;
    // The marks are read once, on the first call that finds a player. Later showings start from
    // the level noted at the end of this method.
    if (!hasDoneBefore) {
        hasDoneBefore = true;
        const BonusServices::LevelMarks marks = BonusServices::Current().levelMarks();
        oldLevel = marks.firstLevelOnLoad;
        // The server's mark wins only when it lies strictly between the first level and the
        // current one. With marks 3 and 5 and a player at 8, counting starts from 5.
        if (marks.levelOnServerLoad < player->level &&
            marks.levelOnServerLoad > marks.firstLevelOnLoad) {
            oldLevel = marks.levelOnServerLoad;
        }
        // Marks the table has not set yet say nothing about skipped levels.
        if (oldLevel <= 0) oldLevel = player->level;
    }
    if (player->level - oldLevel > 1) {
        const std::int32_t perLevel = Economy::levelCreditBonus();
        // Both ends are left out: from 5 to 8 this pays for levels 6 and 7, since 8 is rewarded by
        // the window itself.
        for (std::int32_t level = oldLevel + 1; level < player->level; ++level) {
            engine::log::Warning("~~~~> WE OWE THE MAN " + std::to_string(perLevel));
            player->AddCredits(perLevel, "");
        }
        player->SaveState();
        PostBonusNotification(notification::UpdatePlayerStats);
    }
    // Moves the start forward so that the next showing does not pay the same levels again.
    oldLevel = player->level;
}

bool ChooseBonusReward::TakePress() {
    // The flag refuses a second press on its own, even if no colliders are set.
    if (!buttonsOn_) return false;
    SetCollidersActive(false);
    return true;
}

void ChooseBonusReward::PayReward() {
    if (Player* player = App::Player()) {
        player->AddCredits(coinReward, "");
        player->SaveState();
    }
    PostBonusNotification(notification::UpdatePlayerStats);
}

void ChooseBonusReward::TakeIncrease() {
    engine::Prefs& prefs = engine::Prefs::Current();
    // A damaged count reads as 0, so this write replaces it with 1.
    prefs.SetInt(kIncreaseKey, BonusIncreaseTimes() + 1);
    prefs.Flush();
}

void ChooseBonusReward::CollectReward() {
    if (!TakePress()) return;
    PayReward();
    Invoke("CloseWindow", 1.0);
}

void ChooseBonusReward::CollectIncrease() {
    if (!TakePress()) return;
    TakeIncrease();
    Invoke("CloseWindow", 1.0);
}

void ChooseBonusReward::CollectBoth() {
    if (!TakePress()) return;
    engine::log::Info(fmt::format("Attempting to buy {}...", kBuyBothProduct));
    BonusServices::Current().purchase(kBuyBothProduct);
}

void ChooseBonusReward::GiveBothRewards() {
    engine::log::Info("Purchase successful, granting both rewards to player");
    TakeIncrease();
    PayReward();
    // SetInfo filled the receipt when the window opened, so it still shows the bonus before and
    // after this increase.
    if (bonusRewardReceipt) bonusRewardReceipt->gameObject().SetActive(true);
    CloseWindow();
}

void ChooseBonusReward::SetCollidersActive(bool active) {
    buttonsOn_ = active;
    for (const auto& collider : buttonColliders) {
        if (collider) collider->SetEnabled(active);
    }
}

void ChooseBonusReward::CloseWindow() {
    SetCollidersActive(false);
    if (parentWindow) parentWindow->SetActive(false);
}

}  // namespace zentorra
