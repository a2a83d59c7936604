/*
 * Checks Decimal mostly through its text: D parses the operands, an operation runs, and TextOf
 * turns the optional result into a string that is matched with Expected. Comparing text rather
 * than values also checks the scale, since 1.0 and 1.00 are equal but print differently. A failed
 * operation becomes a marker string, so successes and failures share the same tables. Because D
 * relies on Decimal::Parse, a fault in parsing can show up as failures in the arithmetic, rounding
 * and format tests too, so look at the parsing tests first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in Decimal's own
// namespace. It makes a failed comparison of two Decimals show their text.
void PrintTo(const Decimal& value, std::ostream* out) {
    *out << value.ToString();
}
}  // namespace engine

namespace {

using engine::Decimal;

// This is 2^96 - 1, the largest 96-bit magnitude. Its last digit is odd, which decides several
// ties below: half a unit more rounds up and out of range.
constexpr const char* kMax = "79228162514264337593543950335";
// The range is symmetric, so negating either end gives the other.
constexpr const char* kMin = "-79228162514264337593543950335";
// A null pointer cannot be confused with an expected text, not even an empty one. Expected turns
// it into the failure marker.
constexpr const char* kFail = nullptr;  // the operation must report failure

// A text that does not parse is recorded as a failure without stopping the test, and zero stands
// in for it, so later mismatches in the same case may be mere consequences. The scale is taken as
// written: "1.50" gives scale 2.
Decimal D(std::string_view text) {
    const auto value = Decimal::Parse(text);
    if (!value) ADD_FAILURE() << "test value does not parse: " << text;
    return value.value_or(Decimal());
}

// The angle brackets cannot occur in a number's text, so a failure never matches a real result.
std::string TextOf(const std::optional<Decimal>& value) {
    return value ? value->ToString() : std::string("<failure>");
}

std::string Expected(const char* text) {
    return text ? text : "<failure>";
}

// A 96-bit magnitude takes 12 of the 16 bytes, which leaves 4 for everything else, so another
// field would break this.
static_assert(sizeof(Decimal) == 16);
static_assert(std::is_trivially_copyable_v<Decimal>);
static_assert(std::is_nothrow_default_constructible_v<Decimal>);
static_assert(!std::is_convertible_v<double, Decimal>, "doubles go through FromDouble");
// A bool converts to an integer by itself in C++, and integers are accepted implicitly, as in the
// additions of 1 below. Without a special refusal, a bool would slip in as 0 or 1.
static_assert(!std::is_convertible_v<bool, Decimal>);

// ---- Text form and exact parsing

struct TextCase {
    const char* input;
    const char* expected;  // kFail when the input must be refused
};

TEST(DecimalParse, KeepsTheWrittenScaleAndRoundsExcessDigitsHalfEven) {
    const TextCase cases[] = {
        {"12.50", "12.50"},
        {"0", "0"},
        {"-0.00", "0.00"},  // zero has no sign
        {"+5", "5"},
        {" \t-3.0 \t", "-3.0"},
        {"5.", "5"},
        {".5", "0.5"},
        {"007.10", "7.10"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {kMax, kMax},
        {kMin, kMin},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
        // Past 28 decimals: half-even on the first removed digit and everything below it.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000250001", "0.0000000000000000000000000003"},
        {"0.00000000000000000000000000024999", "0.0000000000000000000000000002"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
        {"0.0000000000000000000000000000000000000009", "0.0000000000000000000000000000"},
        // Past 29 significant digits.
        {"7922816251426433759354395033.45", "7922816251426433759354395033.4"},
        // ...33.6 would pass the largest magnitude, so one more digit goes.
        {"7922816251426433759354395033.55", "7922816251426433759354395034"},
        {"79228162514264337593543950334.5", "79228162514264337593543950334"},
        {"79228162514264337593543950335.4999", kMax},
        {"1234567890.123456789012345678901234567890", "1234567890.1234567890123456789"},
        {"1234567890.123456789050000000000000000001", "1234567890.1234567890500000000"},
        // Beyond the range.
        {"79228162514264337593543950336", kFail},
        {"79228162514264337593543950335.5", kFail},
        {"-100000000000000000000000000000", kFail},
        // Not the exact form.
        {"", kFail},
        {" ", kFail},
        {"-", kFail},
        {"+", kFail},
        {".", kFail},
        {"-.", kFail},
        {"1.2.3", kFail},
        {"1e5", kFail},
        {"1,000", kFail},
        {"- 1", kFail},
        {"+-1", kFail},
        {"1 2", kFail},
        {"\n1", kFail},
        {"0x10", kFail},
        {"NaN", kFail},
        {"$5", kFail},
    };
    for (const auto& c : cases) {
        // The quotes in the message make empty and blank inputs visible.
        EXPECT_EQ(TextOf(Decimal::Parse(c.input)), Expected(c.expected)) << '"' << c.input << '"';
    }
}

TEST(DecimalParse, JsonNumberFollowsTheLexemeGrammarAndItsExponent) {
    const TextCase cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"-0.0", "0.0"},
        {"12.50", "12.50"},
        {"1.5e3", "1500"},
        {"15e-1", "1.5"},
        {"1.50e1", "15.0"},
        {"1E+2", "100"},
        {"2.5E-0", "2.5"},
        {"1e-28", "0.0000000000000000000000000001"},
        {"1e-29", "0.0000000000000000000000000000"},
        {"5e-29", "0.0000000000000000000000000000"},
        {"6e-29", "0.0000000000000000000000000001"},
        {"0e999999999999999999999", "0"},
        {"0.00e-50", "0.0000000000000000000000000000"},
        {"7.9228162514264337593543950335e28", kMax},
        {"123456789012345678901234567890e-2", "1234567890123456789012345678.9"},
        {"1e29", kFail},
        {"1e999999999999999999999", kFail},
        {"01", kFail},
        {"-01", kFail},
        {"00", kFail},
        {"+1", kFail},
        {" 1", kFail},
        {"1 ", kFail},
        {".5", kFail},
        {"5.", kFail},
        {"1e", kFail},
        {"1e+", kFail},
        {"--1", kFail},
        {"1.5e3.0", kFail},
        {"Infinity", kFail},
        {"", kFail},
        {"-", kFail},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(Decimal::ParseJsonNumber(c.input)), Expected(c.expected))
            << '"' << c.input << '"';
    }
}

// One sign is allowed, in front, behind or as parentheses, and two of them are refused even when
// they agree. Commas are skipped without a check of the group size, so "1,2,3" is 123, but one
// before the first digit or after the point is refused. In the last case the literal is split
// before the 5 because a hex escape takes in every hex digit that follows it.
TEST(DecimalParse, AnyNumberStyleAcceptsSignsParenthesesGroupsCurrencyAndExponent) {
    const TextCase cases[] = {
        {"  1,234.50  ", "1234.50"},
        {"(5)", "-5"},
        {"( $ 1,234.50 )", "-1234.50"},
        {"5-", "-5"},
        {"5 +", "5"},
        {"+5", "5"},
        {"$1,000", "1000"},
        {"1,000$", "1000"},
        {"-$5", "-5"},
        {"$-5", "-5"},
        {"$5-", "-5"},
        {"\xC2\xA4 12.5", "12.5"},
        {"12.5\xC2\xA4", "12.5"},
        {"1.5E3", "1500"},
        {"2.5e-1", "0.25"},
        {"1,2,3", "123"},
        {"1,", "1"},
        {"\t\n7\r\n", "7"},
        {"(0)", "0"},
        {".5", "0.5"},
        {"007", "7"},
        {"79,228,162,514,264,337,593,543,950,335", kMax},
        {"79,228,162,514,264,337,593,543,950,336", kFail},
        {"", kFail},
        {"   ", kFail},
        {"$", kFail},
        {"()", kFail},
        {"(5", kFail},
        {"5)", kFail},
        {"-(5)", kFail},
        {"(-5)", kFail},
        {"--5", kFail},
        {"-5-", kFail},
        {"$$5", kFail},
        {"$5$", kFail},
        {",5", kFail},
        {"1.000,5", kFail},
        {"1e", kFail},
        {"5 e5", kFail},
        {"5 5", kFail},
        {"abc", kFail},
        {"1.2.3", kFail},
        {"\xE2\x82\xAC"
         "5",
         kFail},  // a euro sign is not one of the invariant symbols
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(Decimal::ParseAny(c.input)), Expected(c.expected))
            << '"' << c.input << '"';
    }
}

// ---- Arithmetic

enum class Op { Add, Subtract, Multiply, Divide };

// The operands go through D and so must be in the form Parse takes, without an exponent.
struct ArithmeticCase {
    Op op;
    const char* a;
    const char* b;
    const char* expected;  // kFail for a reported failure
};

// Uses the Try forms, which report overflow and division by zero alike as an empty optional. The
// operators' test below tells the two apart by exception type.
std::optional<Decimal> Apply(Op op, Decimal a, Decimal b) {
    switch (op) {
        case Op::Add:
            return Decimal::TryAdd(a, b);
        case Op::Subtract:
            return Decimal::TrySubtract(a, b);
        case Op::Multiply:
            return Decimal::TryMultiply(a, b);
        case Op::Divide:
            return Decimal::TryDivide(a, b);
    }
    // Reached only if an enumerator is added without its case; the result would then read as a
    // reported failure.
    return std::nullopt;
}

// The expectations do not stop the loop, so one run reports all the wrong rows. The message prints
// the operation as its enumerator number: 0 is Add, 1 Subtract, 2 Multiply and 3 Divide.
void ExpectResults(const std::vector<ArithmeticCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(Apply(c.op, D(c.a), D(c.b))), Expected(c.expected))
            << c.a << " op" << static_cast<int>(c.op) << ' ' << c.b;
    }
}

// The smaller scale is raised to the larger one, so 1.1 + 2.20 is 3.30. A zero result keeps that
// scale but has no sign: -1.5 + 1.5 prints 0.0. Adding 1e-28 to 1 is still exact, since the sum
// has 29 digits and lies below the maximum.
TEST(DecimalArithmetic, AddAndSubtractKeepTheLargerScale) {
    ExpectResults({
        {Op::Add, "2.5", "0.5", "3.0"},
        {Op::Add, "1.1", "2.20", "3.30"},
        {Op::Add, "-1.5", "1.5", "0.0"},
        {Op::Add, "1", "-3.00", "-2.00"},
        {Op::Add, "-0.25", "-0.75", "-1.00"},
        {Op::Add, "1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        {Op::Subtract, "5", "7.25", "-2.25"},
        {Op::Subtract, "0.5", "0.50", "0.00"},
        {Op::Subtract, "0", "0.0", "0.0"},
        {Op::Subtract, "-2", "-2", "0"},
        {Op::Subtract, "0", "4.5", "-4.5"},
    });
}

TEST(DecimalArithmetic, AddRoundsAwayDecimalsThatDoNotFitAndFailsOnlyOnWholeOverflow) {
    ExpectResults({
        // 39 significant digits cannot be held: decimals go, half-even.
        {Op::Add, "10000000000", "0.0000000000000001234567890125",
         "10000000000.000000000000000123"},
        {Op::Add, kMax, "0.4", kMax},
        {Op::Add, kMax, "0.49999", kMax},
        {Op::Add, kMax, "0.5", kFail},  // rounds to the next whole number, which does not fit
        {Op::Add, kMax, "1", kFail},
        {Op::Add, "79228162514264337593543950334", "0.5", "79228162514264337593543950334"},
        {Op::Add, "79228162514264337593543950333", "0.5", "79228162514264337593543950334"},
        {Op::Add, kMin, "-0.4", kMin},
        {Op::Subtract, kMin, "1", kFail},
        {Op::Subtract, kMin, "0.4", kMin},
        {Op::Subtract, kMax, kMax, "0"},
        {Op::Subtract, kMin, kMax, kFail},
        {Op::Add, kMax, kMin, "0"},
    });
}

// Scales add up, so 3000 * 0.02 is 60.00, and a zero product keeps its scale too. If the digits do
// not fit, decimals are given up: the maximum times 1.0 loses its one decimal and is exact, while
// times 0.5 it ends in 167.5, a tie that goes to the even 168. Without decimals left to drop, as
// with times 2, it fails. Past 28 decimals, 15e-29 is a tie between 1e-28 and 2e-28 and gives
// 2e-28.
TEST(DecimalArithmetic, MultiplyAddsScalesAndRoundsWhenTheyOrTheDigitsOverflow) {
    ExpectResults({
        {Op::Multiply, "1085", "1.3", "1410.5"},
        {Op::Multiply, "3000", "0.02", "60.00"},
        {Op::Multiply, "-2.5", "4", "-10.0"},
        {Op::Multiply, "-2.5", "-4", "10.0"},
        {Op::Multiply, "0", "-1.5", "0.0"},
        {Op::Multiply, kMax, "1", kMax},
        {Op::Multiply, kMax, "-1", kMin},
        {Op::Multiply, kMax, "1.0", kMax},
        {Op::Multiply, kMax, "0.5", "39614081257132168796771975168"},
        {Op::Multiply, kMax, "2", kFail},
        {Op::Multiply, kMax, "1.1", kFail},
        {Op::Multiply, "18446744073709551616", "4294967295", "79228162495817593519834398720"},
        {Op::Multiply, "7.9228162514264337593543950335", "7.9228162514264337593543950335",
         "62.771017353866807638357894230"},
        {Op::Multiply, "9999999999.99999", "7922816251426433.7593543950335",
         "79228162514264258365381436.071"},
        {Op::Multiply, "1.0000000000000000000000000001", "1.0000000000000000000000000001",
         "1.0000000000000000000000000002"},
        // Scale 29 and beyond: the product's last digits are rounded half-even.
        {Op::Multiply, "0.000000000000015", "0.00000000000001", "0.0000000000000000000000000002"},
        {Op::Multiply, "0.000000000000025", "0.00000000000001", "0.0000000000000000000000000002"},
        {Op::Multiply, "-1.1", "0.0000000000000000000000000005", "-0.0000000000000000000000000006"},
        {Op::Multiply, "0.0000000000001", "-0.0000000000000001", "0.0000000000000000000000000000"},
    });
}

// An exact quotient starts from the dividend's scale minus the divisor's, but not below 0, and
// gains decimals just as needed: 1.00 / 1 stays 1.00, 1.5 / 0.5 is 3, and 10 / 4 grows to 2.5. An
// inexact one fills the available digits and keeps its zeros, as in the maximum divided by the
// number below it, which prints 28 of them. For 555 / 70 a 29th digit would need the magnitude
// 79285714285714285714285714286, above the maximum, so 28 digits remain.
TEST(DecimalArithmetic, DivideGivesTheExactQuotientAtItsSmallestScaleElseAllDigitsThatFit) {
    ExpectResults({
        {Op::Divide, "250", "100", "2.5"},
        {Op::Divide, "1.00", "1", "1.00"},
        {Op::Divide, "10", "4", "2.5"},
        {Op::Divide, "1", "8", "0.125"},
        {Op::Divide, "-7", "2", "-3.5"},
        {Op::Divide, "7", "-0.5", "-14"},
        {Op::Divide, "1.5", "0.5", "3"},
        {Op::Divide, "0.003", "0.01", "0.3"},
        {Op::Divide, "0", "5.5", "0"},
        {Op::Divide, "0.00", "3", "0.00"},
        {Op::Divide, "1", "0.0000000000000000000000000001", "10000000000000000000000000000"},
        {Op::Divide, kMax, "3", "26409387504754779197847983445"},
        {Op::Divide, kMax, "-1", kMin},
        {Op::Divide, kMax, "1.0", kMax},
        {Op::Divide, kMax, "7.9228162514264337593543950335", "10000000000000000000000000000"},
        // Not exact within 28 decimals: rounded half-even to 28 or 29 significant digits.
        {Op::Divide, "1", "3", "0.3333333333333333333333333333"},
        {Op::Divide, "2", "3", "0.6666666666666666666666666667"},
        {Op::Divide, "10", "3", "3.3333333333333333333333333333"},
        {Op::Divide, "100", "3", "33.333333333333333333333333333"},
        {Op::Divide, "1", "7", "0.1428571428571428571428571429"},
        {Op::Divide, "555", "70", "7.928571428571428571428571429"},  // 29 digits would overflow
        {Op::Divide, kMax, "7", "11318308930609191084791992905"},
        {Op::Divide, kMax, "1.0000000000000000000000000001", "79228162514264337593543950327"},
        {Op::Divide, kMax, "79228162514264337593543950334", "1.0000000000000000000000000000"},
        {Op::Divide, "3.3333333333333333333333333333", "3", "1.1111111111111111111111111111"},
        {Op::Divide, "0.0000000000000000000000000001", "2", "0.0000000000000000000000000000"},
        {Op::Divide, "0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
        {Op::Divide, "1", kMax, "0.0000000000000000000000000000"},
        {Op::Divide, "5", kMax, "0.0000000000000000000000000001"},
        // Divisors beyond 32 and 64 bits.
        {Op::Divide, kMax, "18446744073709551617", "4294967295.9999999997671693563"},
        {Op::Divide, "12345678901234567890123456789", "98765432109876543210",
         "124999998.86093750001548828124"},
        {Op::Divide, "4294967296.5", "4294967297", "0.9999999998835846782001702399"},
        {Op::Divide, "0.1234567890123456789", "9876543210987654321098765432",
         "0.0000000000000000000000000000"},
        // Failures: the integer part does not fit, or division by zero.
        {Op::Divide, kMax, "0.5", kFail},
        {Op::Divide, "79228162514264337593543950334", "0.3", kFail},
        {Op::Divide, "-18446744073709551615", "0.000000000000000000004294967295", kFail},
        {Op::Divide, "1", "0", kFail},
        {Op::Divide, "0", "0", kFail},
        {Op::Divide, "1", "0.00", kFail},
    });
}

// Runs over all ordered pairs of samples, each with itself included, so subtraction is checked
// against an independent comparison instead of against written results.
TEST(DecimalArithmetic, SubtractionSignAgreesWithOrderAndAddingBackRestoresExactValues) {
    const char* samples[] = {"0",
                             "0.00",
                             "1",
                             "-1",
                             "1.0",
                             "0.1",
                             "-0.09",
                             "12.50",
                             "12.5",
                             "1e-28",
                             kMax,
                             kMin,
                             "7.9228162514264337593543950335",
                             "-3.30",
                             "1000000000000000000000",
                             "18446744073709551616"};
    for (const char* x : samples) {
        for (const char* y : samples) {
            // ParseAny is needed here because one sample has an exponent, which Parse refuses.
            const Decimal a = *Decimal::ParseAny(x);
            const Decimal b = *Decimal::ParseAny(y);
            const auto difference = Decimal::TrySubtract(a, b);
            // The maximum minus the minimum has no result, so such pairs skip the sign check and
            // go on to the two below.
            if (difference) {
                EXPECT_EQ(difference->Sign() < 0, a < b) << x << " - " << y;
                EXPECT_EQ(difference->IsZero(), a == b) << x << " - " << y;
            }
            // Swapping the operands must give the same text, so the same scale as well, and must
            // fail in the same cases.
            EXPECT_EQ(TextOf(Decimal::TryAdd(a, b)), TextOf(Decimal::TryAdd(b, a)));
            EXPECT_EQ(TextOf(Decimal::TryMultiply(a, b)), TextOf(Decimal::TryMultiply(b, a)));
        }
    }
}

// EXPECT_THROW also accepts a type derived from the one named, so the two standard types check
// that a caller who knows just the standard exceptions can catch these errors.
TEST(DecimalArithmetic, OperatorsThrowTheDocumentedExceptionsAndLeaveTheTargetUnchanged) {
    EXPECT_THROW(Decimal::MaxValue + 1, engine::DecimalOverflow);
    EXPECT_THROW(Decimal::MinValue - 1, std::overflow_error);
    EXPECT_THROW(Decimal::MaxValue * 2, engine::DecimalOverflow);
    EXPECT_THROW(Decimal::MaxValue / D("0.5"), engine::DecimalOverflow);
    EXPECT_THROW(Decimal(1) / 0, engine::DecimalDivideByZero);
    // A zero dividend makes no exception, and a zero divisor counts as zero at any scale.
    EXPECT_THROW(Decimal(0) / D("0.0"), std::domain_error);

    // The result has to be worked out before the target is written, or a failed += or /= would
    // leave a changed amount behind.
    Decimal credits = Decimal::MaxValue;
    EXPECT_THROW(credits += 1, engine::DecimalOverflow);
    EXPECT_EQ(credits.ToString(), kMax);
    EXPECT_THROW(credits /= 0, engine::DecimalDivideByZero);
    EXPECT_EQ(credits.ToString(), kMax);

    // The running value goes 4.5, 4.25, 2.125 and 3.125.
    Decimal bet = D("1.5");
    bet *= 3;
    bet -= D("0.25");
    bet /= 2;
    bet += 1;
    EXPECT_EQ(bet.ToString(), "3.125");
    EXPECT_EQ((-bet).ToString(), "-3.125");
    // Unlike the smallest two's complement integer, the smallest Decimal can be negated.
    EXPECT_EQ((-Decimal::MinValue).ToString(), kMax);
}

// ---- Rounding

struct WholeRoundingCase {
    const char* value;
    const char* halfEven;
    const char* awayFromZero;
    const char* truncated;
    const char* floor;
    const char* ceiling;
};

// The decimals are dropped even if they are zeros, so -7.00 prints -7. A result of zero loses its
// sign, as with -0.4, whose floor is still -1. The smallest positive value has a ceiling of 1, so
// even a digit in the 28th decimal has to count.
TEST(DecimalRounding, ToWholeNumbersInEveryMode) {
    const WholeRoundingCase cases[] = {
        {"1410.5", "1410", "1411", "1410", "1410", "1411"},
        {"2385.5", "2386", "2386", "2385", "2385", "2386"},
        {"-2.5", "-2", "-3", "-2", "-3", "-2"},
        {"0.5", "0", "1", "0", "0", "1"},
        {"-0.4", "0", "0", "0", "-1", "0"},
        {"2.51", "3", "3", "2", "2", "3"},
        {"-2.49", "-2", "-2", "-2", "-3", "-2"},
        {"7", "7", "7", "7", "7", "7"},
        {"-7.00", "-7", "-7", "-7", "-7", "-7"},
        {"0.0000000000000000000000000001", "0", "0", "0", "0", "1"},
        {"-7.9228162514264337593543950335", "-8", "-8", "-7", "-8", "-7"},
        {kMax, kMax, kMax, kMax, kMax, kMax},
    };
    for (const auto& c : cases) {
        const Decimal v = D(c.value);
        EXPECT_EQ(v.Round().ToString(), c.halfEven) << c.value;
        EXPECT_EQ(v.RoundAwayFromZero().ToString(), c.awayFromZero) << c.value;
        EXPECT_EQ(v.Truncate().ToString(), c.truncated) << c.value;
        EXPECT_EQ(v.Floor().ToString(), c.floor) << c.value;
        EXPECT_EQ(v.Ceiling().ToString(), c.ceiling) << c.value;
    }
}

// The two modes differ only on exact ties: 1.245 to two decimals is 1.24 half-even and 1.25 away
// from zero.
struct DecimalsRoundingCase {
    const char* value;
    int decimals;
    const char* halfEven;
    const char* awayFromZero;
};

// The case with 29 decimals is already rounded to 28 by Parse, half-even, when D reads it. Round
// then has nothing left to remove, which is why both columns agree although the written text ends
// in a tie. In 9.995 the carry runs through all the digits and adds one in front, and the two
// decimals stay.
TEST(DecimalRounding, ToDecimalsKeepsShorterValuesAsTheyAre) {
    const DecimalsRoundingCase cases[] = {
        {"1.2345", 2, "1.23", "1.23"},
        {"1.235", 2, "1.24", "1.24"},
        {"1.245", 2, "1.24", "1.25"},
        {"-1.005", 2, "-1.00", "-1.01"},
        {"1.5", 3, "1.5", "1.5"},  // the scale is never raised
        {"1.2", -1, "1", "1"},     // clamped to whole numbers
        {"0.12345678901234567890123456785", 28, "0.1234567890123456789012345678",
         "0.1234567890123456789012345678"},
        {"9.995", 2, "10.00", "10.00"},
    };
    for (const auto& c : cases) {
        const Decimal v = D(c.value);
        EXPECT_EQ(v.Round(c.decimals).ToString(), c.halfEven) << c.value << " @" << c.decimals;
        EXPECT_EQ(v.RoundAwayFromZero(c.decimals).ToString(), c.awayFromZero)
            << c.value << " @" << c.decimals;
    }
}

// ---- Comparison, hashing, accessors

struct CompareCase {
    const char* a;
    const char* b;
    int expected;  // sign of a <=> b
};

// Values of different scales must be brought to a common one before their digits mean anything:
// 0.1 is greater than 0.09 though its digit 1 is smaller than 9.
TEST(DecimalCompare, OrdersByValueAcrossScales) {
    const CompareCase cases[] = {
        {"1.0", "1.00", 0},
        {"0", "-0.00", 0},
        {"-1", "1", -1},
        {"0.1", "0.09", 1},
        {"-0.1", "-0.09", -1},
        {"1.0000000000000000000000000001", "1", 1},
        {kMax, "7.9228162514264337593543950335", 1},  // too big to raise by 28 digits
        {"7.9228162514264337593543950335", kMax, -1},
        {kMin, "-7.9228162514264337593543950335", -1},
        {kMax, kMax, 0},
        {"0.0000000000000000000000000001", "0", 1},
        {"-0.0000000000000000000000000001", "0", -1},
        {"18446744073709551616", "18446744073709551615.99", 1},
    };
    for (const auto& c : cases) {
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        const auto order = a <=> b;
        // Reduces the ordering to -1, 0 or 1, so that it can be compared with the table and
        // printed.
        const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
        EXPECT_EQ(sign, c.expected) << c.a << " <=> " << c.b;
        EXPECT_EQ(a == b, c.expected == 0) << c.a << " == " << c.b;
        // Equal values must hash alike even if their scales differ, or a hashed container would
        // keep 1.0 and 1.00 as two keys. Unequal values are not checked, since collisions are
        // allowed.
        if (c.expected == 0) {
            EXPECT_EQ(a.Hash(), b.Hash()) << c.a << " hash " << c.b;
        }
    }
}

// Identical is equality of the text: every pair that compares equal is identical exactly when
// the two print alike, zeros made by arithmetic (whose sign is dropped) included.
TEST(DecimalCompare, IdenticalMeansTheSameText) {
    // Some zeros are parsed and some come from subtraction, addition, multiplication and negation.
    // If one of them kept a hidden minus sign, it would print like the others and yet fail to be
    // identical to them.
    const Decimal values[] = {
        D("1.0"),
        D("1.00"),
        D("1"),
        D("0"),
        D("-0.00"),
        D("0.00"),
        D("1.5") - D("1.5"),
        D("-1.5") + D("1.5"),
        D("-2") * D("0.00"),
        D("0.00") * D("-3"),
        -D("0.0"),
        D("-1"),
        D(kMax),
        D(kMin),
    };
    for (const Decimal& a : values) {
        for (const Decimal& b : values) {
            EXPECT_EQ(a.Identical(b), a.ToString() == b.ToString())
                << a.ToString() << " / " << b.ToString();
        }
    }
}

TEST(DecimalCompare, WorksWithStandardAlgorithmsAndHashedContainers) {
    const Decimal one = D("1.0");
    const Decimal oneAgain = D("1.00");
    // The scale of 1 shows which of the two equal values came back.
    EXPECT_EQ(std::min(one, oneAgain).Scale(), 1);  // the first of equals, as for any type
    // std::max returns a reference to one of its temporaries, which live until the end of the full
    // expression, so the text has to be taken within it.
    EXPECT_EQ(std::max(D("-2"), D("-2.5")).ToString(), "-2");
    EXPECT_EQ(std::min(D("-2"), D("-2.5")).ToString(), "-2.5");
    EXPECT_TRUE(D("2.5") > 2);
    EXPECT_TRUE(D("2.00") == 2);

    const std::unordered_set<Decimal> amounts = {D("1"),  one,    oneAgain,
                                                 D("-1"), D("0"), D("0.000")};
    // The three forms of one merge, and so do the two zeros, which leaves 1, -1 and 0.
    EXPECT_EQ(amounts.size(), 3u);
}

TEST(DecimalAccessors, ReportSignScaleAndConstants) {
    EXPECT_EQ(Decimal::MaxValue.ToString(), kMax);
    EXPECT_EQ(Decimal::MinValue.ToString(), kMin);
    EXPECT_EQ(Decimal::Zero.ToString(), "0");
    EXPECT_EQ(Decimal::One.ToString(), "1");
    EXPECT_EQ(Decimal().ToString(), "0");

    // A zero drops its sign but keeps the scale it was written with, and negating it must not
    // bring a sign back.
    const Decimal zero = D("-0.00");
    EXPECT_TRUE(zero.IsZero());
    EXPECT_FALSE(zero.IsNegative());
    EXPECT_EQ(zero.Sign(), 0);
    EXPECT_EQ(zero.Scale(), 2);
    EXPECT_FALSE(zero.Negate().IsNegative());

    const Decimal loss = D("-12.50");
    EXPECT_TRUE(loss.IsNegative());
    EXPECT_EQ(loss.Sign(), -1);
    EXPECT_EQ(loss.Scale(), 2);
    EXPECT_EQ(loss.Abs().ToString(), "12.50");
    EXPECT_EQ(loss.Negate().ToString(), "12.50");
    // The second Abs acts on a value that is already positive and must leave it so, where a plain
    // flip of the sign would not.
    EXPECT_EQ(loss.Abs().Abs().Sign(), 1);
}

// ---- Conversions

TEST(DecimalConversion, FromIntegersOfEveryWidth) {
    EXPECT_EQ(Decimal(std::numeric_limits<std::int32_t>::min()).ToString(), "-2147483648");
    // The magnitude here is 2^63, one more than the largest std::int64_t, so it cannot be obtained
    // by negating the value in its own type.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint32_t>::max()).ToString(), "4294967295");
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToString(),
              "18446744073709551615");
    // A type narrower than int has to find its constructor without being ambiguous.
    EXPECT_EQ(Decimal(static_cast<short>(-7)).ToString(), "-7");
    EXPECT_EQ(Decimal(0LL).Scale(), 0);
}

// An empty optional means that the whole part is out of that type's range. The two are separate
// because a value may fit 64 bits and not 32.
struct ToIntegerCase {
    const char* value;
    std::optional<std::int64_t> asInt64;
    std::optional<std::int32_t> asInt32;
};

// Truncation comes before the range check: 2147483647.99 becomes 2147483647 and fits, where
// rounding would push it out. The maximum guards against wrapping, since its low 64 bits are all
// ones and would read as -1 on their own.
TEST(DecimalConversion, ToIntegersTruncatesAndChecksTheRange) {
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
    const ToIntegerCase cases[] = {
        {"-1.9", -1, -1},
        {"2147483647.99", 2147483647, 2147483647},
        {"2147483648", 2147483648, std::nullopt},
        {"-2147483648.7", -2147483648LL, std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", -2147483649LL, std::nullopt},
        {"9223372036854775807.9", kInt64Max, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"-9223372036854775808.5", kInt64Min, std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {kMax, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.value).ToInt64(), c.asInt64) << c.value;
        EXPECT_EQ(D(c.value).ToInt32(), c.asInt32) << c.value;
    }
}

struct FromDoubleCase {
    double value;
    const char* expected;
};

// The shortest text that reads back as the same double is what gets parsed, so 0.1 gives 0.1 and
// not the long binary expansion behind it. Values too small for 28 decimals round, half-even, and
// may reach zero without failing: 1.5e-28 becomes 2e-28 and 5e-324 becomes 0. At the upper end
// 7.9e28 still fits and 8e28 does not. NaN and the infinities have no decimal value and fail.
TEST(DecimalConversion, FromDoubleGoesThroughTheShortestRoundTripText) {
    const FromDoubleCase cases[] = {
        {0.1, "0.1"},
        {1e-7, "0.0000001"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {123.456, "123.456"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e-28, "0.0000000000000000000000000001"},
        {1.5e-28, "0.0000000000000000000000000002"},
        {1e-30, "0.0000000000000000000000000000"},
        {5e-324, "0.0000000000000000000000000000"},
        {7.9e28, "79000000000000000000000000000"},
        {8e28, kFail},
        {1.7976931348623157e308, kFail},
        {std::numeric_limits<double>::quiet_NaN(), kFail},
        {std::numeric_limits<double>::infinity(), kFail},
        {-std::numeric_limits<double>::infinity(), kFail},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(Decimal::FromDouble(c.value)), Expected(c.expected)) << c.value;
    }
}

// The text must be the float's own. Widened to double first, 0.1f would print as
// 0.10000000149011612.
TEST(DecimalConversion, FromFloatGoesThroughTheFloatsShortestText) {
    EXPECT_EQ(TextOf(Decimal::FromFloat(0.1f)), "0.1");
    EXPECT_EQ(TextOf(Decimal::FromFloat(19.99f)), "19.99");
    EXPECT_EQ(TextOf(Decimal::FromFloat(1e-7f)), "0.0000001");
    // The literal is 2^24 + 1, which a float cannot hold, so it is already 16777216 before the
    // call.
    EXPECT_EQ(TextOf(Decimal::FromFloat(16777217.0f)), "16777216");
    EXPECT_EQ(TextOf(Decimal::FromFloat(0.016666668f * 1.5f)), "0.025000002");
    EXPECT_EQ(TextOf(Decimal::FromFloat(3.4e38f)), "<failure>");
    EXPECT_EQ(TextOf(Decimal::FromFloat(std::nanf(""))), "<failure>");
}

TEST(DecimalConversion, ToDoubleAndFloatRoundToNearest) {
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("0.30000000000000004").ToDouble(), 0.1 + 0.2);
    EXPECT_EQ(D("-2.50").ToDouble(), -2.5);
    // 2^53 + 1 lies midway between two doubles, and the tie goes to the one with an even
    // significand. The next line's value is another such midpoint, and there the even neighbour is
    // the upper one.
    EXPECT_EQ(D("9007199254740993").ToDouble(), 9007199254740992.0);  // tie to even
    EXPECT_EQ(D("9007199254740995").ToDouble(), 9007199254740996.0);
    EXPECT_EQ(D("0.0000000000000000000000000001").ToDouble(), 1e-28);
    // The literal on the right is itself rounded to the nearest double, so both sides meet at that
    // same value.
    EXPECT_EQ(Decimal::MaxValue.ToDouble(), 79228162514264337593543950335.0);
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(D("16777217").ToFloat(), 16777216.0f);
    EXPECT_EQ(D("19.99").ToFloat(), 19.99f);

    // Going to Decimal and back must give the identical double, hence the exact comparison. The
    // optional is dereferenced unchecked because all these values are in range.
    for (const double value : {0.1, 1e-7, 123.456, -98765.4321, 1e20, 3.14159, 0.000123}) {
        EXPECT_EQ(Decimal::FromDouble(value)->ToDouble(), value) << value;
    }
}

// ---- Display formats

struct FormatCase {
    const char* value;
    const char* pattern;
    const char* expected;
};

// Ties go away from zero here, unlike in Round: 2.5 shows as 3. Rounding comes before grouping, so
// 999.995 grows to 1,000.00 and gets its comma. A 0 in the pattern forces a digit and a # leaves
// out a zero, which is how 0.5 shows as .5 under "#.##". N and F without a number mean two
// decimals, and F30 pads past the 28 that a Decimal can hold. An unrecognised pattern is no error:
// the value comes back in its own text form, scale included.
TEST(DecimalFormat, PatternsGroupFixDecimalsAndRoundHalfAwayFromZero) {
    const FormatCase cases[] = {
        {"1234567.891", "#,##0", "1,234,568"},
        {"1234567.891", "#,##0.00", "1,234,567.89"},
        {"0", "#,##0", "0"},
        {"0", "#,##0.00", "0.00"},
        {"100", "#,##0", "100"},
        {"1000", "#,##0", "1,000"},
        {"123456", "#,##0", "123,456"},
        {"-1234567", "#,##0", "-1,234,567"},
        {kMax, "#,##0", "79,228,162,514,264,337,593,543,950,335"},
        {"2.5", "#,##0", "3"},
        {"-2.5", "#,##0", "-3"},
        {"-0.004", "#,##0.00", "0.00"},  // shown as zero, so no sign
        {"-0.4", "#,##0", "0"},
        {"-0.005", "#,##0.00", "-0.01"},
        {"999.995", "#,##0.00", "1,000.00"},
        {"0.0000000000000000000000000001", "#,##0.00", "0.00"},
        {"12.5", "0", "13"},
        {"1234.5", "0", "1235"},
        {"12.345", "0.00", "12.35"},
        {"12", "0.00", "12.00"},
        {"12.50", "#,##0.##", "12.5"},
        {"12", "#,##0.##", "12"},
        {"12.3456", "#,##0.##", "12.35"},
        {"0.5", "#.##", ".5"},
        {"5", "00.00", "05.00"},
        {"1234", "N0", "1,234"},
        {"1234.5", "n0", "1,235"},
        {"1234.5", "N2", "1,234.50"},
        {"1234.5", "N", "1,234.50"},
        {"-1234567", "N0", "-1,234,567"},
        {"1234.5", "F0", "1235"},
        {"1234.567", "F2", "1234.57"},
        {"1234", "f", "1234.00"},
        {"0.5", "F30", "0.500000000000000000000000000000"},
        // Anything else gives the text form.
        {"12.50", "C2", "12.50"},
        {"12.50", "", "12.50"},
        {"12.50", "#,##0,", "12.50"},
        {"12.50", "x0", "12.50"},
        {"12.50", "$#,##0.00", "12.50"},
        {"-1", "N100", "-1"},
        {"-1", "N-1", "-1"},
        {"12.50", ",", "12.50"},
        {"12.50", "0.0,0", "12.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.value).Format(c.pattern), c.expected)
            << c.value << " as \"" << c.pattern << '"';
    }
}

}  // namespace
