// The reels view of the tumbling machine: a paid spin's grid falls away and the new one falls
// in, row by row from the bottom; the respin that follows a win bursts the winning cells and
// drops only the symbols above them; every cell ends at rest showing the machine's result.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "slots/rules/ReelFeatureMachines.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra {
namespace {

using State = ReelsManager::SpinState;

// Sets up a Tumble machine with its reels view. The accessors fetch the instances anew on each
// call, so the fixture keeps no pointer that a change of machine could leave stale.
class TumbleViewTest : public testing::AppFixture {
protected:
    // The order matters: the scene is registered before it is loaded, the machine is set before
    // its game scene is built, and the style can be set only once that scene has given a
    // ReelsManager.
    TumbleViewTest() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        BrevantoGame::levelName = "Tumble";
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        slots().SetMachine(MachineType::Tumble, 1);
        BuildSlotsGameScene();
        // The catalogue gives the style when there is one; this world has none.
        manager().spinStyle = ReelsManager::SpinStyle::Tumbler;
        // Runs a frame with the style in place, then seeds the view last, so the random delays of
        // a spin start from the same point in every run.
        world.StepFrames(1);
        manager().SeedView(3);
    }

    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    ReelsManager& manager() { return *ReelsManager::Instance(); }
    // Valid only while the current machine is a TumblingReels; for another type the cast gives
    // null, and it is dereferenced here.
    const TumblingReels& grids() { return *dynamic_cast<const TumblingReels*>(slots().machine()); }

    // Compares every visible cell with the machine's result, both its code and its place, so a
    // symbol left short of its rest position fails even when its code is right. Cell indices run
    // one ahead of rows, hence row + 1.
    void ExpectAtRestShowingTheMachine() {
        for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
            const Reel2DSymbolsStrip& strip = manager().GetReel(reel).GetSymbolStrip(true);
            for (int row = 0; row < machine().numberOfRows; ++row) {
                auto sprite = strip.GetSymbolObject(row);
                ASSERT_TRUE(sprite);
                EXPECT_EQ(sprite->spriteName(), machine().GetSymbol(static_cast<int>(reel), row));
                const auto at =
                    engine::ui::Transform::Of(strip.GetSymbolByIndex(row + 1)->gameObject())
                        .localPosition();
                EXPECT_NEAR(at.y, strip.RestPosition(row).y, 1e-3) << reel << " " << row;
            }
        }
    }

    // Waits for the reels and the engine together, as each keeps a state of its own and one can be
    // idle before the other.
    void RunUntilIdle() {
        world.RunUntil(
            [this] {
                return manager().GetSpinState() == State::Idle &&
                       slots().state == SlotsEngine::IDLE;
            },
            900);
    }
};

TEST_F(TumbleViewTest, APaidSpinDropsItsWholeGridRowByRowFromTheBottom) {
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"06", "07", "08", "09", "10"};  // line 1 wins nothing
    manager().SpinButtonPressed();
    EXPECT_EQ(manager().GetSpinState(), State::Spin) << "no wind-up in the tumble style";
    const auto& config = manager().animConfig;
    // Everything in this loop is read before a frame has run: pressing the button has already
    // fixed the delays and put the new symbols at their starting heights.
    for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
        const Reel& shown = manager().GetReel(reel);
        EXPECT_EQ(shown.State(), Reel::ReelState::spinning);
        const auto& away = shown.FallAwayDelays();
        // Index 0 is the top row, 2 the bottom. The reel's random part is recovered from the
        // bottom row, which makes the other rows exact: 0.07, 0.12 and 0.17 s after it.
        ASSERT_EQ(away.size(), 3u);
        // The bottom row leaves first: r + 0.07 s, the top row r + 0.17 s, r below 0.1.
        const double r = away[2] - (config.tumbleOutDelay + config.tumbleBetweenIncrement);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 0.1);
        EXPECT_NEAR(away[1] - r, 0.12, 1e-6);
        EXPECT_NEAR(away[0] - r, 0.17, 1e-6);
        const auto& in = shown.FallInDelays();
        ASSERT_EQ(in.size(), 3u);
        // The fall-in has a random part of its own, found the same way, but its bottom row waits
        // for tumbleInDelay alone, with no increment added.
        const double q = in[2] - config.tumbleInDelay;
        EXPECT_GE(q, 0);
        EXPECT_LT(q, 0.1);
        EXPECT_NEAR(in[1] - in[2], config.tumbleBetweenIncrement, 1e-6);
        EXPECT_NEAR(in[0] - in[2], 2 * config.tumbleBetweenIncrement, 1e-6);
        // The top row starts last, so the reel settles after that row's delay, its fall time and
        // another 0.2 s.
        EXPECT_NEAR(shown.TumbleSettleDelay(), in[0] + config.tumbleInTime + 0.2, 1e-6);
        // The new top row starts 3 rows and a quarter above its rest.
        const Reel2DSymbolsStrip& next = shown.GetSymbolStrip(true);
        const auto top = engine::ui::Transform::Of(next.GetSymbolByIndex(1)->gameObject());
        EXPECT_NEAR(top.localPosition().y - next.RestPosition(0).y,
                    3.25 * manager().reelDisplayConfig.symbolSpacing, 1e-3);
    }
    world.RunFor(0.4);
    EXPECT_EQ(manager().GetSpinState(), State::Spin) << "mid-fall";
    // Pressed while the symbols are in the air; the frame that follows gives a wrongly accepted
    // stop the chance to show.
    manager().StopButtonPressed();
    world.StepFrames(1);
    for (std::size_t reel = 0; reel < manager().ReelCount(); ++reel) {
        EXPECT_EQ(manager().GetReel(reel).State(), Reel::ReelState::spinning)
            << "a quick stop leaves a tumble to land";
    }
    EXPECT_EQ(manager().GetSpinState(), State::Spin);
    // The spin's state moves on with reel 0, while other reels may still be landing; the next wait
    // is for those.
    world.RunUntil([this] { return manager().GetReel(0).State() == Reel::ReelState::idle; }, 300);
    EXPECT_EQ(manager().GetSpinState(), State::EndOfSpin) << "reel 0's settle ends the spin";
    world.RunUntil([this] { return manager().ReelsSpinning() == 0; }, 300);
    // 5 reels of 3 rows make 15 landings. The ordinary stop sound is counted at the very end, so
    // it must not come at any point of the spin.
    EXPECT_EQ(std::count(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                         std::string("reels.tumbleStop")),
              15)
        << "every landing bounces with the tumble sound";
    RunUntilIdle();
    ExpectAtRestShowingTheMachine();
    EXPECT_EQ(std::count(manager().soundsPlayed.begin(), manager().soundsPlayed.end(),
                         std::string("reels.stop")),
              0);
}

TEST_F(TumbleViewTest, TheRespinBurstsTheWinnersAndDropsOnlyWhatStoodAboveThem) {
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"12", "12", "12", "05", "06"};  // line 1: three 12s pay
    manager().SpinButtonPressed();
    // Ends on a queued respin or on an idle engine, so a spin that won nothing stops the wait too
    // and is reported by the assertion below.
    world.RunUntil(
        [this] {
            return slots().state == SlotsEngine::IDLE || machine().NextToken() == SpinType::RESPIN;
        },
        900);
    // Switched off before the respin plays, so the fixed codes serve the paid spin only.
    slots().debugForceFixed = false;
    ASSERT_EQ(machine().NextToken(), SpinType::RESPIN) << "the win tumbles";
    // A queued RESPIN token has not been played yet; the drop data below belongs to the respin, so
    // the test waits until the machine is playing it.
    world.RunUntil([this] { return machine().spinType == SpinType::RESPIN; }, 900);
    ASSERT_EQ(machine().spinType, SpinType::RESPIN);
    for (std::size_t reel = 0; reel < 5; ++reel) {
        const Reel& shown = manager().GetReel(reel);
        const int r = static_cast<int>(reel);
        EXPECT_FALSE(shown.GetSymbolStrip(false).Shown()) << "the old grid is hidden";
        for (int row = 0; row < 3; ++row) {
            const bool burst = grids().burstingSymbols()(r, row) != 0;
            // Only the cells known to win are required to burst. Others may burst too if another
            // line pays, so nothing is claimed about them.
            if (reel < 3 && row == 1) {
                EXPECT_TRUE(burst) << "the paying line's cell " << reel;
            }
            const int drop = grids().symbolDropAmount()(r, row);
            // A negative delay marks a symbol that stays put. In a reel where only row 1 bursts,
            // row 2 lies below it: its drop is 0 and its delay has to be negative.
            EXPECT_EQ(shown.FallInDelays()[static_cast<std::size_t>(row)] >= 0, drop > 0);
        }
    }
    // Long enough for the bursts to give off particles. The comparison works both ways: a winning
    // cell must have some and any other cell none.
    world.RunFor(0.15);
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            const bool burst = grids().burstingSymbols()(static_cast<int>(reel), row) != 0;
            EXPECT_EQ(manager().GetReel(reel).Burst(row)->particleCount() > 0, burst)
                << reel << " " << row;
        }
    }
    RunUntilIdle();
    // A respin can win again and queue another, so the whole chain is played out. The engine must
    // first be seen leaving IDLE, or RunUntilIdle could end on the idle moment before the next
    // respin.
    while (machine().NextToken() != SpinType::NONE) {
        world.RunUntil([this] { return slots().state != SlotsEngine::IDLE; }, 120);
        RunUntilIdle();
    }
    // Compared with the machine's grid after the last respin, so cells that never moved are
    // checked along with those that fell.
    ExpectAtRestShowingTheMachine();
}

}  // namespace
}  // namespace zentorra
