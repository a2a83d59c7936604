#pragma once
// A scripted journey: the lines of a text file, each one thing a player does or checks, run in
// order on the live game. The file is read whole before the game starts, so a line that cannot
// be read stops the run before anything is played.
//
//   tap TEXT            presses the visible, enabled button showing TEXT (or named TEXT)
//   back                the device's back key
//   wait S              lets S game seconds pass
//   idle                waits until nothing moves, opens, counts or is queued (at most 60 s)
//   expect TEXT         fails unless a visible label shows TEXT
//   expect-not TEXT     fails when a visible label shows TEXT
//   expect-scene NAME   fails unless NAME is the active scene
//   expect-drawn NAME   fails unless an object named NAME, or a picture named NAME, draws
//   expect-not-drawn NAME  fails when one does
//   expect-picture NAME fails unless a sprite named NAME draws as its picture, not its tile
//   expect-apart A B    fails unless A and B both draw and nothing drawn of A lies over B
//                       (each an object's name or the end of its path, such as Bar/Frame)
//   expect-credits      fails unless the visible CREDITS counter shows the wallet
//   expect-quit         waits (at most 10 s) for the game to quit
//   scene               prints "scene NAME"
//   credits             prints "credits wallet W shown S" ("none" when no counter is visible)
//   shot FILE           writes a PNG of the frame
//   drag X1 Y1 X2 Y2 S  drags between two window pixels in S seconds
//
// Blank lines are skipped; "#" starts a comment, to the end of its line.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zentorra::journey {

struct Tap {
    std::string text;
};
struct Back {};
struct Wait {
    double seconds = 0;
};
struct Idle {};
struct Expect {
    std::string text;
    bool shown = true;      // false: expect-not
    bool readable = false;  // expect-readable: shown, and nothing opaque drawn over it
};
struct ExpectScene {
    std::string name;
};
struct ExpectDrawn {
    std::string name;
    bool drawn = true;     // false: expect-not-drawn
    bool picture = false;  // true: expect-picture
};
struct ExpectApart {
    std::string first;
    std::string second;
};
struct ExpectCredits {};
struct ExpectQuit {};
struct PrintScene {};
struct PrintCredits {};
struct Shot {
    std::filesystem::path file;
};
struct Drag {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    double seconds = 0;
};

using Command = std::variant<Tap, Back, Wait, Idle, Expect, ExpectScene, ExpectDrawn, ExpectApart,
                             ExpectCredits, ExpectQuit, PrintScene, PrintCredits, Shot, Drag>;

struct Line {
    int number = 0;    // from 1, in the file
    std::string text;  // as written, without its comment
    Command command;
};

struct ParseError {
    int number = 0;
    std::string text;
    std::string why;
};

struct Script {
    std::vector<Line> lines;
};

// The longest wait or drag a line may ask for, in game seconds.
inline constexpr double kLongestLineSeconds = 3600;

// The script, or the first line that cannot be read.
std::variant<Script, ParseError> Parse(std::istream& in);
// One line on its own (nothing for a blank or comment line).
std::variant<std::optional<Command>, std::string> ParseLine(const std::string& text);

}  // namespace zentorra::journey
