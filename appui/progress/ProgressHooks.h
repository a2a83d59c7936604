#pragma once
// What the save and restore windows need of the subsystems that come later: the popup manager
// (queue a window by its class, show the error popup), the localisation tables, the device's
// mail composer, the slot engine's spin-blocking overlay and the daily goals. Until those land,
// each hook only logs what it was asked; a text comes from the language table.

#include <functional>
#include <string>
#include <string_view>

namespace zentorra {

struct ProgressHooks {
    std::function<void(std::string_view windowType, int priority)> queueWindow;
    std::function<void(std::string_view title, std::string_view message)> showErrorPopup;
    std::function<std::string(std::string_view key, std::string_view fallback)> localize;
    std::function<void(std::string_view subject, std::string_view body)> sendMail;
    std::function<void(bool blocked)> blockSpins;
    std::function<void(std::string_view goalAction)> sendGoalEvent;

    // The hooks in use; the logging stand-ins until the window system sets its own.
    static ProgressHooks& Current();
    static ProgressHooks Logging();
};

// The localised text of a key, or `fallback` (the key itself when none is given).
std::string Localize(std::string_view key, std::string_view fallback = {});

}  // namespace zentorra
