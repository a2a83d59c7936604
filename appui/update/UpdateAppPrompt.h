#pragma once
// The update window: a message, a button that opens the store page and, unless the update is
// forced, a close button (the first UIButtonActivate among the window's children).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButtonActivate.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class UpdateAppPrompt : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> message;
    engine::Ref<engine::ui::UILabel> clickButton;
    std::string Url;

    // Fills the popup manager's update window and queues it with the default priority;
    // nothing when there is no such window.
    static void Show(const std::string& message, const std::string& button, const std::string& url,
                     bool hideCloseButton);
    // The button: opens the address, then closes the window when it can be closed.
    void updateClicked();
    engine::ui::UIButtonActivate* CloseButton();

    // Registers the window's template with the popup manager.
    static void RegisterTemplate();

private:
    engine::Ref<engine::ui::UIButtonActivate> closeButton_;
    bool searched_ = false;
};

}  // namespace zentorra
