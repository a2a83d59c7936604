#pragma once
// The chips that show an amount: a colour offset for large amounts and denominations of 1, 5,
// 20 and 50 units, largest first.

#include <array>
#include <cstdint>

namespace zentorra::blackjack {

// ChipLayout.E_CHIP_COLOR.
enum class E_CHIP_COLOR : std::uint8_t {
    RED = 0,
    GREEN = 1,
    BLUE = 2,
    YELLOW = 3,
    PURPLE = 4,
    BLACK = 5,
    WHITE = 6
};

inline constexpr std::array<std::int32_t, 4> CHIP_DENOMINATIONS = {1, 5, 20, 50};
inline constexpr std::array<E_CHIP_COLOR, 7> CHIP_COLORS = {
    E_CHIP_COLOR::GREEN, E_CHIP_COLOR::RED,    E_CHIP_COLOR::BLUE,  E_CHIP_COLOR::BLACK,
    E_CHIP_COLOR::WHITE, E_CHIP_COLOR::YELLOW, E_CHIP_COLOR::PURPLE};

struct ChipSplit {
    static constexpr int kMaxChips = 40;
    int colourOffset = 0;
    int count = 0;
    std::array<std::uint8_t, kMaxChips> denominations{};  // indexes into CHIP_DENOMINATIONS

    E_CHIP_COLOR Colour(int chip) const {
        const int colour = denominations[static_cast<std::size_t>(chip)] + colourOffset;
        return CHIP_COLORS[static_cast<std::size_t>(colour)];
    }
};

ChipSplit SplitChips(std::int64_t amount);

}  // namespace zentorra::blackjack
