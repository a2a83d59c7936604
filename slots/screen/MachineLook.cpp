/*
 * Hangs a colour component on each listed part of the machine screen and copies the part's
 * settings into it. No colour is worked out here: the components take it from the machine's theme
 * when the screen wakes, so this must run before then.
 */
#include "slots/screen/MachineLook.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "slots/screen/MachineBoundWidgets.h"

namespace zentorra {
namespace {

using Theme = SetColorFromMachineTheme::ColorTheme;

struct Themed {
    const char* path;
    Theme theme;
    float multiply;
    // The bars are see-through: they keep their own alpha.
    bool preserveAlpha;
};

// Paths run from the screen's root and must match its objects' names; a renamed part is no longer
// found and goes without its theme colour.
constexpr Themed kThemed[] = {
    {"ReelArea/ReelsBorder", Theme::ReelColor, 1, false},
    {"TopBar/Bar", Theme::BackgroundColor, 0.5F, true},
    {"SpinControls/Bar", Theme::BackgroundColor, 0.5F, true},
    {"TopBar/Buttons/Help/Background", Theme::ButtonColor, 1, false},
    {"TopBar/Buttons/Quit/Background", Theme::ButtonColor, 1, false},
    {"SpinControls/BetControls/BetMinus/Background", Theme::ButtonColor, 1, false},
    {"SpinControls/BetControls/BetPlus/Background", Theme::ButtonColor, 1, false},
    {"SpinControls/BetControls/MaxBet/Background", Theme::ButtonColor, 1, false},
};

}  // namespace

void PlaceMachineLook(engine::GameObject& screen) {
    for (const Themed& themed : kThemed) {
        engine::GameObject* object = screen.FindChild(themed.path);
        if (object == nullptr) {
            engine::log::Error(
                fmt::format("PlaceMachineLook: no {} on the machine screen", themed.path));
            // A missing part is logged and costs only its own colour; the rows after it are still
            // applied.
            continue;
        }
        auto& colour = object->AddComponent<SetColorFromMachineTheme>();
        colour.colorTheme = themed.theme;
        colour.colorMultiply = themed.multiply;
        colour.preserveAlpha = themed.preserveAlpha;
        colour.applyToParentButton = false;
    }
}

}  // namespace zentorra
