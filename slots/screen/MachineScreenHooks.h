#pragma once
// What the reels view and the slot engine ask of the machine screen's heads-up display: the
// hand-off of a spin that triggered the mini-game, and what shows a win: the win boxes, the coin
// stacks, the big-win window and the win messages. The display installs them while it lives, and
// a test installs its own to watch what a spin shows; without them a win shows nothing and a
// mini-game is not played. Installed per engine, so every test world starts without them.

#include <functional>
#include <string>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// Where a free-spin star that landed on the reels flies: the star bar's star of its reel, the
// free-spin status bar's spins-remaining label, or the next star of the bonus stars bar.
enum class FlyingStarTarget { StarBar, SpinsRemaining, BonusStars };

struct MachineScreenHooks {
    // Starts the mini-game of the spin that has just stopped; the spin's payout waits while
    // BrevantoGame::playing_miniGame is set.
    std::function<void()> playMiniGame;
    // A cell's win box for a paying line (1-based; 0 for scatters and features).
    std::function<void(int reel, int row, int line, bool fullEffect)> addWinBox;
    std::function<void()> hideWinBoxes;
    // Holds or frees a cell's top symbol while the machine keeps the cell.
    std::function<void(int reel, int row, bool held)> lockSymbol;
    // Opens the big-win window; whether it presents the win with coin stacks.
    std::function<bool()> openBigWin;
    std::function<void(const engine::Decimal& amount, bool bigWin)> playCoinStacks;
    std::function<void(const std::string& text)> addWinMessage;
    // Whether a win's credits wait for the coins to land before the displays move.
    std::function<bool()> waitForCoins;
    // The machine's last win shown on the screen.
    std::function<void(const engine::Decimal& amount)> updateLastWin;
    // A reel has stopped, before its bounce: the star bar drops that reel's star unless the
    // machine keeps it.
    std::function<void(int reel)> reelStopped;
    // Whether the star bar shows this reel's star already.
    std::function<bool(int reel)> starBarFilled;
    // A star from a cell to its target, arriving after `seconds`, showing `text` in the
    // free-spin message once it lands ("" for none).
    std::function<void(int reel, int row, FlyingStarTarget target, const std::string& text,
                       float seconds)>
        flyStar;
    // A power-up cell's lit frame and its sparks to the power-up meter.
    std::function<void(int reel, int row)> flyPowerUpSparks;
    // Shows (true) or hides the spin controls while the reels play a step of their own.
    std::function<void(bool shown)> showSpinControls;
};

void SetMachineScreenHooks(MachineScreenHooks hooks);
// False, with nothing started, when no screen takes the mini-game.
bool PlayMiniGame();
// The hooks installed now; none outside an engine.
const MachineScreenHooks* CurrentMachineScreenHooks();
// False without a screen: the payout refreshes the displays itself.
bool WaitForCoinsToUpdateStats();

}  // namespace zentorra
