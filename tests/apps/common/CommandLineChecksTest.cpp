/*
 * Checks the validators that guard command-line values: InRange, PlainDecimal and NotEmpty. Each
 * is a CLI::Validator, called directly on a text, with no command line parsed around it. Refusal()
 * turns its answer into an optional, so a test can ask both whether a text was refused and with
 * which words. The tables hold mainly texts that a lenient number reader would let through, such
 * as padded, signed, hexadecimal or non-finite ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/common/CommandLineChecks.h"

namespace zentorra::cli {
namespace {

// What the check answers: nothing when it takes the text, else its refusal.
std::optional<std::string> Refusal(const CLI::Validator& check, std::string input) {
    // CLI11 validators answer with an empty string on success and with the message otherwise. The
    // text is taken by value because a validator may rewrite the string it is given.
    const std::string answer = check(input);
    return answer.empty() ? std::nullopt : std::optional(answer);
}

TEST(InRange, TakesNumbersBetweenItsEndsAndNamesThePlainRangeOtherwise) {
    // The type of the ends decides how the text is read: with doubles "2.5" and "1e3" are taken,
    // with ints "2.5" is refused although it lies between 1 and 1000000.
    const CLI::Validator seconds = InRange(0.0, 1'000'000.0);
    const CLI::Validator frames = InRange(1, 1'000'000);
    // Plain digits are expected: a stream's default six significant digits would print the double
    // 1000000 as 1e+06.
    const std::string secondsRange = "from 0 to 1000000";
    const std::string framesRange = "from 1 to 1000000";
    const struct {
        const CLI::Validator* check;
        const char* input;
        bool taken;
        const std::string* range;
    } cases[] = {
        {&seconds, "0", true, &secondsRange},
        {&seconds, "2.5", true, &secondsRange},
        {&seconds, "1000000", true, &secondsRange},
        {&seconds, "-0.001", false, &secondsRange},
        {&seconds, "1000000.5", false, &secondsRange},
        {&seconds, "1e12", false, &secondsRange},
        {&seconds, "nan", false, &secondsRange},
        {&seconds, "NaN", false, &secondsRange},
        {&seconds, "inf", false, &secondsRange},
        {&seconds, "two", false, &secondsRange},
        {&seconds, "", false, &secondsRange},
        {&seconds, "1e3", true, &secondsRange},
        {&seconds, "0x10", false, &secondsRange},
        {&seconds, " 5", false, &secondsRange},
        {&seconds, "5 ", false, &secondsRange},
        {&seconds, "+5", false, &secondsRange},
        {&frames, "1", true, &framesRange},
        {&frames, "0", false, &framesRange},
        {&frames, "2.5", false, &framesRange},
        {&frames, "3000000000", false, &framesRange},
    };
    for (const auto& c : cases) {
        const auto refusal = Refusal(*c.check, c.input);
        if (c.taken) {
            EXPECT_EQ(refusal, std::nullopt) << c.input;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.input;
        // The message quotes the text as typed, spaces included, and gives the same reason whether
        // it is out of range or no number at all: "two" and "1e12" both end in "is not a number
        // from 0 to 1000000".
        EXPECT_EQ(*refusal, "'" + std::string(c.input) + "' is not a number " + *c.range);
    }
}

TEST(InRange, AWholeNumberIsReadStrictly) {
    // The upper end is 2^64 - 1, the largest value of the type, so nothing above it can be held
    // and then compared: a larger text has to be caught while it is read.
    const CLI::Validator seed = InRange<std::uint64_t>(0, 18'446'744'073'709'551'615u);
    const struct {
        const char* input;
        bool taken;
    } cases[] = {
        {"0", true},    {"18446744073709551615", true},
        {"-1", false},  // a loose reading wraps it round to 2^64 - 1
        {"-5", false},  {"18446744073709551616", false},  // a loose reading clamps it
        {"1e3", false}, {"+3", false},
        {" 3", false},  {"010", false},  // converted as octal 8 once taken
        {"00", false},  {"0x10", false},
        {"10", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(seed, c.input).has_value(), !c.taken) << c.input;
    }
}

TEST(PlainDecimal, TakesADecimalAmountWrittenPlainly) {
    // Unlike InRange it sets no bounds and takes negative amounts, but refuses the exponent form:
    // "1e3" fails here and passes as a number of seconds.
    const CLI::Validator amount = PlainDecimal();
    const struct {
        const char* input;
        bool taken;
    } cases[] = {{"12.50", true}, {"-3", true},    {"0.5", true},  {"1000000", true},
                 {"", false},     {" 5", false},   {"5 ", false},  {"+5", false},
                 {"1e3", false},  {"0x10", false}, {"nan", false}, {"1.2.3", false},
                 {"-", false},    {"1,5", false}};
    for (const auto& c : cases) {
        const auto refusal = Refusal(amount, c.input);
        EXPECT_EQ(refusal.has_value(), !c.taken) << c.input;
        if (refusal) {
            EXPECT_EQ(*refusal, "'" + std::string(c.input) + "' is not a decimal number");
        }
    }
}

TEST(InRange, WritesTheEndsOfWideRangesInFullDigits) {
    // The upper end is the largest 64-bit signed value. Passing through a double would round it to
    // 9223372036854775808, so the last digit shows that it was written as an integer.
    EXPECT_EQ(InRange<std::int64_t>(0, 9'223'372'036'854'775'807).get_description(),
              "from 0 to 9223372036854775807");
    EXPECT_EQ(InRange(0.25, 12.5).get_description(), "from 0.25 to 12.5");
}

TEST(NotEmpty, RefusesOnlyTheEmptyText) {
    const CLI::Validator check = NotEmpty("a file name");
    EXPECT_EQ(Refusal(check, "shot.png"), std::nullopt);
    // A single space counts as text: the check looks for emptiness and does not trim.
    EXPECT_EQ(Refusal(check, " "), std::nullopt);
    // The description given to NotEmpty is worked into the refusal, so it has to read well after
    // "needs".
    EXPECT_EQ(Refusal(check, ""), "needs a file name, not an empty text");
}

}  // namespace
}  // namespace zentorra::cli
