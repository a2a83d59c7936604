#pragma once
// The purchase chain's club step: a purchase earns club points by the buyer's VIP level and
// its price, and once granted and reported they are contributed to the player's club.

#include <cstdint>
#include <functional>

#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

class ClubsBonusHandler {
public:
    // The club points of a VIP level in the VIP table; 0 until the VIP table gives them.
    using VipClubPoints = std::function<std::int32_t(std::int32_t vipLevel)>;
    static void SetVipClubPoints(VipClubPoints points);

    // After the VIP step recorded the VIP level, before the purchase is registered.
    static void ProcessPurchase(PurchaseModel& currentPurchase);
    // Once the purchase is granted, registered and reported.
    static void ServerValidatedPurchase(const PurchaseModel& currentPurchase);
    // The club points of a purchase at a VIP level: the level's points plus the price rounded
    // to whole dollars (halves to the even neighbour) times the multiplier.
    static std::int32_t Contribution(double salePrice, std::int32_t vipLevel);
    // Hands both steps to the store and the purchase tracking.
    static void Install();
};

}  // namespace zentorra
