#include "store/StoreInstall.h"

#include "app/App.h"
#include "store/OfferWindowTemplates.h"
#include "store/StoreConfig.h"
#include "store/billing/PurchasesComponent.h"
#include "store/screen/OfferTemplates.h"
#include "store/screen/StoreTemplates.h"

namespace zentorra {

void InstallStore() {
    App::InstallComponent(MakeAppComponent<PurchasesComponent>());
    StoreConfig::Install();
    RegisterOfferWindowTemplates();
    RegisterStoreTemplates();
    RegisterOfferTemplates();
}

}  // namespace zentorra
