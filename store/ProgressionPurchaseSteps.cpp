#include "store/ProgressionPurchaseSteps.h"

#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipHandler.h"
#include "store/PurchasesHandler.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

void Reward(Consumable kind, std::int64_t amount) {
    PurchasesHandler::Instance()->RewardPlayer(kind, amount);
}

}  // namespace

void InstallProgressionPurchaseSteps() {
    StoreServices& services = StoreServices::Current();
    services.scratchCard = [](PurchaseModel& purchase) { ScratchCardHandler::Instance().ProcessPurchase(purchase, Reward); };
    services.vip = [](PurchaseModel& purchase) { VipHandler::ProcessPurchase(purchase, Reward); };
}

}  // namespace zentorra
