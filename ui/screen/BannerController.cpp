/*
 * Searches the scene for the controller on each call, without caching.
 */
#include "ui/screen/BannerController.h"

#include "engine/core/Find.h"

namespace zentorra {

BannerController* BannerController::Instance() {
    return engine::FindObjectOfType<BannerController>();
}

}  // namespace zentorra
