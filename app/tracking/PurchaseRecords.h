#pragma once
// The records of a purchase that the store fills and tracking reads: the package as it travels
// through granting and receipts (PurchaseModel), the platform store's record of one delivered or
// failed purchase (NativePurchase), and one receipt line (ConsumableAmountPair).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// The kinds of goods a package holds. The value names are also the catalogue's list names.
enum class Consumable {
    credits = 0,
    powerups = 1,
    keys = 2,
    eggs = 3,
    powerspins = 4,
    coupons = 5,
    bundles = 6,
    special = 7,
    chest = 8,
    subscription = 9,
    sale = 10,
};

// The member name, as "credits"; "" for a value outside the list.
const char* ConsumableName(Consumable kind);
// The value of that member name; nothing for any other text.
std::optional<Consumable> ConsumableFromName(std::string_view name);

enum class ReceiptType { PURCHASE = 0, AWARD = 1, GIFT = 2 };

enum class ScratchCardType {
    NONE = 0,
    INSTANT_BONUS_UPSELL = 1,
    FREE_CREDITS_10 = 2,
    FREE_CREDITS_25 = 3,
    FREE_CREDITS_50 = 4,
    JACKPOT = 5,
};

enum class CouponType { first_time = 0, bogo = 1, discount = 2, bonus = 3, special = 4 };

// One receipt line: an amount of one kind of goods.
struct ConsumableAmountPair {
    Consumable Key = Consumable::credits;
    engine::Decimal Value;
    std::int32_t Scale = 1;
    ReceiptType receiptType = ReceiptType::PURCHASE;
};

// One package as the store shows it and as a purchase carries it through granting, the VIP,
// club and scratch-card steps, the player record and the receipts.
class PurchaseModel {
public:
    PurchaseModel() = default;
    explicit PurchaseModel(std::map<std::string, std::int64_t> rewards)
        : rewards_(std::move(rewards)) {}

    std::string Id;
    Consumable PurchaseType = Consumable::credits;
    double FalsePrice = 0;  // the regular price shown against the sale price, in dollars
    double SalePrice = 0;   // the price paid, in dollars
    double TargetSalePrice = 0;
    std::int32_t DefaultPackage = -1;
    std::int32_t PurchasePoint = 1;
    bool IsCoupon = false;
    CouponType TypeOfCoupon = CouponType::first_time;
    ScratchCardType TypeOfScratchcard = ScratchCardType::NONE;
    engine::Decimal ScratchCardAmount;
    bool VipApplied = false;
    std::int32_t VipAddedCredits = 0;
    std::int32_t VipAddedKeys = 0;
    std::int32_t VipAddedEggs = 0;
    std::int32_t VipAddedPowerups = 0;
    std::int32_t VipLevel = 0;
    std::int32_t VipContribution = 0;
    bool ClubsApplied = false;
    std::int32_t ClubsContribution = 0;

    // The reward of that name; 0 when absent.
    engine::Decimal Credits() const;
    std::int32_t Keys() const { return Reward("keys"); }
    std::int32_t Eggs() const { return Reward("eggs"); }
    std::int32_t Powerups() const { return Reward("powerups"); }
    std::int32_t Powerspins() const { return Reward("powerspin"); }
    // Credits when above 0, else keys, power-ups or eggs (the first that is at least 1), else 0.
    engine::Decimal Amount() const;
    bool IsSale() const { return FalsePrice != SalePrice; }
    // The package's size rank: the id's last character as a digit; 1 for an id without one.
    std::int32_t PurchaseScale() const;
    // The receipt lines, made on first use and kept: credits, keys, eggs, power-ups, each with
    // its VIP extra, the package scale and PURCHASE; lines of 0 included.
    const std::vector<ConsumableAmountPair>& EasyAmountsList() const;
    // Adds to the reward of that name, making it when absent; saturates at the 64-bit range.
    void AddReward(const std::string& name, std::int64_t amount);
    const std::map<std::string, std::int64_t>& Rewards() const { return rewards_; }
    // A multi-line "name = value" text for the log.
    std::string ToString() const;

private:
    std::int32_t Reward(const std::string& name) const;

    std::map<std::string, std::int64_t> rewards_;
    mutable std::int32_t purchaseScale_ = -1;
    mutable std::optional<std::vector<ConsumableAmountPair>> easyAmounts_;
};

enum class NativePurchaseErrorCode {
    Not_An_Error = 0,
    Error_Base = 1,
    No_Internet = 2,
    User_Cancelled = 3,
    Missing_Token = 4,
    Remote_Exception = 5,
    Bad_Response = 6,
    Verification_Failed = 7,
    Send_Intent_Failed = 8,
    Unkown_Purchase_Response = 9,
    Unknown = 10,
    iOS_error = 11,
    Not_Initialized = 12,
};

const char* ErrorCodeName(NativePurchaseErrorCode code);

// The platform store's record of one delivered or failed purchase.
struct NativePurchase {
    static constexpr const char* Platform = "android";

    NativePurchase() = default;
    // A delivered purchase of that product; a subscription when the id says so.
    explicit NativePurchase(std::string sku);
    // A failure: the code and the store's raw error text; no product.
    NativePurchase(NativePurchaseErrorCode code, std::string rawError);

    NativePurchaseErrorCode errorCode = NativePurchaseErrorCode::Not_An_Error;
    std::string Sku;
    std::string packageName;
    std::string token;
    std::string signature;
    std::string errorString;
    std::string originalJson;
    bool isSubscription = false;

    const std::string& RawError() const { return errorString; }
};

}  // namespace zentorra
