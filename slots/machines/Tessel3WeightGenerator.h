#pragma once
// How the Tessel3 machine's four weight tables are made. Each stop combination is classed by
// what its window shows under the machine's own line rule; an entry starts at its class's lowest
// weight, a few entries are pinned, and the units still missing from the table's total go one
// per entry, lowest index first, shared out over the classes by their size. The generator
// program writes the result as Tessel3StopWeights.cpp; a test makes the tables again and checks
// that the committed ones are the same.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentorra::Tessel3Weights {

// What a window shows, the four classes of combinations.
enum class WindowClass : std::uint8_t {
    ThreeFreeSpins,  // three "bo"
    Ruby,            // at least one "xp", fewer than three "bo"
    LineWin,         // a line pays, no "xp", fewer than three "bo"
    NoWin,           // no line pays, no "xp", fewer than three "bo"
};
inline constexpr std::size_t kClasses = 4;

using Tables = std::array<std::vector<std::int16_t>, 4>;

// The class of every combination, by index.
std::vector<WindowClass> ClassifyCombinations();
// The four tables (low, mid, high, bonus); empty tables and the reason in `error` when the rules
// cannot reach a table's total.
Tables Generate(std::string& error);
// The text of Tessel3StopWeights.cpp holding `tables`.
std::string WriteSource(const Tables& tables);
// A 64-bit FNV-1a checksum of a table's weights.
std::uint64_t Checksum(std::span<const std::int16_t> weights);

}  // namespace zentorra::Tessel3Weights
