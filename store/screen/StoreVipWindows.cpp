#include "store/screen/StoreVipWindows.h"

#include "progression/vip/ScratchCard.h"
#include "progression/vip/VipBars.h"
#include "progression/vip/VipHandler.h"
#include "store/StoreServices.h"
#include "store/screen/StoreViewUI.h"

namespace zentorra {
namespace {

// The store's copy of a window class, once the store has been built with it.
template <class T>
T* StoreWindowOf(engine::Ref<engine::GameObject> StoreViewUI::*slot) {
    StoreViewUI* view = StoreViewUI::Instance();
    if (view == nullptr || !(view->*slot)) return nullptr;
    return (view->*slot)->GetComponent<T>();
}

}  // namespace

void InstallStoreVipWindows() {
    RegisterVipStatusWindow();
    RegisterVipStoreTemplates();
    RegisterScratchCard();
    StoreServices& services = StoreServices::Current();
    services.setUpVipStatus = [](const PurchaseModel& purchase) {
        if (auto* window = StoreWindowOf<VipStatusWindow>(&StoreViewUI::vipStatusWindow))
            window->Setup(purchase);
    };
    services.initVipHelp = [] {
        if (auto* window = StoreWindowOf<VipHelpWindow>(&StoreViewUI::vipHelpWindow))
            window->Init();
    };
    // The purchase's card was drawn and kept waiting with it; the store's card offers the one
    // that has waited longest, so each is paid once, in turn.
    services.setUpScratcher = [](const PurchaseModel&, ScratchCardType) {
        if (auto* card = StoreWindowOf<ScratchCard>(&StoreViewUI::scratchCard))
            card->SetUpNextPendingCard();
    };
    services.vipPackSelected = &VipPreviewer::NewPackSelected;
    // The header and the rows read the bonus the purchase will be granted: the VIP table's.
    services.vipPurchasePercent = [](std::int32_t level) {
        return static_cast<double>(VipHandler::GetPurchasePercentByLevel(level));
    };
    services.vipAdditionalAmount = &VipHandler::GetAdditionalAmountByAmountDecimal;
}

}  // namespace zentorra
