#pragma once
// The cheats overlay: a full-screen ImGui window of controls that change the player's credits,
// level, experience, bonuses, VIP state and purchaser status, flip objects of the scene and show
// or hide the frame-rate label. It sits on the object its trigger box opens and closes; every
// "close" sends "OnDoubleClick" upwards to that box. The controls are data (DebugControls): the
// overlay's walker draws them, tests press them by caption.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "debug/DebugBehaviour.h"
#include "debug/DebugControls.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zentorra::debug {

class DebugConfirmPopup;

class DebugGame : public DebugBehaviour {
public:
    static constexpr std::int32_t kCreditsTaken = 500;
    static constexpr std::int32_t kPurchaserTotal = 90;

    std::int32_t creditsAddAmount = 1000000;
    // Objects whose active state the overlay flips; set in the scene.
    std::vector<engine::Ref<engine::GameObject>> togglables;
    engine::Ref<DebugConfirmPopup> debugCP;

    // The rows of the controls column, the togglable objects' last.
    DebugControls Controls() const;
    const DebugControls& ReadOuts() const { return readOuts_; }

    // Draws the overlay into the current ImGui frame, filling a screen of width × height.
    void Draw(float width, float height);
    // Sends "OnDoubleClick" upwards, so the trigger box hides the overlay.
    void CloseWindow();

protected:
    void AwakeOnRegisteredDevice() override;

private:
    void BuildControls();
    void BuildReadOuts();
    // Shows the configuration read-out, made on this object when the scene has none.
    void OpenBackend();
    // Shows the tracking audit, made on an object of its own when the scene has none, and closes.
    void OpenAudit();

    DebugControls controls_;
    DebugControls readOuts_;
};

}  // namespace zentorra::debug
