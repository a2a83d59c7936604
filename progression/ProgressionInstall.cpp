/*
 * Passes two static functions by address, in the order the hooks structure takes them.
 */
#include "progression/ProgressionInstall.h"

#include "app/core/ProgressionHooks.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/vip/VipHandler.h"

namespace zentorra {

void InstallProgressionHooks() {
    SetProgressionHooks({&VipHandler::GetVIPLevel, &SpecialsManager::IsActive});
}

}  // namespace zentorra
