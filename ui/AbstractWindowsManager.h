#pragma once
// The window queue every caller uses. Two kinds implement it: the live queue of the persistent
// UI root (OtherWindowsManager) and a scene's simple queue (WindowsManager).

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace zentorra {

class AbstractWindowsManager : public engine::Behaviour {
public:
    static constexpr int DefaultPriorityIndex = 128;

    // The scene's simple queue when it has one, else the live queue; none when neither exists.
    // Cached until that object is gone or another scene becomes active.
    static AbstractWindowsManager* Instance();

    virtual void AddToQueue(engine::GameObject& window);
    virtual void AddToQueue(engine::GameObject& window, int priority);
    virtual void RemoveFromQueue(engine::GameObject& window);
    virtual void ClearQueueAndDisableCurrentWindow();
    virtual std::string DebugGetCurrentWindowName() const = 0;
    // The number of windows on screen; above 0 means a window is open.
    virtual std::int32_t DebugGetActiveWindowsCount() const = 0;
    virtual std::int32_t DebugGetQueuedWindowsCount() const = 0;
    virtual std::string DebugGetQueuedWindowsList() const = 0;
    // The window on screen; none when no window is open.
    virtual engine::GameObject* CurrentActiveWindow() const = 0;

    // A negative priority counts as 0.
    static int ClampPriority(int priority) { return priority < 0 ? 0 : priority; }

protected:
    AbstractWindowsManager() = default;
};

// The number of windows open according to the scene's queue; 0 when there is no queue.
std::int32_t OpenWindowCount();
// The window on screen according to the scene's queue; none when there is no queue.
engine::GameObject* OpenWindow();

}  // namespace zentorra
