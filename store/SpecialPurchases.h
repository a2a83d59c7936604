#pragma once
// Products that are switches or one-off deals rather than currency. The purchase handler hands
// a special package to SpecialPurchaseManager, which lets the first of the handlers on its own
// object that claims the product id apply it.

#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

class SpecialPurchaseHandler : public engine::Behaviour {
public:
    virtual std::string PackageId() const = 0;
    virtual void HandlePurchase(const std::string& id) = 0;
    virtual void HandlePurchaseFailed() {}
    virtual bool CanHandlePurchase(const std::string& id) const = 0;
};

class SpecialPurchaseManager : public MonoSingleton<SpecialPurchaseManager> {
public:
    // The manager with the product's handlers, in claim order: the advert removal, both
    // level-up rewards, the bonus doubler, chests, the failure window. Made once, kept across
    // scenes.
    static SpecialPurchaseManager& MakeStandard();

    void HandlePurchased(const PurchaseModel& purchase);
    void DelegatePurchaseToHandler(const std::string& purchased);
    // The first handler that claims the id; null when none does.
    SpecialPurchaseHandler* GetHandler(const std::string& id) const;
    // Logged, then every handler's failure step.
    void ErrorInPurchase(const std::string& errorMessage);
    void Initialize() { hasInitialized = true; }
    bool Initialized() const { return hasInitialized; }

protected:
    void InitMonoSingleton() override;

private:
    void OnDataReady() { hasInitialized = true; }

    std::vector<engine::Ref<SpecialPurchaseHandler>> SPHs;
    bool hasInitialized = false;
};

class RemoveAdsPurchasedHandler : public SpecialPurchaseHandler {
public:
    // The configuration's "noAdsUpgrade".
    std::string PackageId() const override;
    void HandlePurchase(const std::string& id) override;
    bool CanHandlePurchase(const std::string& id) const override { return id == PackageId(); }
};

class LevelUpDualRewardHandler : public SpecialPurchaseHandler {
public:
    std::string PackageId() const override { return "blackjack_buyboth1"; }
    // Both rewards of the level-up window. The price reaches the purchase total once, when the
    // purchase is registered.
    void HandlePurchase(const std::string& id) override;
    void HandlePurchaseFailed() override;
    bool CanHandlePurchase(const std::string& id) const override { return id == PackageId(); }
};

class HalfBonusTimePurchasedHandler : public SpecialPurchaseHandler {
public:
    static constexpr const char* kPreference = "player_half_bonus_time";
    std::string PackageId() const override { return kPreference; }
    // The bonus doubler: tracked and the preference set.
    void HandlePurchase(const std::string& id) override;
    // The in-game bonus doubler product.
    bool CanHandlePurchase(const std::string& id) const override;
};

class ChestHandler : public SpecialPurchaseHandler {
public:
    std::string PackageId() const override { return "_chest1"; }
    void HandlePurchase(const std::string& /*id*/) override {}
    bool CanHandlePurchase(const std::string& id) const override {
        return id.find("_chest") != std::string::npos;
    }
};

class GeneralPurchaseFailedHandler : public SpecialPurchaseHandler {
public:
    std::string PackageId() const override { return {}; }
    void HandlePurchase(const std::string& /*id*/) override {}
    // The store's purchase-failed window.
    void HandlePurchaseFailed() override;
    bool CanHandlePurchase(const std::string& /*id*/) const override { return false; }
};

}  // namespace zentorra
