#pragma once
// What the free-spin screens read of the machines that have more than the base machine's free
// spins. A machine implements the interface of the values it has; the screen asks the running
// machine for it and skips what the machine does not have.

#include <array>
#include <cstdint>
#include <span>

#include "engine/decimal/Decimal.h"

namespace zentorra {

class SlotMachine;

// A machine whose free-spin run pays its total times a multiplier drawn at the trigger
// (FiveStar): 1 to 5.
class RunMultiplierMachine {
public:
    virtual int freespinTotalMult() const = 0;

protected:
    ~RunMultiplierMachine() = default;
};

// A machine whose feature prize the player reveals by a pick of chests (Knight, Pyramid,
// ZarovoduCity, Chicken). Everything is drawn before the pick: the values won and, for the chests
// not picked, the values not won, in the order they are shown. A machine without free spins or a
// multiplier in its pick keeps the defaults; the pick screen reads only the stages it plays.
class PrizePickMachine {
public:
    virtual engine::Decimal pickPrize() const = 0;
    virtual std::span<const engine::Decimal> pickOtherPrizes() const = 0;
    virtual std::int32_t pickSpins() const { return 0; }
    virtual std::span<const std::int32_t> pickOtherSpins() const { return {}; }
    virtual std::int32_t pickMultiplier() const { return 0; }
    virtual std::span<const std::int32_t> pickOtherMultipliers() const { return {}; }

protected:
    ~PrizePickMachine() = default;
};

// A machine whose paid spins can win a bonus prize that the pick reveals (Chicken).
class BonusPrizeMachine {
public:
    virtual bool bonusPrizeTriggered() const = 0;

protected:
    ~BonusPrizeMachine() = default;
};

// A machine whose bonus symbols run a hot streak of respins (Werewolf): true while it runs.
class HotStreakMachine {
public:
    virtual bool hotStreak() const = 0;

protected:
    ~HotStreakMachine() = default;
};

// A machine whose prize pays on a cell of its first reel and one of its last (GoldenDragon): their
// rows, meaningful after a spin whose mini-game value is above zero.
class PrizeCellsMachine {
public:
    virtual std::int32_t featurePrizeRowFirstReel() const = 0;
    virtual std::int32_t featurePrizeRowLastReel() const = 0;

protected:
    ~PrizeCellsMachine() = default;
};

// A machine that collects one star per reel towards its free spins (FiveStar): per reel,
// whether its star is locked.
class StarProgressMachine {
public:
    static constexpr int kStars = 5;
    virtual const std::array<bool, kStars>& freespinStarsLocked() const = 0;

protected:
    ~StarProgressMachine() = default;
};

// The running machine as one of these interfaces; none when it is not.
template <class Values>
const Values* MachineValues(const SlotMachine* machine) {
    return dynamic_cast<const Values*>(machine);
}

}  // namespace zentorra
