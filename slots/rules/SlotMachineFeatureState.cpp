/*
 * Turns a machine's feature state into text and back. FeatureStateText hands a writer to
 * WriteFeatureState, and RestoreFeatureState hands a reader over the text to ReadFeatureState.
 * WriteWindow and ReadWindow cover the window's share: cells, stops, locks and winning flags,
 * under names that must match on both sides. ReadWindow gathers its fields in locals and touches
 * the machine only once the reader still reports Ok.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

std::string SlotMachine::FeatureStateText() const {
    FeatureStateWriter state;
    WriteFeatureState(state);
    return state.Text();
}

bool SlotMachine::RestoreFeatureState(std::string_view text) {
    FeatureStateReader state(text);
    ReadFeatureState(state);
    return state.Done();
}

namespace {

// Cells reel by reel, rows in order within a reel.
std::vector<bool> FlagsOf(const FlagGrid& grid, int reels, int rows) {
    // Flag (reel, row) lands at reel * rows + row: with 3 rows, reel 2 row 1 is flag 7.
    std::vector<bool> flags;
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) flags.push_back(grid(reel, row) != 0);
    }
    return flags;
}

// Undoes FlagsOf. The iterator is not checked, so flags must hold at least reels * rows entries.
void SetFlags(FlagGrid& grid, const std::vector<bool>& flags, int reels, int rows) {
    auto flag = flags.begin();
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) grid(reel, row) = *flag++ ? 1 : 0;
    }
}

}  // namespace

void SlotMachine::WriteWindow(FeatureStateWriter& state) const {
    std::vector<std::string> codes;
    for (int reel = 0; reel < numberOfReels; ++reel) {
        for (int row = 0; row < numberOfRows; ++row) codes.push_back(slotResults(reel, row));
    }
    state.Codes("cells", codes);
    state.Ints("stops", stops);
    state.Flags("lockedReels", std::vector<bool>(reelsLocked.begin(), reelsLocked.end()));
    state.Flags("lockedCells", FlagsOf(symbolsLocked, numberOfReels, numberOfRows));
    state.Flags("winningCells", FlagsOf(slotWinningSymbols, numberOfReels, numberOfRows));
}

void SlotMachine::ReadWindow(FeatureStateReader& state) {
    const auto reels = static_cast<std::size_t>(numberOfReels);
    const std::size_t cells = reels * static_cast<std::size_t>(numberOfRows);
    const std::vector<std::string> codes = state.Codes("cells", cells, allSymbols);
    // A stop past a strip wraps round, so any stop within the longest strip reads sound.
    std::int32_t longest = 1;
    // Strips of 20 and 32 symbols give bounds 0 to 31. With no strips longest stays 1, so the
    // upper bound is 0 and not -1.
    for (const std::vector<std::string>& strip : reelsData) {
        longest = std::max(longest, static_cast<std::int32_t>(strip.size()));
    }
    const std::vector<std::int32_t> readStops = state.Ints("stops", reels, 0, longest - 1);
    const std::vector<bool> lockedReels = state.Flags("lockedReels", reels);
    const std::vector<bool> lockedCells = state.Flags("lockedCells", cells);
    const std::vector<bool> winningCells = state.Flags("winningCells", cells);
    if (!state.Ok()) return;
    auto code = codes.begin();
    for (int reel = 0; reel < numberOfReels; ++reel) {
        // PlaceSymbol moves the symbol counts along with the cell, which is why the counts need no
        // field of their own.
        for (int row = 0; row < numberOfRows; ++row) PlaceSymbol(reel, row, Intern(*code++));
    }
    std::copy(lockedReels.begin(), lockedReels.end(), reelsLocked.begin());
    stops = readStops;
    SetFlags(symbolsLocked, lockedCells, numberOfReels, numberOfRows);
    SetFlags(slotWinningSymbols, winningCells, numberOfReels, numberOfRows);
}

}  // namespace zentorra
