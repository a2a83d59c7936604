#pragma once
// The live game as a player meets it: the texts on screen, the buttons a finger can reach, the
// credits counter, and whether the screen has come to rest. Scripted journeys read it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Geometry.h"

namespace zentorra::journey {

// Every text the frame draws (a label's lines joined by spaces), back to front.
std::vector<std::string> VisibleTexts();
bool ShowsText(const std::string& text);
// What opaque quad the frame draws over the middle of a label showing the text, when each label
// showing it lies under one (a sprite's name, or its place); nothing when one can be read.
std::optional<std::string> CoverOfText(const std::string& text);
// Whether an active object of that name, or a sprite showing the picture of that name, draws.
bool DrawsObject(const std::string& name);

// A widget's extent in window pixels, left and top inclusive, right and bottom exclusive.
struct ScreenRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool Overlaps(const ScreenRect& other) const;
    std::string Text() const;
};
// Where the drawn widgets named so (by name or by the end of their path) lie on screen.
std::vector<ScreenRect> DrawnRects(const std::string& name);

// The buttons showing a text (a label of theirs reads it, spaces collapsed) or named it.
struct ButtonsFound {
    // Reachable: enabled, and the topmost under their centre, so a tap there presses them.
    std::vector<engine::GameObject*> reachable;
    std::vector<std::string> disabled;  // the paths of those that match but are disabled
    std::vector<std::string> covered;   // and of those something else lies over
};
ButtonsFound FindButtons(const std::string& text);

// The window pixel under the centre of an object's touch area.
engine::ui::Vec2 WindowPointOf(const engine::GameObject& object);

// What the visible credits counter shows; nothing when none is on screen.
std::optional<std::string> ShownCredits();
// Whether a counter's text is the wallet's amount (thousands separators aside).
bool ShowsWallet(const std::string& shown);
std::string WalletText();

// Why the screen is not at rest (a reel turning, a window opening or closing, a count-up, a
// flight or a tween running, a window waiting to show, a spin queued); nothing when it is.
std::optional<std::string> Busy();

}  // namespace zentorra::journey
