#pragma once
// The package catalogue compiled into the app: seven credit packages, five bundles and three
// special products. Credit amounts scale at every look-up with the player's collect bonus, and a
// bundle's credits follow the credit package it names. Also the three rules that tell a product
// id's kind, and the products bought outside the store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

// One catalogue entry. Prices are dollars; `salePriceText` is the price as the tables write it.
struct Package {
    std::string id;
    double credits = 0;
    std::int32_t keys = 0;
    std::int32_t powerups = 0;
    std::int32_t eggs = 0;
    std::int32_t bonus = 0;  // percent added to the amount
    double regularPrice = 1;
    double salePrice = 1;
    std::string salePriceText;
    bool onSale = false;
    double highestPurchase = 0;  // bundles: the highest last purchase they are offered for
    std::string modifierPrice;   // bundles: the credit package whose credits they multiply
    double modifier = 0;
};

// A catalogue package as the store shows it and a purchase carries it.
PurchaseModel MakePurchaseModel(const Package& package);

class PackagesManager {
public:
    static constexpr const char* CREDITS = "credits";
    static constexpr const char* KEYS = "keys";
    static constexpr const char* POWERUPS = "powerups";
    static constexpr const char* EGGS = "eggs";
    static constexpr const char* BUNDLES = "bundles";
    static constexpr const char* SPECIAL = "special";
    static constexpr const char* PRICE = "sale_price";

    // "keys", "powerups", "eggs": no list. "bundles": the bundles with the bundle modifier;
    // "special": the special products; anything else: the credit packages with the credit
    // modifier for the current collect bonus.
    static std::optional<std::vector<Package>> GetListToUseForGame(std::string_view packageType);
    // The package at that place; nothing outside the list.
    static std::optional<Package> GetPackageByIndex(std::string_view packageType,
                                                    std::size_t index);
    static std::size_t GetBundlesCount();
    static std::optional<Package> GetBundleById(std::string_view id);
    // Looked up in the list of InferPackageKind(id); an error is logged when none matches.
    static std::optional<Package> GetPackageById(std::string_view id);
    // The amount under the key with the package's bonus percentage, halves to even.
    static std::int64_t GetTotalAmountByPackage(const Package& package, std::string_view key);
    // The sale price of the first special product whose id the given id contains; 0.99, with
    // an error logged, when none does.
    static double GetPriceForSpecialPurchase(std::string_view id);
    // Credits per dollar of the first credit package.
    static double GetAmountPerUnitSpent();

    // The credits of a credit package at base amount x (hundreds) with collect bonus b.
    static double ModifiedCredits(double baseHundreds, std::int32_t bonus);

    // Id rules. 1: the kind of a catalogue package; 3: the catalogue list to search.
    static Consumable GetConsumableFromId(std::string_view id);
    static std::string InferPackageKind(std::string_view id);
};

// Rule 2: the kind of a delivered purchase. A word counts when its last occurrence lies after
// the id's first character.
Consumable DeterminePackageType(std::string_view id);

// Products bought outside the store: the no-ads upgrade, the bonus doubler and both level-up
// rewards.
namespace InGamePurchasesConstants {
inline constexpr const char* kDoubler = "blackjack_doubler1";
inline constexpr const char* kBuyBoth = "blackjack_buyboth1";
std::vector<std::string> GetInGamePurchases();
}  // namespace InGamePurchasesConstants

}  // namespace zentorra
