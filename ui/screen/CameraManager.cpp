/*
 * Opens and closes full-screen roots by switching UI cameras in two coroutines. CameraOperator
 * finds the camera in its own hierarchy and hands it to the manager with a delay. Open takes a
 * snapshot of the cameras, waits, then switches off those other than the root's own; Close
 * switches that snapshot back on, waits, then deactivates the root. Snapshots are keyed by root,
 * so a close must name the same root as its open. While isRunning is set a close is refused, but
 * an open merely logs a warning and goes ahead.
 */
#include "ui/screen/CameraManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UICamera.h"

namespace zentorra {

using engine::ui::UICamera;

namespace {
struct ManagerCache {
    engine::Ref<CameraManager> instance;
};

// Searches depth first: the object itself, then the whole subtree of one child before the next
// child. The nearest camera is therefore not always the one returned.
UICamera* FirstCamera(engine::GameObject& object) {
    if (auto* camera = object.GetComponent<UICamera>()) return camera;
    for (engine::GameObject* child : object.Children()) {
        if (auto* camera = FirstCamera(*child)) return camera;
    }
    return nullptr;
}
}  // namespace

CameraManager* CameraManager::Instance() {
    auto* cache = engine::StaticState<ManagerCache>();
    if (cache == nullptr) return nullptr;
    // Searches again whenever the cached reference is empty, so a failed search is not remembered.
    if (!cache->instance) cache->instance = engine::FindObjectOfType<CameraManager>();
    return cache->instance.Get();
}

UICamera* CameraManager::GetCameraInTransform(engine::GameObject& t) {
    UICamera* camera = FirstCamera(t);
    if (camera == nullptr) engine::log::Info("No cameras were found in hierarchy of " + t.Name());
    return camera;
}

void CameraManager::DisableCamerasExcept(engine::Ref<UICamera> cam, float delay,
                                         engine::GameObject& root) {
    if (isRunning) engine::log::Warning("CameraManager: the open operation is already running");
    StartCoroutine(Open(std::move(cam), delay, &root));
}

bool CameraManager::EnableCamerasExcept(engine::Ref<UICamera> cam, float delay,
                                        engine::GameObject& root) {
    if (isRunning) {
        engine::log::Warning("CameraManager: the close operation is already running");
        return false;
    }
    closing_ = StartCoroutine(Close(std::move(cam), delay, &root));
    closingRoot_ = &root;
    return true;
}

// closingRoot_ is still set after a close has run to its end, so the handle is checked as well. A
// stopped routine never reaches its own last line, so isRunning has to be cleared here, or later
// closes would be refused.
bool CameraManager::CancelClose(const engine::GameObject& root) {
    if (closingRoot_ != &root || !IsRunning(closing_)) return false;
    StopCoroutine(closing_);
    closingRoot_.Reset();
    isRunning = false;
    return true;
}

std::vector<engine::Ref<UICamera>> CameraManager::TakeSnapshot(
    const engine::Ref<engine::GameObject>& root) {
    std::vector<engine::Ref<UICamera>> cameras;
    for (UICamera* camera : UICamera::list()) cameras.emplace_back(camera);
    // Drops the entries of roots that are gone and any earlier one of this root, which leaves one
    // snapshot per root for Close to find.
    std::erase_if(snapshots_, [&root](const Snapshot& s) { return !s.root || s.root == root; });
    snapshots_.push_back({root, cameras});
    return cameras;
}

engine::Routine CameraManager::Open(engine::Ref<UICamera> cam, float delay,
                                    engine::Ref<engine::GameObject> root) {
    engine::log::Warning(fmt::format("Forward... {}", delay));
    isRunning = true;
    if (root) root->SetActive(true);
    activeCameras = TakeSnapshot(root);
    // A local copy, because another open during the waits below replaces activeCameras.
    const std::vector<engine::Ref<UICamera>> snapshot = activeCameras;
    currentActiveCamera = cam;
    currentActiveGameobject = root;
    if (snapshot.empty()) co_await engine::WaitForFrames{};
    co_await engine::WaitForSeconds{delay};
    for (const auto& camera : snapshot) {
        // A camera may have been destroyed during the wait. If the root has no camera, cam is null
        // and matches none, so the whole snapshot is switched off.
        if (!camera || camera == cam) continue;
        camera->SetEnabled(false);
        engine::log::Warning("FORWARD: Deactivating " + camera->gameObject().Path());
    }
    isRunning = false;
}

engine::Routine CameraManager::Close(engine::Ref<UICamera> cam, float delay,
                                     engine::Ref<engine::GameObject> root) {
    engine::log::Warning(fmt::format("Reverse... {}", delay));
    isRunning = true;
    std::vector<engine::Ref<UICamera>> snapshot;
    // With a main camera M, opening root A saves M and switches it off; opening B over it later
    // saves A's camera. Closing B brings back A's camera, and closing A then brings back M.
    const auto own = std::find_if(snapshots_.begin(), snapshots_.end(),
                                  [&root](const Snapshot& s) { return s.root == root; });
    if (own != snapshots_.end()) {
        snapshot = own->cameras;
        // Taken out before the waits, so a snapshot that a new open stores for this root in the
        // meantime is not erased.
        snapshots_.erase(own);
    }
    if (!snapshot.empty()) {
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            if (!snapshot[i]) {
                engine::log::Warning(fmt::format("CameraManager activeCamera[{}] is null", i));
                continue;
            }
            if (snapshot[i] == cam) continue;
            snapshot[i]->SetEnabled(true);
            engine::log::Warning("REVERSE: Activating " + snapshot[i]->gameObject().Path());
        }
    } else {
        isRunning = false;
        co_await engine::WaitForFrames{};
    }
    // The restored cameras are already on while the root stays up for the delay, so there is no
    // gap with neither drawing. CancelClose can stop the routine here and keep the root active.
    co_await engine::WaitForSeconds{delay};
    if (root) root->SetActive(false);
    currentActiveCamera.Reset();
    currentActiveGameobject.Reset();
    isRunning = false;
}

void CameraOperator::OnEnable() {
    if (!ignoreOnEnable) TurnOn();
}

namespace {
CameraManager* ManagerOrError() {
    CameraManager* manager = CameraManager::Instance();
    if (manager == nullptr) {
        engine::log::Error("CameraManager is missing from " +
                           engine::SceneManager::ActiveSceneName() +
                           ". Please check if it exists and/or add one. :3");
    }
    return manager;
}
}  // namespace

void CameraOperator::TurnOn() {
    CameraManager* manager = ManagerOrError();
    if (manager == nullptr) return;
    gameObject().SetActive(true);
    camera = CameraManager::GetCameraInTransform(gameObject());
    manager->DisableCamerasExcept(camera, openDelay, gameObject());
}

// Relies on the camera that TurnOn stored. False means that no manager was found or that another
// operation is running; the root then stays as it is, and the caller has to try again.
bool CameraOperator::Close(float delay) {
    CameraManager* manager = ManagerOrError();
    return manager != nullptr && manager->EnableCamerasExcept(camera, delay, gameObject());
}

bool CameraOperator::TurnOff() {
    return Close(closeDelay);
}
bool CameraOperator::TurnOffImmediate() {
    return Close(0);
}

void CameraButtonActivate::OnClick() {
    if (!cameraOperator) return;
    if (state) {
        // Activation opens the root through the operator's OnEnable, unless ignoreOnEnable is set;
        // then the object is switched on but the other cameras are left alone.
        cameraOperator->gameObject().SetActive(true);
    } else {
        cameraOperator->TurnOff();
    }
}

}  // namespace zentorra
