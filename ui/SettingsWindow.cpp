/*
 * Reactivates the listed controls at each opening; closing just deactivates the window's own
 * object.
 */
#include "ui/SettingsWindow.h"

namespace zentorra {

void SettingsWindow::OnEnable() {
    for (const auto& control : reshownOnOpen) {
        if (control) control->SetActive(true);
    }
}

void SettingsWindow::Close() {
    gameObject().SetActive(false);
}

}  // namespace zentorra
