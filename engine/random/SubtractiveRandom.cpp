#include "engine/random/SubtractiveRandom.h"

#include <limits>

namespace zentorra {
namespace {

constexpr std::int32_t kSeed = 161803398;

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    const std::int32_t t =
        seed == std::numeric_limits<std::int32_t>::min() ? kBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kSeed, t);
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kBig);
        mj = table_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            table_[i] = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) table_[i] = WrapAdd(table_[i], kBig);
        }
    }
}

void SubtractiveRandom::Step() {
    // Without branches: the draws are random, so a branch on them is mispredicted half the time.
    // The sign spread over the word (an arithmetic shift) selects kBig: fewer vector steps
    // than a comparison.
    const auto draw = [](std::int32_t a, std::int32_t b) {
        std::int32_t r = WrapSub(a, b);
        r -= r == kBig ? 1 : 0;
        return WrapAdd(r, (r >> 31) & kBig);
    };
    // Words first to first + count - 1, each less the word `lag` places away.
    const auto steps = [this, draw](int first, int count, int lag) {
        for (int i = first; i < first + count; ++i) table_[i] = draw(table_[i], table_[i + lag]);
    };
    constexpr int kLag = 21;
    constexpr int kAhead = kWords - kLag;  // 34 words take a word not yet stepped
    // Runs of whole multiples of four words, so that the compiler steps four at a time with no
    // loop for a remainder; the words between the runs one by one.
    steps(1, 32, kLag);
    steps(33, kAhead - 32, kLag);
    steps(kAhead + 1, 20, kLag - kWords);
    steps(kAhead + 21, kWords - kAhead - 20, kLag - kWords);
    next_ = 1;
}

double SubtractiveRandom::nextDouble() {
    return next31() * (1.0 / kBig);
}

std::int32_t SubtractiveRandom::next(std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) return lo;
    const auto range = static_cast<double>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(nextDouble() * range));
}

}  // namespace zentorra
