/*
 * Turns a purchase into club points in two steps that run at different times. ProcessPurchase
 * works out the points and writes them on the purchase record; ServerValidatedPurchase later reads
 * them back from the record and contributes them, so the amount is settled at the first step.
 * Install connects the steps to the store services and the purchase tracking. The points of a VIP
 * level come from a replaceable function kept in the engine state.
 */
#include "social/ClubsBonusHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/tracking/TrackingHandler.h"
#include "engine/loop/Engine.h"
#include "social/ClubGates.h"
#include "social/ClubManager.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

struct HandlerState {
    // Starts as a function that returns 0, so Contribution can call it without testing for an
    // empty one.
    ClubsBonusHandler::VipClubPoints vipClubPoints = [](std::int32_t) { return 0; };
};

HandlerState& State() {
    return engine::EngineState<HandlerState>();
}

bool EarnsVipPoints(Consumable kind) {
    switch (kind) {
        case Consumable::credits:
        case Consumable::keys:
        case Consumable::eggs:
        case Consumable::powerups:
        case Consumable::sale:
        case Consumable::subscription:
        case Consumable::special:
        case Consumable::bundles:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ClubsBonusHandler::SetVipClubPoints(VipClubPoints points) {
    State().vipClubPoints = std::move(points);
}

std::int32_t ClubsBonusHandler::Contribution(double salePrice, std::int32_t vipLevel) {
    // Levels below 1 skip the lookup. The 64-bit type lets the sum below pass the 32-bit maximum
    // before it is capped.
    const std::int64_t levelPoints = vipLevel >= 1 ? State().vipClubPoints(vipLevel) : 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double dollars = std::isfinite(salePrice) ? std::nearbyint(salePrice) : 0.0;
    // Clamped while still a double, which keeps the later cast in range and makes a negative price
    // earn 0. A price of 4.99 counts as 5 dollars here, and 2.5 as 2.
    const double pricePoints =
        std::clamp(dollars * ClubManager::ClubPointsEarned_PurchaseMultiplier, 0.0,
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(levelPoints + static_cast<std::int64_t>(pricePoints),
                               std::numeric_limits<std::int32_t>::max()));
}

void ClubsBonusHandler::ProcessPurchase(PurchaseModel& currentPurchase) {
    // A purchase that fails either check keeps both club fields as they came in.
    if (!EarnsVipPoints(currentPurchase.PurchaseType) || !ClubGates::PurchasesUnlocked()) return;
    currentPurchase.ClubsApplied = true;
    currentPurchase.ClubsContribution =
        Contribution(currentPurchase.SalePrice, currentPurchase.VipLevel);
}

void ClubsBonusHandler::ServerValidatedPurchase(const PurchaseModel& currentPurchase) {
    ClubManager::contribute(currentPurchase.ClubsContribution,
                            ContributionCondition::PURCHASE_PACKAGE, false);
}

void ClubsBonusHandler::Install() {
    StoreServices::Current().clubs = &ClubsBonusHandler::ProcessPurchase;
    if (TrackingHandler* tracking = TrackingHandler::Instance()) {
        tracking->sources.contributeClubPoints = &ClubsBonusHandler::ServerValidatedPurchase;
    }
}

}  // namespace zentorra
