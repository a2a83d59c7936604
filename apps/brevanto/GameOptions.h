#pragma once
// The game's command line: which product starts and how it runs (in a window, headless for a
// while, or off-screen for a screenshot).

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "apps/brevanto/Products.h"

namespace zentorra {

struct GameOptions {
    // The longest headless run: its frames must be countable, and past this no run is meant.
    static constexpr double kLongestSeconds = 1'000'000;
    static constexpr int kMostFrames = 1'000'000;

    Product product = Product::Slots;
    bool headless = false;
    double seconds = 2.0;    // of game time, for a headless run
    std::string screenshot;  // a file: render off-screen, write this PNG of the last frame
    int frames = 1;          // rendered for the screenshot
    std::string machine;     // a slot machine by name: its screen is played directly
    int autoplay = 0;        // spins pressed on that machine, 0 for none
    // Every draw of the spins from this seed, so a run can be played again; none: from the clock.
    std::optional<std::uint64_t> seed;
    std::string deeplink;     // a link's action text, handed to the game as the phone would
    std::string script;       // a journey's file: its lines are played, then the game exits
    bool reelsDebug = false;  // the machine screens show the reels' debug overlay (debug tools)

    static constexpr int kMostAutoplaySpins = 1'000'000;
    // The screen's size in pixels: the window's, the headless frames' and the screenshot's.
    static constexpr int kSmallestSide = 240;
    static constexpr int kLargestSide = 8192;
    int width = 1280;
    int height = 720;

    bool TakesScreenshot() const { return !screenshot.empty(); }
};

// Adds the game's options to the command line; parsing it fills `options`.
void AddGameOptions(CLI::App& cli, GameOptions& options);

}  // namespace zentorra
