#pragma once
// The figures that open every machine's definition: its grid, how it pays, its design hit rates
// and returns, its lines and its strips. Most machines share the mini-game figures, which are
// therefore the defaults; the pay tables and rollers that follow differ and stay with each machine.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "slots/rules/SlotMachine.h"

namespace zentorra {

struct MachineFigures {
    MachineType type = MachineType::ReelsOne;
    std::int32_t reels = 5;
    std::int32_t rows = 3;
    bool ways = false;
    std::string_view hitrate;
    std::int32_t freespinSymbols = 3;
    std::string_view freespinHitrate;
    std::string_view freespinRTP;
    std::int32_t minigameSymbols = 1;
    std::string_view minigameHitrate = "85.33";
    std::string_view minigameRTP = "0.1271";
    std::vector<std::vector<std::int32_t>> lines;
    // One text of codes a strip, whole reel sets in order; none for a machine that lays out its
    // own strips after this step.
    std::span<const char* const> strips;
};

// Writes the figures into the machine's definition and appends the strips to its reel data.
void SetUpMachine(SlotMachine& machine, MachineFigures figures);

}  // namespace zentorra
