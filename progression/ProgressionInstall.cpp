#include "progression/ProgressionInstall.h"

#include "app/core/ProgressionHooks.h"
#include "progression/SpecialsManager.h"
#include "progression/VipHandler.h"

namespace zentorra {

void InstallProgressionHooks() {
    SetProgressionHooks({&VipHandler::GetVIPLevel, &SpecialsManager::IsActive});
}

}  // namespace zentorra
