#pragma once
// The Tessel4 machine: Tessel1's rules over five reels of four rows that pay all ways.

#include "slots/machines/Tessel1SlotMachine.h"

namespace zentorra {

class Tessel4SlotMachine : public Tessel1SlotMachine {
public:
    void InitMachineData() override;
};

}  // namespace zentorra
