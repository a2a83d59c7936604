/*
 * Implements a decimal number held as a 96-bit magnitude, a scale of 0 to 28 and a sign, worth
 * magnitude / 10^scale. Arithmetic first forms an exact integer result, in 128 bits when it fits
 * and in the 192-bit Wide otherwise, and Fit then cuts it back to the representation with a single
 * rounding. Division builds its digits itself and rounds at the end. Parsers collect digits in a
 * Mantissa, whose Finish goes through the same Fit. The Try functions return empty on overflow,
 * and the operators turn that into exceptions through Require.
 */
#include "engine/decimal/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef unsigned __int128 Uint128;

// 2^96 - 1 = 79228162514264337593543950335.
constexpr Uint128 kMaxMagnitude = (Uint128{1} << 96) - 1;
constexpr int kMaxDigits = 29;  // digits of the largest magnitude
// The longest text: "-0." and 28 decimals, or "-" and 29 digits with a point (31 bytes).
constexpr std::size_t kTextCapacity = 3 + Decimal::kMaxScale;

// The last entry, 10^28, is below 2^94, so any entry may be an operand of Wide::Product.
constexpr std::array<Uint128, Decimal::kMaxScale + 1> kPow10 = [] {
    std::array<Uint128, Decimal::kMaxScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Stops at 10^9, the largest power of ten in 32 bits. That is why digits are dropped or produced
// at most nine at a time.
constexpr std::array<std::uint32_t, 10> kPow10Small = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// For each k, the largest x with x * 10^k <= limit: the test for a safe raise of the scale.
constexpr std::array<Uint128, Decimal::kMaxScale + 1> RaiseLimits(Uint128 limit) {
    std::array<Uint128, Decimal::kMaxScale + 1> limits{};
    for (std::size_t k = 0; k < limits.size(); ++k) limits[k] = limit / kPow10[k];
    return limits;
}
// Indexed by the number of digits to raise by. Testing against these before multiplying avoids a
// product that would silently wrap in 128 bits.
constexpr auto kRaiseWithin128 = RaiseLimits(~Uint128{0});
// Two values below 2^126 add up to less than 2^127, so Add can work in Uint128 when both raised
// operands pass this test.
constexpr auto kRaiseWithin126 = RaiseLimits((Uint128{1} << 126) - 1);
constexpr auto kRaiseWithinMagnitude = RaiseLimits(kMaxMagnitude);

// HalfEven is the rounding of arithmetic and Round, HalfAwayFromZero that of Format; the other
// three serve Truncate, Floor and Ceiling.
enum class Rounding { HalfEven, HalfAwayFromZero, TowardZero, Floor, Ceiling };

}  // namespace

// The one door to the representation for the helpers below.
struct DecimalParts {
    // The 96 bits are stored as the low 64 and the high 32.
    static Uint128 Magnitude(Decimal value) { return (Uint128{value.high_} << 64) | value.low_; }
    // magnitude <= kMaxMagnitude, 0 <= scale <= 28.
    static Decimal Make(Uint128 magnitude, std::int64_t scale, bool negative) {
        return Decimal(static_cast<std::uint64_t>(magnitude),
                       static_cast<std::uint32_t>(magnitude >> 64), static_cast<int>(scale),
                       negative);
    }
};

namespace {

// An unsigned integer of 192 bits: wide enough for every exact intermediate result (a magnitude
// times another, or times 10^28), so that an operation rounds once, at the end.
class Wide {
public:
    // Limbs are 32 bits each, least significant first, so a limb product with its carries fits in
    // 64 bits.
    static constexpr int kLimbs = 6;

    Wide() = default;
    explicit Wide(Uint128 value) {
        for (auto& limb : limbs_) {
            limb = static_cast<std::uint32_t>(value);
            value >>= 32;
        }
    }

    // a, b <= kMaxMagnitude.
    static Wide Product(Uint128 a, Uint128 b) {
        // Schoolbook multiplication. Both operands have at most three non-zero limbs, so 3 by 3
        // steps cover the whole product.
        const Wide x(a);
        const Wide y(b);
        Wide result;
        for (int i = 0; i < 3; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < 3; ++j) {
                // Cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
                const std::uint64_t t =
                    std::uint64_t{x.limbs_[i]} * y.limbs_[j] + result.limbs_[i + j] + carry;
                result.limbs_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // No earlier row has reached this limb, so the carry is stored rather than added.
            result.limbs_[i + 3] = static_cast<std::uint32_t>(carry);
        }
        return result;
    }

    bool IsZero() const { return SignificantLimbs() == 0; }
    bool IsOdd() const { return (limbs_[0] & 1) != 0; }
    bool FitsMagnitude() const { return limbs_[3] == 0 && limbs_[4] == 0 && limbs_[5] == 0; }
    // Drops the top two limbs, so it is the whole value only when those are zero, as after
    // FitsMagnitude().
    Uint128 Low128() const {
        return (Uint128{limbs_[3]} << 96) | (Uint128{limbs_[2]} << 64) |
               (Uint128{limbs_[1]} << 32) | limbs_[0];
    }
    // Position of the highest set bit, counted from one, and 0 for zero. 2^32 uses two limbs: 32 *
    // 1 + 1 = 33.
    int BitLength() const {
        const int used = SignificantLimbs();
        return used == 0 ? 0 : 32 * (used - 1) + static_cast<int>(std::bit_width(limbs_[used - 1]));
    }

    // The highest limb that differs decides, so the scan runs from the top.
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        }
        return std::strong_ordering::equal;
    }

    // Neither sum nor difference leaves 192 bits here: operands stay below 2^191, and a
    // difference is only taken of the larger minus the smaller.
    friend Wide operator+(Wide a, const Wide& b) {
        std::uint64_t carry = 0;
        for (int i = 0; i < kLimbs; ++i) {
            const std::uint64_t t = std::uint64_t{a.limbs_[i]} + b.limbs_[i] + carry;
            a.limbs_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        return a;
    }
    friend Wide operator-(Wide a, const Wide& b) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < kLimbs; ++i) {
            const std::uint64_t t = std::uint64_t{a.limbs_[i]} - b.limbs_[i] - borrow;
            a.limbs_[i] = static_cast<std::uint32_t>(t);
            // A negative limb difference wraps in 64 bits and sets the top bit, which is the
            // borrow for the next limb.
            borrow = t >> 63;
        }
        return a;
    }

    // Divides in place; returns the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor) {
        // The remainder stays below the divisor, so `current` fits in 64 bits and each quotient
        // limb in 32. The divisor must not be zero.
        std::uint64_t remainder = 0;
        for (int i = SignificantLimbs() - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint32_t>(remainder);
    }

    // Divides in place by 0 < divisor <= kMaxMagnitude; returns the remainder. Long division
    // in base 2^32 with a normalised divisor (Knuth's algorithm D).
    Uint128 Divide(Uint128 divisor) {
        // The general path reads the divisor's two highest limbs, so a divisor of one limb has to
        // be handled here.
        if (divisor <= std::numeric_limits<std::uint32_t>::max()) {
            return DivideSmall(static_cast<std::uint32_t>(divisor));
        }
        const Wide v(divisor);
        const int n = v.SignificantLimbs();
        const int m = SignificantLimbs();
        // A dividend with fewer limbs is smaller than the divisor: the quotient is zero and the
        // dividend itself is the remainder. It has at most two limbs, so Low128 loses nothing.
        if (m < n) {
            const Uint128 remainder = Low128();
            *this = Wide();
            return remainder;
        }
        // Shifting both numbers so that the divisor's top bit is set leaves the quotient unchanged
        // and keeps each estimated digit at most two too large.
        const int shift = std::countl_zero(v.limbs_[n - 1]);
        // The bits a limb passes to the one above. Widening first matters when shift is 0:
        // shifting a 32-bit value by 32 is undefined, while here it gives 0.
        const auto spill = [shift](std::uint32_t limb) {
            return static_cast<std::uint32_t>(std::uint64_t{limb} >> (32 - shift));
        };
        std::array<std::uint32_t, 3> vn{};
        for (int i = n - 1; i > 0; --i) vn[i] = (v.limbs_[i] << shift) | spill(v.limbs_[i - 1]);
        vn[0] = v.limbs_[0] << shift;
        // One limb more than the dividend, for the bits shifted out of its top.
        std::array<std::uint32_t, kLimbs + 1> un{};
        un[m] = spill(limbs_[m - 1]);
        for (int i = m - 1; i > 0; --i) un[i] = (limbs_[i] << shift) | spill(limbs_[i - 1]);
        un[0] = limbs_[0] << shift;

        constexpr std::uint64_t kLimbMax = std::numeric_limits<std::uint32_t>::max();
        Wide quotient;
        for (int j = m - n; j >= 0; --j) {
            // Estimates the next quotient digit from the top two limbs of what remains and the top
            // limb of the divisor.
            const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
            std::uint64_t qhat = top / vn[n - 1];
            std::uint64_t rhat = top % vn[n - 1];
            // Tests the estimate against the divisor's second limb, after which it is at most one
            // too large. Once rhat exceeds a limb the condition can no longer hold, and rhat << 32
            // would overflow, hence the break.
            while (qhat > kLimbMax || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
                --qhat;
                rhat += vn[n - 1];
                if (rhat > kLimbMax) break;
            }
            // Subtracts qhat times the divisor from the current window of the dividend. The
            // product's carry and the subtraction's borrow run separately.
            std::uint64_t carry = 0;
            std::uint64_t borrow = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t product = qhat * vn[i] + carry;
                carry = product >> 32;
                const std::uint64_t t = std::uint64_t{un[i + j]} - (product & kLimbMax) - borrow;
                un[i + j] = static_cast<std::uint32_t>(t);
                borrow = t >> 63;
            }
            const std::uint64_t t = std::uint64_t{un[j + n]} - carry - borrow;
            un[j + n] = static_cast<std::uint32_t>(t);
            // A borrow out of the top limb means the subtraction went below zero.
            if ((t >> 63) != 0) {  // qhat was one too large: add the divisor back
                --qhat;
                std::uint64_t sumCarry = 0;
                for (int i = 0; i < n; ++i) {
                    const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + sumCarry;
                    un[i + j] = static_cast<std::uint32_t>(sum);
                    sumCarry = sum >> 32;
                }
                // A carry beyond this limb is lost on purpose: it cancels the borrow that made the
                // window negative.
                un[j + n] += static_cast<std::uint32_t>(sumCarry);
            }
            quotient.limbs_[j] = static_cast<std::uint32_t>(qhat);
        }
        // What is left in the low n limbs is the remainder, still shifted. Each limb takes its
        // missing high bits from the one above.
        Uint128 remainder = 0;
        for (int i = n - 1; i >= 0; --i) {
            const auto limb = static_cast<std::uint32_t>(
                (un[i] >> shift) | (std::uint64_t{un[i + 1]} << (32 - shift)));
            remainder = (remainder << 32) | limb;
        }
        *this = quotient;
        return remainder;
    }

private:
    int SignificantLimbs() const {
        int used = kLimbs;
        while (used > 0 && limbs_[used - 1] == 0) --used;
        return used;
    }

    std::array<std::uint32_t, kLimbs> limbs_{};
};

bool ShouldRoundUp(Rounding mode, bool negative, bool keptOdd, std::strong_ordering removedVsHalf,
                   bool removedNonZero) {
    switch (mode) {
        case Rounding::HalfEven:
            return removedVsHalf > 0 || (removedVsHalf == 0 && keptOdd);
        case Rounding::HalfAwayFromZero:
            return removedVsHalf >= 0;
        case Rounding::TowardZero:
            return false;
        case Rounding::Floor:
            return negative && removedNonZero;
        case Rounding::Ceiling:
            return !negative && removedNonZero;
    }
    return false;
}

// Removes low decimal digits from an exact value, remembering what rounding needs: the most
// significant group removed, and whether anything below that group was non-zero.
class DigitDropper {
public:
    // `belowNonZero`: digits already removed by the caller, below everything in `value`, were
    // not all zero.
    explicit DigitDropper(const Wide& value, bool belowNonZero = false)
        : kept_(value), sticky_(belowNonZero) {}

    // Removes digits in groups of up to nine and keeps the divisor and remainder of the last
    // group. Dropping 10 digits from 12345678905 first removes 345678905, then 2, and keeps 1. The
    // 2 out of 10 is below half, and the first group survives only as sticky_. May be called again
    // to drop more.
    void Drop(std::int64_t digits) {
        while (digits > 0) {
            // The previous group is about to lie below a new one, so only whether it was non-zero
            // still counts.
            sticky_ = sticky_ || lastRemainder_ != 0;
            // Also bounds the work: a scale in the billions ends here after a few rounds. A
            // remainder of 0 out of 10 is below half, so only the directed modes can still round
            // up, through sticky_.
            if (kept_.IsZero()) {  // what is left to remove is zeros
                lastDivisor_ = 10;
                lastRemainder_ = 0;
                return;
            }
            const int step = static_cast<int>(std::min<std::int64_t>(digits, 9));
            lastDivisor_ = kPow10Small[step];
            lastRemainder_ = kept_.DivideSmall(lastDivisor_);
            digits -= step;
        }
    }

    const Wide& Kept() const { return kept_; }

    bool RoundsUp(Rounding mode, bool negative) const {
        if (lastDivisor_ == 1) return false;  // nothing removed
        const std::uint32_t half = lastDivisor_ / 2;
        // A remainder of exactly half is a tie only if nothing non-zero was removed below it:
        // dropping 10 digits from 25000000001 leaves 2 with a 5 on top, but the final 1 makes it
        // more than half.
        const std::strong_ordering vsHalf =
            lastRemainder_ == half
                ? (sticky_ ? std::strong_ordering::greater : std::strong_ordering::equal)
                : lastRemainder_ <=> half;
        return ShouldRoundUp(mode, negative, kept_.IsOdd(), vsHalf, lastRemainder_ != 0 || sticky_);
    }

private:
    Wide kept_;
    std::uint32_t lastRemainder_ = 0;
    std::uint32_t lastDivisor_ = 1;
    // Whether anything non-zero was removed below the group that lastRemainder_ describes.
    bool sticky_;
};

// The exact value `value / 10^scale` (scale >= 0) as a Decimal: at most 28 decimals and a 96-bit
// magnitude, low digits removed with round-half-even. Empty when the integer part does not fit.
std::optional<Decimal> Fit(const Wide& value, std::int64_t scale, bool negative,
                           bool belowNonZero = false) {
    // The dropper lives through the whole function, so digits removed in several rounds are still
    // rounded once, at the end.
    DigitDropper dropper(value, belowNonZero);
    std::int64_t kept = scale;
    if (kept > Decimal::kMaxScale) {
        dropper.Drop(kept - Decimal::kMaxScale);
        kept = Decimal::kMaxScale;
    }
    while (!dropper.Kept().FitsMagnitude()) {
        // No decimals are left to give up, so the integer part itself is too large.
        if (kept == 0) return std::nullopt;
        // Fewer digits than the excess bits could hold (77/256 < log10 2), so never one too many.
        const int excessBits = dropper.Kept().BitLength() - 97;
        // A 107-bit value has 10 excess bits and loses 10 * 77 / 256 = 3 digits at once. Near the
        // limit the estimate is 0, and the lower bound of 1 keeps the loop moving.
        const std::int64_t digits = std::clamp<std::int64_t>(excessBits * 77 / 256, 1, kept);
        dropper.Drop(digits);
        kept -= digits;
    }
    Uint128 magnitude = dropper.Kept().Low128();
    if (dropper.RoundsUp(Rounding::HalfEven, negative)) {
        // Adding one would need a 97th bit, so one more digit goes instead. Kept() is still
        // unrounded and the digits removed before pass into sticky_, so this is not a second
        // rounding on top of the first.
        if (magnitude == kMaxMagnitude) {
            if (kept == 0) return std::nullopt;
            dropper.Drop(1);
            --kept;
            magnitude =
                dropper.Kept().Low128() + (dropper.RoundsUp(Rounding::HalfEven, negative) ? 1 : 0);
        } else {
            ++magnitude;
        }
    }
    return DecimalParts::Make(magnitude, kept, negative);
}

// Shortcut for a value that already fits: nothing is removed, so nothing is rounded and no Wide is
// needed. The scale must not be negative.
std::optional<Decimal> Fit(Uint128 value, std::int64_t scale, bool negative) {
    if (value <= kMaxMagnitude && scale <= Decimal::kMaxScale) {
        return DecimalParts::Make(value, scale, negative);
    }
    return Fit(Wide(value), scale, negative);
}

// x and y are at the same scale; works for Uint128 and Wide alike.
template <typename Number>
std::optional<Decimal> SignedSum(const Number& x, bool xNegative, const Number& y, bool yNegative,
                                 int scale) {
    if (xNegative == yNegative) return Fit(x + y, scale, xNegative);
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins. An
    // unsigned difference the other way round would wrap.
    if (x >= y) return Fit(x - y, scale, xNegative);
    return Fit(y - x, scale, yNegative);
}

// Takes the sign of b separately, so that subtraction is the same call with that sign flipped.
// Both operands are raised to the larger scale, so one of the raises is 0: 1.5 + 0.25 becomes 150
// + 25 at scale 2, or 1.75.
std::optional<Decimal> Add(Decimal a, Decimal b, bool bNegative) {
    const int scale = std::max(a.Scale(), b.Scale());
    const int aRaise = scale - a.Scale();
    const int bRaise = scale - b.Scale();
    const Uint128 x = DecimalParts::Magnitude(a);
    const Uint128 y = DecimalParts::Magnitude(b);
    if (x <= kRaiseWithin126[aRaise] && y <= kRaiseWithin126[bRaise]) {
        return SignedSum(x * kPow10[aRaise], a.IsNegative(), y * kPow10[bRaise], bNegative, scale);
    }
    // Wide holds any raised pair: a 96-bit magnitude times at most 10^28 stays below 2^190.
    return SignedSum(Wide::Product(x, kPow10[aRaise]), a.IsNegative(),
                     Wide::Product(y, kPow10[bRaise]), bNegative, scale);
}

// Only ever removes decimals. A value that has no more than asked comes back unchanged, without
// added zeros, and a count outside 0 to 28 is clamped. Rounding 2.345 to two decimals keeps 234
// with a tie: HalfEven gives 2.34, HalfAwayFromZero 2.35.
Decimal Rescale(Decimal value, int decimals, Rounding mode) {
    decimals = std::clamp(decimals, 0, Decimal::kMaxScale);
    if (value.Scale() <= decimals) return value;
    DigitDropper dropper(Wide(DecimalParts::Magnitude(value)));
    dropper.Drop(value.Scale() - decimals);
    // At least one digit is gone here, so the magnitude is at most a tenth of the maximum and
    // adding one cannot overflow.
    const Uint128 magnitude =
        dropper.Kept().Low128() + (dropper.RoundsUp(mode, value.IsNegative()) ? 1 : 0);
    return DecimalParts::Make(magnitude, decimals, value.IsNegative());
}

// Writes the digits of `magnitude` so that they end at `end`; returns the first digit.
char* WriteDigits(Uint128 magnitude, char* end) {
    constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000u;  // 10^19
    // Splits off 19 digits at a time so that most divisions are 64-bit ones. Zeros inside a chunk
    // are written too. The quotient cannot reach 0 here, as the magnitude is at least 2^64 and so
    // above 10^19, and no leading zeros appear.
    while ((magnitude >> 64) != 0) {
        auto chunk = static_cast<std::uint64_t>(magnitude % kChunk);
        magnitude /= kChunk;
        for (int i = 0; i < 19; ++i) {
            *--end = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    auto rest = static_cast<std::uint64_t>(magnitude);
    // Runs at least once, so that zero is written as "0".
    do {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return end;
}

// The text form into `out` (kTextCapacity bytes); returns its length.
std::size_t WriteText(Decimal value, char* out) {
    std::array<char, kMaxDigits> digits;
    char* const digitsEnd = digits.data() + digits.size();
    char* const first = WriteDigits(DecimalParts::Magnitude(value), digitsEnd);
    const auto count = static_cast<int>(digitsEnd - first);
    const int scale = value.Scale();
    char* p = out;
    if (value.IsNegative()) *p++ = '-';
    // All digits are decimals: magnitude 5 at scale 3 has count 1 and becomes "0." + "00" + "5".
    // Otherwise the point goes before the last `scale` digits, and trailing zeros stay: 150 at
    // scale 2 is "1.50".
    if (count <= scale) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, scale - count, '0');
        p = std::copy(first, digitsEnd, p);
    } else {
        p = std::copy(first, digitsEnd - scale, p);
        if (scale > 0) {
            *p++ = '.';
            p = std::copy(digitsEnd - scale, digitsEnd, p);
        }
    }
    return static_cast<std::size_t>(p - out);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits of a number being read, kept exactly up to what can matter: 30 digits
// exceed every magnitude, so any further digit only decides rounding.
class Mantissa {
public:
    void Push(char digit, bool fraction) {
        // Counted before leading zeros are skipped, because they still set the scale: "0.05" has
        // one significant digit but two decimals.
        if (fraction) ++fractionDigits_;
        const int value = digit - '0';
        if (significant_ == 0 && value == 0) return;
        // Thirty digits stay below 10^30, well inside 128 bits. Later digits are counted for the
        // scale, and only whether one was non-zero is remembered.
        if (significant_ < kKeptDigits) {
            digits_ = digits_ * 10 + static_cast<unsigned>(value);
            ++significant_;
        } else {
            ++droppedDigits_;
            droppedNonZero_ = droppedNonZero_ || value != 0;
        }
    }

    // The number times 10^exponent; its written scale is the decimals minus the exponent.
    std::optional<Decimal> Finish(std::int64_t exponent, bool negative) const {
        // "1.5e3" has one decimal and exponent 3, so its written scale is -2 and 15 becomes 1500.
        const std::int64_t writtenScale = fractionDigits_ - exponent;
        // Zero succeeds whatever its exponent. It keeps its written decimals up to 28 and loses
        // its sign: "-0.00" reads as 0.00.
        if (digits_ == 0) {
            return DecimalParts::Make(
                0, std::clamp<std::int64_t>(writtenScale, 0, Decimal::kMaxScale), false);
        }
        // Each digit left out makes digits_ ten times smaller against the number, which the scale
        // has to make up for.
        const std::int64_t scale = writtenScale - droppedDigits_;
        if (scale >= 0) return Fit(Wide(digits_), scale, negative, droppedNonZero_);
        // A negative scale means appending zeros, which must fit the magnitude. The range test
        // comes first because it guards the table index. If digits were dropped, the thirty kept
        // ones already exceed every limit here, so no non-zero tail is lost unnoticed.
        if (-scale > Decimal::kMaxScale || digits_ > kRaiseWithinMagnitude[-scale]) {
            return std::nullopt;
        }
        return DecimalParts::Make(digits_ * kPow10[-scale], 0, negative);
    }

private:
    static constexpr int kKeptDigits = 30;

    Uint128 digits_ = 0;
    int significant_ = 0;
    std::int64_t fractionDigits_ = 0;
    std::int64_t droppedDigits_ = 0;
    bool droppedNonZero_ = false;
};

// A read position in a text being parsed.
class Cursor {
public:
    // Refers to the caller's text without copying it, so that text must outlive the cursor.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Peek(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool PeekDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    // Moves only on a match, so callers can try one alternative after another from the same
    // position.
    bool Eat(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    bool Eat(std::string_view token) {
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    // Returns '-' or '+' when one was eaten, else 0.
    char EatSign() {
        if (Eat('-')) return '-';
        if (Eat('+')) return '+';
        return 0;
    }
    void SkipWhile(bool (*accept)(char)) {
        while (!AtEnd() && accept(text_[pos_])) ++pos_;
    }
    // Pushes a run of digits (skipping ',' when allowed after the first digit); returns the
    // number of digits read.
    int ReadDigits(Mantissa& mantissa, bool fraction, bool groups = false) {
        int count = 0;
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (IsDigit(c)) {
                mantissa.Push(c, fraction);
                // Commas are passed over but not counted, and group sizes are not checked: with
                // groups on, "1,2,3" reads as 123 and "12," as 12.
                ++count;
            } else if (!(groups && c == ',' && count > 0)) {
                break;
            }
            ++pos_;
        }
        return count;
    }
    // An exponent after its 'e': optional sign and at least one digit. Saturates far beyond any
    // exponent that could still give a representable value.
    std::optional<std::int64_t> ReadExponent() {
        // Small enough that one more multiplication by ten stays far inside 64 bits, however many
        // digits follow.
        constexpr std::int64_t kSaturation = 1'000'000'000'000;
        const bool negative = EatSign() == '-';
        // The sign is already eaten at this point, so an empty result has to end the parse, as
        // both callers do.
        if (!PeekDigit()) return std::nullopt;
        std::int64_t exponent = 0;
        while (PeekDigit()) {
            exponent = std::min(exponent * 10 + (text_[pos_] - '0'), kSaturation);
            ++pos_;
        }
        return negative ? -exponent : exponent;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A display pattern reduced to what it asks for.
struct NumberPattern {
    // With 0, a value below one shows no integer digit: 0.5 under "#.#" is ".5".
    int minIntegerDigits = 0;
    int minDecimals = 0;
    // Values are rounded to this many decimals. Between minDecimals and this, trailing zeros are
    // left out.
    int maxDecimals = 0;
    bool grouped = false;
};

// Reads N or F in either case with an optional precision, 2 by default: "N0" groups and shows no
// decimals, "f3" shows three without grouping.
std::optional<NumberPattern> ReadStandardPattern(std::string_view pattern) {
    if (pattern.empty()) return std::nullopt;
    const char kind = pattern.front();
    if (kind != 'N' && kind != 'n' && kind != 'F' && kind != 'f') return std::nullopt;
    const std::string_view precision = pattern.substr(1);
    unsigned decimals = 2;
    if (!precision.empty()) {
        const char* end = precision.data() + precision.size();
        const auto [stop, error] = std::from_chars(precision.data(), end, decimals);
        // The whole rest must be a number of one or two digits. Precisions above 28 are accepted,
        // and Render fills them with zeros.
        if (error != std::errc() || stop != end || precision.size() > 2) return std::nullopt;
    }
    const int fixed = static_cast<int>(decimals);
    return NumberPattern{1, fixed, fixed, kind == 'N' || kind == 'n'};
}

// Reads patterns of '0', '#', ',' and one '.': "#,##0.00" asks for at least one integer digit,
// grouping and exactly two decimals. Any other character, including a second point, makes the
// result empty.
std::optional<NumberPattern> ReadCustomPattern(std::string_view pattern) {
    NumberPattern result;
    const std::size_t point = pattern.find('.');
    const std::string_view integer = pattern.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // Tracks whether there is at least one '0' or '#'. A non-empty fraction counts at once, since
    // the loop below refuses anything else in it.
    bool placeholder = !fraction.empty();
    for (const char c : integer) {
        if (c == '0') {
            ++result.minIntegerDigits;
        } else if (c == ',') {
            result.grouped = true;
        } else if (c != '#') {
            return std::nullopt;
        }
        placeholder = placeholder || c != ',';
    }
    // A ',' ending the integer part would scale by a thousand on other platforms: not offered.
    if (integer.ends_with(',')) return std::nullopt;
    for (const char c : fraction) {
        if (c == '0') {
            ++result.minDecimals;
        } else if (c != '#') {
            return std::nullopt;
        }
        ++result.maxDecimals;
    }
    if (!placeholder) return std::nullopt;
    return result;
}

std::string Render(Decimal value, const NumberPattern& pattern) {
    // Rounding comes first because it can change the integer digits: 9.99 with one decimal must
    // become 10.0.
    const Decimal shown = value.RoundAwayFromZero(pattern.maxDecimals);
    std::array<char, kMaxDigits> digits;
    char* const digitsEnd = digits.data() + digits.size();
    char* const first = WriteDigits(DecimalParts::Magnitude(shown), digitsEnd);
    const auto count = static_cast<int>(digitsEnd - first);
    const int scale = shown.Scale();

    std::array<char, Decimal::kMaxScale> decimals;
    const int integerCount = std::max(count - scale, 0);
    // Supplies the zeros between the point and the first digit: 0.005 has count 1 and scale 3, so
    // two zeros go before the 5.
    char* decimalsEnd = std::fill_n(decimals.data(), scale - (count - integerCount), '0');
    decimalsEnd = std::copy(first + integerCount, digitsEnd, decimalsEnd);
    auto decimalCount = static_cast<int>(decimalsEnd - decimals.data());
    while (decimalCount > pattern.minDecimals && decimals[decimalCount - 1] == '0') --decimalCount;

    // A lone zero is stripped as well, so that the pattern decides whether it appears: 0 gives "0"
    // under "0" and an empty text under "#".
    std::string_view integer(first, static_cast<std::size_t>(integerCount));
    while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
    const int width = std::max(static_cast<int>(integer.size()), pattern.minIntegerDigits);
    const int padding = width - static_cast<int>(integer.size());

    std::string out;
    const auto countOf = [](int n) { return static_cast<std::size_t>(n); };
    // An upper bound: each integer digit with a comma, the decimals, a sign and a point.
    out.reserve(2 * countOf(width) + countOf(std::max(pattern.minDecimals, scale)) + 2);
    if (shown.IsNegative()) out += '-';
    for (int i = 0; i < width; ++i) {
        // A comma goes where the digits still to come are a multiple of three: with width 7,
        // before positions 1 and 4, as in 1,234,567. Padding zeros are grouped too, so 5 under
        // "0,000" is "0,005".
        if (pattern.grouped && i > 0 && (width - i) % 3 == 0) out += ',';
        out += i < padding ? '0' : integer[static_cast<std::size_t>(i - padding)];
    }
    // Zeros for decimals the value lacks: 1.5 under "F3" gets two. Without any decimals the point
    // is left out too.
    const int decimalPadding = std::max(pattern.minDecimals - decimalCount, 0);
    if (decimalCount + decimalPadding > 0) {
        out += '.';
        out.append(decimals.data(), static_cast<std::size_t>(decimalCount));
        out.append(static_cast<std::size_t>(decimalPadding), '0');
    }
    return out;
}

// Through the shortest text that reads back as `value`.
template <typename Float>
std::optional<Decimal> FromBinary(Float value) {
    // Infinity and NaN have no decimal value.
    if (!std::isfinite(value)) return std::nullopt;
    std::array<char, 32> buffer;
    // The shortest text makes 0.1 come out as 0.1 rather than its long binary expansion. It may
    // carry an exponent such as "1e+20", which the JSON parser accepts. Values too large for a
    // Decimal come back empty from there.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return Decimal::ParseJsonNumber(std::string_view(buffer.data(), result.ptr));
}

// Goes through the text because std::from_chars gives the nearest binary value, with one rounding.
template <typename Float>
Float ToBinary(Decimal value) {
    std::array<char, kTextCapacity> buffer;
    Float result = 0;
    std::from_chars(buffer.data(), buffer.data() + WriteText(value, buffer.data()), result);
    return result;
}

// Turns an empty result into DecimalOverflow, so the throwing operations share their arithmetic
// with the Try functions.
Decimal Require(std::optional<Decimal> result, const char* what) {
    if (!result) throw DecimalOverflow(what);
    return *result;
}

}  // namespace

std::optional<Decimal> Decimal::TryAdd(Decimal a, Decimal b) noexcept {
    return Add(a, b, b.negative_);
}

// Passes the opposite of b's sign to the same addition.
std::optional<Decimal> Decimal::TrySubtract(Decimal a, Decimal b) noexcept {
    return Add(a, b, !b.negative_);
}

// Magnitudes multiply and scales add: 1.20 * 0.5 is 600 at scale 3, or 0.600. The scale can reach
// 56, which Fit cuts back to 28.
std::optional<Decimal> Decimal::TryMultiply(Decimal a, Decimal b) noexcept {
    const Uint128 x = DecimalParts::Magnitude(a);
    const Uint128 y = DecimalParts::Magnitude(b);
    const bool negative = a.negative_ != b.negative_;
    const int scale = a.scale_ + b.scale_;
    // Two factors below 2^64 have a product that fits in 128 bits.
    if ((x >> 64) == 0 && (y >> 64) == 0) return Fit(x * y, scale, negative);
    return Fit(Wide::Product(x, y), scale, negative);
}

// Divides the integers first, then extends the quotient by decimals until it is exact or full, and
// rounds half to even. For 1 / 8 the first quotient is 0 with remainder 1. The next nine digits
// are 125000000 with nothing left, and without their trailing zeros the result is 0.125.
std::optional<Decimal> Decimal::TryDivide(Decimal a, Decimal b) noexcept {
    const Uint128 divisor = DecimalParts::Magnitude(b);
    if (divisor == 0) return std::nullopt;
    const bool negative = a.negative_ != b.negative_;
    const int baseScale = std::max(0, a.scale_ - b.scale_);
    // The power of ten the dividend needs for the quotient to sit at baseScale. It lies between 0
    // and 28: 1 / 0.25 has base scale 0 and raise 2, so 100 / 25 = 4.
    const int raise = baseScale - a.scale_ + b.scale_;
    const Uint128 dividend = DecimalParts::Magnitude(a);

    // The quotient at the base scale, then as many more decimals as it needs and can hold.
    Uint128 quotient;
    Uint128 remainder;
    if (dividend <= kRaiseWithin128[raise]) {
        const Uint128 raised = dividend * kPow10[raise];
        quotient = raised / divisor;
        remainder = raised - quotient * divisor;
    } else {
        Wide raised = Wide::Product(dividend, kPow10[raise]);
        remainder = raised.Divide(divisor);
        // A raise above 0 implies base scale 0, so this quotient is the integer part and there are
        // no decimals to give up.
        if (!raised.FitsMagnitude()) return std::nullopt;
        quotient = raised.Low128();
    }
    if (quotient > kMaxMagnitude) return std::nullopt;

    // Limited by the 28 decimals and by the room left in the magnitude: the quotient times
    // 10^budget must still fit.
    int budget = kMaxScale - baseScale;
    while (budget > 0 && quotient > kRaiseWithinMagnitude[budget]) --budget;
    int decimals = 0;
    while (remainder != 0 && decimals < budget) {
        // Up to nine digits at a time keep remainder * 10^step below 2^126.
        const int step = std::min(9, budget - decimals);
        const Uint128 raised = remainder * kPow10Small[step];
        // The remainder is below the divisor, so the chunk is below 10^step and fits in 32 bits.
        auto chunk = static_cast<std::uint32_t>(raised / divisor);
        remainder = raised - Uint128{chunk} * divisor;
        int digits = step;
        if (remainder == 0) {  // exact: no trailing zeros beyond what the value needs
            // Ends because the chunk is not zero: the remainder before this step was non-zero and
            // has been used up exactly.
            while (chunk % 10 == 0) {
                chunk /= 10;
                --digits;
            }
        }
        quotient = quotient * kPow10Small[digits] + chunk;
        decimals += digits;
    }

    // `quotient` plus remainder/divisor of a unit, at baseScale + decimals. The chunks may have
    // passed the largest magnitude by one digit's worth; then the last digit goes too.
    std::strong_ordering vsHalf = (2 * remainder) <=> divisor;
    bool belowNonZero = remainder != 0;
    if (quotient > kMaxMagnitude) {
        const auto last = static_cast<std::uint32_t>(quotient % 10);
        quotient /= 10;
        --decimals;
        // The digit taken off now leads what is removed, with the old remainder below it. A 5 with
        // anything below is more than half, and otherwise the digit alone decides.
        vsHalf = last == 5 && belowNonZero ? std::strong_ordering::greater : last <=> 5u;
        belowNonZero = belowNonZero || last != 0;
    }
    if (ShouldRoundUp(Rounding::HalfEven, negative, (quotient & 1) != 0, vsHalf, belowNonZero)) {
        if (quotient == kMaxMagnitude) {
            // At scale 0 there is no decimal to drop, so the rounded result does not fit.
            if (baseScale + decimals == 0) return std::nullopt;
            // Round the largest magnitude's last digit (a 5 with more below it) away.
            quotient = kMaxMagnitude / 10 + 1;
            --decimals;
        } else {
            ++quotient;
        }
    }
    return DecimalParts::Make(quotient, baseScale + decimals, negative);
}

// The message follows from the arguments: a bNegative that differs from b's own sign marks a
// subtraction.
Decimal Decimal::Sum(Decimal a, Decimal b, bool bNegative) {
    return Require(Add(a, b, bNegative), bNegative == b.negative_
                                             ? "decimal overflow in addition"
                                             : "decimal overflow in subtraction");
}

Decimal Decimal::Product(Decimal a, Decimal b) {
    return Require(Decimal::TryMultiply(a, b), "decimal overflow in multiplication");
}

Decimal operator/(Decimal a, Decimal b) {
    // TryDivide is empty both for a zero divisor and for overflow, so zero is tested first to get
    // its own exception.
    if (b.IsZero()) throw DecimalDivideByZero("decimal division by zero");
    return Require(Decimal::TryDivide(a, b), "decimal overflow in division");
}

// Compares by value, so 1.5 and 1.50 are equivalent: 15 is raised by one digit and 150 meets 150.
// The ordering is weak because such values still differ in scale and text.
std::weak_ordering Decimal::Order(Decimal a, Decimal b) noexcept {
    const int sign = a.Sign();
    // Different signs settle the order without looking at magnitudes.
    if (sign != b.Sign()) return sign <=> b.Sign();
    if (sign == 0) return std::weak_ordering::equivalent;
    Uint128 x = DecimalParts::Magnitude(a);
    Uint128 y = DecimalParts::Magnitude(b);
    // At a common scale; a magnitude too big to raise within 128 bits is the larger one.
    std::weak_ordering byMagnitude = std::weak_ordering::equivalent;
    if (a.scale_ < b.scale_) {
        const int raise = b.scale_ - a.scale_;
        byMagnitude =
            x > kRaiseWithin128[raise] ? std::weak_ordering::greater : x * kPow10[raise] <=> y;
    } else {
        const int raise = a.scale_ - b.scale_;
        byMagnitude =
            y > kRaiseWithin128[raise] ? std::weak_ordering::less : x <=> y * kPow10[raise];
    }
    // Among negatives the larger magnitude is the smaller value, so comparing 0 with the result
    // reverses it.
    return sign < 0 ? 0 <=> byMagnitude : byMagnitude;
}

Decimal Decimal::Round(int decimals) const noexcept {
    return Rescale(*this, decimals, Rounding::HalfEven);
}

Decimal Decimal::RoundAwayFromZero(int decimals) const noexcept {
    return Rescale(*this, decimals, Rounding::HalfAwayFromZero);
}

Decimal Decimal::Truncate() const noexcept {
    return Rescale(*this, 0, Rounding::TowardZero);
}
// Moves towards minus infinity: -1.2 becomes -2, where Ceiling gives -1 and Truncate -1.
Decimal Decimal::Floor() const noexcept {
    return Rescale(*this, 0, Rounding::Floor);
}
Decimal Decimal::Ceiling() const noexcept {
    return Rescale(*this, 0, Rounding::Ceiling);
}

Decimal Decimal::Abs() const noexcept {
    return Decimal(low_, high_, scale_, false);
}

Decimal Decimal::Negate() const noexcept {
    return Decimal(low_, high_, scale_, !negative_);
}

std::size_t Decimal::Hash() const noexcept {
    Uint128 magnitude = DecimalParts::Magnitude(*this);
    std::uint64_t scale = scale_;
    // Removes trailing decimals that are zero, so that values which compare equal hash alike: 1.5
    // and 1.50 both end as 15 at scale 1. The zeros of a whole number such as 100 stay, as its
    // scale is already 0.
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    std::uint64_t h = static_cast<std::uint64_t>(magnitude) ^
                      (static_cast<std::uint64_t>(magnitude >> 64) << 29) ^ (scale << 58) ^
                      (negative_ ? 0x9E3779B97F4A7C15u : 0u);
    // The shifts and multiplications spread every input bit over the word, so that close values do
    // not land in close buckets.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

std::string Decimal::ToString() const {
    std::array<char, kTextCapacity> buffer;
    return std::string(buffer.data(), WriteText(*this, buffer.data()));
}

// Tries the N and F forms, then a custom pattern. An empty or unknown pattern falls back to the
// plain text instead of failing.
std::string Decimal::Format(std::string_view pattern) const {
    if (const auto standard = ReadStandardPattern(pattern)) return Render(*this, *standard);
    if (const auto custom = ReadCustomPattern(pattern)) return Render(*this, *custom);
    return ToString();
}

// Accepts blanks around the number, one leading sign, digits and an optional point. Exponents,
// commas and currency signs are refused.
std::optional<Decimal> Decimal::Parse(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    Cursor cursor(text);
    const bool negative = cursor.EatSign() == '-';
    Mantissa mantissa;
    int digits = cursor.ReadDigits(mantissa, false);
    if (cursor.Eat('.')) digits += cursor.ReadDigits(mantissa, true);
    // One digit on either side of the point is enough, so ".5" and "5." are read but "." is not.
    if (digits == 0 || !cursor.AtEnd()) return std::nullopt;
    return mantissa.Finish(0, negative);
}

// Follows JSON's grammar strictly: no '+' in front, no surrounding blanks, and a digit required on
// both sides of a point.
std::optional<Decimal> Decimal::ParseJsonNumber(std::string_view lexeme) noexcept {
    Cursor cursor(lexeme);
    const bool negative = cursor.Eat('-');
    Mantissa mantissa;
    const bool leadingZero = cursor.Peek('0');
    const int integerDigits = cursor.ReadDigits(mantissa, false);
    // "0" and "0.5" pass, "01" does not.
    if (integerDigits == 0 || (leadingZero && integerDigits > 1)) return std::nullopt;
    if (cursor.Eat('.') && cursor.ReadDigits(mantissa, true) == 0) return std::nullopt;
    std::int64_t exponent = 0;
    if (cursor.Eat('e') || cursor.Eat('E')) {
        const auto read = cursor.ReadExponent();
        if (!read) return std::nullopt;
        exponent = *read;
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return mantissa.Finish(exponent, negative);
}

// The lenient parser. Around the digits it takes white space, one currency sign, and either one
// sign or a pair of parentheses, the latter meaning a negative amount: "($1,234.50)" reads as
// -1234.50.
std::optional<Decimal> Decimal::ParseAny(std::string_view text) noexcept {
    static constexpr std::string_view kDollar = "$";
    static constexpr std::string_view kCurrencySign = "\xC2\xA4";  // U+00A4
    Cursor cursor(text);
    char sign = 0;
    bool parenthesis = false;
    bool currency = false;
    // The flag is shared by the loops before and after the digits, so a second currency sign
    // anywhere makes the parse fail.
    const auto eatCurrency = [&cursor, &currency] {
        if (currency || !(cursor.Eat(kDollar) || cursor.Eat(kCurrencySign))) return false;
        currency = true;
        return true;
    };

    cursor.SkipWhile(IsWhiteSpace);
    // Each round eats one item in whatever order they come, so "-$5" and "$-5" both work, and the
    // loop ends when nothing matches.
    for (bool more = true; more; cursor.SkipWhile(IsWhiteSpace)) {
        // A sign and a parenthesis exclude each other: after either one the other is not eaten,
        // and "(-5)" fails for lack of a digit.
        if (sign == 0 && !parenthesis && (sign = cursor.EatSign()) != 0) continue;
        if (sign == 0 && !parenthesis && cursor.Eat('(')) {
            parenthesis = true;
            continue;
        }
        more = eatCurrency();
    }

    Mantissa mantissa;
    int digits = cursor.ReadDigits(mantissa, false, true);
    if (cursor.Eat('.')) digits += cursor.ReadDigits(mantissa, true);
    if (digits == 0) return std::nullopt;
    std::int64_t exponent = 0;
    if (cursor.Eat('e') || cursor.Eat('E')) {
        const auto read = cursor.ReadExponent();
        if (!read) return std::nullopt;
        exponent = *read;
    }

    bool closed = false;
    for (bool more = true; more;) {
        cursor.SkipWhile(IsWhiteSpace);
        // A sign may also follow the number, as in "5-", if none came before it.
        if (sign == 0 && !parenthesis && (sign = cursor.EatSign()) != 0) continue;
        if (parenthesis && !closed && cursor.Eat(')')) {
            closed = true;
            continue;
        }
        more = eatCurrency();
    }
    // Refuses leftover text and a parenthesis that was never closed.
    if (!cursor.AtEnd() || parenthesis != closed) return std::nullopt;
    return mantissa.Finish(exponent, sign == '-' || parenthesis);
}

std::optional<Decimal> Decimal::FromDouble(double value) noexcept {
    return FromBinary(value);
}
// Uses the shortest text of the float itself: 0.1f gives 0.1, while widening to double first would
// give 0.10000000149011612.
std::optional<Decimal> Decimal::FromFloat(float value) noexcept {
    return FromBinary(value);
}
double Decimal::ToDouble() const noexcept {
    // A magnitude of at most 2^53 and a power of ten of at most 10^22 are both exact doubles,
    // and one correctly rounded division of exact operands is the nearest double of the value:
    // the same result as reading the text back, without writing it.
    constexpr std::uint64_t kExactMagnitude = std::uint64_t{1} << 53;
    static constexpr std::array<double, 23> kExactPowersOfTen = [] {
        std::array<double, 23> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    // With high_ at 0, low_ is the whole magnitude. Anything larger or with more decimals takes
    // the text route below.
    if (high_ == 0 && low_ <= kExactMagnitude && scale_ < kExactPowersOfTen.size()) {
        const double magnitude = static_cast<double>(low_) / kExactPowersOfTen[scale_];
        return negative_ ? -magnitude : magnitude;
    }
    return ToBinary<double>(*this);
}
float Decimal::ToFloat() const noexcept {
    return ToBinary<float>(*this);
}

// Drops the fraction towards zero, so 1.9 gives 1 and -1.9 gives -1. Empty when the whole part
// does not fit.
std::optional<std::int64_t> Decimal::ToInt64() const noexcept {
    constexpr auto kMax = static_cast<Uint128>(std::numeric_limits<std::int64_t>::max());
    const Uint128 magnitude = DecimalParts::Magnitude(Truncate());
    // The negative range reaches one further, to a magnitude of 2^63.
    if (magnitude > kMax + (negative_ ? 1 : 0)) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(magnitude);
    // Negates in unsigned arithmetic, because 2^63 has no positive std::int64_t to negate.
    return static_cast<std::int64_t>(negative_ ? 0 - bits : bits);
}

// The fraction is gone before the range test, so -2147483648.9 still fits.
std::optional<std::int32_t> Decimal::ToInt32() const noexcept {
    const auto wide = ToInt64();
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wide);
}

}  // namespace engine
