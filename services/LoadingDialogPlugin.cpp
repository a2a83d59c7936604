/*
 * Answers the tap query with a fixed "0" and logs a warning.
 */
#include "services/LoadingDialogPlugin.h"

#include "engine/log/Log.h"

namespace zentorra {

std::string LoadingDialogPlugin::getTaps() {
    engine::log::Warning("LoadingDialogPlugin.getTaps()...");
    return "0";
}

}  // namespace zentorra
