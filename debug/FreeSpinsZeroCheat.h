#pragma once
// Keeps the control it sits on from being pressed outside the authoring tool: when it starts it
// turns its object's touch area off. The desktop game is never the authoring tool.

#include "debug/DebugBehaviour.h"

namespace zentorra::debug {

class FreeSpinsZeroCheat : public DebugBehaviour {
protected:
    void Start() override;
};

}  // namespace zentorra::debug
