#pragma once
// The back key (Escape on the desktop) acts like a tap on the screen's way out: it presses the
// quit-confirmation button, else the leave-machine button, else the scene button. An open window
// comes first: the key presses the window's own way out (its close or no button), and does
// nothing more while the window stays. Nothing at all happens while a blackjack hand is in play
// or a special spin is queued.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/MonoSingleton.h"

namespace zentorra {

class BackButtonController : public MonoSingletonSelfGenerating<BackButtonController> {
public:
    // A button class the key can press: its name and how to find its first active object.
    struct ButtonClass {
        std::string name;
        std::function<engine::GameObject*()> findFirstActive;
    };

    // In order of precedence; filled when the controller starts.
    std::vector<ButtonClass> buttons;

    // The buttons of a window that dismiss it, by object name.
    static constexpr std::string_view kWindowWaysOut[] = {"CloseButton", "NoButton"};

    // Whether the back key was released in this frame.
    static bool backButtonPressed();
    // Acts as if the back key was released now.
    void triggerTask();

protected:
    // Kept across scene changes, so the key works in every scene after the first request.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Blocked() const;
};

}  // namespace zentorra
