/*
 * Feeds argument lists to the game's option parser in memory, without starting the game, and
 * checks the options or the refusal that come back. The tests share one helper, which builds a
 * fresh parser and fresh options for every call, so no case sees values left by another. Accepted
 * lines are judged by an empty error and the stored values, refused ones by the whole message, so
 * rewording a message means changing its expected text here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/brevanto/GameOptions.h"

namespace zentorra {
namespace {

struct Parsed {
    GameOptions options;
    std::string error;  // CLI11's message, empty when the command line was taken
};

Parsed Parse(std::vector<std::string> arguments) {
    // Declared before the parser that is given its options, so the parser is destroyed first.
    Parsed parsed;
    CLI::App cli;
    AddGameOptions(cli, parsed.options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // The list holds no program name: its first word is already an option. Refusals have to
        // leave this call as CLI::ParseError, even the rule that --seed needs a companion option;
        // an exception of another type would escape and fail the test.
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        parsed.error = error.what();
    }
    return parsed;
}

TEST(GameOptions, StartTheSlotsProductUnlessBlackjackIsAskedFor) {
    const struct {
        std::vector<std::string> arguments;
        Product product;
    } cases[] = {
        {{}, Product::Slots},
        {{"--product", "blackjack"}, Product::Blackjack},
        {{"--product", "slots"}, Product::Slots},
        {{"--product=slots", "--headless"}, Product::Slots},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.error, "") << c.arguments.size();
        EXPECT_EQ(parsed.options.product, c.product) << c.arguments.size();
    }
}

TEST(GameOptions, KeepTheirValuesForARun) {
    // 1000000 is the top of the range that the refusal messages name, so this also shows that the
    // limit itself is accepted.
    const Parsed headless = Parse({"--headless", "--seconds", "1000000"});
    EXPECT_EQ(headless.error, "");
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(headless.options.seconds, 1'000'000.0);
    EXPECT_FALSE(headless.options.TakesScreenshot());

    const Parsed screenshot = Parse({"--screenshot", "shot.png", "--frames", "3"});
    EXPECT_EQ(screenshot.error, "");
    EXPECT_TRUE(screenshot.options.TakesScreenshot());
    EXPECT_EQ(screenshot.options.frames, 3);

    const Parsed autoplay = Parse({"--machine", "Tessel1", "--autoplay", "50", "--headless"});
    EXPECT_EQ(autoplay.error, "");
    EXPECT_EQ(autoplay.options.machine, "Tessel1");
    EXPECT_EQ(autoplay.options.autoplay, 50);
    // The seed is optional and stays empty when not given, which keeps "no seed" apart from a seed
    // of 0.
    EXPECT_FALSE(autoplay.options.seed);

    const Parsed seeded = Parse({"--machine", "Tessel1", "--autoplay", "5", "--seed", "7"});
    EXPECT_EQ(seeded.error, "");
    EXPECT_EQ(seeded.options.seed, std::optional<std::uint64_t>(7));

    // The text has to come back unchanged, its trailing equals signs included, although
    // --name=value is also a way to write an option.
    const Parsed link = Parse({"--deeplink", "eyJrZXlzIjoyfQ=="});
    EXPECT_EQ(link.error, "");
    EXPECT_EQ(link.options.deeplink, "eyJrZXlzIjoyfQ==");

    // The first command line named no size, so these are the defaults.
    EXPECT_EQ(headless.options.width, 1280);
    EXPECT_EQ(headless.options.height, 720);
    const Parsed portrait =
        Parse({"--screenshot", "shot.png", "--width", "720", "--height", "1280"});
    EXPECT_EQ(portrait.error, "");
    EXPECT_EQ(portrait.options.width, 720);
    EXPECT_EQ(portrait.options.height, 1280);
}

// A negative number has to be read as the option's value and not as another option, since the
// message quotes it: "--seconds -1" gives '-1'. The seed of 5 is a valid number and is refused
// only for standing alone.
TEST(GameOptions, RefuseWhatCannotRunWithAPlainReason) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--headless", "--seconds", "nan"}, "--seconds: 'nan' is not a number from 0 to 1000000"},
        {{"--headless", "--seconds", "40000000"},
         "--seconds: '40000000' is not a number from 0 to 1000000"},
        {{"--headless", "--seconds", "-1"}, "--seconds: '-1' is not a number from 0 to 1000000"},
        {{"--screenshot", ""}, "--screenshot: needs a file name, not an empty text"},
        {{"--screenshot", "shot.png", "--frames", "0"},
         "--frames: '0' is not a number from 1 to 1000000"},
        {{"--product", "poker"}, "--product: 'poker' is no product: blackjack or slots"},
        {{"--product", "0"}, "--product: '0' is no product: blackjack or slots"},
        {{"--autoplay", "-2"}, "--autoplay: '-2' is not a number from 1 to 1000000"},
        {{"--seed", "5"}, "--seed: needs --machine, --autoplay or --script"},
        {{"--machine", "Tessel1", "--autoplay", "0"},
         "--autoplay: '0' is not a number from 1 to 1000000"},
        {{"--machine", ""}, "--machine: needs a machine name, not an empty text"},
        {{"--deeplink", std::string(5000, 'A')}, "--deeplink: the link is too long"},
        {{"--width", "0"}, "--width: '0' is not a number from 240 to 8192"},
        {{"--height", "100000"}, "--height: '100000' is not a number from 240 to 8192"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.arguments).error, c.error) << c.error;
    }
}

// One rule for every number: its digits alone, as they are written.
TEST(GameOptions, ReadEveryNumberStrictlyAndNameItsRange) {
    // The upper limit is the largest 64-bit unsigned value, 2^64 - 1. It is accepted below, while
    // the 23-digit seed must be refused and not wrapped or cut down to the limit.
    const std::string seeds = "is not a number from 0 to 18446744073709551615";
    const std::string seconds = "is not a number from 0 to 1000000";
    // The messages are joined at run time, so each case owns its text as a std::string. An empty
    // one means the line must be accepted: "2.5e1" passes for seconds, as an exponent is allowed
    // there, while "0x10", "+5" and a space on either side are not. A leading zero is refused too,
    // so "010" can be taken neither as 10 nor as octal 8.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--machine", "Tessel1", "--seed", "-1"}, "--seed: '-1' " + seeds},
        {{"--machine", "Tessel1", "--seed", "99999999999999999999999"},
         "--seed: '99999999999999999999999' " + seeds},
        {{"--machine", "Tessel1", "--seed", ""}, "--seed: '' " + seeds},
        {{"--machine", "Tessel1", "--seed", "0x10"}, "--seed: '0x10' " + seeds},
        {{"--machine", "Tessel1", "--seed", " 5"}, "--seed: ' 5' " + seeds},
        {{"--machine", "Tessel1", "--seed", "18446744073709551615"}, ""},
        {{"--headless", "--seconds", "0x10"}, "--seconds: '0x10' " + seconds},
        {{"--headless", "--seconds", " 5"}, "--seconds: ' 5' " + seconds},
        {{"--headless", "--seconds", "5 "}, "--seconds: '5 ' " + seconds},
        {{"--headless", "--seconds", "+5"}, "--seconds: '+5' " + seconds},
        {{"--headless", "--seconds", "2.5e1"}, ""},
        {{"--machine", "Tessel1", "--autoplay", " 5"},
         "--autoplay: ' 5' is not a number from 1 to 1000000"},
        {{"--screenshot", "a.png", "--frames", "0x3"},
         "--frames: '0x3' is not a number from 1 to 1000000"},
        {{"--screenshot", "a.png", "--frames", "010"},
         "--frames: '010' is not a number from 1 to 1000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.arguments).error, c.error) << c.error;
    }
}

}  // namespace
}  // namespace zentorra
