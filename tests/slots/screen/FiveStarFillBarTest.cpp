// Rara Ruva's star bar following the machine's star locks and the free spins' wild reels.

#include <gtest/gtest.h>

#include <array>

#include "slots/SlotTestSupport.h"
#include "slots/rules/FreeSpinMachineValues.h"
#include "slots/screen/FiveStarFillBar.h"
#include "slots/screen/FreeSpinUI.h"
#include "slots/screen/MachineScreenTestSupport.h"

namespace zentorra {
namespace {

// Lets a test play the machine's part: it writes the locks straight into `locked`, and the bar
// reads them through the StarProgressMachine interface. The array is handed out by reference, so a
// write shows at the bar's next read and needs no setter.
class StarMachine : public testing::FixtureMachine, public StarProgressMachine {
public:
    std::array<bool, kStars> locked{};

    // The type is set after the base has filled in its data, so nothing the base writes there can
    // replace FiveStar.
    void InitMachineData() override {
        FixtureMachine::InitMachineData();
        type = MachineType::FiveStar;
    }
    const std::array<bool, kStars>& freespinStarsLocked() const override { return locked; }
};

class StarBar : public testing::MachineScreenFixture {
protected:
    // The machine goes in before the screen is built, so the bar already finds a FiveStar machine
    // when it first appears.
    StarBar() {
        slots().SetMachine(SlotMachine::Make<StarMachine>(), 1);
        BuildScreen();
    }
    StarMachine& stars() { return dynamic_cast<StarMachine&>(machine()); }
    FiveStarFillBar& bar() { return *FreeSpinUI::Instance()->fiveStarsFillBar; }
    // Asks for all five reels, so one comparison also catches a star lit or put out on a reel the
    // test did not touch.
    std::array<bool, 5> Shown() {
        std::array<bool, 5> shown{};
        for (int reel = 0; reel < 5; ++reel)
            shown[static_cast<std::size_t>(reel)] = bar().IsFilled(reel);
        return shown;
    }
    static void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }
};

TEST_F(StarBar, AFoundStarShowsOnceTheMachineLocksItAndAnUnlockedReelsStarGoesAtItsStop) {
    EXPECT_TRUE(bar().gameObject().ActiveInHierarchy()) << "shown on the FiveStar machine";
    EXPECT_EQ(Shown(), (std::array<bool, 5>{}));
    stars().locked = {true, false, true, false, false};
    bar().LoadFiveStarProgress();
    EXPECT_EQ(Shown(), (std::array<bool, 5>{true, false, true, false, false}));

    // Reel 3 found a star; the machine locks it only after the last reel stops.
    bar().SpinFinished(3);
    bar().SpinFinished(0);
    EXPECT_EQ(Shown(), (std::array<bool, 5>{true, false, true, false, false}));
    stars().locked[3] = true;
    Post(notification::OnSpinEnded);
    // Kept 0.1 s short of the delay, then run 0.2 s on: with a delay of 0.4 s the checks fall at
    // about 0.3 s and 0.5 s, one on each side.
    world.RunFor(FiveStarFillBar::kUpdateDelay - 0.1);
    EXPECT_FALSE(bar().IsFilled(3)) << "not before 0.4 s";
    world.RunFor(0.2);
    EXPECT_TRUE(bar().IsFilled(3));

    stars().locked[1] = true;
    bar().gameObject().SendMessage("DestinationReached");
    EXPECT_TRUE(bar().IsFilled(1)) << "a landing star re-reads the locks";
    stars().locked[1] = false;
    bar().SpinFinished(1);
    EXPECT_FALSE(bar().IsFilled(1));
}

TEST_F(StarBar, FreeSpinsMoveTheWildOverlayFromTheLastStarToTheFirstAndEndWithNoStar) {
    stars().locked = {true, true, true, true, true};
    bar().UpdateUI();
    machine().spinType = SpinType::FREESPIN;
    // The wild reel follows from the free spins still queued: spin 0 leaves 4 tokens, so star 4
    // gets the overlay; spin 4 leaves none, so star 0 does.
    for (int spin = 0; spin < 5; ++spin) {
        // The spin's own token taken: the others still queued.
        machine().ClearTokens();
        if (spin < 4) machine().InsertToken(SpinType::FREESPIN, 1, 4 - spin);
        Post(notification::OnSpinStarted);
        const int wild = 4 - spin;
        EXPECT_TRUE(bar().filledStars[static_cast<std::size_t>(wild)]->wildActivate->ActiveSelf())
            << "spin " << spin;
        // The lock is cleared before the stop, because the bar puts a star out at its reel's stop
        // only when the machine no longer holds it.
        stars().locked[static_cast<std::size_t>(wild)] = false;
        bar().SpinFinished(wild);
        EXPECT_FALSE(bar().IsFilled(wild)) << "spin " << spin;
        EXPECT_TRUE(bar().filledStars[static_cast<std::size_t>(wild)]->wildActivate->ActiveSelf())
            << "the overlay stays after its star goes";
    }
    Post(notification::OnFreeSpinsEnd);
    EXPECT_EQ(Shown(), (std::array<bool, 5>{}));
}

}  // namespace
}  // namespace zentorra
