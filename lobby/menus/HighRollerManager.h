#pragma once
// The high-roller switch as far as the lobby reads it: while it is on, every machine is entered
// at the price 100; while it switches, taps on the tiles are ignored. The switch itself (its
// button and transition) is not in the lobby yet, so both stay off until it sets them.

namespace zentorra {

class HighRollerManager {
public:
    static bool isEnabled();
    static bool isTransitioning();
    static void SetEnabled(bool enabled);
    static void SetTransitioning(bool transitioning);
};

}  // namespace zentorra
