// What a settled reel launches on the machine screen: Rara Ruva's stars flying to their star on
// the bar, the power-up sparks of a charging spin, and the Casino streak's wild reel. Frames run
// on the fixed test step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/SlotTestSupport.h"
#include "slots/machines/FiveStarSlotMachine.h"
#include "slots/rules/ReelFeatureMachines.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/LastWinFlourish.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/Reel.h"
#include "slots/screen/WinBoxes.h"

namespace zentorra {
namespace {

using engine::ui::Transform;
using engine::ui::Vec3;

// Limit for each wait, so that a flight or spin that never comes fails the test instead of hanging
// it.
constexpr int kMaxFrames = 600;
// A star of the bottom row, the fifth flight of its column.
constexpr double kLongestStarFlight = 1.5;

class SettleFlights : public testing::MachineScreenFixture {
protected:
    // The log echo is off for the life of the fixture, and the destructor turns it on again for
    // the tests that follow.
    SettleFlights() { engine::log::SetEcho(false); }
    ~SettleFlights() override { engine::log::SetEcho(true); }

    // The stars and sparks now in flight: the copies under the win boxes' flyer parent, but for
    // the coin of a paying spin.
    static std::vector<FlyToTarget*> Flyers() {
        // Collected afresh at every call, because flyers are destroyed on arrival; the pointers
        // must not be kept across frames.
        std::vector<FlyToTarget*> flying;
        const engine::GameObject* parent = WinBoxes::Instance()->FlyingStarParentObject();
        for (FlyToTarget* flyer : engine::FindObjectsOfType<FlyToTarget>()) {
            if (flyer->gameObject().Parent() == parent &&
                flyer->gameObject().Name() != WinAmountFlight::kCoinName) {
                flying.push_back(flyer);
            }
        }
        return flying;
    }
    bool RunUntilFlying(std::size_t count) {
        // At least this many rather than exactly: several flyers can start within one frame.
        return world.RunUntil([count] { return Flyers().size() >= count; }, kMaxFrames);
    }
    bool ReelsIdle() { return reels().GetSpinState() == ReelsManager::SpinState::Idle; }
    // Until the reels have spun and come to rest and the engine is ready for the next press.
    bool RunUntilRested() {
        // Waits first for the reels to leave Idle. A wait for Idle alone would end at once if they
        // had not yet started after the press.
        if (!world.RunUntil([this] { return !ReelsIdle(); }, kMaxFrames) ||
            !world.RunUntil([this] { return ReelsIdle(); }, kMaxFrames)) {
            return false;
        }
        return world.RunUntil([this] { return slots().state == SlotsEngine::IDLE; }, kMaxFrames);
    }
    // Reads the picture on the strip, not the machine's result: the two differ once a star or a
    // reel has turned wild.
    std::string Shown(int reel, int row) {
        const Reel& shown = reels().GetReel(static_cast<std::size_t>(reel));
        return shown.GetSymbolStrip(true).GetSymbolObject(row)->spriteName();
    }
};

// Follows one star through launch, flight time, destination and removal to the wild face it
// leaves. A second spin then repeats the same symbols with the bar full.
TEST_F(SettleFlights, RaraRuvaStarsFlyFromEachSettledReelToItsBarStarAndAreGoneOnArrival) {
    ASSERT_TRUE(slots().SetMachine(MachineType::FiveStar, 1));
    BuildScreen();
    FiveStarFillBar& bar = *FreeSpinUI::Instance()->fiveStarsFillBar;
    slots().debugForceFixed = true;
    // The fixed symbols land on the first payline, with a star on reels 0 and 2, so the star's row
    // is read from lineStrings[0].
    slots().debugFixedResults = {"bo", "03", "bo", "04", "05"};
    const int row = machine().lineStrings[0][0];
    ASSERT_TRUE(Flyers().empty());

    slots().PlayerPressSpinButton();
    ASSERT_TRUE(RunUntilFlying(1));
    EXPECT_EQ(reels().GetReel(0).State(), Reel::ReelState::idle) << "launched once reel 0 rests";
    EXPECT_NE(reels().GetReel(1).State(), Reel::ReelState::idle);
    ASSERT_EQ(Flyers().size(), 1U);
    // A Ref rather than a raw pointer: the star is destroyed on arrival, and the checks below ask
    // whether the Ref has become empty.
    const engine::Ref<FlyToTarget> star(Flyers().front());
    // A third of a second per row plus 0.65 s for the first star of a column; a star on row 1
    // would take 0.983 s.
    EXPECT_NEAR(star->time, static_cast<float>(row) / 3.0F + 0.65F, 1e-5F);
    const Vec3 target = Transform::Of(*bar.filledStars[0]->flyToPoint).position();
    ASSERT_FALSE(star->targets.empty());
    EXPECT_FLOAT_EQ(star->targets.back().x, target.x);
    EXPECT_FLOAT_EQ(star->targets.back().y, target.y);
    EXPECT_EQ(star->targets.size(), 2U) << "straight to the bar, no bend";

    // Kept in a local so that the two halves add up to the whole flight. The extra 0.05 s in the
    // second half leaves room for rounding to whole frames.
    const double flight = static_cast<double>(star->time);
    world.RunFor(flight / 2);
    ASSERT_TRUE(star);
    EXPECT_TRUE(testing::SavePicture(world, "settle_star_in_flight.png"));
    world.RunFor(flight / 2 + 0.05);
    EXPECT_FALSE(star) << "removed on arrival";
    ASSERT_TRUE(RunUntilRested());
    // The star of reel 2 starts later and can still be on its way when the engine is ready again,
    // so its flight is waited out before the count.
    world.RunFor(kLongestStarFlight);
    EXPECT_TRUE(Flyers().empty()) << "reel 2's star has landed too";
    EXPECT_EQ(Shown(0, row), SlotMachine::SYMBOL_WILD) << "the star turns wild where it landed";
    auto& stars = dynamic_cast<FiveStarSlotMachine&>(machine());
    for (std::size_t reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(bar.IsFilled(static_cast<int>(reel)), stars.freespinStarsLocked()[reel])
            << "the bar follows the machine's locks, reel " << reel;
    }

    // Every bar star filled: none flies, yet the stars still turn wild.
    stars.setFreespinStarsLocked({true, true, true, true, true});
    // The locks were set on the machine directly, so the bar has to take them over before the
    // press.
    bar.UpdateUI();
    slots().PlayerPressSpinButton();
    ASSERT_TRUE(RunUntilRested());
    EXPECT_TRUE(Flyers().empty());
    EXPECT_EQ(Shown(0, row), SlotMachine::SYMBOL_WILD);
    EXPECT_EQ(Shown(2, machine().lineStrings[0][2]), SlotMachine::SYMBOL_WILD);
}

TEST_F(SettleFlights, AChargingSpinsPowerUpCellLightsAndSendsItsSparksToTheMeter) {
    UseTessel1();
    BuildScreen();
    // Receives the sparks in place of a real meter and counts their arrivals. The sparks are
    // expected to head for the object with this tag, so tag and position are set before the press.
    auto& meter = world.Spawn<testing::ArrivalReceiver>("PowerUpMeter");
    meter.gameObject().SetTag("PowerUpParticleDestination");
    Transform::Of(meter.gameObject()).SetPosition({-300, 250, 0});
    slots().hasPowerSpins = true;
    // A chance of 1 makes the charge certain. The assertion right after the press shows that it is
    // decided before any further frame runs.
    slots().powerUpChargeChance = 1;
    slots().betLevelSelection = 2;
    machine().SetLineLevel(machine().numberOfLines());

    slots().PlayerPressSpinButton();
    ASSERT_TRUE(slots().power_up_charge_hit);
    const WinBoxes& boxes = *WinBoxes::Instance();
    // Waits until a full set of sparks is in the air. The arrivals are later compared with the
    // same count, so a lost spark or a second set would fail the test.
    ASSERT_TRUE(RunUntilFlying(static_cast<std::size_t>(boxes.powerUpEffectCount)));
    EXPECT_TRUE(boxes.darkened) << "the cell's lightning frame darkens the reels";
    for (FlyToTarget* spark : Flyers()) {
        EXPECT_FLOAT_EQ(spark->targets.back().x, -300);
        EXPECT_FLOAT_EQ(spark->targets.back().y, 250);
    }
    // flyTime.y serves as the longest flight of a spark; with 0.05 s on top, all of them must have
    // arrived.
    world.RunFor(static_cast<double>(boxes.flyTime.y) + 0.05);
    EXPECT_EQ(meter.arrivals, boxes.powerUpEffectCount);
    EXPECT_TRUE(Flyers().empty()) << "every spark removed on arrival";
}

// A five-reel machine in the second step of a winning streak.
class StreakMachine : public testing::FixtureMachine, public StreakWildReels {
public:
    std::int32_t streak = 2;
    // Answers with the field, so the test sets the streak directly instead of winning spins to
    // reach it.
    std::int32_t winningStreak() const override { return streak; }
};

// Plays the same five symbols twice and compares all fifteen cells. With a streak of 1 the faces
// equal the machine's results; with 2 they do so except on the reel with index 3, the fourth from
// the left, which shows three wilds.
TEST_F(SettleFlights, AWinningStreakOfTwoTurnsReelThreeWildAndAStreakOfOneNothing) {
    slots().SetMachine(SlotMachine::Make<StreakMachine>(), 1);
    BuildScreen();
    slots().debugForceFixed = true;
    slots().debugFixedResults = {"02", "03", "04", "05", "06"};
    // The streak of 1 goes first, so its plain reels are not judged on a screen that already held
    // wilds from the other round.
    for (const std::int32_t streak : {1, 2}) {
        dynamic_cast<StreakMachine&>(machine()).streak = streak;
        slots().PlayerPressSpinButton();
        ASSERT_TRUE(RunUntilRested());
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const std::string expected = streak == 2 && reel == 3
                                                 ? SlotMachine::SYMBOL_WILD
                                                 : machine().slotResults(reel, row);
                EXPECT_EQ(Shown(reel, row), expected)
                    << "streak " << streak << " cell " << reel << "," << row;
            }
        }
    }
}

}  // namespace
}  // namespace zentorra
