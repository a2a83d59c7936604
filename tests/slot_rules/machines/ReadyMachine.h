#pragma once
// A machine made alone and set up for one spin of a kind, and windows written cell by cell.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "slot_rules/RulesTestSupport.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra::testing {

template <class T>
std::unique_ptr<T> Ready(SpinType kind = SpinType::NORMAL, int lines = 0) {
    auto machine = SlotMachine::Make<T>();
    machine->spinType = kind;
    machine->SetSpinBet(1);
    machine->spinLineLevel = lines > 0 ? lines : machine->numberOfLines();
    return machine;
}

// A window that pays no line and no ways: reel 1 all `first`, reel 2 all `second`, the rest all
// `rest` (three different line symbols).
inline void FillLosing(SlotMachine& machine, const std::string& first = "05",
                       const std::string& second = "08", const std::string& rest = "06") {
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        for (int row = 0; row < machine.numberOfRows; ++row) {
            machine.SetSymbol(reel, row, reel == 0 ? first : reel == 1 ? second : rest);
        }
    }
}

// Writes `code` into row `row` of each reel listed.
inline void PlaceOn(SlotMachine& machine, const std::vector<int>& reels, const std::string& code,
                    int row = 1) {
    for (const int reel : reels) machine.SetSymbol(reel, row, code);
}

// Writes one line's cells, reel by reel, along line `line` of the machine's list.
inline void PlaceLine(SlotMachine& machine, int line, const std::vector<std::string>& codes) {
    for (std::size_t reel = 0; reel < codes.size(); ++reel) {
        machine.SetSymbol(static_cast<int>(reel),
                          machine.lineStrings[static_cast<std::size_t>(line)][reel], codes[reel]);
    }
}

// The rows of reel `reel` that show `code`.
inline int CountOn(const SlotMachine& machine, int reel, const std::string& code) {
    int shown = 0;
    for (int row = 0; row < machine.numberOfRows; ++row)
        shown += machine.slotResults(reel, row) == code;
    return shown;
}

// The near hit of a paid spin with one "bo" on each of `reels` (row 1), case by case.
struct NearHitCase {
    std::vector<int> reels;
    int nearHit;
};
template <class T>
void ExpectNearHits(const std::vector<NearHitCase>& cases) {
    for (const auto& c : cases) {
        auto machine = Ready<T>();
        FillLosing(*machine);
        PlaceOn(*machine, c.reels, "bo");
        machine->Tally();
        EXPECT_EQ(machine->nearHitAfterReel, c.nearHit) << c.reels.size() << " bo";
    }
}

// The whole spin's steps after the roll: tally, reels stopped, payout.
inline void SettleSpin(SlotMachine& machine) {
    machine.Tally();
    machine.ActuateResults();
    machine.SetFinalPayout();
}

}  // namespace zentorra::testing
