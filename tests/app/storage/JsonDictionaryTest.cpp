/*
 * Pins how the typed getters of a JSON wrapper convert values, what they log when a conversion
 * fails, and how wrappers share the map beneath them. The table tests build a one-key dictionary
 * from raw JSON, read it through one getter, and compare both the result and the logged failure
 * kind. A failed conversion gives the caller's default and two log lines, whereas an absent key
 * gives the default silently. The later tests work on whole documents: a nested wrapper writes
 * into its parent's document and keeps its own map alive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/storage/JsonDictionary.h"
#include "engine/log/Log.h"

namespace zentorra::storage {
namespace {

using engine::Json;
using engine::JsonObject;

// A dictionary over {"v": <value>} and everything logged while reading it.
class JsonDictionaryRead : public ::testing::Test {
protected:
    void SetUp() override { engine::log::SetEcho(false); }
    void TearDown() override { engine::log::SetEcho(true); }

    // The text is pasted in as raw JSON, so a string value must bring its own quotes: 12 is a
    // number and "12" in quotes is a string. The returned wrapper shares ownership of the map,
    // which lets it outlive the local Json.
    static JsonDictionary Over(std::string_view valueText) {
        auto json = Json::Parse(std::string(R"({"v":)") + std::string(valueText) + "}");
        EXPECT_TRUE(json) << valueText;
        return JsonDictionary(json ? json->SharedObject() : nullptr);
    }

    // The failure's kind when the read logged the two failure lines; empty when it logged
    // nothing; "unexpected log" otherwise.
    std::string LoggedFailure() const {
        // The order matters: the first line names the property, the second holds the bare
        // exception name that the tables compare.
        const auto& messages = log_.Messages();
        if (messages.empty()) return "";
        if (messages.size() != 2 || messages[0].text != "Error trying to get property v") {
            return "unexpected log";
        }
        return messages[1].text;
    }

    engine::log::Capture log_;
};

TEST_F(JsonDictionaryRead, GetIntReadsWholeNumbersThroughTheirText) {
    // No successful row expects -7, so a fallback cannot pass for a converted value.
    constexpr std::int32_t Default = -7;
    struct Case {
        std::string_view value;
        std::int32_t expected;
        std::string_view failure;
    };
    // Strings may have outer spaces and one sign but no exponent, so 1e3 reads as 1000 when it is
    // a number and fails when quoted. A number with a zero fraction, 12.0, is whole; 12.5 is a
    // format error. Values one past either end of the 32-bit range overflow. The minimum is
    // written as -2147483647 - 1 because 2147483648 does not fit in an int before it is negated.
    const Case cases[] = {
        {"12", 12, ""},
        {R"("12")", 12, ""},
        {R"(" 12 ")", 12, ""},
        {R"("+12")", 12, ""},
        {R"("-12")", -12, ""},
        {"12.0", 12, ""},
        {"1e3", 1000, ""},
        {"-0", 0, ""},
        {"2147483647", 2147483647, ""},
        {"-2147483648", -2147483647 - 1, ""},
        {R"("-2147483648")", -2147483647 - 1, ""},
        {R"("12.5")", Default, "FormatException"},
        {R"("abc")", Default, "FormatException"},
        {R"("")", Default, "FormatException"},
        {R"("+-1")", Default, "FormatException"},
        {R"("1e3")", Default, "FormatException"},
        {R"("0x10")", Default, "FormatException"},
        {R"("1 2")", Default, "FormatException"},
        {"12.5", Default, "FormatException"},
        {"1e-2", Default, "FormatException"},
        {"true", Default, "FormatException"},
        {"5000000000", Default, "OverflowException"},
        {R"("5000000000")", Default, "OverflowException"},
        {"2147483648", Default, "OverflowException"},
        {"-2147483649", Default, "OverflowException"},
        {"3e9", Default, "OverflowException"},
        {"1e300", Default, "OverflowException"},
        {"null", Default, "NullReferenceException"},
        {"[1]", Default, "InvalidCastException"},
        {"{}", Default, "InvalidCastException"},
    };
    for (const auto& [value, expected, failure] : cases) {
        // The capture lasts for the whole test, so without this each row would also see the lines
        // of the rows before it.
        log_.Clear();
        EXPECT_EQ(Over(value).getInt("v", Default), expected) << value;
        EXPECT_EQ(LoggedFailure(), failure) << value;
    }
}

TEST_F(JsonDictionaryRead, GetFloatReadsNumbersThroughTheirText) {
    constexpr float Default = -7.5f;
    struct Case {
        std::string_view value;
        float expected;
        std::string_view failure;
    };
    // Too small and too large differ: 1e-60 quietly becomes 0, while 1e39 is beyond the largest
    // float, about 3.4e38, and overflows. A comma is not taken as a decimal point, and the text
    // NaN is a format error.
    const Case cases[] = {
        {"3.5", 3.5f, ""},
        {R"("3.5")", 3.5f, ""},
        {"40", 40.0f, ""},
        {"19.99", 19.99f, ""},
        {R"(" 2.25 ")", 2.25f, ""},
        {R"("+1.5")", 1.5f, ""},
        {R"("-1e-3")", -0.001f, ""},
        {"1e-60", 0.0f, ""},
        {R"("abc")", Default, "FormatException"},
        {R"("")", Default, "FormatException"},
        {R"("1,5")", Default, "FormatException"},
        {R"("+-1")", Default, "FormatException"},
        {R"("NaN")", Default, "FormatException"},
        {"true", Default, "FormatException"},
        {"1e39", Default, "OverflowException"},
        {R"("-1e39")", Default, "OverflowException"},
        {"null", Default, "NullReferenceException"},
        {"[]", Default, "InvalidCastException"},
    };
    for (const auto& [value, expected, failure] : cases) {
        log_.Clear();
        // Compared exactly, so the read must round to the same float as the literal, as with
        // 19.99.
        EXPECT_EQ(Over(value).getFloat("v", Default), expected) << value;
        EXPECT_EQ(LoggedFailure(), failure) << value;
    }
}

TEST_F(JsonDictionaryRead, GetBoolFollowsTheStandardConversion) {
    struct Case {
        std::string_view value;
        bool defaultValue;
        bool expected;
        std::string_view failure;
    };
    // Rows that convert use a default opposite to the expected value, so a fallback would show.
    // Numbers are true unless zero, but the string "1" is refused, since strings must spell true
    // or false in any letter case. Here null converts to false without a log line, whereas the
    // int, float and string getters report NullReferenceException.
    const Case cases[] = {
        {"true", false, true, ""},
        {"false", true, false, ""},
        {"1", false, true, ""},
        {"-2.5", false, true, ""},
        {"0", true, false, ""},
        {"0.0", true, false, ""},
        {"-0", true, false, ""},
        {R"(" TRUE ")", false, true, ""},
        {R"("FaLsE")", true, false, ""},
        {"null", true, false, ""},
        {R"("yes")", true, true, "FormatException"},
        {R"("1")", false, false, "FormatException"},
        {R"("")", true, true, "FormatException"},
        {"[]", true, true, "InvalidCastException"},
        {"{}", false, false, "InvalidCastException"},
    };
    for (const auto& [value, defaultValue, expected, failure] : cases) {
        log_.Clear();
        EXPECT_EQ(Over(value).getBool("v", defaultValue), expected) << value;
        EXPECT_EQ(LoggedFailure(), failure) << value;
    }
}

TEST_F(JsonDictionaryRead, GetStringGivesTheTextForm) {
    struct Case {
        std::string_view value;
        std::string_view expected;
        std::string_view failure;
    };
    // Booleans come out capitalised, and 12345.50 keeps its trailing zero, so the number's source
    // text is used. An empty string is a real value and does not trigger the default.
    const Case cases[] = {
        {"true", "True", ""},
        {"false", "False", ""},
        {"7", "7", ""},
        {"12345.50", "12345.50", ""},
        {R"("text")", "text", ""},
        {R"("")", "", ""},
        {"null", "default", "NullReferenceException"},
        {"[]", "default", "InvalidCastException"},
        {R"({"a":1})", "default", "InvalidCastException"},
    };
    for (const auto& [value, expected, failure] : cases) {
        log_.Clear();
        EXPECT_EQ(Over(value).getString("v", "default"), expected) << value;
        EXPECT_EQ(LoggedFailure(), failure) << value;
    }
}

TEST_F(JsonDictionaryRead, MissingKeyGivesTheDefaultSilently) {
    // Covers a filled map that lacks the key, a default-built wrapper and one built over a null
    // map; all three must behave alike.
    const JsonDictionary dictionaries[] = {Over("1"), JsonDictionary(), JsonDictionary(nullptr)};
    for (const JsonDictionary& dictionary : dictionaries) {
        EXPECT_EQ(dictionary.getInt("missing", 3), 3);
        EXPECT_EQ(dictionary.getFloat("missing", 2.5f), 2.5f);
        EXPECT_TRUE(dictionary.getBool("missing", true));
        EXPECT_EQ(dictionary.getString("missing", "d"), "d");
        EXPECT_FALSE(dictionary.getList("missing"));
        EXPECT_TRUE(dictionary.getJsonDictionary("missing").getData().empty());
    }
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(JsonDictionaryRead, GetListGivesOnlyListsAndNeverLogs) {
    const auto list = Over("[1,\"a\"]").getList("v");
    ASSERT_TRUE(list);
    EXPECT_EQ(Json(*list).Write(), R"([1,"a"])");
    // The quoted "[1]" is a string that merely looks like a list, and it is not parsed a second
    // time.
    for (const std::string_view value : {R"({"a":1})", "null", "\"[1]\"", "1"}) {
        EXPECT_FALSE(Over(value).getList("v")) << value;
    }
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(JsonDictionaryRead, GetJsonDictionaryOnANonObjectGivesAnEmptyUnattachedWrapper) {
    for (const std::string_view value : {"[1]", "null", "\"{}\"", "3"}) {
        JsonDictionary outer = Over(value);
        JsonDictionary nested = outer.getJsonDictionary("v");
        EXPECT_TRUE(nested.getData().empty()) << value;
        // Asks for the outer key on purpose: with the value 3, a getter that handed back the outer
        // wrapper would give 3 instead of 4.
        EXPECT_EQ(nested.getInt("v", 4), 4);
        // The add succeeds on the detached wrapper, and the outer document written next must be
        // unchanged.
        EXPECT_TRUE(nested.Add("k", 1));
        EXPECT_EQ(Json(outer.getData()).Write(),
                  std::string(R"({"v":)") + std::string(value) + "}");
    }
    EXPECT_TRUE(log_.Messages().empty());
}

TEST(JsonDictionary, AddsAreSeenByEveryHolderOfTheMap) {
    auto document = Json::Parse(R"({"knobs":{"gameplay":{"cu_lp_days":10}}})");
    ASSERT_TRUE(document);
    JsonDictionary root(document->SharedObject());
    // Copying the wrapper copies the handle, not the map, so an add through the copy appears in
    // the document.
    JsonDictionary copyOfHandle = root;
    JsonDictionary gameplay = root.getJsonDictionary("knobs").getJsonDictionary("gameplay");

    EXPECT_TRUE(gameplay.Add("vip", true));
    EXPECT_TRUE(copyOfHandle.Add("top", 1));
    EXPECT_EQ(document->Write(), R"({"knobs":{"gameplay":{"cu_lp_days":10,"vip":true}},"top":1})");
    EXPECT_EQ(root.getJsonDictionary("knobs").getJsonDictionary("gameplay").getInt("cu_lp_days", 0),
              10);
    EXPECT_TRUE(
        root.getJsonDictionary("knobs").getJsonDictionary("gameplay").getBool("vip", false));
}

TEST(JsonDictionary, NestedWrapperStaysValidAfterTheParentGrowsOrGoes) {
    // Held by pointer so that the test can destroy the document at a chosen moment.
    auto document = std::make_unique<Json>(*Json::Parse(R"({"nested":{"a":1}})"));
    JsonDictionary parent(document->SharedObject());
    JsonDictionary nested = parent.getJsonDictionary("nested");
    // A hundred adds force the parent's storage to grow, which would break a nested wrapper that
    // pointed into it.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(parent.Add("k" + std::to_string(i), i));
    EXPECT_TRUE(nested.Add("b", 2));
    EXPECT_EQ(parent.getJsonDictionary("nested").getInt("b", 0), 2);

    document.reset();
    // With the document gone and the parent replaced, the nested wrapper's own share is what keeps
    // its map alive.
    parent = JsonDictionary();
    EXPECT_TRUE(nested.Add("c", 3));
    EXPECT_EQ(Json(nested.getData()).Write(), R"({"a":1,"b":2,"c":3})");
}

TEST(JsonDictionary, AddingAPresentKeyIsRefusedAndKeepsTheFirstValue) {
    engine::log::SetEcho(false);
    engine::log::Capture log;
    JsonDictionary dictionary;
    EXPECT_TRUE(dictionary.Add("k", "first"));
    // A repeated key is no overwrite: the add returns false, logs one error and leaves a single
    // entry.
    EXPECT_FALSE(dictionary.Add("k", "second"));
    EXPECT_EQ(dictionary.getString("k", ""), "first");
    EXPECT_EQ(dictionary.getData().size(), 1u);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(log.Contains("k"));
    // A plain TEST has no TearDown, so echo is restored by hand. The checks above are EXPECTs,
    // which do not leave the function early.
    engine::log::SetEcho(true);
}

}  // namespace
}  // namespace zentorra::storage
