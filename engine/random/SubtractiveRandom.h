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

    // Uniform in [0, 2147483646]. The table is stepped 55 draws at a time: after a step it
    // holds the next 55 draws in order, which are then handed out one by one.
    std::int32_t next31() {
        if (next_ > kWords) Step();
        return table_[static_cast<std::size_t>(next_++)];
    }
    // The next `count` draws of next31(), read in place, when the table holds that many not yet
    // handed out; null, and nothing drawn, when it does not.
    const std::int32_t* TakeUnread(int count) {
        if (next_ + count > kWords + 1) return nullptr;
        const std::int32_t* draws = &table_[static_cast<std::size_t>(next_)];
        next_ += count;
        return draws;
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

    static constexpr int kWords = 55;
    // The classic draw steps words 1 to 55 in turn, each less the word 21 places on (round
    // the table): the first 34 take a word not yet stepped, the last 21 one already stepped.
    void Step();

    std::array<std::int32_t, kWords + 1> table_{};
    int next_ = kWords + 1;  // the word the next draw hands out; past the table: step first
};

}  // namespace zentorra
