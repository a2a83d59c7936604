#pragma once
// A machine with a second reel set for its free spins: every other spin plays set 0.

#include "slots/rules/SlotMachine.h"

namespace zentorra {

class FreeSpinSetSlotMachine : public SlotMachine {
public:
    void PrepMachine() override {
        SlotMachine::PrepMachine();
        if (spinType == SpinType::FREESPIN) currentReelData = 1;
    }

protected:
    FreeSpinSetSlotMachine() = default;
};

}  // namespace zentorra
