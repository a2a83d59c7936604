#pragma once
// The level-up choice window: the level's credits, a permanent increase of the periodic bonus,
// or both for a purchase. Each showing pays once: the buttons go off at the first press. Levels
// gained since the last showing without a reward are paid first.
//
// The increases it grants are counted in the preference store; what they add to the periodic
// bonus's base is worked out here.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// The receipt of the bought pair: the credits, the bonus before and after the increase.
class BothBonusRewardReceipt : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> creditsAmount;
    engine::Ref<engine::ui::UILabel> initialBonusAmount;
    engine::Ref<engine::ui::UILabel> bonusAmountNow;

    void SetInfo(const std::string& creditAmount, const std::string& initialBonus,
                 const std::string& newBonus);
};

class ChooseBonusReward : public engine::Behaviour {
public:
    static constexpr const char* kIncreaseKey = "player_bonus_increase";

    // The stored count; a damaged or negative value reads as 0 (logged).
    static std::int32_t BonusIncreaseTimes();
    // 20 credits for each of the first 15 increases, 10 for each of the next 50, 5 after.
    static std::int32_t BonusIncreaseAmount();
    static std::int32_t IncreaseAmountFor(std::int32_t times);
    // What the next increase adds.
    static std::int32_t TheoreticalBonusIncrease();

    static constexpr const char* kBuyBothProduct = "blackjack_buyboth1";
    static constexpr float price = 1.99F;

    engine::Ref<BothBonusRewardReceipt> bonusRewardReceipt;
    engine::Ref<engine::GameObject> parentWindow;
    engine::Ref<engine::ui::UILabel> coinRewardLabel;
    engine::Ref<engine::ui::UILabel> coinIncreaseToLabel;
    engine::Ref<engine::ui::UILabel> coinIncreaseFromLabel;
    engine::Ref<engine::ui::UILabel> priceLabel;
    std::vector<engine::Ref<engine::ui::BoxCollider>> buttonColliders;
    std::int32_t baseBonusValue = 1000;
    std::int32_t coinReward = 0;
    std::int32_t coindIncreaseFrom = 0;
    std::int32_t coinIncreaseTo = 1;
    std::int32_t oldLevel = 0;
    bool hasDoneBefore = false;

    void SetInfo(std::int32_t reward, std::int32_t increasedReward);
    // The buttons: each takes the first press of a showing and switches them all off.
    void CollectReward();
    void CollectIncrease();
    void CollectBoth();
    // The store's answer to the bought pair.
    void GiveBothRewards();
    void SetCollidersActive(bool active);
    void CloseWindow();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Takes a press while the buttons are on; switches them off.
    bool TakePress();
    void PayReward();
    void TakeIncrease();
    void CheckForPowerLevel();

    bool buttonsOn_ = false;
};

}  // namespace zentorra
