#pragma once
// Follows the screen's shape and tells every saved layout when it changes: the process-wide
// layout type (wider than high is Landscape, anything else Portrait) and the event
// "RaiseOnLayoutChanged" on the manager's own object, raised on every change of size (the first
// check always), whether or not the type changed.

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Events.h"

namespace zentorra {

enum class UISavedLayoutType : std::int32_t { Landscape = 0, Portrait = 1 };

class UISavedLayoutsManager : public engine::Behaviour {
public:
    static constexpr const char* OnLayoutChangedEvent = "RaiseOnLayoutChanged";

    static UISavedLayoutType currentLayoutType();
    static void SetCurrentLayoutType(UISavedLayoutType type);
    // The one manager; none (after one warning per process) when the scene has none. A missing
    // manager is looked for at most once a frame.
    static UISavedLayoutsManager* Instance();

    int numberOfLayouts = 0;
    int lastScreenSizeX = 0;
    int lastScreenSizeY = 0;

    void ToggleLayouts();
    void ToggleLayouts(UISavedLayoutType layout);
    void RaiseOnLayoutChanged();

    // Registers a listener's handler for the event on the manager's object.
    engine::EventDispatcher::ListenerId Listen(engine::Ref<engine::Object> listener,
                                               std::function<void()> handler);
    // Needs no manager: a listener may go after the manager it listened to.
    static void StopListening(engine::EventDispatcher::ListenerId id);

protected:
    void Awake() override;
    void Start() override { CheckScreenSize(); }
    void Update() override { CheckScreenSize(); }
    void OnDestroy() override;

private:
    void CheckScreenSize();
};

// Puts a layout manager in the scene being built, on an object of its own: the first one made
// is kept across scenes, a later one gives way to it.
void PlaceSavedLayoutsManager();

// Registers a behaviour's handler with the layout manager while it lives.
class LayoutListener {
public:
    void Register(engine::Behaviour& owner, std::function<void()> handler);
    void Unregister();

private:
    engine::EventDispatcher::ListenerId id_ = 0;
};

}  // namespace zentorra
