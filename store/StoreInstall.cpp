#include "store/StoreInstall.h"

#include "store/Awards.h"
#include "store/OfferWindowTemplates.h"
#include "store/StoreConfig.h"
#include "store/screen/OfferTemplates.h"
#include "store/screen/StoreTemplates.h"

namespace zentorra {

void InstallStore() {
    StoreConfig::Install();
    RegisterOfferWindowTemplates();
    RegisterStoreTemplates();
    RegisterOfferTemplates();
    // Present from the start, so that awards held from an earlier run are shown in the first
    // scene and again after a scene change drops their receipts.
    AwardController::Instance();
}

}  // namespace zentorra
