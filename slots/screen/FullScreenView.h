#pragma once
// The machine screen's full-screen view: the reel area cleared for the help or a game that
// takes it over. The manager grows the reel frame and background, shrinks and fades the reels,
// slides the star panel away and tweens the spin controls and the top bar out, then announces
// the switch with "OnFullScreenToggle". Leaving reverses it all.

#include "app/core/Notification.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

// One control group's hide and show motion for the heads-up display: its tween forward leads
// to the shown position, backward to the hidden one.
class HideSpinControlsTween : public engine::Behaviour {
public:
    enum class ControlsType { SpinControls = 0, TopStatusBar = 1, Other = 2 };

    ControlsType controlsType = ControlsType::SpinControls;
    engine::Ref<engine::ui::UITweener> tween;

    // Plays only when the group's type is ifControlsType.
    void Show(bool state, ControlsType ifControlsType);
    void Show(bool state);

protected:
    void Awake() override;
};

class FullScreenManager : public engine::Behaviour {
public:
    using Vec3 = engine::ui::Vec3;

    // True while the view is full-screen; cleared when a manager wakes and when it is disabled.
    static inline bool isFullScreenView = false;

    float transitionDuration = 0.45f;
    engine::ui::UITweener::Method transitionEaseType = engine::ui::UITweener::Method::EaseInOut;
    engine::Ref<engine::GameObject> fullScreenHelpRoot;
    engine::Ref<engine::GameObject> fullScreenHelpControls;
    engine::Ref<engine::GameObject> panelFG_ReelsBorder;
    Vec3 panelFG_ReelsBorder_scaleUp{1.15f, 1.15f, 1};
    Vec3 panelFG_ReelsBorder_originalScale{1, 1, 1};
    engine::Ref<engine::GameObject> panelBG_ReelsBackground;
    Vec3 panelBG_ReelsBackground_scaleUp{1.08f, 1.08f, 1};
    Vec3 panelBG_ReelsBackground_originalScale{1, 1, 1};
    // The reels' parent: shrunk and faded out in the full-screen view.
    engine::Ref<engine::GameObject> reelScale;
    Vec3 reelScaleDown{0.5f, 0.5f, 0.5f};
    Vec3 reelScale_originalScale{1, 1, 1};
    engine::Ref<engine::GameObject> panelFiveStar;
    Vec3 panelFiveStar_positionOut;
    Vec3 panelFiveStar_originalPosition;
    float panelFiveStar_moveDistance = 200;

    // The scene's manager; none, with a warning, when the scene has none (the caller's switch
    // is then skipped).
    static FullScreenManager* Instance();
    // Sets the flag and announces it; runs no tweens and leaves the controls alone.
    static void FireFullScreen();

    void ToggleFullScreen(bool showHelp);
    void GoFullScreen(bool state, bool showHelp);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(const engine::Ref<engine::GameObject>& target, Vec3 scale) const;
};

// The help content's root: the help's own controls show exactly while the help does.
class FullScreenHelpUIRoot : public engine::Behaviour {
public:
    engine::Ref<FullScreenManager> manager;

protected:
    void OnEnable() override { ShowControls(true); }
    void OnDisable() override { ShowControls(false); }

private:
    void ShowControls(bool show);
};

// The help button: the first press during auto-spin only stops auto-spin.
class ButtonFullScreenHelpToggle : public engine::Behaviour {
public:
    engine::Ref<FullScreenManager> fullScreenManager;

    void OnClick();

protected:
    void Awake() override;
};

// Holds the full-screen view while its object is enabled.
class FullScreenWhileEnabled : public engine::Behaviour {
public:
    bool isQuitting = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { isQuitting = true; }
};

// Fades its object (and, with doRecursively, its subtree) on each switch of the view.
class SetAlphaOnFullScreen : public engine::Behaviour {
public:
    float normalAlpha = 1;
    float fullscreenAlpha = 0;
    bool tween = true;
    float duration = 0.5f;
    bool doRecursively = false;
    std::vector<engine::Ref<engine::GameObject>> ignoreHierarchy;

    void OnFullScreenToggle();
    void FullScreenFade(engine::GameObject& object);
    bool ContainsHierarchy(const engine::GameObject& object) const;

protected:
    void Awake() override;
};

}  // namespace zentorra
