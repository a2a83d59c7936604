#pragma once
// Buttons that open windows: one of a fixed set of windows by type, and one that sends a named
// message to its own object.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace zentorra {

enum class ConnectionlessWindowType : std::int32_t {
    MoreGamesWindow = 0,
    WatchVideosPopupStandalone = 1,
    SettingsWindow = 2,
    DailyGoals = 3,
    DoubleUp = 4,
    DailyTresure = 5,
    QuitPopup = 6,
    SecretGiftPopUp = 7,
    BonusCollect = 8,
    HappyHour = 9,
    LimitedTimePackage = 10,
    SaveProgressPopup = 11,
    RestoreProgressPopup = 12,
};

// The window class a type opens; empty for DailyTresure (no window) and values off the table.
std::string_view WindowClassFor(ConnectionlessWindowType type);

class ConnectionlessPopupButton : public engine::Behaviour {
public:
    ConnectionlessWindowType windowType = ConnectionlessWindowType::MoreGamesWindow;
    // Through the queue with the default priority, or at once.
    bool queueTheWindow = true;

    // The button's click: opens the window of its type.
    void OnClick();
    ConnectionlessWindowType GetWindowType() const { return windowType; }

protected:
    void Awake() override;
};

class ConnectionlessPopupFunctionCall : public engine::Behaviour {
public:
    std::string functionName;

    // Bound to a button's click listeners: sends `functionName` to this object; no receiver
    // is no error.
    void DoFunctionCall();
};

}  // namespace zentorra
