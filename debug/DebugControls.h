#pragma once
// The debug overlays' controls as data: each button, label, box and checkbox is a caption (or a
// text function read anew at each draw), a height and an action. One walker draws a list with
// ImGui; the same list is pressed by caption without a window, so what a tester can press is
// what a headless test presses.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentorra::debug {

// The debug overlays' text size: 25 units, from ImGui's own font of 13.
inline constexpr float kDebugFontScale = 25.0F / 13;

struct DebugControl {
    enum class Kind { Button, Label, Box, Checkbox, RowEnd, Column };
    static constexpr float kButtonHeight = 88;

    Kind kind = Kind::Label;
    std::function<std::string()> text;  // caption, label or box text
    float height = kButtonHeight;
    std::function<void()> action;              // a button's press, a checkbox's flip
    std::function<bool()> checked;             // a checkbox's state
    std::function<bool()> shown;               // empty: always shown
    std::optional<std::array<float, 3>> tint;  // a button's colour (red, green, blue, 0-1)

    bool Shown() const { return !shown || shown(); }
};

using DebugControls = std::vector<DebugControl>;

DebugControl Button(std::string caption, std::function<void()> action,
                    float height = DebugControl::kButtonHeight);
DebugControl Button(std::function<std::string()> caption, std::function<void()> action,
                    float height = DebugControl::kButtonHeight);
DebugControl Label(std::string text);
DebugControl Box(std::function<std::string()> text);
DebugControl Checkbox(std::string caption, std::function<bool()> checked,
                      std::function<void()> flip, float height);
// A box of text standing beside the column before it, when that is a column too.
DebugControl Column(std::function<std::string()> text);
// `button` in the colour (red, green, blue).
DebugControl Tinted(DebugControl button, std::array<float, 3> tint);
// Ends a row: the next control starts a new line.
DebugControl RowEnd();
// `control`, shown only while `when` holds.
DebugControl ShownWhile(DebugControl control, std::function<bool()> when);

// Draws the shown controls inside the current ImGui window, running the action of what is pressed.
void DrawControls(const DebugControls& controls);

// Draws the controls in a window of their own at (x, y), sized width × height, over the others.
void DrawWindow(const char* id, float x, float y, float width, float height,
                const DebugControls& controls);

// Runs the action of the first shown button or checkbox whose caption is `caption`; false (and
// nothing runs) when none is shown.
bool Press(const DebugControls& controls, std::string_view caption);
// The captions and texts of the shown controls, in order.
std::vector<std::string> Texts(const DebugControls& controls);

}  // namespace zentorra::debug
