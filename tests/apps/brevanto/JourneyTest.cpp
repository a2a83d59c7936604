/*
 * Feeds journey scripts to Parse as in-memory text and checks both of its answers. A readable file
 * gives a Script whose lines pair a typed command with the line's number and text. An unreadable
 * one gives a ParseError with the offending line's number, its text and the reason. Nothing is
 * played here, so the tests need no window, world or server.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "apps/brevanto/Journey.h"

namespace zentorra::journey {
namespace {

TEST(Journey, ReadsEachCommandWithItsArgument) {
    std::istringstream file(
        "# a new player's first minute\n"
        "tap SPIN!\n"
        "\n"
        "tap  Prize#1 free   # a '#' inside a word is the button's own\n"
        "back\n"
        "wait 2.5\n"
        "idle\n"
        "expect WIN\n"
        "expect-not Welcome back!\n"
        "expect-scene SlotsGame\n"
        "expect-credits\n"
        "expect-quit\n"
        "scene\n"
        "credits\n"
        "shot lobby.png\n"
        "drag 10 20 300.5 20 0.5\n"
        "expect-drawn Bonus\n"
        "expect-not-drawn bo\n"
        "expect-apart Bar/Frame ReelsBorder\n");
    const auto parsed = Parse(file);
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    const auto& lines = std::get<Script>(parsed).lines;
    ASSERT_EQ(lines.size(), 17u);

    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(std::get<Tap>(lines[0].command).text, "SPIN!");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(std::get<Tap>(lines[1].command).text, "Prize#1 free");
    // The argument loses the spaces around it, while the line's text keeps its inner double space
    // and loses just the trailing comment.
    EXPECT_EQ(lines[1].text, "tap  Prize#1 free");
    EXPECT_TRUE(std::holds_alternative<Back>(lines[2].command));
    EXPECT_DOUBLE_EQ(std::get<Wait>(lines[3].command).seconds, 2.5);
    EXPECT_TRUE(std::holds_alternative<Idle>(lines[4].command));
    EXPECT_TRUE(std::get<Expect>(lines[5].command).shown);
    EXPECT_FALSE(std::get<Expect>(lines[6].command).shown);
    EXPECT_EQ(std::get<Expect>(lines[6].command).text, "Welcome back!");
    EXPECT_EQ(std::get<ExpectScene>(lines[7].command).name, "SlotsGame");
    EXPECT_TRUE(std::holds_alternative<ExpectCredits>(lines[8].command));
    EXPECT_TRUE(std::holds_alternative<ExpectQuit>(lines[9].command));
    EXPECT_TRUE(std::holds_alternative<PrintScene>(lines[10].command));
    EXPECT_TRUE(std::holds_alternative<PrintCredits>(lines[11].command));
    EXPECT_EQ(std::get<Shot>(lines[12].command).file, "lobby.png");
    const auto drag = std::get<Drag>(lines[13].command);
    EXPECT_FLOAT_EQ(drag.x2, 300.5f);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    EXPECT_EQ(std::get<ExpectDrawn>(lines[14].command).name, "Bonus");
    EXPECT_TRUE(std::get<ExpectDrawn>(lines[14].command).drawn);
    // One command type serves both spellings, with the flag telling them apart, as with expect and
    // expect-not above.
    EXPECT_FALSE(std::get<ExpectDrawn>(lines[15].command).drawn);
    EXPECT_EQ(std::get<ExpectApart>(lines[16].command).first, "Bar/Frame");
    EXPECT_EQ(std::get<ExpectApart>(lines[16].command).second, "ReelsBorder");
}

TEST(Journey, RefusesALineItCannotRead) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"tap", "tap needs an argument"},
        {"expect-not-drawn", "expect-not-drawn needs an argument"},
        {"back now", "back takes no argument"},
        {"idle 5", "idle takes no argument"},
        {"wait", "wait takes a time from 0 to 3600 seconds"},
        {"wait -1", "wait takes a time from 0 to 3600 seconds"},
        {"wait 3601", "wait takes a time from 0 to 3600 seconds"},
        {"wait 2s", "wait takes a time from 0 to 3600 seconds"},
        {"wait nan", "wait takes a time from 0 to 3600 seconds"},
        {"drag 1 2 3", "drag takes X1 Y1 X2 Y2 SECONDS"},
        {"expect-apart Bar", "expect-apart takes two names"},
        {"expect-apart A B C", "expect-apart takes two names"},
        {"drag 1 2 x 4 1", "'x' is not a window pixel"},
        {"drag 1 2 3 4 inf", "'inf' is not a time from 0 to 3600 seconds"},
    };
    for (const auto& c : cases) {
        // The bad line stands between two good ones, so the number must be 2: a parser that
        // reported its last line or the count of good commands would give another number or pass
        // over the fault.
        std::istringstream file(std::string("idle\n") + c.line + "\nidle\n");
        const auto parsed = Parse(file);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << c.line;
        const auto& error = std::get<ParseError>(parsed);
        EXPECT_EQ(error.number, 2) << c.line;
        EXPECT_EQ(error.text, c.line);
        // The reasons are compared whole. A drag with too few values gets the usage text, while
        // one with five values names the value that cannot be read.
        EXPECT_EQ(error.why, c.why) << c.line;
    }
}

}  // namespace
}  // namespace zentorra::journey
