#pragma once
// The support entry points on screens: the FAQ and conversation buttons, the conversation
// button's visibility for recent spenders, the feedback e-mail button; and the game-services
// components, which do nothing on this platform.

#include <string>

#include "app/AppComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"

namespace zentorra {

// Routes its button's click to an action; the base of the support buttons.
class SupportButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIButton> button;
    virtual void OnClick() = 0;

protected:
    void Awake() override;
};

class ButtonOpenFAQs : public SupportButton {
public:
    void OnClick() override;
};

class ButtonOpenHelpShift : public SupportButton {
public:
    void OnClick() override;
};

class OpenEmailButton : public SupportButton {
public:
    std::string SubjectDetail = "Leave Feedback";
    std::string Body;
    void OnClick() override;
};

// Shows the conversation button only to a player who purchased within the knob's days.
class ToggleHelpShift : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> helpShiftButton;

protected:
    void OnEnable() override;
};

class GooglePlayServicesComponent : public AppComponent {
public:
    GooglePlayServicesComponent(std::string gameName, std::string gameObjectName)
        : AppComponent(std::move(gameName), std::move(gameObjectName)) {
        SetComponentName("GooglePlayServicesComponent");
    }
    bool RunInMainThread() const override { return true; }
};

class NativeLeaderboardsComponent : public AppComponent {
public:
    NativeLeaderboardsComponent(std::string gameName, std::string gameObjectName)
        : AppComponent(std::move(gameName), std::move(gameObjectName)) {
        SetComponentName("NativeLeaderboardsComponent");
    }
    virtual bool ShouldInitializeLeaderboards() const { return true; }
    void onStartApp() override { (void)ShouldInitializeLeaderboards(); }
};

}  // namespace zentorra
