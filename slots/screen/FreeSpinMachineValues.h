#pragma once
// What the free-spin screens read of the machines that have more than the base machine's free
// spins. A machine implements the interface of the values it has; the screen asks the running
// machine for it and skips what the machine does not have.

#include <array>

namespace zentorra {

class SlotMachine;

// A machine whose respins run as a winning streak (Casino): 1 when a streak starts, 0 when
// none runs.
class WinningStreakMachine {
public:
    virtual int winningStreak() const = 0;

protected:
    ~WinningStreakMachine() = default;
};

// A machine whose free-spin run pays its total times a multiplier drawn at the trigger
// (FiveStar): 1 to 5.
class RunMultiplierMachine {
public:
    virtual int freespinTotalMult() const = 0;

protected:
    ~RunMultiplierMachine() = default;
};

// A machine whose bonus symbols run a hot streak of respins (Werewolf): true while it runs.
class HotStreakMachine {
public:
    virtual bool hotStreak() const = 0;

protected:
    ~HotStreakMachine() = default;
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
