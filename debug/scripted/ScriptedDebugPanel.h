#pragma once
// The scripted debug panel and its loader. A loader placed in a scene loads the panel's template
// two seconds (game time) after it starts, on a registered device, unless the tester asked it not
// to for this run. The panel starts parked (its window where the template puts it, the scrolling
// contents hidden) and opens centred from its opening control.

#include "debug/DebugBehaviour.h"
#include "debug/WindowPlacement.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GameObject;
}

namespace zentorra::debug {

class ScriptedDebugPanelContent;

class ScriptedDebugPanelInstantiator : public DebugBehaviour {
public:
    static constexpr const char* kPanelPath = "Prefabs/DebugTweakPanel/Scripted/ScriptedDebugPanel";
    static constexpr double kLoadDelay = 2;

    // Process-wide (engine-wide) switches.
    struct Switches {
        bool dontShow = false;
        double loadAtTime = 0;
    };
    static Switches& switches();

    // A pending load happens on the next frame.
    static void LoadInstantly();
    // While set no loader loads the panel; setting it removes the loaded panel.
    void DontShow(bool state);

protected:
    void Start() override;

private:
    engine::Routine Load(double delayTime);
};

class ScriptedDebugPanel : public DebugBehaviour {
public:
    static constexpr double kHideContentsDelay = 0.2;

    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> draggablePanel;
    engine::Ref<engine::GameObject> draggableRoot;
    engine::Ref<engine::GameObject> cancelBG;
    engine::Ref<ScriptedDebugPanelContent> content;
    float draggableCenterPositionX = 420;
    engine::ui::Vec3 draggableDefaultPosition;

    static ScriptedDebugPanel* Instance();

    void ShowDebugTweakPanel(bool state);
    void CenterWindowPosition();
    void ResetWindowPosition();
    void HideContents();
    void CancelBGOnClick(engine::GameObject& sender);
    void OnDebugTweakPanelDontShowClicked();
    void NextLanguage();
    bool IsOpen() const;

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;
    void OnDestroy() override;

private:
    WindowPlacement Window() const;
};

}  // namespace zentorra::debug
