/*
 * Gives purchase kinds and error codes their names and works out what a purchase contains. A
 * PurchaseModel keeps its rewards by name in one map: AddReward() sums into it, and Credits() and
 * Reward() read from it. The scale and the list of amounts are computed at first use and then
 * kept, so the id, the rewards and the VIP additions must be complete before they are asked for. A
 * NativePurchase is built either from a product id or from an error.
 */
#include "app/tracking/PurchaseRecords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "engine/json/Json.h"

namespace zentorra {
namespace {

// The kinds that ConsumableFromName() can find. A new kind has to be added here as well as in
// ConsumableName(), or its name will not be recognized.
constexpr std::array kConsumables = {
    Consumable::credits,    Consumable::powerups,     Consumable::keys,    Consumable::eggs,
    Consumable::powerspins, Consumable::coupons,      Consumable::bundles, Consumable::special,
    Consumable::chest,      Consumable::subscription, Consumable::sale,
};

// Goes through the JSON writer, so the text isn't padded to the six decimals that std::to_string
// gives a double.
std::string Dollars(double value) {
    return engine::Json(value).Write();
}

}  // namespace

const char* ConsumableName(Consumable kind) {
    switch (kind) {
        case Consumable::credits:
            return "credits";
        case Consumable::powerups:
            return "powerups";
        case Consumable::keys:
            return "keys";
        case Consumable::eggs:
            return "eggs";
        case Consumable::powerspins:
            return "powerspins";
        case Consumable::coupons:
            return "coupons";
        case Consumable::bundles:
            return "bundles";
        case Consumable::special:
            return "special";
        case Consumable::chest:
            return "chest";
        case Consumable::subscription:
            return "subscription";
        case Consumable::sale:
            return "sale";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an unknown
    // number.
    return "";
}

// Compares with the output of ConsumableName(), so the two directions can't drift apart. The match
// is exact, including case: "keys" is found, "Keys" gives nothing.
std::optional<Consumable> ConsumableFromName(std::string_view name) {
    for (Consumable kind : kConsumables) {
        if (name == ConsumableName(kind)) return kind;
    }
    return std::nullopt;
}

// Each text repeats its enumerator letter for letter; a value outside the enumeration gives an
// empty string.
const char* ErrorCodeName(NativePurchaseErrorCode code) {
    switch (code) {
        case NativePurchaseErrorCode::Not_An_Error:
            return "Not_An_Error";
        case NativePurchaseErrorCode::Error_Base:
            return "Error_Base";
        case NativePurchaseErrorCode::No_Internet:
            return "No_Internet";
        case NativePurchaseErrorCode::User_Cancelled:
            return "User_Cancelled";
        case NativePurchaseErrorCode::Missing_Token:
            return "Missing_Token";
        case NativePurchaseErrorCode::Remote_Exception:
            return "Remote_Exception";
        case NativePurchaseErrorCode::Bad_Response:
            return "Bad_Response";
        case NativePurchaseErrorCode::Verification_Failed:
            return "Verification_Failed";
        case NativePurchaseErrorCode::Send_Intent_Failed:
            return "Send_Intent_Failed";
        case NativePurchaseErrorCode::Unkown_Purchase_Response:
            return "Unkown_Purchase_Response";
        case NativePurchaseErrorCode::Unknown:
            return "Unknown";
        case NativePurchaseErrorCode::iOS_error:
            return "iOS_error";
        case NativePurchaseErrorCode::Not_Initialized:
            return "Not_Initialized";
    }
    return "";
}

// Reads the 64-bit reward directly, because Reward() would cut large credit amounts down to 32
// bits.
engine::Decimal PurchaseModel::Credits() const {
    const auto found = rewards_.find("credits");
    return found != rewards_.end() ? engine::Decimal(found->second) : engine::Decimal();
}

std::int32_t PurchaseModel::Reward(const std::string& name) const {
    const auto found = rewards_.find(name);
    if (found == rewards_.end()) return 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // A plain cast could turn a large reward into a negative one; clamping makes 3000000000 come
    // out as 2147483647.
    return static_cast<std::int32_t>(std::clamp(found->second, kMin, kMax));
}

// One figure for the whole purchase: the credits if there are any, otherwise the first of keys,
// powerups and eggs that is at least 1. No credits, 0 keys, 3 powerups and 5 eggs give 3, and the
// eggs are not added. A purchase with none of them gives zero.
engine::Decimal PurchaseModel::Amount() const {
    if (Credits() > engine::Decimal()) return Credits();
    for (std::int32_t count : {Keys(), Powerups(), Eggs()}) {
        if (count >= 1) return engine::Decimal(count);
    }
    return engine::Decimal();
}

std::int32_t PurchaseModel::PurchaseScale() const {
    // A negative value means not computed yet. The scale is the last character of the id when that
    // is a digit, so "credits_5" gives 5, and 1 for an empty id or another ending. The cast to
    // unsigned char is required, as isdigit() is undefined for negative char values.
    if (purchaseScale_ < 0) {
        const bool digit = !Id.empty() && std::isdigit(static_cast<unsigned char>(Id.back()));
        purchaseScale_ = digit ? Id.back() - '0' : 1;
    }
    return purchaseScale_;
}

// The reference points into the model's own cache and must not be used after the model is gone.
const std::vector<ConsumableAmountPair>& PurchaseModel::EasyAmountsList() const {
    if (!easyAmounts_) {
        const std::int32_t scale = PurchaseScale();
        const auto line = [scale](Consumable kind, engine::Decimal value) {
            return ConsumableAmountPair{kind, value, scale, ReceiptType::PURCHASE};
        };
        // There are four lines in a fixed order, even where an amount is 0. The counts are widened
        // to 64 bits before the VIP part is added, so a reward clamped to the 32-bit maximum
        // doesn't overflow the sum.
        easyAmounts_ = std::vector<ConsumableAmountPair>{
            line(Consumable::credits, Credits() + engine::Decimal(VipAddedCredits)),
            line(Consumable::keys, engine::Decimal(std::int64_t{Keys()} + VipAddedKeys)),
            line(Consumable::eggs, engine::Decimal(std::int64_t{Eggs()} + VipAddedEggs)),
            line(Consumable::powerups,
                 engine::Decimal(std::int64_t{Powerups()} + VipAddedPowerups)),
        };
    }
    return *easyAmounts_;
}

// Repeated names add up: 100 and then 50 credits make 150. A name not seen before starts from 0.
void PurchaseModel::AddReward(const std::string& name, std::int64_t amount) {
    std::int64_t& reward = rewards_[name];
    std::int64_t sum = 0;
    if (__builtin_add_overflow(reward, amount, &sum)) {
        // A sum can overflow only when both parts have the same sign, so the sign of the amount
        // alone tells which limit to stop at.
        sum = amount > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    }
    reward = sum;
}

// Writes one "name = value" line per field, each ended by a line break. Printing also fixes the
// scale, since PurchaseScale() stores its result, so the id must be set by then.
std::string PurchaseModel::ToString() const {
    const auto flag = [](bool value) { return value ? std::string("True") : std::string("False"); };
    std::string text;
    const auto add = [&text](const char* name, const std::string& value) {
        text += std::string(name) + " = " + value + "\n";
    };
    add("id", Id);
    add("credits", Credits().ToString());
    add("keys", std::to_string(Keys()));
    add("eggs", std::to_string(Eggs()));
    add("powerups", std::to_string(Powerups()));
    add("vipApplied", flag(VipApplied));
    add("vipAddedCredits", std::to_string(VipAddedCredits));
    add("vipAddedKeys", std::to_string(VipAddedKeys));
    add("vipAddedEggs", std::to_string(VipAddedEggs));
    add("vipAddedPowerups", std::to_string(VipAddedPowerups));
    add("price", Dollars(FalsePrice));
    add("purchaseType", ConsumableName(PurchaseType));
    add("isCoupon", flag(IsCoupon));
    add("couponType", std::to_string(static_cast<int>(TypeOfCoupon)));
    add("salePrice", Dollars(SalePrice));
    add("purchaseScale", std::to_string(PurchaseScale()));
    add("defaultPackage", std::to_string(DefaultPackage));
    add("purchasePoint", std::to_string(PurchasePoint));
    return text;
}

// The search uses the member Sku because the parameter has been moved from by then, which requires
// Sku to be declared before isSubscription. The match is case-sensitive and may be anywhere in the
// id, as in "vip_subscription".
NativePurchase::NativePurchase(std::string sku)
    : Sku(std::move(sku)), isSubscription(Sku.find("subscrip") != std::string::npos) {}

// The error form takes no product id; it carries the code and the raw error text.
NativePurchase::NativePurchase(NativePurchaseErrorCode code, std::string rawError)
    : errorCode(code), errorString(std::move(rawError)) {}

}  // namespace zentorra
