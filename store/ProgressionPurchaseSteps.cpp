/*
 * Joins store and progression by filling function slots that each side calls. Apart from the
 * assignments nothing happens here: the functions run later, at a purchase or look-up, and use the
 * handlers and packages that exist then.
 */
#include "store/ProgressionPurchaseSteps.h"

#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipHandler.h"
#include "store/PurchasesHandler.h"
#include "store/StoreController.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

void Reward(Consumable kind, std::int64_t amount) {
    PurchasesHandler::Instance()->RewardPlayer(kind, amount);
}

}  // namespace

void InstallProgressionPurchaseSteps() {
    StoreServices& services = StoreServices::Current();
    services.creditsBonus = &GeneralBonusCollectWindow::CreditsBonus;
    BonusServices::Current().fiveDollarPackageCredits = [] {
        // Of the credit table's prices, 4.99 lies nearest to 4.5. No package, or an amount with no
        // 64-bit form, gives 0.
        const auto packages =
            StoreController::GetNearestPackagesToPrice(Consumable::credits, 4.5, 1);
        return packages.empty() ? std::int64_t{0}
                                : packages.front().Credits().Truncate().ToInt64().value_or(0);
    };
    services.scratchCard = [](PurchaseModel& purchase) {
        ScratchCardHandler::Instance().ProcessPurchase(purchase, Reward);
    };
    services.vip = [](PurchaseModel& purchase) { VipHandler::ProcessPurchase(purchase, Reward); };
}

}  // namespace zentorra
