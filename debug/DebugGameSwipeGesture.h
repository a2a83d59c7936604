#pragma once
// A touch area that opens a debug tool when swiped far enough in its direction: the tweak panel
// (centred), the machine grid or the language selector, or else a message to a receiver. A drag
// past the distance fires at once; the drag amount stays until the next press, so further moves
// and the release fire again (opening what is open already is harmless).

#include <cstdint>
#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Geometry.h"

namespace engine {
class GameObject;
}

namespace zentorra::debug {

class DebugGameSwipeGesture : public DebugBehaviour {
public:
    enum class SwipeDirection : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum class DebugFeatures : std::int32_t {
        None = 0,
        TweakCheatPanel = 1,
        LevelSelector = 2,
        LanguageSelector = 3
    };

    engine::Ref<engine::GameObject> debugObject;
    engine::ui::Vec2 draggedAmountSincePressed;
    float minimumDragMagnitude = 16;
    SwipeDirection activateOnSwipeDirection = SwipeDirection::Right;
    DebugFeatures debugFeature = DebugFeatures::None;
    std::string sendEvent;
    engine::Ref<engine::GameObject> eventReceiver;

    float GetGestureDragAmount() const;
    void OnRelease();

protected:
    void AwakeOnRegisteredDevice() override;

private:
    void OnPress(bool down);
    void OnDrag(engine::ui::Vec2 delta);
};

}  // namespace zentorra::debug
