#pragma once
// What the purchase report reads of a completed purchase: the package bought and the store's
// record of it.

#include <cstdint>
#include <string>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// The kinds of goods a package holds.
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

// The purchased package.
struct PurchaseModel {
    std::string Id;
    double SalePrice = 0;  // dollars
    engine::Decimal Credits;
    engine::Decimal Amount;
    Consumable PurchaseType = Consumable::credits;
    std::int32_t Keys = 0;
    std::int32_t Eggs = 0;
    std::int32_t Powerups = 0;
    std::int32_t ClubsContribution = 0;
};

// The store's record of a purchase.
struct NativePurchase {
    std::string Sku;
};

}  // namespace zentorra
