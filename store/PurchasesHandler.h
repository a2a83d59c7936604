#pragma once
// Turns a delivered purchase into goods: the package kind from the product id, the grant from
// the catalogue, the scratch-card, VIP and club steps, the player record, tracking, daily goals,
// one save, then the store controller for the receipts. Failed purchases are logged and shown.

#include <cstdint>
#include <optional>
#include <string>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "store/PackagesManager.h"

namespace zentorra {

class Player;

// The base of the handlers that grant goods by kind.
class DefaultHandler : public engine::Behaviour {
public:
    static constexpr const char* CREDITS = "credits";
    static constexpr const char* POWERUPS = "powerups";
    static constexpr const char* KEYS = "keys";
    static constexpr const char* EGGS = "eggs";
    static constexpr const char* POWERSPINS = "powerspin";
    static constexpr const char* BUNDLES = "bundle";
    static constexpr const char* SPECIAL = "special";
    static constexpr const char* CHEST = "chest";

    // Credits with an empty source; keys to the player's keys; one egg per unit; nothing else.
    void RewardPlayer(Consumable kind, std::int64_t amount);
    // Credits as a purchase; any other kind through the whole-number form, truncated.
    void RewardPlayer(Consumable kind, const engine::Decimal& amount);
    static std::optional<Package> GetPackage(const std::string& id);
    // The player record; null before start-up made it.
    zentorra::Player* Player() const;
};

class PurchasesHandler : public DefaultHandler {
public:
    // The live handler, else the first in the scene, else one on a new object "PurchasesHandler".
    static PurchasesHandler* Instance();

    void OnPurchaseComplete(const NativePurchase& nativePurchase);
    void OnPurchaseFailed(const NativePurchase& nativePurchase);

    // Whether a delivered product can be granted: a product of the store's list or of those
    // bought in the game, of a kind this handler grants, with a catalogue entry where it needs one.
    static bool CanGrant(const std::string& sku);
    // The price reported for revenue: 1.99 for coupons, specials and chests; else the package's
    // sale price, 1.99 without one.
    static double GetPriceByPackageId(const std::string& id);

    const std::optional<PurchaseModel>& CurrentPurchaseModel() const {
        return currentPurchaseModel;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ExecutePurchaseFunction(PurchaseModel& purchase);
    void PurchasedPackage(PurchaseModel& purchase, Consumable kind, const char* key);
    void PurchasedPowerspins(const PurchaseModel& purchase);
    void PurchasedSpecial(PurchaseModel& purchase);
    void RegisterPurchase(const PurchaseModel& purchase);

    std::optional<PurchaseModel> currentPurchaseModel;
    std::optional<NativePurchase> currentNativePurchase;
};

class BundlesHandler : public DefaultHandler {
public:
    static BundlesHandler* Instance();
    void ProcessPurchase(PurchaseModel& purchase);
    void GiveRewardsToPlayer(const Package& bundle, PurchaseModel& purchase);

protected:
    void Awake() override;
};

}  // namespace zentorra
