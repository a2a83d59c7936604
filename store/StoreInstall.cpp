#include "store/StoreInstall.h"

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
}

}  // namespace zentorra
