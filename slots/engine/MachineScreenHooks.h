#pragma once
// What the slot engine asks of the machine screen without naming it: the refresh of the bet
// labels after every applied bet or line change, and the hand-off of a spin that triggered the
// mini-game. The screen's heads-up display installs them while it lives; without it a change
// refreshes nothing and a mini-game is not played. Installed per engine, so every test world
// starts without them.

#include <functional>

namespace zentorra {

struct MachineScreenHooks {
    std::function<void()> updateBetInfoLabels;
    // Starts the mini-game of the spin that has just stopped; the spin's payout waits while
    // BrevantoGame::playing_miniGame is set.
    std::function<void()> playMiniGame;
};

void SetMachineScreenHooks(MachineScreenHooks hooks);
void UpdateBetInfoLabels();
// False, with nothing started, when no screen takes the mini-game.
bool PlayMiniGame();

}  // namespace zentorra
