#pragma once
// What the reels view shows of a win through the machine screen's heads-up display: the win
// boxes it adds, the big-win window, the coin stacks and the last win, and the free-spin stars and
// power-up sparks that fly from the cells. The display installs them while it lives, and a test
// installs its own to watch what a spin shows; without them none of it shows. Installed per
// engine, so every test world starts without them.

#include <functional>
#include <string>

#include "engine/decimal/Decimal.h"

namespace zentorra {

// Where a free-spin star that landed on the reels flies: the star bar's star of its reel, the
// free-spin status bar's spins-remaining label, or the next star of the bonus stars bar.
enum class FlyingStarTarget { StarBar, SpinsRemaining, BonusStars };

struct MachineScreenHooks {
    // A cell's win box for a paying line (1-based; 0 for scatters and features).
    std::function<void(int reel, int row, int line, bool fullEffect)> addWinBox;
    // Opens the big-win window; whether it presents the win with coin stacks.
    std::function<bool()> openBigWin;
    std::function<void(const engine::Decimal& amount, bool bigWin)> playCoinStacks;
    // The machine's last win shown on the screen.
    std::function<void(const engine::Decimal& amount)> updateLastWin;
    // Whether the star bar shows this reel's star already.
    std::function<bool(int reel)> starBarFilled;
    // A star from a cell to its target, arriving after `seconds`, showing `text` in the
    // free-spin message once it lands ("" for none).
    std::function<void(int reel, int row, FlyingStarTarget target, const std::string& text,
                       float seconds)>
        flyStar;
    // A power-up cell's lit frame and its sparks to the power-up meter.
    std::function<void(int reel, int row)> flyPowerUpSparks;
};

void SetMachineScreenHooks(MachineScreenHooks hooks);
// The hooks installed now; none outside an engine.
const MachineScreenHooks* CurrentMachineScreenHooks();

}  // namespace zentorra
