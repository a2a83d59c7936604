#pragma once
// Decimal: the exact money type of the whole code base (credits, bets, wins, stored amounts).
//
// A value is (-1)^sign * magnitude / 10^scale with a 96-bit unsigned magnitude and a scale of
// 0..28, so the scale written is part of the value's text: "12.50" keeps its two decimals.
// Equality and order go by value (1.0 == 1.00); the text does not.
//
// Arithmetic is exact wherever the result can be represented. When it cannot, low decimal digits
// are removed with round-half-even until it fits; only a result whose integer part does not fit
// in 96 bits fails. The Try forms report failure as an empty optional; the operators throw
// DecimalOverflow (overflow) or DecimalDivideByZero (division by zero). Code that handles outside
// input uses the Try forms. No operation allocates except those that return a std::string.
//
// Text is always invariant: '.' decimal point, ',' group separator, '-' sign; never the locale.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Thrown by the arithmetic operators when a result's integer part does not fit in 96 bits.
class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Thrown by operator/ and operator/= when the divisor is zero.
class DecimalDivideByZero : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

template <typename T>
concept DecimalInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                         !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                         !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    static const Decimal MaxValue;  // 79228162514264337593543950335
    static const Decimal MinValue;  // -79228162514264337593543950335
    static const Decimal Zero;
    static const Decimal One;

    constexpr Decimal() noexcept = default;  // zero, scale 0

    // Every integer of up to 64 bits fits exactly (scale 0), so the conversion is implicit.
    template <DecimalInteger T>
    constexpr Decimal(T value) noexcept : low_(Magnitude64(value)), negative_(IsBelowZero(value)) {}

    // ---- Arithmetic. Result scales: add/subtract max(s1, s2); multiply s1 + s2; divide the
    // smallest scale >= max(0, s1 - s2) that holds the exact quotient, else as many digits as fit.
    static std::optional<Decimal> TryAdd(Decimal a, Decimal b) noexcept;
    static std::optional<Decimal> TrySubtract(Decimal a, Decimal b) noexcept;
    static std::optional<Decimal> TryMultiply(Decimal a, Decimal b) noexcept;
    static std::optional<Decimal> TryDivide(Decimal a, Decimal b) noexcept;  // empty when b == 0

    // Throw DecimalOverflow; / and /= also throw DecimalDivideByZero.
    friend Decimal operator+(Decimal a, Decimal b) {
        Decimal sum;
        return SmallSum(a, b, b.negative_, sum) ? sum : Sum(a, b, b.negative_);
    }
    friend Decimal operator-(Decimal a, Decimal b) {
        Decimal difference;
        return SmallSum(a, b, !b.negative_, difference) ? difference : Sum(a, b, !b.negative_);
    }
    friend Decimal operator*(Decimal a, Decimal b) {
        Decimal product;
        return SmallProduct(a, b, product) ? product : Product(a, b);
    }
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) {
        if (!SmallSumInPlace(other, other.negative_)) *this = *this + other;
        return *this;
    }
    Decimal& operator-=(Decimal other) {
        if (!SmallSumInPlace(other, !other.negative_)) *this = *this - other;
        return *this;
    }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    friend Decimal operator-(Decimal a) noexcept { return a.Negate(); }

    friend bool operator==(Decimal a, Decimal b) noexcept { return (a <=> b) == 0; }
    friend std::weak_ordering operator<=>(Decimal a, Decimal b) noexcept {
        return a.scale_ == b.scale_ ? SameScaleOrder(a, b) : Order(a, b);
    }

    // ---- Rounding. `decimals` is clamped to 0..28; a value with no more decimals than asked
    // is returned unchanged (its scale is not raised).
    Decimal Round(int decimals = 0) const noexcept;  // halves to even: 2.5 -> 2, 3.5 -> 4
    Decimal RoundAwayFromZero(int decimals = 0) const noexcept;  // halves away: 2.5 -> 3
    Decimal Truncate() const noexcept;                           // toward zero, scale 0
    Decimal Floor() const noexcept;                              // toward -inf, scale 0
    Decimal Ceiling() const noexcept;                            // toward +inf, scale 0
    Decimal Abs() const noexcept;
    Decimal Negate() const noexcept;

    // ---- Accessors.
    int Scale() const noexcept { return scale_; }
    // The same value with the same scale, so the same text: 1.50 and 1.50, not 1.5. A value has
    // one representation per scale (zero is never negative), so the fields say it.
    bool Identical(const Decimal& other) const noexcept {
        return low_ == other.low_ && high_ == other.high_ && scale_ == other.scale_ &&
               negative_ == other.negative_ && zero_ == other.zero_;
    }
    bool IsZero() const noexcept { return (low_ | high_) == 0; }
    bool IsNegative() const noexcept { return negative_; }  // never true for zero
    int Sign() const noexcept { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    std::size_t Hash() const noexcept;  // equal values (1.0, 1.00) hash alike

    // ---- Text.
    // "-" when negative, the integer digits (at least "0"), and when the scale is above 0 a "."
    // and exactly `scale` digits: "12.50", "0.001", "-3.0". Zero has no sign.
    std::string ToString() const;

    // Display text. Custom patterns are made of '#', '0' and ',' before an optional '.', then '0'
    // and '#': a ',' in the integer part groups by three, each '0' before the point is a minimum
    // integer digit, each '0' after it a fixed decimal and each '#' after it an optional one
    // ("#,##0", "#,##0.00", "0", "0.00", "#,##0.##"). Standard patterns: "N<d>"/"n<d>" grouped
    // and "F<d>"/"f<d>" ungrouped, with d = 0..99 fixed decimals (2 when absent). Halves round
    // away from zero; a value shown as zero has no sign. Any other pattern gives ToString().
    std::string Format(std::string_view pattern) const;

    // Exact form: optional blanks (space, tab) around an optional '-' or '+', digits, an optional
    // '.' and digits, at least one digit in all ("5.", ".5"). The written scale is kept. Digits
    // beyond 28 decimals or 29 significant digits are rounded half-even; a value beyond the
    // range, or anything else in the text, gives an empty optional.
    static std::optional<Decimal> Parse(std::string_view text) noexcept;

    // A JSON number lexeme, nothing around it: "-12.50", "1.5e3" (1500), "15e-1" (1.5). The scale
    // is the lexeme's decimals minus its exponent, at least 0, with digits past 28 decimals
    // rounded as in Parse.
    static std::optional<Decimal> ParseJsonNumber(std::string_view lexeme) noexcept;

    // Lenient form for amounts sent by servers: white space around, a leading or trailing '-' or
    // '+', or parentheses for a negative; a '$' or '¤' (UTF-8) before or after; ',' anywhere in
    // the integer part after its first digit; '.'; an exponent e/E with optional sign. White space
    // may follow a leading symbol and precede a trailing one: " ( $ 1,234.50 ) " is -1234.50.
    static std::optional<Decimal> ParseAny(std::string_view text) noexcept;

    // ---- Conversions.
    // Through the shortest text that reads back as the same binary value: 0.1 -> 0.1, 1e-7 ->
    // 0.0000001, 0.1f -> 0.1. Empty for NaN, infinities and values beyond the range.
    static std::optional<Decimal> FromDouble(double value) noexcept;
    static std::optional<Decimal> FromFloat(float value) noexcept;
    double ToDouble() const noexcept;  // the nearest double
    float ToFloat() const noexcept;    // the nearest float
    // The value truncated toward zero; empty when that does not fit the type.
    std::optional<std::int64_t> ToInt64() const noexcept;
    std::optional<std::int32_t> ToInt32() const noexcept;

private:
    friend struct DecimalParts;

    // The operators' fast paths, inline because money on a hot path (a slot spin's wins and
    // sums) is nearly always small whole or same-scale amounts. They cover operands whose
    // magnitudes fit 64 bits and whose exact result fits 64 bits at the result scale: the
    // general code has nothing to round there and gives the very same value and scale. False
    // hands the operation to the general code.
    static bool SmallSum(Decimal a, Decimal b, bool bNegative, Decimal& out) noexcept;
    static bool SmallProduct(Decimal a, Decimal b, Decimal& out) noexcept;
    // The sum's fast path for a running total: an amount of the same scale and sign (a win
    // added to a sum of wins) added to the magnitude where it stands, nothing else rewritten.
    bool SmallSumInPlace(Decimal b, bool bNegative) noexcept;
    static std::weak_ordering SameScaleOrder(Decimal a, Decimal b) noexcept;
    // The general operators (they throw DecimalOverflow) and order.
    static Decimal Sum(Decimal a, Decimal b, bool bNegative);
    static Decimal Product(Decimal a, Decimal b);
    static std::weak_ordering Order(Decimal a, Decimal b) noexcept;

    constexpr Decimal(std::uint64_t low, std::uint32_t high, int scale, bool negative) noexcept
        : low_(low),
          high_(high),
          scale_(static_cast<std::uint8_t>(scale)),
          negative_(negative && (low != 0 || high != 0)) {}

    template <typename T>
    static constexpr std::uint64_t Magnitude64(T value) noexcept {
        const auto bits = static_cast<std::uint64_t>(value);
        return IsBelowZero(value) ? 0 - bits : bits;
    }
    template <typename T>
    static constexpr bool IsBelowZero(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0;
        } else {
            return false;
        }
    }

    std::uint64_t low_ = 0;   // magnitude bits 0..63
    std::uint32_t high_ = 0;  // magnitude bits 64..95
    std::uint8_t scale_ = 0;
    bool negative_ = false;
    // The padding made a field that is always zero: a value is then copied, cleared and
    // compared as two whole words rather than field by field.
    std::uint16_t zero_ = 0;
};

inline bool Decimal::SmallSum(Decimal a, Decimal b, bool bNegative, Decimal& out) noexcept {
    if (a.scale_ != b.scale_ || a.high_ != 0 || b.high_ != 0) return false;
    if (a.negative_ == bNegative) {
        std::uint64_t low = 0;
        if (__builtin_add_overflow(a.low_, b.low_, &low)) return false;
        out = Decimal(low, 0, a.scale_, bNegative);
    } else if (a.low_ >= b.low_) {
        out = Decimal(a.low_ - b.low_, 0, a.scale_, a.negative_);
    } else {
        out = Decimal(b.low_ - a.low_, 0, a.scale_, bNegative);
    }
    return true;
}

inline bool Decimal::SmallSumInPlace(Decimal b, bool bNegative) noexcept {
    std::uint64_t low = 0;
    if (scale_ != b.scale_ || (high_ | b.high_) != 0 || (negative_ != bNegative && !IsZero()) ||
        __builtin_add_overflow(low_, b.low_, &low)) {
        return false;
    }
    low_ = low;
    negative_ = bNegative && low != 0;
    return true;
}

inline bool Decimal::SmallProduct(Decimal a, Decimal b, Decimal& out) noexcept {
    const int scale = a.scale_ + b.scale_;
    if (a.high_ != 0 || b.high_ != 0 || scale > kMaxScale) return false;
    std::uint64_t low = 0;
    if (__builtin_mul_overflow(a.low_, b.low_, &low)) return false;
    out = Decimal(low, 0, scale, a.negative_ != b.negative_);
    return true;
}

inline std::weak_ordering Decimal::SameScaleOrder(Decimal a, Decimal b) noexcept {
    const int sign = a.Sign();
    if (sign != b.Sign()) return sign <=> b.Sign();
    const std::weak_ordering byMagnitude =
        a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    return sign < 0 ? 0 <=> byMagnitude : byMagnitude;
}

inline constexpr Decimal Decimal::MaxValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, false};
inline constexpr Decimal Decimal::MinValue{~std::uint64_t{0}, ~std::uint32_t{0}, 0, true};
inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};

}  // namespace engine

template <>
struct std::hash<engine::Decimal> {
    std::size_t operator()(const engine::Decimal& value) const noexcept { return value.Hash(); }
};
