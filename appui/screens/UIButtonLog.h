#pragma once
// A toolkit button for places whose presses are meant to be logged, and the registry of such
// buttons. Its press shows no pressed tint; hover and click are the toolkit button's.

#include <vector>

#include "engine/ui/UIButton.h"

namespace zentorra {

class UIButtonLog : public engine::ui::UIButton {
protected:
    void Awake() override;

private:
    void OnPressIgnored(bool /*pressed*/) {}
};

class UIButtonLogManager {
public:
    UIButtonLogManager() = delete;

    // Lists the button once, in registration order (no tracker is attached in this system).
    static void Register(UIButtonLog& button);
    static std::vector<UIButtonLog*> preRegistrationButtons();
};

}  // namespace zentorra
