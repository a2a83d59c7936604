/*
 * Hands the picture downloads and the progress hooks the functions that open windows, so that
 * those services need no knowledge of the window classes. ConnectAppWindows has to run before they
 * first ask for a window.
 */
#include "appui/screens/AppWindows.h"

#include <string>
#include <string_view>

#include "app/server/ImageRequest.h"
#include "appui/progress/ProgressHooks.h"
#include "engine/log/Log.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/ErrorPopup.h"
#include "ui/SpinOverlay.h"

namespace zentorra {
namespace {

// When no ErrorPopup can be had, the message is dropped without a log line.
void ShowError(std::string_view title, std::string_view message) {
    if (ErrorPopup* popup = ConnectionlessPopupManager::GetWindow<ErrorPopup>()) {
        popup->ShowErrorPopup(std::string(title), std::string(message));
    }
}

void QueueWindow(std::string_view typeName, int priority) {
    if (ConnectionlessPopupManager::EnableWindowByName(typeName, priority) == nullptr) {
        engine::log::Warning("No window of class " + std::string(typeName) + " to open");
    }
}

}  // namespace

void ConnectAppWindows() {
    net::ImageRequest::SetErrorPopup(
        [](const std::string& title, const std::string& message) { ShowError(title, message); });
    ProgressHooks& progress = ProgressHooks::Current();
    progress.showErrorPopup = ShowError;
    progress.queueWindow = QueueWindow;
    // Maps one flag to a pair of calls: true adds the spin overlay, false removes it.
    progress.blockSpins = [](bool blocked) {
        if (blocked) {
            AddSpinOverlay();
        } else {
            RemoveSpinOverlay();
        }
    };
}

}  // namespace zentorra
