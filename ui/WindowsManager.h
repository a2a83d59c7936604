#pragma once
// A scene's simple window queue: no backgrounds, no click blocking, no spin overlay. It shows
// the top window of its queue as soon as it displays nothing of its own, and forgets a window
// once the window has closed itself. Windows it did not show are neither counted nor waited for.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/AbstractWindowsManager.h"

namespace zentorra {

class WindowsManager : public AbstractWindowsManager {
public:
    struct WindowAttributes {
        engine::Ref<engine::GameObject> windowObject;
        int priorityIndex = DefaultPriorityIndex;
    };

    void AddToQueue(engine::GameObject& window) override;
    void AddToQueue(engine::GameObject& window, int priority) override;
    // The displayed window is closed at once; any other loses its entry.
    void RemoveFromQueue(engine::GameObject& window) override;
    // Empties the queue and closes the displayed window, as the live queue does before a scene
    // change.
    void ClearQueueAndDisableCurrentWindow() override;

    // The displayed window's name, or "None".
    std::string DebugGetCurrentWindowName() const override;
    std::int32_t DebugGetActiveWindowsCount() const override;
    std::int32_t DebugGetQueuedWindowsCount() const override;
    std::string DebugGetQueuedWindowsList() const override;

    engine::GameObject* DisplayedWindow() const { return displayedWindow_.Get(); }
    engine::GameObject* CurrentActiveWindow() const override { return DisplayedWindow(); }

protected:
    void Update() override;

private:
    bool IsQueued(const engine::GameObject& window) const;
    engine::GameObject* TopWindow() const;
    void CloseDisplayedWindow();

    std::vector<WindowAttributes> queuedWindows_;
    engine::Ref<engine::GameObject> displayedWindow_;
};

}  // namespace zentorra
