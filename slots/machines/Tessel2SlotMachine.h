#pragma once
// The Tessel2 machine: Tessel1's rules over five reels of three rows that pay all ways.

#include "slots/machines/Tessel1SlotMachine.h"

namespace zentorra {

class Tessel2SlotMachine : public Tessel1SlotMachine {
public:
    void InitMachineData() override;
};

}  // namespace zentorra
