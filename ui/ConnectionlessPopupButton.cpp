/*
 * Opens the window that belongs to a button's type when the button is clicked. WindowClassFor()
 * turns the type into a class name, and OnClick() passes that to the popup manager, either to
 * enable the window by name or to fetch it and show it directly. DoFunctionCall() is separate: it
 * sends a configured message to its own object.
 */
#include "ui/ConnectionlessPopupButton.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

namespace {
// Indexed by the numeric value of ConnectionlessWindowType, so the order must follow that enum; a
// moved entry would open another type's window.
constexpr std::array<std::string_view, 13> kWindowClasses{
    "MoreGamesWindow",     "WatchVideosPopupStandalone",
    "SettingsWindow",      "DailyGoalsWindow",
    "DoubleUpManager",     "",  // the daily treasure has no window of its own
    "QuitConfirmPopup",    "SecretGiftWindow",
    "BonusCollectPopUp",   "HappyHourPopup",
    "LimitedTimePackage",  "SaveProgressPopUp",
    "RestoreProgressPopUp"};

struct TreasureWarning {
    bool logged = false;
};
}  // namespace

std::string_view WindowClassFor(ConnectionlessWindowType type) {
    const auto index = static_cast<std::int32_t>(type);
    // Checked while still signed: a value of -1 cast to size_t would become a huge index.
    if (index < 0 || index >= static_cast<std::int32_t>(kWindowClasses.size())) return {};
    return kWindowClasses[static_cast<std::size_t>(index)];
}

void ConnectionlessPopupButton::Awake() {
    Answers("OnClick", &ConnectionlessPopupButton::OnClick);
}

void ConnectionlessPopupButton::OnClick() {
    const std::string_view type = WindowClassFor(windowType);
    if (type.empty()) {
        auto* warning = engine::StaticState<TreasureWarning>();
        // The flag is shared by all buttons, so repeated clicks log the warning once.
        if (windowType == ConnectionlessWindowType::DailyTresure && warning != nullptr &&
            !warning->logged) {
            warning->logged = true;
            engine::log::Warning("DailyTresure opens no window", Name());
        }
        return;
    }
    if (queueTheWindow) {
        ConnectionlessPopupManager::EnableWindowByName(type);
    } else if (engine::GameObject* window = ConnectionlessPopupManager::GetWindowByName(type)) {
        window->SetActive(true);
    }
}

void ConnectionlessPopupFunctionCall::DoFunctionCall() {
    gameObject().SendMessage(functionName, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace zentorra
