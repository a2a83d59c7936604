/*
 * Exercises how a Json number keeps its source text and what its accessors make of that text.
 * Tables of lexemes go in through Json::Number and are read back with NumberText, Write, AsInt64,
 * AsDouble and AsFloat. Another test starts from C++ arithmetic values, checks the text chosen for
 * them and parses it again to prove that nothing was lost. The last two tests widen the view to
 * the other value types, through Text and the typed accessors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The expectation does not stop the function, so a refused lexeme yields a null Json instead of
// dereferencing an empty result. It also matters for rows that expect no integer: a null Json
// gives no AsInt64 either, so only this check shows that the lexeme itself was accepted.
Json NumberOf(std::string_view lexeme) {
    auto number = Json::Number(lexeme);
    EXPECT_TRUE(number) << lexeme;
    return number ? *number : Json();
}

TEST(JsonNumber, LexemeIsCheckedAgainstTheJsonGrammar) {
    // The spelling has to survive untouched: "1E+3" keeps its capital and plus sign, "1.50" its
    // last zero. "1e-400" is accepted although it is too small for a double, so underflow is
    // treated differently from the overflow of "1e400" below.
    const std::string_view valid[] = {
        "0",    "-0",     "1.50",     "12345.50", "1e3",
        "1E+3", "1e-400", "-1.25e-7", "0.000",    "1.7976931348623157e308"};
    for (const std::string_view lexeme : valid) {
        const auto number = Json::Number(lexeme);
        // ASSERT leaves the test here because the next checks dereference the result.
        ASSERT_TRUE(number) << lexeme;
        EXPECT_EQ(number->NumberText(), lexeme);
        EXPECT_EQ(number->Write(), lexeme);
    }
    // "1e400" is grammatical but beyond what the reader accepts, so it is not made either:
    // everything written must read back.
    const std::string_view invalid[] = {"",    " 1",  "1 ",  "01",    "+1",    ".5",
                                        "1.",  "1e",  "-",   "0x10",  "NaN",   "inf",
                                        "1,5", "12a", "[1]", "\"1\"", "1e400", "-"};
    // Refusals are expected in this loop, so the log echo is muted around it. EXPECT_FALSE carries
    // on after a failure, which means the echo is restored below; an ASSERT could return first and
    // leave it off for later tests.
    log::SetEcho(false);
    for (const std::string_view lexeme : invalid) EXPECT_FALSE(Json::Number(lexeme)) << lexeme;
    log::SetEcho(true);
}

TEST(JsonNumber, AsInt64AcceptsWholeValuesInAnyNotation) {
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string_view lexeme;
        std::optional<std::int64_t> value;
    };
    // The result must be exact and the range applies to the final value, not to the digits.
    // "12345678901234567890e-1" has too many digits for 64 bits until the exponent removes the
    // last zero. "922337203685477580.7e1" is exactly Max, which a double cannot hold, and
    // "1.0000000000000000001" would round to 1 in a double but has to be refused. A zero stays
    // zero even with an exponent that fits no integer type.
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"12", 12},
        {"-12", -12},
        {"12.0", 12},
        {"1e3", 1000},
        {"1.5e1", 15},
        {"100e-2", 1},
        {"0.000", 0},
        {"0e-99999999999999999999", 0},
        {"12345678901234567890e-1", 1234567890123456789},
        {"9223372036854775807", Max},
        {"-9223372036854775808", Min},
        {"922337203685477580.7e1", Max},
        {"12.5", std::nullopt},
        {"1e-2", std::nullopt},
        {"5e-1", std::nullopt},
        {"1.0000000000000000001", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1e19", std::nullopt},
        {"1e300", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [lexeme, value] : cases) {
        EXPECT_EQ(NumberOf(lexeme).AsInt64(), value) << lexeme;
    }
}

TEST(JsonNumber, FloatingAccessRoundsAndSaturates) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string_view lexeme;
        double asDouble;
        float asFloat;
    };
    // Out-of-range values saturate separately for each width: the largest double is already
    // infinity as a float, and 1e-50 is a normal double but a float zero. "1.8e308" is past the
    // largest double, yet it is still accepted as a lexeme and reads as infinity, unlike "1e400"
    // above.
    const Case cases[] = {
        {"1.50", 1.5, 1.5f},
        {"19.99", 19.99, 19.99f},
        {"1e3", 1000.0, 1000.0f},
        {"0.1", 0.1, 0.1f},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(),
         std::numeric_limits<float>::infinity()},
        {"1.8e308", Infinity, std::numeric_limits<float>::infinity()},
        {"-1.8e308", -Infinity, -std::numeric_limits<float>::infinity()},
        {"3.4028235e38", 3.4028235e38, std::numeric_limits<float>::max()},
        {"1e-400", 0.0, 0.0f},
        {"-1e-400", -0.0, -0.0f},
        {"4.9e-324", std::numeric_limits<double>::denorm_min(), 0.0f},
        {"1e-50", 1e-50, 0.0f},
    };
    for (const auto& [lexeme, asDouble, asFloat] : cases) {
        const Json number = NumberOf(lexeme);
        EXPECT_EQ(number.AsDouble(), asDouble) << lexeme;
        EXPECT_EQ(number.AsFloat(), asFloat) << lexeme;
        // 0.0 and -0.0 compare equal, so the sign of a result that underflowed, as in "-1e-400",
        // shows only through signbit.
        EXPECT_EQ(std::signbit(*number.AsDouble()), std::signbit(asDouble)) << lexeme;
    }
}

TEST(JsonNumber, BuiltNumbersUseTheShortestTextThatReadsBack) {
    struct Case {
        Json value;
        std::string_view written;
    };
    // The shortest text depends on the source type: 19.99f gives "19.99", whereas the same value
    // widened to double first would need 19.98999 and more digits. NaN and the infinities have no
    // JSON number form and are written as null.
    const Case cases[] = {
        {Json(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Json(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Json(7u), "7"},
        {Json(0.1), "0.1"},
        {Json(1.0 / 3.0), "0.3333333333333333"},
        {Json(1e21), "1e+21"},
        {Json(-0.0), "-0"},
        {Json(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
        {Json(std::numeric_limits<double>::denorm_min()), "5e-324"},
        {Json(19.99f), "19.99"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json(std::numeric_limits<double>::infinity()), "null"},
        {Json(-std::numeric_limits<float>::infinity()), "null"},
    };
    for (const auto& [value, written] : cases) EXPECT_EQ(value.Write(), written);

    // Non-finite values are left out because their text is null, which holds no number to read
    // back. The comparison is exact: one digit too few for 1.0 / 3.0 would reread as a
    // neighbouring double.
    const double doubles[] = {0.1,        1.0 / 3.0, 1e21,   -0.0,
                              123456.789, 2.5e-308,  5e-324, std::numeric_limits<double>::max()};
    for (const double value : doubles) {
        const auto reread = Json::Parse(Json(value).Write());
        ASSERT_TRUE(reread) << value;
        EXPECT_EQ(reread->AsDouble(), value) << value;
        EXPECT_EQ(std::signbit(*reread->AsDouble()), std::signbit(value)) << value;
    }
}

TEST(JsonValue, TextFormIsHowLenientReadersSeeAValue) {
    struct Case {
        Json value;
        std::optional<std::string_view> text;
    };
    // An empty string has a text, the empty one, while null, arrays and objects have none.
    // Booleans are capitalised here, unlike the "true" and "false" that Write produces.
    const Case cases[] = {
        {Json("x y"), "x y"},
        {Json(""), ""},
        {*Json::Number("1.50"), "1.50"},
        {Json(40), "40"},
        {Json(true), "True"},
        {Json(false), "False"},
        {Json(), std::nullopt},
        {Json(JsonArray{}), std::nullopt},
        {Json(JsonObject{}), std::nullopt},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Text(), text) << value.Write();
}

TEST(JsonValue, TypedAccessGivesNothingForOtherTypes) {
    // One value of each type. Json("1") stands beside Json(1) to show that a string of digits is
    // not converted by the numeric accessors.
    const Json values[] = {Json(),    Json(true),        Json(1),
                           Json("1"), Json(JsonArray{}), Json(JsonObject{})};
    for (const Json& value : values) {
        const auto type = value.GetType();
        EXPECT_EQ(value.AsBool().has_value(), type == Json::Type::Bool) << value.Write();
        EXPECT_EQ(value.NumberText().has_value(), type == Json::Type::Number) << value.Write();
        // Type and result agree here because the sample number is 1; a number such as 12.5 has the
        // same type but gives no integer.
        EXPECT_EQ(value.AsInt64().has_value(), type == Json::Type::Number) << value.Write();
        EXPECT_EQ(value.AsDouble().has_value(), type == Json::Type::Number) << value.Write();
        EXPECT_EQ(value.AsString().has_value(), type == Json::Type::String) << value.Write();
        EXPECT_EQ(value.AsArray() != nullptr, type == Json::Type::Array) << value.Write();
        EXPECT_EQ(value.AsObject() != nullptr, type == Json::Type::Object) << value.Write();
        // Find can be called on a value of any type: those that are not objects give null, as the
        // empty object does for a key it lacks.
        EXPECT_EQ(value.Find("k"), nullptr);
    }
}

}  // namespace
}  // namespace engine
