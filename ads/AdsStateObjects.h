#pragma once
// The advert-related objects of a screen: those tagged "AdsState" under the handler show exactly
// while adverts may show; the buy-more and earn-more pair of buttons.

#include <vector>

#include "app/core/OnDataReadySubscriber.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

class SlotsRemoveAdsTagHandler : public engine::Behaviour {
public:
    static constexpr const char* kTag = "AdsState";

    // Each listed object active exactly when the advert policy says adverts may show.
    void Check();
    const std::vector<engine::Ref<engine::GameObject>>& RemoveAdsObjects() const {
        return objects_;
    }

protected:
    // Lists the tagged objects of its own hierarchy, inactive ones included.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<engine::Ref<engine::GameObject>> objects_;
};

class EarnMoreBuyMoreManager : public OnDataReadySubscriber {
public:
    engine::Ref<engine::GameObject> BuyMoreButton;
    engine::Ref<engine::GameObject> EarnMoreButton;
    bool showBuyMoreForNonPurchasers = false;
    bool buttonsCanBeNull = false;

    // The buy-more button shows exactly when set to; the earn-more one is hidden, for purchasers
    // and non-purchasers alike (videos are not offered from it).
    void Check();

protected:
    void DoAwake() override;
    void DoOnDataReady() override { Check(); }
    void Start() override { Check(); }
    void OnEnable() override { Check(); }
    void OnDestroy() override;
};

}  // namespace zentorra
