#pragma once
// Knuth's subtractive lagged-Fibonacci generator (seed constant 161803398, 55 words, lag 21).
// The machines' data, the simulated leaderboards shared between devices and the tests depend on
// its exact sequence, so it is written out here rather than taken from <random>.
//
// The classic code computes in 32-bit integers that wrap: for a large seed the seeding steps go
// below the 32-bit range and come back round. The arithmetic here wraps the same way, through
// unsigned integers, so every seed gives the classic sequence without undefined behaviour.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zentorra {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // Uniform in [0, 2147483646].
    std::int32_t next31() {
        if (next_ >= table_.size()) Refill();
        return table_[next_++];
    }
    // Uniform in [lo, hi): lo + trunc(nextDouble() * (hi - lo)); lo when hi <= lo.
    std::int32_t next(std::int32_t lo, std::int32_t hi);
    // Uniform in [0, 1).
    double nextDouble();

private:
    static constexpr std::int32_t kBig = 2147483647;
    // a - b and a + b as 32-bit two's complement arithmetic that wraps.
    static std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) -
                                         static_cast<std::uint32_t>(b));
    }
    static std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    }

    // Draws a round of 55 numbers at once into table_[1..55], in the order next31 returns
    // them: the same arithmetic as drawing them one by one, without a branch per draw.
    void Refill();

    std::array<std::int32_t, 56> table_{};
    std::size_t next_ = 56;  // the next drawn number in table_; 56: a round is due
};

}  // namespace zentorra
