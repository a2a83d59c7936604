// The machines' tables as data: strip counts, lengths and spacing, and the table check that
// refuses a machine whose tables are broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/machines/MysteryStacksSlotMachine.h"
#include "slots/machines/Paylines.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra {
namespace {

// The reels of a set on which a code shows, and the fewest stops between two of it on a strip
// (wrapping past the end; the strip's length when it shows once, 0 when never).
std::vector<int> ReelsShowing(const SlotMachine& machine, std::size_t set,
                              const std::string& code) {
    std::vector<int> reels;
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        // Strips lie in one flat list, five to a set, so reel 2 of set 1 is strip 7. A machine
        // with three reels can therefore be asked about set 0 only.
        const auto& strip = machine.reelsData[set * 5 + static_cast<std::size_t>(reel)];
        if (std::count(strip.begin(), strip.end(), code) > 0) reels.push_back(reel);
    }
    // The reels come out in ascending order and once each, so the tests can compare the result
    // with a plain list.
    return reels;
}
std::size_t Spacing(const std::vector<std::string>& strip, const std::string& code) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < strip.size(); ++i)
        if (strip[i] == code) at.push_back(i);
    // A 0 means absent, not adjacent, so a caller that asks for a least distance has to let 0
    // through separately if the code may be absent.
    if (at.empty()) return 0;
    std::size_t fewest = strip.size();
    for (std::size_t i = 0; i < at.size(); ++i) {
        // The last position is measured to the first one a whole strip further on. On a strip of
        // 60 with the code at 2 and 58, the gaps are 56 and 2 + 60 - 58 = 4, so the result is 4.
        const std::size_t next = i + 1 < at.size() ? at[i + 1] : at[0] + strip.size();
        if (at.size() > 1) fewest = std::min(fewest, next - at[i]);
    }
    return fewest;
}

TEST(MachineTables, StripCountsLengthsAndSpacing) {
    // The number of length rows is also the number of reel sets the machine must have, while the
    // reel lists describe set 0 alone, since the codes on the other sets can differ.
    const struct {
        MachineType type;
        std::vector<std::vector<std::size_t>> lengths;  // by set and reel
        std::vector<int> freespinReels;                 // in set 0
        std::vector<int> wildReels;                     // in set 0
    } machines[] = {
        {MachineType::Tessel1,
         {{60, 60, 60, 60, 55}, {60, 60, 60, 60, 57}, {60, 60, 60, 60, 58}, {60, 60, 60, 60, 60}},
         {1, 2, 3},
         {1, 2, 3, 4}},
        {MachineType::Tessel2,
         {{60, 60, 60, 60, 55}, {60, 60, 60, 60, 56}, {60, 60, 60, 60, 57}, {60, 60, 60, 60, 60}},
         {1, 2, 3},
         {1, 2, 3, 4}},
        {MachineType::Tessel4,
         {{70, 80, 80, 80, 80}, {70, 80, 80, 80, 80}, {70, 80, 80, 80, 66}, {60, 80, 80, 80, 60}},
         {1, 2, 3},
         {1, 2, 3}},
        {MachineType::Casino, {{33, 30, 27, 36, 38}, {33, 32, 27, 35, 36}}, {0, 4}, {1, 2, 3, 4}},
        {MachineType::FiveStar,
         {{120, 120, 120, 120, 120}, {86, 86, 86, 86, 86}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
        {MachineType::WaysOne, {{45, 45, 45, 45, 45}, {45, 45, 45, 45, 45}}, {0, 2, 4}, {1, 2, 3}},
        {MachineType::MysteryStacks,
         {{150, 150, 151, 150, 150}, {150, 150, 150, 150, 150}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
        {MachineType::GoldenDragon,
         {{28, 35, 33, 41, 34}, {29, 37, 36, 41, 34}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
        {MachineType::Quorin,
         {{34, 38, 35, 30, 32}, {31, 36, 40, 34, 34}},
         {0, 1, 2},
         {1, 2, 3, 4}},
        {MachineType::Werewolf,
         {{26, 32, 30, 35, 24}, {24, 32, 29, 31, 25}},
         {2, 3, 4},
         {1, 2, 3, 4}},
    };
    for (const auto& m : machines) {
        auto machine = SlotMachine::CreateMachine(m.type);
        // An ASSERT ends the whole test and not just this pass, so the machines further down the
        // table go unchecked until this one is put right.
        ASSERT_NE(machine, nullptr);
        const std::string name = MachineTypeName(m.type);
        // The exact strip count is settled before the loops, which index set * 5 + reel without a
        // bounds check.
        ASSERT_EQ(machine->reelsData.size(), 5 * m.lengths.size()) << name;
        for (std::size_t set = 0; set < m.lengths.size(); ++set) {
            for (std::size_t reel = 0; reel < 5; ++reel) {
                const auto& strip = machine->reelsData[set * 5 + reel];
                EXPECT_EQ(strip.size(), m.lengths[set][reel])
                    << name << " set " << set << " reel " << reel;
                // A window shows one "bo" at most per reel, so the trigger's pay index stays
                // inside its row.
                const std::size_t bo = Spacing(strip, "bo");
                // A distance equal to the number of rows is enough: with three rows, "bo" at stops
                // 4 and 7 never share a window, while at 4 and 6 they do. A strip without a "bo"
                // passes too.
                EXPECT_TRUE(bo == 0 || bo >= static_cast<std::size_t>(machine->numberOfRows))
                    << name << " set " << set << " reel " << reel;
            }
        }
        EXPECT_EQ(ReelsShowing(*machine, 0, "bo"), m.freespinReels) << name;
        EXPECT_EQ(ReelsShowing(*machine, 0, "wi"), m.wildReels) << name;
        EXPECT_TRUE(ReelsShowing(*machine, 0, "mg").empty()) << name << ": no mini-game";
    }
}

TEST(MachineTables, MysteryStacksLayout) {
    auto machine = SlotMachine::CreateMachine(MachineType::MysteryStacks);
    for (std::size_t reel = 0; reel < 5; ++reel) {
        const auto& base = machine->reelsData[reel];
        const auto& free = machine->reelsData[5 + reel];
        for (std::size_t i = 0; i < base.size(); ++i) {
            // The two stacks fill positions 0 to 34 and 75 to 114, that is 35 + 40 = 75 cells of
            // each strip. The comparison works both ways, so a stray "ms" elsewhere fails as well
            // as a gap inside a stack.
            const bool stack = i < 35 || (i >= 75 && i < 115);
            EXPECT_EQ(base[i] == "ms", stack) << "reel " << reel << " position " << i;
            // The middle base strip has 151 stops and its free-spin strip 150, so position 150 has
            // no partner to compare; reading on would run past the end of the shorter strip.
            if (i >= free.size()) continue;
            // Set 1 is set 0 with every "bo" replaced by a line symbol.
            if (base[i] == "bo") {
                // The replacement may not be a mystery symbol or a wild, as either would change
                // the stacks or the wilds of the free-spin strip.
                EXPECT_TRUE(free[i] != "bo" && free[i] != "ms" && free[i] != "wi")
                    << reel << ":" << i;
            } else {
                EXPECT_EQ(free[i], base[i]) << "reel " << reel << " position " << i;
            }
        }
        // Because Spacing gives 0 for an absent code, these two checks also require a "wi" and a
        // "bo" on every base strip.
        EXPECT_GE(Spacing(base, "wi"), 4u) << reel;
        EXPECT_GE(Spacing(base, "bo"), 4u) << reel;
    }
}

TEST(MachineTables, EveryMachineOfTheTableIsSound) {
    for (const MachineType type :
         {MachineType::MysteryStacks, MachineType::Tessel1, MachineType::Tessel2,
          MachineType::Tessel3, MachineType::Tessel4, MachineType::GoldenDragon,
          MachineType::Quorin, MachineType::Werewolf}) {
        // The class is asked for before the machine is made, so a type without one is reported by
        // name and not as a null machine.
        ASSERT_TRUE(SlotMachine::HasMachineClass(type)) << MachineTypeName(type);
        auto machine = SlotMachine::CreateMachine(type);
        ASSERT_NE(machine, nullptr) << MachineTypeName(type);
        EXPECT_EQ(machine->type, type);
        EXPECT_EQ(machine->TableFault(), "") << MachineTypeName(type);
    }
}

// A fixture machine with one thing broken.
class Broken : public testing::FixtureMachine {
public:
    // The damage is kept as a function and done during InitMachineData, so one class serves every
    // case below.
    std::function<void(SlotMachine&)> breakIt;
    explicit Broken(std::function<void(SlotMachine&)> how) : breakIt(std::move(how)) {}
    void InitMachineData() override {
        // The fixture's tables have to be filled before the damage is done; in the other order the
        // fill would write over it, or the function would find no strip or line to change.
        FixtureMachine::InitMachineData();
        breakIt(*this);
    }
};

TEST(MachineTables, ABrokenTableIsRefusedWithOneError) {
    // Each case expects the exact text, including the index or code that the damage touched, so a
    // check that trips on the wrong strip, line or symbol fails. Lines are refused on both sides
    // of the window: with three rows, -1 and 3 are the nearest values outside 0 to 2.
    const struct {
        const char* name;
        std::function<void(SlotMachine&)> breakIt;
        const char* fault;
    } cases[] = {
        {"no strips", [](SlotMachine& m) { m.reelsData.clear(); },
         "0 strips do not make whole sets of 5 reels"},
        {"a strip short of a set", [](SlotMachine& m) { m.reelsData.pop_back(); },
         "4 strips do not make whole sets of 5 reels"},
        {"an empty strip", [](SlotMachine& m) { m.reelsData[2].clear(); }, "strip 2 is empty"},
        {"no rows", [](SlotMachine& m) { m.numberOfRows = 0; }, "a window of 5 reels and 0 rows"},
        {"a line below the window", [](SlotMachine& m) { m.lineStrings[3][2] = 3; },
         "line 3 does not cross one of the 3 rows on each of the 5 reels"},
        {"a line above the window", [](SlotMachine& m) { m.lineStrings[0][0] = -1; },
         "line 0 does not cross one of the 3 rows on each of the 5 reels"},
        {"a line a reel short", [](SlotMachine& m) { m.lineStrings[7].pop_back(); },
         "line 7 does not cross one of the 3 rows on each of the 5 reels"},
        {"a line symbol without pays", [](SlotMachine& m) { m.payoutData.erase("05"); },
         "\"05\" has no pay row"},
        {"the wild without pays", [](SlotMachine& m) { m.payoutData.erase("wi"); },
         "\"wi\" has no pay row"},
        {"a pay row too short for five",
         [](SlotMachine& m) {
             // Runs of 2, 3, 4 and 5 reels need a pay each, so a row for five reels holds 4
             // entries; this one stops at runs of four.
             m.payoutData["03"] = {0, 10, 40};
         },
         "the pay row of \"03\" holds 3 pays, not the 4 of runs up to 5 reels"},
    };
    for (const auto& c : cases) {
        // The machine is first built directly, without Make, because Make gives back only a null
        // pointer and the text of the fault could not be read from it.
        auto machine = std::make_unique<Broken>(c.breakIt);
        machine->InitMachineData();
        EXPECT_EQ(machine->TableFault(), c.fault) << c.name;
        // The capture starts after the direct check, so it counts just the errors that Make logs:
        // exactly one for each refused machine.
        engine::log::Capture log;
        EXPECT_EQ(SlotMachine::Make<Broken>(c.breakIt), nullptr) << c.name;
        EXPECT_EQ(log.Count(engine::log::Level::Error), 1u) << c.name;
    }
}

TEST(MachineTables, MysteryKeysAndTotals) {
    auto machine = SlotMachine::Make<MysteryStacksSlotMachine>();
    // The total weight and the count pin the table from two sides: an entry with a changed weight
    // alters the total, and one split in two keeps the total but alters the count.
    EXPECT_EQ(machine->mysterySymbolRoller.totalItemWeight(), 29'713);
    EXPECT_EQ(machine->mysterySymbolRoller.count(), 561);
    EXPECT_EQ(machine->mysterySymbolFreespinRoller.totalItemWeight(), 101);
    EXPECT_EQ(machine->mysterySymbolFreespinRoller.count(), 11);
    EXPECT_TRUE(machine->mysterySymbolRoller.replacement);
    EXPECT_TRUE(machine->mysterySymbolFreespinRoller.replacement);
}

// The reels of a set that show a code, the strip lengths by set, and the codes that never stand
// within three stops of each other (so a reel shows one of them at most).
TEST(MachineTables, StripsOfTheFiveReelThemedMachines) {
    // An empty reel list is a check as well: the code must then show on no reel of set 0.
    // WealthGod, for example, may have neither "mg" nor "sc" there. The spaced codes, by contrast,
    // are checked on the strips of every set.
    const struct {
        MachineType type;
        std::vector<std::vector<std::size_t>> lengths;
        std::vector<int> freespinReels, wildReels, minigameReels, scatterReels;
        std::vector<std::string> spaced;
        int lines;
    } machines[] = {
        {MachineType::Stacked,
         {{48, 48, 48, 48, 48}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4},
         {0, 2, 4},
         {},
         {"bo", "mg"},
         30},
        {MachineType::ReelsOne,
         {{40, 40, 40, 40, 40}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4},
         {1, 2, 3},
         {0, 1, 2, 3, 4},
         {"bo", "mg", "sc", "wi"},
         30},
        {MachineType::WealthGod,
         {{24, 24, 29, 25, 24}, {24, 30, 29, 36, 24}},
         {0, 1, 2, 3, 4},
         {1, 2, 3},
         {},
         {},
         {"bo", "wi"},
         3},
        {MachineType::Chicken,
         {{25, 30, 30, 32, 32}, {36, 31, 28, 30, 30}},
         {0, 1, 2},
         {1, 2, 3},
         {},
         {},
         {"bo"},
         25},
        {MachineType::Knight,
         {{23, 28, 27, 18, 16}, {19, 21, 18, 16, 16}},
         {0, 1, 2},
         {1, 2, 3},
         {},
         {},
         {"bo"},
         25},
        {MachineType::ZarovoduCity,
         {{27, 28, 25, 21, 28}, {29, 33, 28, 22, 26}},
         {0, 2, 4},
         {1, 3},
         {},
         {},
         {"bo"},
         25},
        {MachineType::BirthdayParty,
         {{31, 35, 29, 33, 23}},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4},
         {},
         {},
         {"bo", "wi"},
         25},
    };
    for (const auto& m : machines) {
        auto machine = SlotMachine::CreateMachine(m.type);
        ASSERT_NE(machine, nullptr);
        const std::string name = MachineTypeName(m.type);
        EXPECT_EQ(machine->TableFault(), "") << name;
        EXPECT_EQ(machine->numberOfLines(), m.lines) << name;
        // This has to be an ASSERT, as the loops below read strips up to 5 * sets - 1.
        ASSERT_EQ(machine->reelsData.size(), 5 * m.lengths.size()) << name;
        for (std::size_t set = 0; set < m.lengths.size(); ++set) {
            for (std::size_t reel = 0; reel < 5; ++reel) {
                const auto& strip = machine->reelsData[set * 5 + reel];
                EXPECT_EQ(strip.size(), m.lengths[set][reel])
                    << name << " set " << set << " reel " << reel;
                for (const std::string& code : m.spaced) {
                    const std::size_t apart = Spacing(strip, code);
                    // The 0 lets a spaced code be absent from a strip, as "bo" is from the whole
                    // of Knight's set 1. Otherwise three stops are the least distance that keeps
                    // two of them out of a window of three rows.
                    EXPECT_TRUE(apart == 0 || apart >= 3)
                        << name << " " << code << " " << set << ":" << reel;
                }
            }
        }
        EXPECT_EQ(ReelsShowing(*machine, 0, "bo"), m.freespinReels) << name;
        EXPECT_EQ(ReelsShowing(*machine, 0, "wi"), m.wildReels) << name;
        EXPECT_EQ(ReelsShowing(*machine, 0, "mg"), m.minigameReels) << name;
        EXPECT_EQ(ReelsShowing(*machine, 0, "sc"), m.scatterReels) << name;
    }
    // Stacked's three wilds stand at stops 7 to 9 of every strip.
    auto stacked = SlotMachine::CreateMachine(MachineType::Stacked);
    for (const auto& strip : stacked->reelsData) {
        // The count and the three positions belong together: with exactly three wilds, all of them
        // found at stops 7 to 9, none can stand elsewhere.
        EXPECT_EQ(std::count(strip.begin(), strip.end(), "wi"), 3);
        for (std::size_t stop = 7; stop <= 9; ++stop) EXPECT_EQ(strip[stop], "wi");
    }
    // Zarovodu's free spins show one "mg" per strip and no "bo"; Knight's show neither bo nor wi.
    auto zarovodu = SlotMachine::CreateMachine(MachineType::ZarovoduCity);
    // Set 1 is the second group of five strips. ReelsShowing tells only that the code is present
    // on a reel, not how often.
    EXPECT_EQ(ReelsShowing(*zarovodu, 1, "mg"), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(ReelsShowing(*zarovodu, 1, "bo").empty());
    auto knight = SlotMachine::CreateMachine(MachineType::Knight);
    EXPECT_TRUE(ReelsShowing(*knight, 1, "bo").empty());
    EXPECT_TRUE(ReelsShowing(*knight, 1, "wi").empty());
}

TEST(MachineTables, TheThreeReelMachinesStrips) {
    // The counts of each reel add up to the strip's length, so no code outside the list can be on
    // it. The first reel of FierySevens gives 28 + 17 + 11 + 6 + 8 + 2 = 72. A change to a strip
    // therefore has to keep both the counts and the length in step. A 0 is checked too: the wild
    // of FierySevens is on the last reel only.
    const struct {
        MachineType type;
        std::size_t length;
        std::map<std::string, std::vector<int>> counts;  // per reel
        int lines;
    } machines[] = {
        {MachineType::FierySevens,
         72,
         {{"05", {28, 29, 24}},
          {"06", {17, 17, 9}},
          {"07", {11, 11, 6}},
          {"08", {6, 6, 3}},
          {"09", {8, 7, 6}},
          {"10", {2, 2, 23}},
          {"wi", {0, 0, 1}}},
         1},
        {MachineType::FortunateWheel,
         24,
         {{"04", {6, 6, 4}},
          {"05", {4, 4, 3}},
          {"06", {3, 3, 5}},
          {"07", {2, 2, 2}},
          {"08", {3, 3, 3}},
          {"09", {3, 3, 3}},
          {"10", {2, 2, 2}},
          {"wi", {1, 1, 1}},
          {"mg", {0, 0, 1}}},
         5},
    };
    for (const auto& m : machines) {
        auto machine = SlotMachine::CreateMachine(m.type);
        ASSERT_NE(machine, nullptr);
        const std::string name = MachineTypeName(m.type);
        // There is a single set of three strips here, so a strip's index is its reel.
        ASSERT_EQ(machine->reelsData.size(), 3u) << name;
        EXPECT_EQ(machine->numberOfLines(), m.lines) << name;
        for (std::size_t reel = 0; reel < 3; ++reel) {
            const auto& strip = machine->reelsData[reel];
            EXPECT_EQ(strip.size(), m.length) << name << " reel " << reel;
            for (const auto& [code, counts] : m.counts) {
                EXPECT_EQ(std::count(strip.begin(), strip.end(), code), counts[reel])
                    << name << " " << code << " reel " << reel;
            }
        }
    }
}

TEST(MachineTables, TheThreeByThreeListAndItsFirstLine) {
    // Each line gives a row per reel, with row 0 at the top: the middle, top and bottom rows, then
    // the falling and the rising diagonal. The order matters because a smaller count takes lines
    // from the front, so a machine with one line plays the middle row.
    const std::vector<std::vector<std::int32_t>> all = {
        {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
    EXPECT_EQ(Paylines::ThreeByThree(5), all);
    EXPECT_EQ(Paylines::ThreeByThree(1), (std::vector<std::vector<std::int32_t>>{{1, 1, 1}}));
    EXPECT_EQ(Paylines::ThreeByThree(9), all) << "a count beyond the list gives the list";
    // A negative count gives an empty list, so a caller gets no lines instead of an error.
    EXPECT_TRUE(Paylines::ThreeByThree(-1).empty());
    EXPECT_EQ(Paylines::FiveByThree(30).size(), 30u);
    EXPECT_EQ(Paylines::FiveByFour().size(), 50u);
}

}  // namespace
}  // namespace zentorra
