// Which flights a settled column starts, by machine and spin: the free-spin stars' targets,
// texts and times, the star bar's filled stars, the power-up cells and the experience boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "slots/SlotTestSupport.h"
#include "slots/screen/MachineScreenHooks.h"
#include "slots/screen/ReelSettleEffects.h"
#include "slots/screen/ReelsManager.h"

namespace zentorra {
namespace {

// One recorded call of the flyStar hook. The reel is left out because the hook checks it on the
// spot.
struct Flight {
    int row;
    FlyingStarTarget target;
    std::string text;
    float seconds;
};

// Times are float sums such as 2 / 3 + 0.8, so they are compared within 1e-5, while the other
// fields must match exactly. EXPECT_EQ on the flight lists relies on this operator and on the one
// below to print a mismatch.
bool operator==(const Flight& a, const Flight& b) {
    return a.row == b.row && a.target == b.target && a.text == b.text &&
           std::abs(a.seconds - b.seconds) < 1e-5F;
}

std::ostream& operator<<(std::ostream& out, const Flight& f) {
    return out << "{row " << f.row << ", target " << static_cast<int>(f.target) << ", '" << f.text
               << "', " << f.seconds << " s}";
}

// Replaces the screen's hooks with recorders, so a settled column can be examined without a spin
// or a real flight. A test writes the machine's fields or symbols, calls Settle and reads the
// lists, which keep growing until a test clears them.
class SettleEffectsTest : public testing::AppFixture {
protected:
    static constexpr int kReel = 1;
    // Long enough for a symbol's flip to have shown its new face.
    static constexpr double kFlipWait = 1.0;

    SettleEffectsTest() {
        testing::BuildTessel1Scene(world);
        MachineScreenHooks hooks;
        // Reads the field at the time of the call, so a test can change starFilled between two
        // settles without installing the hooks again.
        hooks.starBarFilled = [this](int) { return starFilled; };
        hooks.flyStar = [this](int reel, int row, FlyingStarTarget target, const std::string& text,
                               float seconds) {
            EXPECT_EQ(reel, kReel);
            flights.push_back({row, target, text, seconds});
        };
        hooks.flyPowerUpSparks = [this](int, int row) { sparkRows.push_back(row); };
        hooks.addWinBox = [this](int, int row, int line, bool) {
            EXPECT_EQ(line, 0);
            boxRows.push_back(row);
        };
        SetMachineScreenHooks(std::move(hooks));
        // Stars on the top and bottom rows of the column, a power-up and an experience symbol
        // between them on the next one.
        testing::SetWindow(machine(), testing::LosingWindow());
        machine().SetSymbol(kReel, 0, SlotMachine::SYMBOL_FREESPIN);
        machine().SetSymbol(kReel, 2, SlotMachine::SYMBOL_FREESPIN);
        // The symbols are placed by hand, without a spin, so the count is set to match the two
        // stars. The test that overwrites both stars sets it to 0.
        machine().numFreespinSymbols = 2;
    }

    static SlotMachine& machine() { return *SlotsEngine::Instance()->machine(); }
    static ReelsManager& manager() { return *ReelsManager::Instance(); }
    // Runs the effects of one column directly, since no reel turns here, with a new effects object
    // for each call.
    void Settle(int reel = kReel) { ReelSettleEffects(manager(), reel).Show(); }
    // The face a cell shows (a flip changes the picture, not the strip's record).
    std::string Shown(int row) {
        return manager().GetReel(kReel).GetSymbolStrip(true).GetSymbolObject(row)->spriteName();
    }

    bool starFilled = false;
    std::vector<Flight> flights;
    std::vector<int> sparkRows;
    std::vector<int> boxRows;
};

TEST_F(SettleEffectsTest, FreeSpinStarsGoWhereTheMachineCollectsThemInTheirTimes) {
    using T = FlyingStarTarget;
    // Stars bound for the bar or the spins counter take a third of a second more per row: the one
    // on row 2 needs 2 / 3 + 0.8 = 1.467 s. Those bound for the bonus stars get no such addition,
    // so row 2 needs 0.8 s.
    constexpr float kThird = 1.0F / 3.0F;
    struct Case {
        const char* name;
        MachineType type;
        SpinType spin;
        int gained;
        bool filled;
        std::vector<Flight> expected;
    };
    // An empty list means that no star may fly: when the bar star is filled, on a Stacked free
    // spin that gained none, and on a paid spin of Stacked or ReelsOne. A gain of 3 is shown whole
    // on both stars, not shared between them.
    const std::vector<Case> cases{
        {"FiveStar, bar star empty",
         MachineType::FiveStar,
         SpinType::NORMAL,
         0,
         false,
         {{0, T::StarBar, "", 0.65F}, {2, T::StarBar, "", 2 * kThird + 0.8F}}},
        {"FiveStar, bar star filled", MachineType::FiveStar, SpinType::NORMAL, 0, true, {}},
        {"Stacked free spin that gained 3",
         MachineType::Stacked,
         SpinType::FREESPIN,
         3,
         false,
         {{0, T::SpinsRemaining, "+3", 0.65F}, {2, T::SpinsRemaining, "+3", 2 * kThird + 0.8F}}},
        {"Stacked free spin that gained none",
         MachineType::Stacked,
         SpinType::FREESPIN,
         0,
         false,
         {}},
        {"Stacked paid spin", MachineType::Stacked, SpinType::NORMAL, 3, false, {}},
        {"ReelsOne free spin",
         MachineType::ReelsOne,
         SpinType::FREESPIN,
         0,
         false,
         {{0, T::BonusStars, "", 0.65F}, {2, T::BonusStars, "", 0.8F}}},
        {"ReelsOne paid spin", MachineType::ReelsOne, SpinType::NORMAL, 0, false, {}},
    };
    for (const Case& c : cases) {
        flights.clear();
        // The machine object stays the same throughout, so the outcome rests on these fields and
        // starFilled, not on the machine's class.
        machine().type = c.type;
        machine().spinType = c.spin;
        machine().freespinsGained = c.gained;
        starFilled = c.filled;
        Settle();
        EXPECT_EQ(flights, c.expected) << c.name;
    }
}

TEST_F(SettleEffectsTest, RaraRuvaStarsTurnWildWhetherOrNotTheyFly) {
    machine().type = MachineType::FiveStar;
    for (const bool filled : {true, false}) {
        starFilled = filled;
        // Puts the machine's symbols back on the strip. The first pass leaves wilds showing, and
        // without this the second could pass with no flip at all.
        manager().GetReel(kReel).UpdateNextSymbolStripSprites(false);
        ASSERT_EQ(Shown(0), SlotMachine::SYMBOL_FREESPIN);
        Settle();
        // The flip takes time, so the new face can be read only after these frames.
        world.RunFor(kFlipWait);
        EXPECT_EQ(Shown(0), SlotMachine::SYMBOL_WILD) << "filled " << filled;
        EXPECT_EQ(Shown(2), SlotMachine::SYMBOL_WILD) << "filled " << filled;
        EXPECT_EQ(Shown(1), machine().GetSymbol(kReel, 1));
    }
}

TEST_F(SettleEffectsTest, PowerUpCellsSparkOnlyOnAChargingSpinAndExperienceCellsGetABox) {
    machine().numFreespinSymbols = 0;
    machine().SetSymbol(kReel, 0, SlotMachine::SYMBOL_POWER);
    machine().SetSymbol(kReel, 1, SlotMachine::SYMBOL_XP);
    machine().SetSymbol(kReel, 2, SlotMachine::SYMBOL_POWER);
    // The first settle runs without a charge: the experience box comes all the same, the sparks do
    // not.
    SlotsEngine::Instance()->power_up_charge_hit = false;
    Settle();
    EXPECT_TRUE(sparkRows.empty());
    EXPECT_EQ(boxRows, (std::vector<int>{1}));
    SlotsEngine::Instance()->power_up_charge_hit = true;
    Settle();
    EXPECT_EQ(sparkRows, (std::vector<int>{0, 2}));
    // The list is not cleared, so the {0, 2} of the settle before must stay as it is; a spark from
    // the next column would add a row.
    Settle(kReel + 1);
    EXPECT_EQ(sparkRows, (std::vector<int>{0, 2})) << "only the settled column's cells";
}

}  // namespace
}  // namespace zentorra
