#pragma once
// A second form of the collect summary: its amounts count up one group after the other, and it
// pays when it closes after its collect. No flow of the game opens it; it is reached through its
// Instance. A collect stamps what it pays in the same save, so the bonus it pays cannot be taken
// again elsewhere, and each showing pays at most once.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// A credits icon placed beside one amount of the window, by the amount's number of digits.
class DynamicCreditsIcon : public engine::Behaviour {
public:
    float xPos = 0;
    bool LoginBonus = false;
    bool VipBonus = false;
    bool MoreGamesBonus = false;
    bool TapBonus = false;
    bool Total = false;
    std::array<float, 5> xPosTier{135, 120, 95, 80, 70};
    float offsetTotalPos = 165;

    void SetLabelPos();
    void ToggleCreditsIcon(bool shown);

protected:
    void Start() override { SetLabelPos(); }
};

class PostLoadCollectBonus : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> LoginBonusLabel;
    engine::Ref<engine::ui::UILabel> VIPBonusLabel;
    engine::Ref<engine::ui::UILabel> PlayerLevelLabel;
    engine::Ref<engine::ui::UILabel> MoreGamesBonusLabel;
    engine::Ref<engine::ui::UILabel> TapForChipsLabel;
    engine::Ref<engine::ui::UILabel> InstallGamesLabel;
    engine::Ref<engine::ui::UILabel> TotalLabel;
    engine::Ref<engine::GameObject> LoginBonusGrp;
    engine::Ref<engine::GameObject> VIPBonusGrp;
    engine::Ref<engine::GameObject> MoreGamesGrp;
    engine::Ref<engine::GameObject> TapForChipsGrp;
    engine::Ref<engine::GameObject> BottomGrp;
    engine::Ref<engine::ui::UIButton> gotoMoreGamesButton;
    std::int32_t currentBonus = 0;
    std::int32_t moreGamesBonus = 0;
    std::int32_t vipBonus = 0;
    std::int32_t tapWinnings = 0;
    std::array<std::int32_t, 25> vipBonusTier{0,   10,  20,  30,  40,  50,  60,  70,  80,
                                              90,  100, 110, 120, 130, 140, 160, 180, 200,
                                              220, 240, 260, 280, 300, 350, 400};
    float countDuration = 0.75F;
    engine::DateTime lastCollected = engine::DateTime::UnixEpoch;
    bool bShowTimerState = true;

    // The window from the popup manager (not shown); none without the persistent root.
    static PostLoadCollectBonus* Instance();

    std::int32_t CurrentBonus() const { return currentBonus; }
    std::int32_t MoreGamesBonus() const { return moreGamesBonus; }
    std::int32_t VipBonus() const { return vipBonus; }
    std::int32_t TapWinnings() const { return tapWinnings; }
    std::int64_t CalculateTotal() const;
    void GetTapWinnings(std::int32_t amount) { tapWinnings = amount; }

    void CountUpLoginBonus();
    void CountUpVipBonus();
    void CountUpMoreGamesBonus();
    void CountUpTapWinnings();
    void SlideUpCollectButton();
    void CollectBonusAndClose();
    void IncreaseBonusButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup();
    void GetVipBonus();
    void ShowZeroAmount();
    void CountUp(const engine::Ref<engine::ui::UILabel>& label, std::int32_t target,
                 const engine::Ref<engine::GameObject>& next, bool DynamicCreditsIcon::*icons);
    engine::Routine CountUpRoutine(engine::Ref<engine::ui::UILabel> label, std::int32_t target,
                                   engine::Ref<engine::GameObject> next);
    void Pay();

    bool hooked_ = false;
    bool collectPressed_ = false;
};

// Registers the window template under "PostLoadCollectBonus".
void RegisterPostLoadCollectBonus();

}  // namespace zentorra
