#pragma once
// The machine screen's development keys, in builds with the debug tools: F12 saves a picture of
// the screen; Left Shift held with Left Control runs the game 8 times as fast, with Left Alt at a
// third of its speed, and letting go brings it back to normal.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace zentorra {

class DevelopmentKeys : public engine::Behaviour {
public:
    enum class TimeSpeed : std::int32_t { normal = 0, fast = 1, slow = 2 };

    static constexpr double kFastScale = 8;
    static constexpr double kSlowScale = 0.33;

    TimeSpeed timeSpeed = TimeSpeed::normal;

    // "screenshot-text-2026-12-30_01-48-00-PM.png" for that local time.
    static std::string ScreenshotName();

protected:
    void Update() override;

private:
    void SaveScreenshot();
    void ReadTimeSpeed();
};

}  // namespace zentorra
