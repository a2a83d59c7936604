/*
 * Holds the process's one social plugin in a function static, building the desktop one when
 * Current finds none.
 */
#include "platform/FacebookPlugin.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<FacebookPlugin>& Installed() {
    static std::unique_ptr<FacebookPlugin> plugin;
    return plugin;
}

}  // namespace

FacebookPlugin& FacebookPlugin::Current() {
    auto& plugin = Installed();
    if (!plugin) plugin = std::make_unique<DesktopFacebookPlugin>();
    return *plugin;
}

// Hands the previous plugin to the caller, null if there was none; installing null makes the next
// Current build a fresh desktop plugin.
std::unique_ptr<FacebookPlugin> FacebookPlugin::Install(std::unique_ptr<FacebookPlugin> plugin) {
    return std::exchange(Installed(), std::move(plugin));
}

std::string DesktopFacebookPlugin::AvailableTask() {
    calls.push_back("available");
    return task;
}

void DesktopFacebookPlugin::PerformTask(Done done) {
    calls.push_back("perform " + task);
    // The call is recorded even when nobody is told.
    if (task == "task_none" || !done) return;
    done(task, answer);
}

}  // namespace platform
