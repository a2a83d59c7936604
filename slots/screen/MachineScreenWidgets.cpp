#include "slots/screen/MachineScreenWidgets.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Gradient.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "slots/screen/MachineBoundWidgets.h"
#include "slots/screen/TemplateParts.h"
#include "ui/layout/UISavedLayouts.h"

namespace zentorra {
namespace {

using namespace template_parts;

// Wide and high enough for the screen in either orientation.
constexpr Vec2 kBackdropSize{1500, 1500};

// A shape of a backdrop's pattern, in the backdrop's units.
struct Shape {
    Vec3 at;
    Vec2 size;
    Color colour;
};

struct Backdrop {
    const char* name;
    Color top;
    Color bottom;
    std::vector<Shape> shapes;
};

// Small stars strewn over the sky, the same ones each time.
std::vector<Shape> Stars() {
    std::vector<Shape> stars;
    std::uint32_t draw = 12345;
    const auto next = [&draw](int range) {
        draw = draw * 1103515245U + 12345U;
        return static_cast<float>((draw >> 16) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 70; ++i) {
        const float side = 2 + next(4);
        stars.push_back({{next(1400) - 700, next(1400) - 700, 0},
                         {side, side},
                         {0.85F, 0.9F, 1, 0.35F + next(50) / 100}});
    }
    return stars;
}

// Hills banded low across a sunset.
std::vector<Shape> Hills() {
    return {{{-420, -420, 0}, {900, 520}, {0.28F, 0.08F, 0.2F, 1}},
            {{380, -470, 0}, {1000, 500}, {0.2F, 0.05F, 0.16F, 1}},
            {{0, -650, 0}, {1500, 400}, {0.12F, 0.03F, 0.1F, 1}},
            {{-560, 190, 0}, {120, 120}, {1, 0.8F, 0.4F, 0.9F}}};
}

// Tall trunks standing through the canopy.
std::vector<Shape> Trunks() {
    std::vector<Shape> trunks;
    for (int i = 0; i < 11; ++i) {
        const float x = static_cast<float>(i - 5) * 140 + static_cast<float>(i % 3) * 25;
        const float width = 36 + static_cast<float>(i % 4) * 12;
        trunks.push_back({{x, 0, 0}, {width, 1500}, {0.05F, 0.13F, 0.07F, 0.9F}});
    }
    trunks.push_back({{0, 620, 0}, {1500, 260}, {0.1F, 0.3F, 0.12F, 0.8F}});
    return trunks;
}

std::vector<Backdrop> Backdrops() {
    return {
        {kGenericBackground, {0.1F, 0.1F, 0.16F, 1}, {0.02F, 0.02F, 0.04F, 1}, {}},
        {"BG_Night", {0.05F, 0.07F, 0.25F, 1}, {0.01F, 0.01F, 0.05F, 1}, Stars()},
        {"BG_Sunset", {0.95F, 0.5F, 0.2F, 1}, {0.35F, 0.1F, 0.3F, 1}, Hills()},
        {"BG_Forest", {0.12F, 0.35F, 0.18F, 1}, {0.02F, 0.08F, 0.04F, 1}, Trunks()},
    };
}

// Behind the reels and the bars; only the matching backdrop is shown once the screen starts.
void BuildBackgrounds(GameObject& screen) {
    GameObject& holder = AddChild(screen, "Backgrounds");
    holder.AddComponent<engine::ui::UIPanel>().SetDepth(-10);
    auto& switcher = holder.AddComponent<EnableBasedOnLevel>();
    switcher.backgroundElement = true;
    for (const Backdrop& backdrop : Backdrops()) {
        GameObject& set = AddChild(holder, backdrop.name);
        auto& sky =
            AddSprite(set, std::string(backdrop.name) + "_Sky", {}, kBackdropSize, backdrop.top, 0);
        sky.SetBeGradient(engine::ui::E_Check::Yes);
        sky.SetGradientDir(engine::ui::E_Direction::Vertical);
        sky.SetColor01(backdrop.bottom);
        int depth = 1;
        for (const Shape& shape : backdrop.shapes) {
            AddSprite(set, "Shape" + std::to_string(depth), shape.at, shape.size, shape.colour,
                      depth);
            ++depth;
        }
        // Until the switch runs only the generic one shows: a machine without a set keeps it.
        const bool generic = backdrop.name == std::string(kGenericBackground);
        set.SetActive(generic);
        if (generic) switcher.genericBG = &set;
    }
}

// Left of the reels in landscape, under them in portrait: "X" and the spin's multiplier while
// it is above 1, with a pulse each time it shows.
void BuildMultiplierBadge(GameObject& screen) {
    GameObject& holder = AddChild(screen, "MultiplierBadgeHolder");
    auto& place = holder.AddComponent<UISavedLayoutTransform>();
    place.landscapeLayout = {{-545, 150, 0}, {}, {1, 1, 1}};
    place.portraitLayout = {{-230, -230, 0}, {}, {1, 1, 1}};
    holder.AddComponent<engine::ui::UIPanel>().SetDepth(5);
    GameObject& badge = AddChild(holder, "MultiplierBadge");
    AddSprite(badge, "MultiplierBadgeRim", {}, {130, 96}, {1, 0.8F, 0.2F, 1}, 0);
    AddSprite(badge, "MultiplierBadgeFace", {}, {120, 86}, {0.45F, 0.05F, 0.1F, 1}, 1);
    auto& value = AddLabel(badge, "Multiplier", {}, 46, 0, 2);
    value.SetColor({1, 0.85F, 0.25F, 1});
    auto& variable = value.gameObject().AddComponent<SetLabelToMachineVariable>();
    variable.machineVariable = SetLabelToMachineVariable::MachineVariables::CreditWinningsMult;
    auto& pulse = badge.AddComponent<engine::ui::TweenScale>();
    pulse.from = {1.2F, 1.2F, 1};
    pulse.to = {1, 1, 1};
    pulse.duration = 0.4F;
    pulse.method = engine::ui::UITweener::Method::EaseOut;
    auto& show = holder.AddComponent<ShowBasedOnCreditsMult>();
    show.root = &badge;
}

}  // namespace

void PlaceMachineScreenWidgets(GameObject& screen) {
    BuildBackgrounds(screen);
    BuildMultiplierBadge(screen);
}

}  // namespace zentorra
