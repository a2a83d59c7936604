#pragma once
// What the store asks of the subsystems that come after it (progression and VIP, clubs, ads and
// device services, the lobby). Each answers the least until its owner sets it: no scratch card,
// no VIP extra, no club points, no video, no interstitial.

#include <cstdint>
#include <functional>

#include "app/tracking/PurchaseRecords.h"

namespace zentorra {

struct StoreServices {
    // The current collect bonus; the catalogue scales its credit packages by it.
    std::function<std::int32_t()> creditsBonus;
    // The purchase chain's steps after the grant, each filling its fields of the purchase.
    std::function<void(PurchaseModel&)> scratchCard;
    std::function<void(PurchaseModel&)> vip;
    std::function<void(PurchaseModel&)> clubs;
    std::function<void(const PurchaseModel&)> dailyGoals;
    // The purchase total is above 90 dollars.
    std::function<bool()> playerIsWhale;
    // Any purchase, or the advert removal.
    std::function<bool()> isPurchaser;
    // The advert removal was bought.
    std::function<void()> removeAds;
    // The level-up reward window: grant both rewards; enable or disable its buttons.
    std::function<void()> giveBothLevelUpRewards = [] {};
    std::function<void(bool)> setLevelUpButtonsActive = [](bool) {};
    // Opens the rewarded-video popup for credits; false when no video can be offered.
    std::function<bool()> offerCreditsVideo = [] { return false; };
    // Shows an interstitial in the out-of-credits context; false when none is shown.
    std::function<bool()> showOutOfCreditsInterstitial = [] { return false; };
    // The more-games popup may show, and its opening.
    std::function<bool()> canShowMoreGames = [] { return true; };
    std::function<void()> showMoreGames = [] {};

    // The VIP bonus of a level as a fraction (-1: the player's level): 2 for a player who never
    // bought; without a VIP table nothing more.
    std::function<double(std::int32_t)> vipPurchasePercent;
    // The VIP extra on an amount.
    std::function<engine::Decimal(const engine::Decimal&, bool)> vipAdditionalAmount;
    // The store's VIP panels and scratch card, filled by their owner; empty until it lands.
    std::function<void(const PurchaseModel&)> setUpVipStatus = [](const PurchaseModel&) {};
    std::function<void()> initVipHelp = [] {};
    std::function<void(const PurchaseModel&, ScratchCardType)> setUpScratcher =
        [](const PurchaseModel&, ScratchCardType) {};
    // The package selected on a store tab, for the VIP preview.
    std::function<void(const PurchaseModel&)> vipPackSelected = [](const PurchaseModel&) {};

    StoreServices();
    // The running engine's set; a fresh one per engine.
    static StoreServices& Current();
};

}  // namespace zentorra
