#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/decimal/Decimal.h"

namespace {

using engine::Decimal;

// Values around the edges where the operators' 64-bit fast paths hand over to the general code:
// small amounts, amounts near 2^63 and 2^64, full 96-bit magnitudes, every scale.
std::vector<Decimal> EdgeAndRandomValues() {
    std::vector<std::string> texts = {"0",
                                      "1",
                                      "-1",
                                      "0.05",
                                      "10000",
                                      "9223372036854775807",
                                      "9223372036854775808",
                                      "18446744073709551615",
                                      "18446744073709551616",
                                      "-18446744073709551615",
                                      "79228162514264337593543950335",
                                      "-79228162514264337593543950335",
                                      "0.0000000000000000000000000001",
                                      "1844674407370955161.5",
                                      "4294967296",
                                      "4294967295.999999999"};
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 400; ++i) {
        const int digits = 1 + static_cast<int>(random() % 29);
        std::string text = (random() % 2 != 0) ? "-" : "";
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        const int scale = static_cast<int>(random() % static_cast<std::uint64_t>(digits + 1));
        if (scale > 0) text.insert(text.size() - static_cast<std::size_t>(scale), ".");
        if (text.back() == '.') text.pop_back();
        texts.push_back(text);
    }
    std::vector<Decimal> values;
    for (const std::string& text : texts) {
        if (auto value = Decimal::Parse(text)) values.push_back(*value);
    }
    return values;
}

// The operators must give exactly what the general code gives: the same value and the same
// scale (its text), or fail exactly where it fails.
TEST(DecimalFastPath, OperatorsAgreeWithTheGeneralCodeInValueScaleAndFailure) {
    const std::vector<Decimal> values = EdgeAndRandomValues();
    ASSERT_GT(values.size(), 400u);
    const auto same = [](const std::optional<Decimal>& expected, auto operation) {
        try {
            const Decimal got = operation();
            // The sign too: the text of a zero shows none whatever its flag says.
            return expected.has_value() && got.ToString() == expected->ToString() &&
                   got.IsNegative() == expected->IsNegative();
        } catch (const engine::DecimalOverflow&) {
            return !expected.has_value();
        }
    };
    for (const Decimal& a : values) {
        for (const Decimal& b : values) {
            ASSERT_TRUE(same(Decimal::TryAdd(a, b), [&] { return a + b; }))
                << a.ToString() << " + " << b.ToString();
            ASSERT_TRUE(same(Decimal::TrySubtract(a, b), [&] { return a - b; }))
                << a.ToString() << " - " << b.ToString();
            // The compound forms add in place when they can: a running total.
            ASSERT_TRUE(same(Decimal::TryAdd(a, b),
                             [&] {
                                 Decimal total = a;
                                 return total += b;
                             }))
                << a.ToString() << " += " << b.ToString();
            ASSERT_TRUE(same(Decimal::TrySubtract(a, b),
                             [&] {
                                 Decimal total = a;
                                 return total -= b;
                             }))
                << a.ToString() << " -= " << b.ToString();
            ASSERT_TRUE(same(Decimal::TryMultiply(a, b), [&] { return a * b; }))
                << a.ToString() << " * " << b.ToString();
            if (const auto difference = Decimal::TrySubtract(a, b)) {
                const int sign = difference->IsZero() ? 0 : (difference->IsNegative() ? -1 : 1);
                const int order = (a < b) ? -1 : (a == b ? 0 : 1);
                ASSERT_EQ(order, sign) << a.ToString() << " <=> " << b.ToString();
            }
        }
    }
}

// ToDouble's exact shortcut must agree with reading the shortest text back.
TEST(DecimalFastPath, ToDoubleIsTheNearestDoubleOfTheText) {
    for (const Decimal& value : EdgeAndRandomValues()) {
        const std::string text = value.ToString();
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(value.ToDouble(), read) << text;
    }
}

}  // namespace
