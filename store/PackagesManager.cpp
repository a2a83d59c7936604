/*
 * Builds the catalogue from three constant tables at every look-up, with no cache, so a change in
 * the collect bonus shows in the next list. An id look-up first picks a list by the words in the
 * id, then scans that list for an exact match. Bundles are built from a freshly scaled credit
 * list, so the bonus reaches them too. Callers get copies, and changing one leaves the tables as
 * they were.
 */
#include "store/PackagesManager.h"

#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "engine/log/Log.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

// Both amounts describe the same package: `credits` is used as it stands while the collect bonus
// is below 1, and `dynamicHundreds` feeds ModifiedCredits otherwise. Change them together, 30
// beside 3000, or the package changes size when a bonus comes in.
struct CreditRow {
    const char* id;
    double credits;
    const char* price;
    double dynamicHundreds;
};

constexpr CreditRow kCreditPackages[] = {
    {"blackjack_credits1", 3000, "1.99", 30},         {"blackjack_credits2", 9200, "4.99", 92},
    {"blackjack_credits3", 21000, "9.99", 210},       {"blackjack_credits4", 52500, "19.99", 525},
    {"blackjack_credits5", 175000, "49.99", 1750},    {"blackjack_credits6", 450000, "99.99", 4500},
    {"blackjack_credits7", 1200000, "199.99", 12000},
};

// `credits` is a fallback, kept when no credit package has the price text in `modifierPrice`.
// Otherwise the amount is `modifier` times that package's credits.
struct BundleRow {
    const char* id;
    double credits;
    double regularPrice;
    double highestPurchase;
    const char* salePrice;
    const char* modifierPrice;
    double modifier;
};

constexpr BundleRow kBundles[] = {
    {"blackjack_app_bundle1", 13000, 25, 6.99, "6.99", "1.99", 12.5},
    {"blackjack_app_bundle2", 25500, 50, 14.99, "14.99", "1.99", 25},
    {"blackjack_app_bundle3", 65500, 130, 39.99, "39.99", "4.99", 25},
    {"blackjack_app_bundle4", 151000, 300, 89.99, "89.99", "9.99", 30},
    {"blackjack_bundle5", 302000, 600, 999999, "199.99", "19.99", 30},
};

struct SpecialRow {
    const char* id;
    const char* price;
};

constexpr SpecialRow kSpecials[] = {
    {"removeads", "2.99"}, {"blackjack_removeads1", "2.99"}, {"blackjack_buyboth1", "1.99"}};

double Price(const char* text) {
    return std::strtod(text, nullptr);
}

std::vector<Package> CreditPackages() {
    const std::int32_t bonus = StoreServices::Current().creditsBonus();
    std::vector<Package> list;
    for (const CreditRow& row : kCreditPackages) {
        Package package;
        package.id = row.id;
        package.credits =
            bonus >= 1 ? PackagesManager::ModifiedCredits(row.dynamicHundreds, bonus) : row.credits;
        package.regularPrice = package.salePrice = Price(row.price);
        package.salePriceText = row.price;
        list.push_back(std::move(package));
    }
    return list;
}

std::vector<Package> Bundles() {
    const std::vector<Package> credits = CreditPackages();
    std::vector<Package> list;
    for (const BundleRow& row : kBundles) {
        Package package;
        package.id = row.id;
        package.credits = row.credits;
        package.regularPrice = row.regularPrice;
        package.salePrice = Price(row.salePrice);
        package.salePriceText = row.salePrice;
        package.onSale = true;
        package.highestPurchase = row.highestPurchase;
        package.modifierPrice = row.modifierPrice;
        package.modifier = row.modifier;
        bool matched = false;
        for (const Package& credit : credits) {
            // Prices are compared as text, so the two tables must spell them identically. The
            // first bundle names 1.99 and multiplies by 12.5: 3000 credits give 37500, or 41250
            // when a collect bonus of 150 has raised the package to 3300.
            if (credit.salePriceText != package.modifierPrice) continue;
            package.credits = static_cast<float>(package.modifier * credit.credits);
            matched = true;
            break;
        }
        if (!matched) {
            engine::log::Error("PackagesManager :: Bundle " + package.id +
                               " names no credit package at " + package.modifierPrice);
        }
        list.push_back(std::move(package));
    }
    return list;
}

std::vector<Package> Specials() {
    std::vector<Package> list;
    for (const SpecialRow& row : kSpecials) {
        Package package;
        package.id = row.id;
        package.regularPrice = package.salePrice = Price(row.price);
        package.salePriceText = row.price;
        list.push_back(std::move(package));
    }
    return list;
}

bool Contains(std::string_view id, std::string_view word) {
    return id.find(word) != std::string_view::npos;
}

}  // namespace

PurchaseModel MakePurchaseModel(const Package& package) {
    PurchaseModel model;
    model.Id = package.id;
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    model.AddReward("credits", static_cast<std::int64_t>(std::min(package.credits, kMax)));
    model.AddReward("keys", package.keys);
    model.AddReward("eggs", package.eggs);
    model.AddReward("powerups", package.powerups);
    model.FalsePrice = package.regularPrice;
    model.TargetSalePrice = package.highestPurchase;
    model.SalePrice = package.salePrice;
    model.PurchaseType = PackagesManager::GetConsumableFromId(package.id);
    return model;
}

// A bonus of 100 is neutral; every 5 points above it add one percent of the base, and every 5
// below take one away. For base 30 and bonus 150, (3000 + 30 * 50 / 5) / 100 is 33, so the result
// is 3300. Rounding happens in hundreds, which keeps the amount a multiple of 100.
double PackagesManager::ModifiedCredits(double baseHundreds, std::int32_t bonus) {
    const float x = static_cast<float>(baseHundreds);
    const float b = static_cast<float>(bonus - 100);
    const float hundreds = (x * 100.0f + x * b / 5.0f) / 100.0f;
    return std::round(static_cast<double>(hundreds)) * 100.0;
}

std::optional<std::vector<Package>> PackagesManager::GetListToUseForGame(
    std::string_view packageType) {
    // Having no list differs from being unknown: these three types return nothing, while an
    // unrecognised word falls through to the credit packages.
    if (packageType == KEYS || packageType == POWERUPS || packageType == EGGS) return std::nullopt;
    if (packageType == BUNDLES) return Bundles();
    if (packageType == SPECIAL) return Specials();
    return CreditPackages();
}

std::optional<Package> PackagesManager::GetPackageByIndex(std::string_view packageType,
                                                          std::size_t index) {
    const auto list = GetListToUseForGame(packageType);
    if (!list || index >= list->size()) return std::nullopt;
    return (*list)[index];
}

std::size_t PackagesManager::GetBundlesCount() {
    return std::size(kBundles);
}

std::optional<Package> PackagesManager::GetBundleById(std::string_view id) {
    for (Package& bundle : Bundles()) {
        if (bundle.id == id) return std::move(bundle);
    }
    return std::nullopt;
}

std::optional<Package> PackagesManager::GetPackageById(std::string_view id) {
    // An id that contains keys, powerups or eggs, and not credits, gets no list here, so it ends
    // in the logged error like an unknown id.
    if (const auto list = GetListToUseForGame(InferPackageKind(id))) {
        for (const Package& package : *list) {
            if (package.id == id) return package;
        }
    }
    engine::log::Error("No package found for id " + std::string(id));
    return std::nullopt;
}

std::int64_t PackagesManager::GetTotalAmountByPackage(const Package& package,
                                                      std::string_view key) {
    // A key that matches none of the four leaves the amount at 100. The percentage applies
    // afterwards: 3000 credits with a `bonus` of 10 come to 3300.
    double amount = 100;
    if (key == CREDITS) amount = package.credits;
    if (key == KEYS) amount = package.keys;
    if (key == EGGS) amount = package.eggs;
    if (key == POWERUPS) amount = package.powerups;
    const double total = std::nearbyint(amount * (1.0 + package.bonus / 100.0));
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::clamp(total, 0.0, kMax));
}

double PackagesManager::GetPriceForSpecialPurchase(std::string_view id) {
    for (const Package& special : Specials()) {
        // The table's id is searched for inside the given one, so row order matters:
        // blackjack_removeads1 already matches the shorter removeads row above its own, and takes
        // its price from there.
        if (Contains(id, special.id)) return special.salePrice;
    }
    engine::log::Error("PackagesManager :: Purchase " + std::string(id) +
                       " needs to be added to special packages.");
    return 0.99;
}

// Follows the collect bonus, since the credit list is rebuilt: 3000 / 1.99 is about 1507.5 without
// one.
double PackagesManager::GetAmountPerUnitSpent() {
    const Package first = CreditPackages().front();
    return first.credits / first.salePrice;
}

Consumable PackagesManager::GetConsumableFromId(std::string_view id) {
    if (Contains(id, "credits")) return Consumable::credits;
    if (Contains(id, "keys")) return Consumable::keys;
    if (Contains(id, "eggs")) return Consumable::eggs;
    if (Contains(id, "powerup")) return Consumable::powerups;
    if (Contains(id, "bundle")) return Consumable::bundles;
    if (Contains(id, "coupon")) return Consumable::coupons;
    if (Contains(id, "spins")) return Consumable::powerspins;
    return Consumable::special;
}

// The first match wins. The answer must be a word GetListToUseForGame compares, since any other
// would select the credit packages.
std::string PackagesManager::InferPackageKind(std::string_view id) {
    if (Contains(id, "credits")) return CREDITS;
    if (Contains(id, "keys")) return KEYS;
    if (Contains(id, "powerups")) return POWERUPS;
    if (Contains(id, "eggs")) return EGGS;
    if (Contains(id, "bundle")) return BUNDLES;
    return SPECIAL;
}

// The first word in table order wins, wherever it stands in the id. blackjack_credits1 has credits
// at position 10 and counts, while an id with credits only at its very start becomes special
// unless another word matches.
Consumable DeterminePackageType(std::string_view id) {
    constexpr std::pair<const char*, Consumable> kWords[] = {
        {"credits", Consumable::credits},   {"keys", Consumable::keys},
        {"powerups", Consumable::powerups}, {"powerspin", Consumable::powerspins},
        {"eggs", Consumable::eggs},         {"bundle", Consumable::bundles},
        {"coupon", Consumable::coupons},    {"chest", Consumable::chest},
    };
    for (const auto& [word, kind] : kWords) {
        const std::size_t last = id.rfind(word);
        if (last != std::string_view::npos && last > 0) return kind;
    }
    return Consumable::special;
}

// Without a configuration or its noAdsUpgrade entry the first item is an empty string; CanGrant
// refuses empty ids before it searches this list.
std::vector<std::string> InGamePurchasesConstants::GetInGamePurchases() {
    const ApplicationConfig* config = App::Config();
    const std::string noAds =
        config != nullptr ? config->Key("noAdsUpgrade").value_or("") : std::string();
    return {noAds, kDoubler, kBuyBoth};
}

}  // namespace zentorra
