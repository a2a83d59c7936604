/*
 * Holds the one set of callbacks through which the progress windows reach other subsystems. The
 * set starts out with the logging versions, and Current hands it out by mutable reference, so
 * replacing a member changes what every later caller gets. Localize goes through the same set.
 */
#include "appui/progress/ProgressHooks.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/UILocalize.h"

namespace zentorra {

ProgressHooks ProgressHooks::Logging() {
    ProgressHooks hooks;
    hooks.queueWindow = [](std::string_view type, int priority) {
        engine::log::Info(
            fmt::format("Progress: window {} asked for (priority {})", type, priority));
    };
    hooks.showErrorPopup = [](std::string_view title, std::string_view message) {
        engine::log::Info(fmt::format("Progress: error popup \"{}\": {}", title, message));
    };
    hooks.localize = [](std::string_view key, std::string_view fallback) {
        // The one hook here that does real work: it copies both views into strings for the text
        // lookup.
        return engine::ui::UILocalize::Text(std::string(key), std::string(fallback));
    };
    // The codes are the key to the player's progress: never written to the log.
    hooks.sendMail = [](std::string_view subject, std::string_view /*body*/) {
        engine::log::Info(fmt::format("Progress: mail composer asked for \"{}\"", subject));
    };
    hooks.blockSpins = [](bool blocked) {
        engine::log::Info(blocked ? "Progress: spins blocked" : "Progress: spins unblocked");
    };
    hooks.sendGoalEvent = [](std::string_view action) {
        engine::log::Info(fmt::format("Progress: goal event {}", action));
    };
    return hooks;
}

ProgressHooks& ProgressHooks::Current() {
    // Built on the first call and kept for the rest of the program.
    static ProgressHooks hooks = Logging();
    return hooks;
}

std::string Localize(std::string_view key, std::string_view fallback) {
    const auto& localize = ProgressHooks::Current().localize;
    // An empty std::function throws when called, so an unset hook is answered here:
    // Localize("link_code") then gives "link_code", and a given fallback wins over the key.
    if (!localize) return std::string(fallback.empty() ? key : fallback);
    return localize(key, fallback);
}

}  // namespace zentorra
