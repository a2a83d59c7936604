/*
 * Draws a live readout over the reels: a box with the view's state, one per reel with its own
 * state, and a box with the win. A wish to show it is kept in static state by SetReelsDebugDisplay
 * and copied to the manager's flag by PlaceReelsDebugDisplay when the screen is set up. From then
 * on LateUpdate follows that flag. It builds the boxes once a machine and reels exist, then
 * rewrites their texts and places on each update while the display is on.
 */
#include "slots/screen/ReelsDebugDisplay.h"

#include <fmt/format.h>

#include <array>

#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

// How a state is written: its name, the number of signs in its bar, and the hex colour put into
// the label's markup.
struct Look {
    const char* name;
    int bar;
    const char* colour;
};

// Over the reels, the controls and the credit prompts.
constexpr int kPanelDepth = 70;
constexpr engine::ui::Color kBox{0, 0, 0, 0.75F};
constexpr engine::ui::Vec3 kStateAt{0, 272, 0};
constexpr engine::ui::Vec3 kWonAt{0, -222, 0};

Look ViewLook(ReelsManager::SpinState state) {
    static constexpr std::array<Look, 4> kLooks{{{"Idle", 1, "aaaaaa"},
                                                 {"Windup", 3, "ffd040"},
                                                 {"Spin", 7, "44ff44"},
                                                 {"EndOfSpin", 11, "ff8040"}}};
    // Indexed by the state's value, so the table must keep the order and the number of the
    // SpinState values.
    return kLooks[static_cast<std::size_t>(state)];
}

Look ReelLook(Reel::ReelState state) {
    static constexpr std::array<Look, 3> kLooks{
        {{"idle", 2, "aaaaaa"}, {"spinning", 4, "44ff44"}, {"stopping", 8, "ff5050"}}};
    // The same rule holds here for Reel::ReelState.
    return kLooks[static_cast<std::size_t>(state)];
}

std::string Bar(const Look& look) {
    // The idle reel gives "[aaaaaa]==[-]", where the closing mark ends the colour.
    return fmt::format("[{}]{}[-]", look.colour,
                       std::string(static_cast<std::size_t>(look.bar), '='));
}

// The wish to show the display, held apart from any screen so that it can be set before one
// exists.
struct Wanted {
    bool shown = false;
};

// Returns the label and not the holder. The holder is the label's parent, which is why the code
// below hides and moves a box through Parent().
engine::ui::UILabel& Box(engine::GameObject& parent, std::string name, engine::ui::Vec3 at,
                         engine::ui::Vec2 size, float fontSize) {
    engine::GameObject& holder = windows::AddChild(parent, std::move(name), at);
    windows::AddSprite(holder, "Back", {}, size, kBox, 0);
    auto& label = windows::AddLabel(holder, "Text", {}, fontSize, 0, 1);
    label.SetColor({1, 1, 1, 1});
    return label;
}

}  // namespace

std::string ReelsDebugDisplay::StateText(ReelsManager::SpinState state, int spinning,
                                         SpinType type) {
    const Look look = ViewLook(state);
    // The count is left out at zero: three reels in Spin read "Spin", seven signs, " 3" and then
    // the spin type.
    const std::string count = spinning > 0 ? fmt::format(" {}", spinning) : "";
    return fmt::format("{} {}{} {}", look.name, Bar(look), count, SpinTypeName(type));
}

std::string ReelsDebugDisplay::ReelText(Reel::ReelState state, float rotationStep, int backIndex) {
    const Look look = ReelLook(state);
    return fmt::format("{} {}\nstep {:.1f} back {}", look.name, Bar(look), rotationStep, backIndex);
}

void ReelsDebugDisplay::Build(const ReelsManager& manager) {
    built_ = true;
    // The boxes are active when made, so shown_ has to start true; otherwise a first Show(false)
    // would return early and leave them visible.
    shown_ = true;
    gameObject().AddComponent<engine::ui::UIPanel>().SetDepth(kPanelDepth);
    state_ = &Box(gameObject(), "ReelsDebugState", kStateAt, {420, 36}, 20);
    won_ = &Box(gameObject(), "ReelsDebugWon", kWonAt, {300, 36}, 20);
    // The number of boxes is fixed here, from the reels present at the first build.
    for (std::size_t reel = 0; reel < manager.ReelCount(); ++reel) {
        reels_.emplace_back(
            &Box(gameObject(), fmt::format("ReelDebug{}", reel), {}, {168, 50}, 16));
    }
}

void ReelsDebugDisplay::Show(bool shown) {
    // Acts on a change alone, so it is cheap to call on each update.
    if (shown == shown_) return;
    shown_ = shown;
    for (engine::GameObject* box : {state_ ? state_->gameObject().Parent() : nullptr,
                                    won_ ? won_->gameObject().Parent() : nullptr}) {
        if (box != nullptr) box->SetActive(shown);
    }
    for (const auto& label : reels_) {
        if (label) label->gameObject().Parent()->SetActive(shown);
    }
}

void ReelsDebugDisplay::LateUpdate() {
    const ReelsManager* manager = ReelsManager::Instance();
    const SlotMachine* machine = manager != nullptr ? manager->Machine() : nullptr;
    // Waits for a machine and at least one reel, since Build runs once and would otherwise make no
    // reel boxes.
    if (manager == nullptr || machine == nullptr || manager->ReelCount() == 0) return;
    if (!built_) Build(*manager);
    // Comes before the early return, so that clearing the flag hides the boxes on the next update.
    Show(manager->debugReelDisplay);
    if (!manager->debugReelDisplay) return;
    state_->SetText(
        StateText(manager->GetSpinState(), manager->ReelsSpinning(), machine->spinType));
    // Shown when no reel spins and the payout is above zero. This must follow Show, which turns
    // the win box on along with the others.
    const bool won =
        manager->ReelsSpinning() <= 0 && machine->finalCreditPayout > engine::Decimal();
    won_->gameObject().Parent()->SetActive(won);
    if (won) {
        won_->SetText("WON: " + machine->finalCreditPayout.Format(BrevantoGame::numberFormat));
    }
    // Bounded by both counts, as the boxes date from the build while the manager's reels are
    // counted now.
    for (std::size_t reel = 0; reel < reels_.size() && reel < manager->ReelCount(); ++reel) {
        const Reel& shown = manager->GetReel(reel);
        engine::ui::UILabel& label = *reels_[reel].Get();
        // Moves the holder, so the dark back goes along with the text.
        engine::ui::Transform::Of(*label.gameObject().Parent())
            .SetPosition(engine::ui::Transform::PositionOf(shown.gameObject()));
        label.SetText(ReelText(shown.State(), shown.RotationStep(), shown.BackBufferIndex()));
    }
}

void SetReelsDebugDisplay(bool shown) {
    // Records the wish and no more: a screen already set up keeps the flag it was given.
    if (Wanted* wanted = engine::StaticState<Wanted>()) wanted->shown = shown;
}

// Without BREVANTO_DEBUG_TOOLS the body is empty and the display is never added, hence the unused
// mark on the parameter.
void PlaceReelsDebugDisplay([[maybe_unused]] engine::GameObject& screen) {
#if defined(BREVANTO_DEBUG_TOOLS)
    engine::GameObject* reels = screen.FindChild("ReelArea/Reels");
    auto* manager = reels != nullptr ? reels->GetComponent<ReelsManager>() : nullptr;
    if (manager == nullptr) return;
    const Wanted* wanted = engine::StaticState<Wanted>();
    manager->debugReelDisplay = wanted != nullptr && wanted->shown;
    windows::AddChild(screen, "ReelsDebugDisplay").AddComponent<ReelsDebugDisplay>();
#endif
}

}  // namespace zentorra
