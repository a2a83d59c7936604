/*
 * Exercises Json::Parse and Write against each other. Accepted text must come back byte for byte
 * when compact, and in one canonical form when it is not. Refused text must give an empty result
 * and a warning, which the fixture captures while the log echo is muted. Further tests cover the
 * limits on depth and input size, and the last one starts from broken strings and requires output
 * that parses.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Googletest builds a new fixture for each test, so captured messages do not carry over. TearDown
// also runs after a failed ASSERT, which is why the echo is switched here and not in the test
// bodies.
class JsonParse : public ::testing::Test {
protected:
    void SetUp() override { log::SetEcho(false); }
    void TearDown() override { log::SetEcho(true); }

    // Still records while the echo is off. Messages pile up until Clear, so tests with several
    // inputs clear it between them.
    log::Capture log_;
};

TEST_F(JsonParse, CompactDocumentsAreWrittenBackByteForByte) {
    // Each text is already in the form Write chooses: no blanks, characters beyond ASCII left raw,
    // slash and DEL unescaped, and lowercase hex for control characters without a short escape.
    // Numbers keep their spelling, even with more digits than a double can hold.
    const std::string_view documents[] = {
        R"([{"98":3,"129":1},{"74":12}])",
        R"({"cu_lp_days":10})",
        R"({"credits":12345.50,"experience_bind":"150","ps_knobs":true,"purchaser":false})",
        "1.50",
        "-0",
        "1e3",
        "1E+3",
        "-1.25e-7",
        "0.000",
        "123456789012345678901234567890.123456789",
        "[-0,0.0,1.0e0,100]",
        R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",
        "\"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9D\x84\x9E\"",
        R"("quote\" backslash\\ slash/ \b\f\n\r\t")",
        R"("\u0000\u0001\u001f")",
        "\"\x7F\"",
        R"([null,true,false,"",[[]],{"":null}])",
    };
    for (const std::string_view text : documents) {
        const auto json = Json::Parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(json->Write(), text);
    }
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(JsonParse, LooseDocumentsAreWrittenInCanonicalForm) {
    struct Case {
        std::string_view text;
        std::string_view written;
    };
    const Case cases[] = {
        {" {\n\t\"a\" : [ 1 , 2 ] ,\r\n \"b\" : { } } \n", R"({"a":[1,2],"b":{}})"},
        {R"("\u00E9\u20ac")", "\"\xC3\xA9\xE2\x82\xAC\""},
        {R"("\ud834\udd1e")", "\"\xF0\x9D\x84\x9E\""},
        {R"("\/\u0041\u001F\u007f")", "\"/A\\u001f\x7F\""},
        // A repeated key keeps the last value in the first position.
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"a":[true]})", R"({"a":[true]})"},
    };
    for (const auto& [text, written] : cases) {
        const auto json = Json::Parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(json->Write(), written) << text;
    }
}

TEST_F(JsonParse, MalformedTextGivesNothingAndOneWarning) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view name;
        std::string_view text;
    };
    // The sv suffix keeps the NUL inside the text; a plain literal converted to string_view would
    // end before it and leave the valid "[1]". Among the byte cases, C0 AF spells a slash in two
    // bytes, ED A0 80 encodes the surrogate U+D800, and F4 90 80 80 stands for 0x110000, one past
    // the last code point.
    const Case cases[] = {
        {"empty", ""},
        {"blanks only", " \n\t"},
        {"trailing comma in array", "[1,2,]"},
        {"trailing comma in object", R"({"a":1,})"},
        {"trailing garbage", "{} x"},
        {"second document", "1 2"},
        {"extra bracket", "[1]]"},
        {"NUL after the document", "[1]\0"sv},
        {"NUL after a number", "12\0"sv},
        {"unclosed array", "[1"},
        {"unclosed string", R"(["abc)"},
        {"missing value", R"({"a":})"},
        {"unquoted key", "{a:1}"},
        {"single quotes", "['a']"},
        {"comment", "[1]//"},
        {"raw tab in string", "\"a\tb\""},
        {"bad escape", R"("\x")"},
        {"short unicode escape", R"("\u12")"},
        {"non-hex unicode escape", R"("\u12G4")"},
        {"lone high surrogate", R"("\ud800")"},
        {"high surrogate then text", R"("\ud800x")"},
        {"high surrogate then non-low", R"("\ud800\u0041")"},
        {"lone low surrogate", R"("\udc00")"},
        {"lone low surrogate in key", R"({"\udfff":1})"},
        {"invalid byte", "\"\xFF\""},
        {"overlong slash", "\"\xC0\xAF\""},
        {"encoded surrogate", "\"\xED\xA0\x80\""},
        {"truncated sequence", "\"\xE2\x82\""},
        // Long enough to live on the heap, where reading or writing past the end shows.
        {"truncated sequence at the end of the text", "[\"a long enough string \xF0"},
        {"truncated sequence at the end of a key", "{\"a long enough key \xE2\x82"},
        {"beyond U+10FFFF", "\"\xF4\x90\x80\x80\""},
        {"invalid byte in key", "{\"\xFF\":1}"},
        {"byte order mark", "\xEF\xBB\xBF{}"},
        {"leading zero", "01"},
        {"missing fraction", "1."},
        {"missing integer part", ".5"},
        {"plus sign", "+1"},
        {"lone minus", "-"},
        {"missing exponent", "1e"},
        {"NaN", "NaN"},
        {"Infinity", "-Infinity"},
        {"truncated literal", "tru"},
        {"capital literal", "Null"},
    };
    for (const auto& [name, text] : cases) {
        // Without this the count below would include warnings from earlier rows.
        log_.Clear();
        EXPECT_FALSE(Json::Parse(text)) << name;
        // ASSERT, because the next line indexes the first message.
        ASSERT_EQ(log_.Messages().size(), 1u) << name;
        EXPECT_EQ(log_.Messages()[0].level, log::Level::Warning) << name;
    }
}

TEST_F(JsonParse, WarningNamesTheOffset) {
    // Counting from zero, the bracket after the last comma is byte 5.
    EXPECT_FALSE(Json::Parse("[1,2,]"));
    EXPECT_TRUE(log_.Contains("offset 5")) << log_.Messages().at(0).text;
    log_.Clear();
    EXPECT_FALSE(Json::Parse("{}   x"));
    // For trailing text the offset is where the document ended, byte 2, and not the position of
    // the x after the blanks.
    EXPECT_TRUE(log_.Contains("offset 2")) << log_.Messages().at(0).text;
}

// Wraps a single 0 in the given number of levels: depth 2 with brackets gives [[0]]. The text has
// no blanks, so it can be compared directly with what Write returns.
std::string Nested(std::size_t depth, std::string_view open, std::string_view close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += "0";
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(JsonParse, NestingIsCappedAtTheDepthLimit) {
    struct Case {
        std::string_view open;
        std::string_view close;
    };
    for (const auto& [open, close] : {Case{"[", "]"}, Case{R"({"k":)", "}"}}) {
        // The limit is inclusive and the innermost 0 does not count as a level, so exactly
        // MaxDepth containers still parse.
        const std::string deepest = Nested(Json::MaxDepth, open, close);
        const auto json = Json::Parse(deepest);
        ASSERT_TRUE(json) << open;
        EXPECT_EQ(json->Write(), deepest);

        log_.Clear();
        EXPECT_FALSE(Json::Parse(Nested(Json::MaxDepth + 1, open, close))) << open;
        // The 128 is written out here while the inputs are built from Json::MaxDepth, so a change
        // of the limit concerns this text too.
        EXPECT_TRUE(log_.Contains("nesting deeper than 128")) << open;
    }
}

TEST_F(JsonParse, VeryDeepInputIsRefusedWithoutRecursion) {
    // A parser that called itself for each of these brackets could exhaust the stack. One warning
    // is expected for the whole text, not one per level.
    EXPECT_FALSE(Json::Parse(std::string(1'000'000, '[')));
    EXPECT_EQ(log_.Count(log::Level::Warning), 1u);
}

TEST_F(JsonParse, InputSizeIsCapped) {
    // The two quotes count towards the limit, so the largest accepted string holds MaxInputBytes -
    // 2 characters.
    std::string text(Json::MaxInputBytes, 'a');
    text.front() = '"';
    text.back() = '"';
    const auto largest = Json::Parse(text);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->AsString()->size(), Json::MaxInputBytes - 2);

    // The extra character goes inside the quotes, so the text stays well formed and its size is
    // the only reason to refuse it.
    text.insert(text.begin() + 1, 'a');
    EXPECT_FALSE(Json::Parse(text));
    EXPECT_TRUE(log_.Contains("over the limit"));
}

TEST_F(JsonParse, EscapedNulStaysInsideTheString) {
    const auto json = Json::Parse(R"(["a\u0000b"])");
    ASSERT_TRUE(json);
    // The length is given explicitly because the literal would otherwise end at the NUL and
    // compare as just "a".
    EXPECT_EQ((*json->AsArray())[0].AsString(), std::string_view("a\0b", 3));
}

// Runs without the fixture and so mutes and restores the echo itself; the loop uses only EXPECT,
// so a failed check does not skip the restore.
TEST(JsonWrite, StringsThatAreNotUtf8AreRepairedSoTheOutputParses) {
    struct Case {
        std::string_view value;
        std::string_view written;
    };
    // Bad input becomes U+FFFD, the bytes EF BF BD. A lead byte cut off at the end gives one
    // replacement, while the encoded surrogate ED A0 80 gives three, one for each byte.
    const Case cases[] = {
        {"ok \xC3\xA9", "\"ok \xC3\xA9\""},
        {"\xFF", "\"\xEF\xBF\xBD\""},
        {"a\xC3", "\"a\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    log::SetEcho(false);
    for (const auto& [value, written] : cases) {
        const Json json(value);
        EXPECT_EQ(json.Write(), written);
        EXPECT_TRUE(Json::Parse(json.Write()));
        // Keys need the same repair as values, since Parse also refuses an invalid byte in a key.
        const Json keyed(JsonObject{{std::string(value), 1}});
        EXPECT_TRUE(Json::Parse(keyed.Write()));
    }
    log::SetEcho(true);
}

}  // namespace
}  // namespace engine
