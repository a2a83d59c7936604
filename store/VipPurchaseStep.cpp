/*
 * Fills the purchase chain's VIP slot with a step that runs VipHandler on the purchase and pays
 * its extras through PurchasesHandler::RewardPlayer.
 */
#include "store/VipPurchaseStep.h"

#include "progression/vip/VipHandler.h"
#include "store/PurchasesHandler.h"
#include "store/StoreServices.h"

namespace zentorra {

void InstallVipPurchaseStep() {
    StoreServices::Current().vip = [](PurchaseModel& purchase) {
        VipHandler::ProcessPurchase(purchase, [](Consumable kind, std::int64_t amount) {
            PurchasesHandler::Instance()->RewardPlayer(kind, amount);
        });
    };
}

}  // namespace zentorra
