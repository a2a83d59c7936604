/*
 * Writes live figures into the label on each tool's own object: frame rate, heap use or a player's
 * stat. Start finds the label through TakeLabel, and Update rewrites it, each frame for memory and
 * player stats, once per interval for the frame rate.
 */
#include "debug/ReadOutLabels.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Memory.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "slots/screen/BrevantoGame.h"

namespace zentorra::debug {
namespace {

constexpr float kSlowRate = 10;
constexpr float kFairRate = 25;

// The label on the tool's own object; without one the tool logs and disables itself.
bool TakeLabel(DebugBehaviour& tool, engine::Ref<engine::ui::UILabel>& label, const char* name) {
    label = tool.gameObject().GetComponent<engine::ui::UILabel>();
    if (label) return true;
    engine::log::Warning(fmt::format("{} needs a label component on its object", name));
    tool.SetEnabled(false);
    return false;
}

}  // namespace

std::string FramesPerSecondLabel::Text(float rate) {
    return fmt::format("{:.2f} FPS", rate);
}

// Each limit belongs to the faster band: 9.99 is red, 10 is yellow and 25 is green.
engine::ui::Color FramesPerSecondLabel::ColorOf(float rate) {
    if (rate < kSlowRate) return {1, 0, 0, 1};
    if (rate < kFairRate) return {1, 1, 0, 1};
    return {0, 1, 0, 1};
}

void FramesPerSecondLabel::Start() {
    if (TakeLabel(*this, label, "FramesPerSecondLabel")) timeleft = updateInterval;
}

void FramesPerSecondLabel::Update() {
    if (!label) return;
    const auto frameTime = static_cast<float>(engine::Time::deltaTime());
    // A frame of no time (a paused game) has no rate: it would add an infinity to the average.
    if (frameTime <= 0) return;
    // The countdown runs on deltaTime, the same value the rate is taken from.
    timeleft -= frameTime;
    // Multiplying by the time scale undoes the scaling in the frame time: at scale 2, a frame of
    // 0.04 counts as 50 FPS.
    accum += static_cast<float>(engine::Time::timeScale()) / frameTime;
    ++frames;
    if (timeleft > 0) return;
    // This is the mean of the single frames' rates, not frames over time: frames of 0.01 and 0.04
    // at scale 1 give (100 + 25) / 2 = 62.5. At least one frame has been counted by now, so the
    // divisor is not 0.
    const float rate = accum / static_cast<float>(frames);
    label->SetText(Text(rate));
    label->SetColor(ColorOf(rate));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

std::string MemoryUseLabel::Text() {
    return engine::Decimal(static_cast<std::int64_t>(engine::Memory::HeapInUse())).Format("#,###");
}

void MemoryUseLabel::Start() {
    TakeLabel(*this, label, "MemoryUseLabel");
}

void MemoryUseLabel::Update() {
    if (label) label->SetText(Text());
}

void DebugSetLabelToPlayerStat::Start() {
    TakeLabel(*this, label, "DebugSetLabelToPlayerStat");
}

void DebugSetLabelToPlayerStat::Update() {
    // The player is looked up every frame, so the label follows a player that appears later; while
    // there is none, it keeps its last text.
    const Player* player = App::Player();
    if (player == nullptr || !label) return;
    switch (playerStatToShow) {
        case PlayerStatToShow::Credits:
            label->SetText(player->credits().Format(BrevantoGame::numberFormat));
            break;
        case PlayerStatToShow::Level:
            label->SetText(std::to_string(player->level));
            break;
    }
}

}  // namespace zentorra::debug
