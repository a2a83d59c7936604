#pragma once
// What the machine screen's own panels read of, or ask from, the machines they serve. A machine
// implements the interface it answers; a panel asks the running machine for it and does nothing
// for a machine that does not (MachineValues).

#include <cstdint>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// A machine whose free game counts bonus symbols and pays a bonus for them with its last free
// spin (ZarovoduCity).
class FreeGameBonusMachine {
public:
    virtual std::int32_t freeGameBonusSymbols() const = 0;
    virtual engine::Decimal freeGameExtraBonus() const = 0;

protected:
    ~FreeGameBonusMachine() = default;
};

// A machine whose free spins wait for the player's choice of feature set (BirthdayParty).
class FeatureSetChoiceMachine {
public:
    // Clamps the set into the machine's range.
    virtual void SelectFeatureSet(std::int32_t num) = 0;

protected:
    ~FeatureSetChoiceMachine() = default;
};

}  // namespace zentorra
