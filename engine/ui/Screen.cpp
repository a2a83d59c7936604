/*
 * Keeps the window's size and orientation in one ScreenState, which getters and setters alike
 * reach through State().
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Engine.h"

namespace engine::ui {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

ScreenState& State() {
    // Used when StaticState gives null; being static, it keeps what is set between calls.
    static ScreenState outsideAnyEngine;
    auto* state = StaticState<ScreenState>();
    return state != nullptr ? *state : outsideAnyEngine;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(width, 0);
    State().height = std::max(height, 0);
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState& state = State();
    state.orientation = orientation;
    const bool tall = state.height > state.width;
    // Only a misfit swaps: 1280 x 720 turned to Portrait becomes 720 x 1280, while LandscapeLeft
    // to LandscapeRight keeps the size.
    if (tall != IsPortrait(orientation)) std::swap(state.width, state.height);
}

}  // namespace engine::ui
