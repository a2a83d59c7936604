/*
 * Turns a seed into a table of 55 words and makes a draw by subtracting two of them and writing
 * the difference back, so a call moves the sequence on for the calls after it. Integers, ranges
 * and fractions all start from Sample31.
 */
#include "slots/engine/SubtractiveRandom.h"

#include <chrono>
#include <limits>

namespace zentorra {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest 32-bit value has no positive counterpart, so kBig takes its place. Seeds 5 and -5
    // give the same sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = kSeed - subtraction;
    seeds_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so ii visits 1 to 54 once each: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        seeds_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kBig;
        mj = seeds_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seeds_[i] -= seeds_[1 + (i + 30) % 55];
            if (seeds_[i] < 0) seeds_[i] += kBig;
        }
    }
}

SubtractiveRandom SubtractiveRandom::FromTickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return SubtractiveRandom(static_cast<std::int32_t>(static_cast<std::uint32_t>(ms)));
}

std::int32_t SubtractiveRandom::Sample31() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t value = seeds_[inext_] - seeds_[inextp_];
    if (value == kBig) --value;
    if (value < 0) value += kBig;
    seeds_[inext_] = value;
    return value;
}

double SubtractiveRandom::Sample() {
    return Sample31() * (1.0 / kBig);
}

double SubtractiveRandom::SampleForLargeRange() {
    std::int32_t result = Sample31();
    // The second draw picks the sign, so a range wider than kBig uses up two draws, not one.
    if (Sample31() % 2 == 0) result = -result;
    double d = result;
    d += kBig - 1;
    d /= 2.0 * kBig - 1;
    return d;
}

std::int32_t SubtractiveRandom::next31() {
    return Sample31();
}

std::int32_t SubtractiveRandom::next(std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) return lo;
    // Taken in 64 bits because hi - lo can pass the 32-bit limit, as from -2000000000 to
    // 2000000000.
    const std::int64_t range = static_cast<std::int64_t>(hi) - lo;
    const double sample = range <= kBig ? Sample() : SampleForLargeRange();
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(sample * static_cast<double>(range)) + lo);
}

double SubtractiveRandom::nextDouble() {
    return Sample();
}

}  // namespace zentorra
