#pragma once
// What the reels view asks of the machine screen's free-spin controller at fixed points of a
// spin, without naming it. The controller installs them while it lives; without it a free spin
// plays with nothing shown for it. Installed per engine, so every test world starts without them.

#include <functional>

namespace zentorra {

struct FreeSpinScreenHooks {
    // At the start of every free spin, once its token is taken.
    std::function<void()> updateFreeSpinsRemaining;
    // After a free spin that paid.
    std::function<void()> updateFreeSpinsText;
    // After a free spin that left no token queued.
    std::function<void()> endFreeSpin;
    // After a spin that won free spins.
    std::function<void()> showFreeSpinWindow;
    // Before a spin is paid: opens the pick of a prize the spin won; false when there is none.
    std::function<bool()> showChoosePrize;
    // The spin waits to be paid while this holds.
    std::function<bool()> isChoosingPrize;
    // Once the pick has closed, before the spin is paid.
    std::function<void()> prizeChosen;
    // Before the payout of a spin whose free spins wait for the player's choice of feature set:
    // shows the choice panel; whether it is up with a button to press.
    std::function<bool()> showFeatureChoice;
    // The choice panel is still up with a button to press.
    std::function<bool()> featureChoicePending;
};

void SetFreeSpinScreenHooks(FreeSpinScreenHooks hooks);
// Calls one hook when it is installed.
void CallFreeSpinHook(std::function<void()> FreeSpinScreenHooks::*hook);
// Asks one hook; false when it is not installed.
bool AskFreeSpinHook(std::function<bool()> FreeSpinScreenHooks::*hook);

}  // namespace zentorra
