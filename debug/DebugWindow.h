#pragma once
// A debug tool whose window is one fixed list of controls, made when it wakes on a registered
// device and drawn by Draw while the tool says it shows.

#include "debug/DebugBehaviour.h"
#include "debug/DebugControls.h"

namespace zentorra::debug {

class DebugWindow : public DebugBehaviour {
public:
    const DebugControls& Controls() const { return controls_; }
    virtual void Draw(float screenWidth, float screenHeight) = 0;

protected:
    DebugControls controls_;
};

}  // namespace zentorra::debug
