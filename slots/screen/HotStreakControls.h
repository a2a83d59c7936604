#pragma once
// The machine screen's controls on the Werewolf machine, set after every spin's post-spin step
// ("OnSlotsEngine_Postspin") from the machine's streak flag and the engine's bet lock: while the
// streak warms up (bet locked, no streak) the max-bet button is hidden; while it runs (bet locked,
// streak) the spin controls are hidden, as the streak plays by itself; with neither, after any
// spin but a bonus spin, both come back. On another machine it does nothing.

#include "engine/core/Behaviour.h"

namespace zentorra {

class SlotMachine;

class HotStreakControls : public engine::Behaviour {
public:
    void OnSlotsEngine_Postspin();

protected:
    void Start() override;

private:
    // The machine object seen at start (not owned: only compared with the engine's).
    const SlotMachine* startMachine_ = nullptr;
};

}  // namespace zentorra
