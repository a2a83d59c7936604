/*
 * Each behaviour registers its OnClick under the message name "OnClick" in Awake, then opens its
 * configured window when that message arrives.
 */
#include "ui/WindowButtons.h"

#include "engine/log/Log.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

void WindowsManagerShowWindow::Awake() {
    Answers("OnClick", &WindowsManagerShowWindow::OnClick);
}

void WindowsManagerShowWindow::OnClick() {
    if (!window) {
        engine::log::Warning("No window is provided", Name());
        return;
    }
    // A scene without a window queue makes the click do nothing, with no warning.
    if (AbstractWindowsManager* queue = AbstractWindowsManager::Instance()) {
        queue->AddToQueue(*window);
    }
}

void OnClickEnableWindow::Awake() {
    Answers("OnClick", &OnClickEnableWindow::OnClick);
}

void OnClickEnableWindow::OnClick() {
    ConnectionlessPopupManager::EnableWindowByName(
        windowToEnable, AbstractWindowsManager::DefaultPriorityIndex, false);
}

}  // namespace zentorra
