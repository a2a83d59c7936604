#pragma once
// The slot lobby's collect window: everything that can be taken at once (the periodic login
// bonus with its VIP share, the cross-promotion's install bonus) summed and paid with one press.
// Credits won by tapping the native loading screen are paid and saved by the native callback
// that hands them over; the window shows them in their own row, outside its total.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "ui/CloseAnimations.h"
#include "ui/numbers/StatViewReplicator.h"

namespace zentorra {

class BonusCollectPopUp;
class DynamicCountdownLabel;

// The window's closing effect: the base's flash, then the window closes once the flash (and the
// coins, when something was paid) has played.
class LoginBonusCloseAnimation : public VaporCloseAnimation {
public:
    engine::Ref<BonusCollectPopUp> bonusCollectPopup;

    void PlayFlash() override;
};

class BonusCollectPopUp : public engine::Behaviour {
public:
    static constexpr int kPriority = 128;
    static constexpr int kLimitedTimeOfferPriority = 130;
    static constexpr std::int32_t kClubPointsCollectBonus = 10;

    engine::Ref<engine::GameObject> welcomeBanner;
    engine::Ref<engine::ui::ParticleSystem> bonusStars;
    engine::Ref<engine::GameObject> loginGroup;
    engine::Ref<engine::ui::UILabel> loginBonusAmountLabel;
    engine::Ref<engine::GameObject> VIPGroup;
    engine::Ref<engine::ui::UILabel> VIPBonusAmountLabel;
    engine::Ref<engine::ui::UILabel> VIPLevelLabel;
    engine::Ref<engine::GameObject> moreGamesGroup;
    engine::Ref<engine::ui::UILabel> moreGamesBonusAmountLabel;
    engine::Ref<engine::ui::UILabel> moreGamesInstallLabel;
    engine::Ref<engine::GameObject> tapBonusGroup;
    engine::Ref<engine::ui::UILabel> tapBonusAmountLabel;
    engine::Ref<engine::ui::UILabel> totalBonusAmountLabel;
    engine::Ref<DynamicCountdownLabel> loginBonusTimerLabel;
    engine::Ref<DynamicCountdownLabel> moreGamesBonusTimerLabel;
    engine::Ref<LoginBonusCloseAnimation> loginBonusAnimation;
    engine::Ref<StatViewReplicator> statViewReplicator;
    engine::Decimal total;
    std::int32_t savedTaps = 0;
    std::int32_t timer = 0;
    bool readyToCollect = false;

    // Shows the tap winnings the native side has paid.
    void SetTapForCredits(std::int32_t taps);
    // The collect button: pays what is ready at the press, stamped and paid in one save.
    void CollectBonus();
    void DeactivateWindow();
    void DelayDeactivateWindow(double seconds);
    void ToggleBonusStars(bool shown);
    void UpdateLabels();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// Opens the collect window a second after the lobby starts when something can be collected.
class LoginManager : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 1;

    void LoginCheck();

protected:
    void Start() override;
};

// Registers the window template under "BonusCollectPopUp".
void RegisterBonusCollectPopUp();

}  // namespace zentorra
