#pragma once
// VIP points and levels earned from purchases, and the perks each level grants. Nothing but the
// player's points is stored: the level and every perk are worked out from them on each call.
// A level argument of -1 means the player's current level, a points argument of -1 the player's
// current points.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "app/tracking/PurchaseRecords.h"
#include "engine/decimal/Decimal.h"
#include "progression/vip/VipEconomy.h"

namespace zentorra {

class VipHandler {
public:
    // The package kinds whose purchases earn VIP extras and points.
    static constexpr std::array<Consumable, 8> AcceptedVipPurchaseTypes{
        Consumable::credits, Consumable::keys,         Consumable::eggs,    Consumable::powerups,
        Consumable::sale,    Consumable::subscription, Consumable::special, Consumable::bundles};

    // Grants goods of a kind to the player; the purchases' owner hands in its own.
    using RewardPlayer = std::function<void(Consumable kind, std::int64_t amount)>;

    // The player's VIP points; 0 without a player, and for a negative count (logged).
    static std::int32_t TotalPlayerPoints();

    // The level whose range holds the points: 1 from 0 points, 25 from 2511200; 0 for
    // negative points.
    static std::int32_t GetVIPLevel(std::int32_t fromPoints = -1);
    static std::int32_t GetMaxVIPLevel();
    static bool IsMaxLevel();
    // "req_points" of the row; past the table, the last row's.
    static std::int32_t GetRequiredPointsByIndex(std::int32_t index);
    static std::int32_t GetMaxRequiredPoints();

    // Points above the start of the level that those points reach.
    static std::int32_t GetPointsEarnedThisLevel(std::int32_t totalPlayerPoints = -1);
    // The width of a level in points; 0 at the top level.
    static std::int32_t GetTotalPointsToEarnThisLevel(std::int32_t level = -1);
    // 0 to 1 of the current level done; 1 at the top level.
    static float GetLevelProgressPercent(std::int32_t level = -1);

    // The purchase multiplier: 2 before the player's first purchase, else the level's share.
    static float GetPurchasePercentByLevel(std::int32_t level = -1);
    // Fractions (0.1 for 10 %) of the level's row; 0 below level 1.
    static float GetPurchasePercentWithoutFirst(std::int32_t level = -1);
    static float GetLoginBonusPercentByLevel(std::int32_t cardLevel = -1);
    static float GetVipPercentByLevel(std::int32_t cardLevel = -1);
    static std::int32_t GetClubPointsByLevel(std::int32_t level = -1);
    static float GetVIPPercentBonus();

    // The raw whole numbers of a column in row `index`; 0 outside the table.
    static std::int32_t GetVIPPurchasePercentByIndex(std::int32_t index);
    static std::int32_t GetLoginBonusPercentByIndex(std::int32_t index);
    static std::int32_t GetVipPercentByIndex(std::int32_t index);
    static std::int32_t GetClubPointsByIndex(std::int32_t index);

    static std::span<const VipLevelRow> GetVIPConfiguration();

    // The VIP points a spend (dollars) earns: a step function, each further 199.99 dollars adding
    // another 18500 points. Huge and infinite prices give the most points an int32 holds; a price
    // that is not a number earns none (with a warning).
    static std::int32_t CalculateVIPPointsFromPrice(float price);

    // The VIP extra on an amount of goods, with or without the first-purchase rule; the decimal
    // form keeps 7 significant digits, the whole form is truncated and saturates.
    static engine::Decimal GetAdditionalAmountByAmountDecimal(const engine::Decimal& amount,
                                                              bool considerFirstPurchase);
    static std::int32_t GetAdditionalAmountByAmount(std::int32_t amount,
                                                    bool considerFirstPurchase);

    // The player's points as they would be after buying that package.
    static std::int32_t HypothesizeTotalVIPPointsFromPurchase(
        const PurchaseModel& hypotheticalPurchase);

    // Grants the VIP extras of a completed purchase through `reward`, adds its points to the
    // player and records both on the purchase. Kinds outside the accepted list are left alone,
    // and a price below 0 or not finite earns no points (logged). Saves nothing.
    static void ProcessPurchase(PurchaseModel& currentPurchase, const RewardPlayer& reward);
};

}  // namespace zentorra
