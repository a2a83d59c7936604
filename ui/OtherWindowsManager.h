#pragma once
// The live window queue of the persistent UI root. Callers queue windows with a priority; the
// queue shows one at a time, at the end of a frame in which no window is active, the lowest
// priority number first (equal numbers in the order they came). While any window is active or
// queued it dims the screen behind with the background the window's QueuedWindow asks for,
// stops clicks behind it unless the window lets them through, and holds one overlay on the slot
// engine (see SpinOverlay.h) so that no spin starts.
//
// Windows are the direct children of the queue's own object and of every object tagged
// "OtherWindows" (the additional roots, looked up on wake and after each scene load). A window
// is open while its own active flag is set; the current window is the first open one in that
// order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/QueuedWindow.h"

namespace zentorra {

class OtherWindowsManager : public AbstractWindowsManager {
public:
    // The tag of the additional roots whose children are windows too.
    static constexpr const char* kWindowRootTag = "OtherWindows";
    static constexpr float kBackgroundAlpha = 0.75F;
    static constexpr float kFadeSeconds = 0.15F;

    struct WindowAttributes {
        engine::Ref<engine::GameObject> windowObject;
        int priorityIndex = DefaultPriorityIndex;
    };

    // Set on the template.
    engine::Ref<engine::GameObject> backgroundFull;
    engine::Ref<engine::GameObject> backgroundBanner;
    engine::Ref<engine::GameObject> backgroundClickStop;

    // The queue in the scene; none (logged once per scene) when there is none.
    static OtherWindowsManager* Instance();

    // Queue a window (nothing when it is open or queued already); the pump shows it later.
    void ShowWindow(engine::GameObject& window) { AddToQueue(window); }
    void ShowWindow(engine::GameObject& window, int priority) { AddToQueue(window, priority); }
    void AddToQueue(engine::GameObject& window) override;
    void AddToQueue(engine::GameObject& window, int priority) override;
    // Drops the window's entry; a window already on screen stays open.
    void RemoveFromQueue(engine::GameObject& window) override;
    // Before a scene change: empties the queue (logging what it held) and closes every open
    // window, so nothing of this scene stays on screen over the next.
    void ClearQueueAndDisableCurrentWindow() override;

    // The window shown next (the queue's head), not the one on screen.
    std::string DebugGetCurrentWindowName() const override;
    std::int32_t DebugGetActiveWindowsCount() const override;
    std::int32_t DebugGetQueuedWindowsCount() const override;
    std::string DebugGetQueuedWindowsList() const override;
    std::string GetQueuedWindowNames() const { return DebugGetQueuedWindowsList(); }
    std::string GetActiveWindowNames() const;
    std::string GetWindowRootNames() const;

    engine::GameObject* CurrentActiveWindow() const override;
    QueuedWindow* CurrentActiveQueuedWindow() const;
    const std::vector<WindowAttributes>& QueuedWindows() const { return queuedWindows_; }
    bool HoldsSpinOverlay() const { return holdsOverlay_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    struct Background {
        engine::Ref<engine::GameObject> object;
        engine::RoutineHandle pendingDisable;
    };

    void FindAdditionalRoots();
    std::vector<engine::GameObject*> Windows() const;
    bool IsQueued(const engine::GameObject& window) const;
    engine::Routine ShowNextQueuedWindow();
    engine::Routine DisableAfter(std::size_t background, double seconds);
    void ApplyWindowSettings(const QueuedWindow* settings);
    void ShowBackground(WindowDarkenType type);
    void FadeAndDisableActiveBackgrounds(float duration, float alpha,
                                         const Background* keep = nullptr);
    void AllowClickThrough(bool allow);
    void HoldOverlay(bool hold);

    std::vector<Background> backgrounds_;
    std::vector<engine::Ref<engine::GameObject>> additionalRoots_;
    std::vector<WindowAttributes> queuedWindows_;
    bool showPending_ = false;
    std::int32_t lastWindowCount_ = 0;
    bool holdsOverlay_ = false;
};

}  // namespace zentorra
