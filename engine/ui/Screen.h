#pragma once
// The size and orientation of the game's window, in pixels: one setting for the whole engine.
// The window (or a test) sets it; layout code polls it every frame. Held per engine, so every
// test world starts from the default landscape 1280 x 720.

namespace engine::ui {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    Screen() = delete;

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    // Negative sizes count as 0; 0 x 0 is allowed (a minimised window).
    static void SetSize(int width, int height);

    static ScreenOrientation orientation();
    // Turning between portrait and landscape swaps the width and height when the current size
    // does not fit the new orientation.
    static void SetOrientation(ScreenOrientation orientation);
    static bool IsPortrait(ScreenOrientation orientation) {
        return orientation == ScreenOrientation::Portrait ||
               orientation == ScreenOrientation::PortraitUpsideDown;
    }
};

}  // namespace engine::ui
