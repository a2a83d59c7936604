#pragma once
// Knuth's subtractive lagged-Fibonacci generator (seed constant 161803398, 55 words, lag 21).
// The machines' data, the simulated leaderboards shared between devices and the tests depend on
// its exact sequence, so it is written out here rather than taken from <random>.
//
// The classic code computes in 32-bit integers that wrap: for a large seed the seeding steps go
// below the 32-bit range and come back round. The arithmetic here wraps the same way, through
// unsigned integers, so every seed gives the classic sequence without undefined behaviour.

#include <array>
#include <cstdint>

namespace zentorra {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // Uniform in [0, 2147483646].
    std::int32_t next31() {
        if (++a_ >= 56) a_ = 1;
        if (++b_ >= 56) b_ = 1;
        std::int32_t r = WrapSub(table_[a_], table_[b_]);
        if (r == kBig) --r;
        if (r < 0) r = WrapAdd(r, kBig);
        table_[a_] = r;
        return r;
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

    std::array<std::int32_t, 56> table_{};
    int a_ = 0;
    int b_ = 21;
};

}  // namespace zentorra
