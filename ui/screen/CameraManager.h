#pragma once
// Camera switching for full-screen roots (the store among them): while such a root is open
// only its own camera draws; the cameras that were on come back when it closes. Each open
// root keeps its own snapshot, so nested roots restore what each of them switched off.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class UICamera;
}

namespace zentorra {

class CameraManager : public engine::Behaviour {
public:
    // The scene's camera manager, cached.
    static CameraManager* Instance();

    // The cameras the latest opening found on.
    std::vector<engine::Ref<engine::ui::UICamera>> activeCameras;
    engine::Ref<engine::ui::UICamera> currentActiveCamera;
    engine::Ref<engine::GameObject> currentActiveGameobject;
    bool isRunning = false;

    void DisableCamerasExcept(engine::Ref<engine::ui::UICamera> cam, float delay,
                              engine::GameObject& root);
    // False, with a warning, while an operation runs.
    bool EnableCamerasExcept(engine::Ref<engine::ui::UICamera> cam, float delay,
                             engine::GameObject& root);
    // Calls off a close of that root that is still waiting to switch the root off (the root is
    // opened again); false when none is.
    bool CancelClose(const engine::GameObject& root);
    static engine::ui::UICamera* GetCameraInTransform(engine::GameObject& t);
    engine::ui::UICamera* CurrentlyActiveCamera() const { return currentActiveCamera.Get(); }
    engine::GameObject* CurrentlyActiveGameObject() const { return currentActiveGameobject.Get(); }

private:
    struct Snapshot {
        engine::Ref<engine::GameObject> root;
        std::vector<engine::Ref<engine::ui::UICamera>> cameras;
    };

    engine::Routine Open(engine::Ref<engine::ui::UICamera> cam, float delay,
                         engine::Ref<engine::GameObject> root);
    engine::Routine Close(engine::Ref<engine::ui::UICamera> cam, float delay,
                          engine::Ref<engine::GameObject> root);
    std::vector<engine::Ref<engine::ui::UICamera>> TakeSnapshot(
        const engine::Ref<engine::GameObject>& root);

    std::vector<Snapshot> snapshots_;
    engine::RoutineHandle closing_{};
    engine::Ref<engine::GameObject> closingRoot_;
};

// A full-screen root: turning it on leaves only its camera drawing.
class CameraOperator : public engine::Behaviour {
public:
    float openDelay = 0.7F;
    float closeDelay = 0.1F;
    engine::Ref<engine::ui::UICamera> camera;
    bool ignoreOnEnable = false;

    void TurnOn();
    bool TurnOff();
    bool TurnOffImmediate();

protected:
    void OnEnable() override;

private:
    bool Close(float delay);
};

class CameraButtonActivate : public engine::Behaviour {
public:
    engine::Ref<CameraOperator> cameraOperator;
    bool state = false;
    void OnClick();

protected:
    void Awake() override { Answers("OnClick", &CameraButtonActivate::OnClick); }
};

}  // namespace zentorra
