#pragma once
// The error window: a title, a message and an OK button that closes it. Shown at once, outside
// the window queue (the queue still dims the screen behind it once it counts it).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class ErrorPopup : public engine::Behaviour {
public:
    ErrorPopup();

    engine::Ref<engine::ui::UILabel> titleLabel;
    engine::Ref<engine::ui::UILabel> messageLabel;

    // Fills and shows the error window made last; this one when that one is gone. Missing
    // labels are skipped, the window is shown all the same.
    void ShowErrorPopup(const std::string& title, const std::string& message);
    // The OK button's action.
    void Close();

    // The error window made last, or none.
    static ErrorPopup* Last();

protected:
    void Awake() override;
};

}  // namespace zentorra
