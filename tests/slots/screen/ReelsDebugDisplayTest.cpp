/*
 * Pins the exact text of the reels' debug display, using two functions that need no scene:
 * StateText for the whole view and ReelText for a single reel. Both put a bar after a bracketed
 * code, and its length tells the states apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "slots/screen/ReelsDebugDisplay.h"

namespace zentorra {
namespace {

using View = ReelsManager::SpinState;
using ReelState = Reel::ReelState;

TEST(ReelsDebugDisplay, TheViewsBarGrowsThroughTheSpinAndCountsOnlySpinningReels) {
    struct Case {
        View state;
        int spinning;
        SpinType type;
        const char* text;
    };
    for (const Case& c : {
             // The bar grows through 1, 3, 7 and 11 signs. With no reel spinning the number is
             // left out, not written as 0.
             Case{View::Idle, 0, SpinType::NONE, "Idle [aaaaaa]=[-] NONE"},
             Case{View::Windup, 5, SpinType::NORMAL, "Windup [ffd040]===[-] 5 NORMAL"},
             Case{View::Spin, 3, SpinType::FREESPIN, "Spin [44ff44]=======[-] 3 FREESPIN"},
             Case{View::EndOfSpin, 1, SpinType::RESPIN,
                  "EndOfSpin [ff8040]===========[-] 1 RESPIN"},
         }) {
        EXPECT_EQ(ReelsDebugDisplay::StateText(c.state, c.spinning, c.type), c.text);
    }
}

TEST(ReelsDebugDisplay, EachReelShowsItsStateBarStepAndBackStrip) {
    struct Case {
        ReelState state;
        float step;
        int back;
        const char* text;
    };
    for (const Case& c : {
             // Bars are 2, 4 and 8 signs long. The step is shown to one decimal with its sign, so
             // -3.71 reads -3.7.
             Case{ReelState::idle, 0, 0, "idle [aaaaaa]==[-]\nstep 0.0 back 0"},
             Case{ReelState::spinning, -3.71F, 1, "spinning [44ff44]====[-]\nstep -3.7 back 1"},
             Case{ReelState::stopping, 4.2F, 0, "stopping [ff5050]========[-]\nstep 4.2 back 0"},
         }) {
        EXPECT_EQ(ReelsDebugDisplay::ReelText(c.state, c.step, c.back), c.text);
    }
}

}  // namespace
}  // namespace zentorra
