#pragma once
// The machine screen's way back to the lobby: the interface pops in when the reels are ready;
// a press animates it out, stops automatic spinning, leaves the tournament state, announces the
// switch ("OnMenuLoadingSoon"), remembers the machine left and loads the lobby through the scene
// switch after the animation. A forwarder lets other buttons press it.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class ButtonBackToMenu : public engine::Behaviour {
public:
    // The scene to load; empty: the button does nothing.
    std::string level;
    float delay = 0;
    engine::ui::Vec3 scaleAmount{1.22f, 1.22f, 1};
    engine::ui::Vec3 scaleAmount2nd{1.1f, 1.1f, 1};
    engine::ui::UITweener::Method easeType = engine::ui::UITweener::Method::EaseIn;
    std::vector<engine::Ref<engine::GameObject>> TweenThese;
    std::vector<engine::Ref<engine::GameObject>> scaleIn;
    std::vector<engine::Ref<engine::GameObject>> scaleOut;
    std::vector<engine::Ref<engine::GameObject>> scaleOut2nd;
    std::vector<engine::Ref<engine::ui::UIPanel>> fadePanels;
    float fadeTime = 0.2f;

    void OnClick();
    void LoadLevel();
    void ScaleIn();

protected:
    void Awake() override;

private:
    void Fade(float from, float to, float after);
};

class ButtonBackToMenuClickForwarder : public engine::Behaviour {
public:
    engine::Ref<ButtonBackToMenu> backToMenu;
    void OnClick();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zentorra
