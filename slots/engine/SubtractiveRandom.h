#pragma once
// Knuth's subtractive lagged-Fibonacci generator (seed constant 161803398, 55 words, lag 21).
// The machines' data and their tests depend on its exact sequence, so it is written out here
// rather than taken from <random>.

#include <array>
#include <cstdint>

namespace zentorra {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // Seeded from the millisecond tick count, so runs differ.
    static SubtractiveRandom FromTickCount();

    // Uniform in [0, 2147483646].
    std::int32_t next31();
    // Uniform in [lo, hi); lo when hi <= lo.
    std::int32_t next(std::int32_t lo, std::int32_t hi);
    // Uniform in [0, 1).
    double nextDouble();

private:
    std::int32_t Sample31();
    double Sample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> seeds_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace zentorra
