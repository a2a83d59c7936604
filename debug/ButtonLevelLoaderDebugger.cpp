/*
 * Builds a debug overlay under a lobby tile and keeps it up to date. AddButtonLevelLoaderDebugger
 * creates the child object and fills in its widgets, and Start then looks for the
 * ButtonLevelLoader on the parent, so the overlay must sit directly below the tile. From there the
 * log arrives through a callback, while Update rewrites the extra line on each run.
 */
#include "debug/ButtonLevelLoaderDebugger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/LobbyWidgets.h"

namespace zentorra::debug {
namespace {

namespace w = lobby_widgets;

// Over the tile's own widgets.
constexpr int kDepth = 60;
constexpr engine::ui::Vec2 kSize{250, 190};
constexpr int kLogLines = 10;
constexpr int kLineWidth = 240;

}  // namespace

std::string ButtonLevelLoaderDebugger::ExtraInfo(const ButtonLevelLoader* tile) {
    if (tile == nullptr || !tile->levelDef) return {};
    const LevelDefinition& level = *tile->levelDef;
    std::string text;
    // A download-only machine's tile stands in for it until its bundle arrives.
    if (level.downloadOnly) text += tile->HasDownloaded() ? "DLC: \u2713  " : "DLC: \u2026  ";
    // A locked tile that isn't download-only gives the release date, a line break and "Locked"; an
    // unlocked one ends after the break.
    text += level.releaseDate + "\n";
    if (tile->locked) text += "Locked";
    return text;
}

void ButtonLevelLoaderDebugger::Start() {
    engine::GameObject* parent = gameObject().Parent();
    buttonLevelLoader = parent != nullptr ? parent->GetComponent<ButtonLevelLoader>() : nullptr;
    if (!buttonLevelLoader) {
        engine::log::Error("Did not attach to a buttonLevelLoader");
        return;
    }
    // The callback is handed to the tile, so it holds a Ref and tests it before use instead of
    // relying on a bare this.
    const engine::Ref<ButtonLevelLoaderDebugger> self(this);
    buttonLevelLoader->AttachToButtonDebugger([self](const std::string& log) {
        if (self) self->UpdateDebugInfo(log);
    });
    // Checked after the callback is attached, so a tile without a level definition still reports
    // its log.
    if (!buttonLevelLoader->levelDef) return;
    const LevelDefinition& level = *buttonLevelLoader->levelDef;
    if (BG) {
        // Halves each colour channel: a background of (0.8, 0.4, 0.2) becomes (0.4, 0.2, 0.1), at
        // 0.8 alpha.
        BG->SetColor({level.background.r * kBackgroundShade, level.background.g * kBackgroundShade,
                      level.background.b * kBackgroundShade, kBackgroundAlpha});
    }
    if (TitleLabel) TitleLabel->SetText(level.levelName);
}

void ButtonLevelLoaderDebugger::Update() {
    if (extraInfoLabel) extraInfoLabel->SetText(ExtraInfo(buttonLevelLoader.Get()));
}

void ButtonLevelLoaderDebugger::refreshLog() {
    // Pulls the tile's log on request, where the callback from Start has it pushed.
    if (buttonLevelLoader) UpdateDebugInfo(buttonLevelLoader->GetDebugLog());
}

void ButtonLevelLoaderDebugger::UpdateDebugInfo(const std::string& txt) {
    if (DebugLabel) DebugLabel->SetText(txt);
}

void AddButtonLevelLoaderDebugger(engine::GameObject& tile) {
    engine::GameObject& overlay = w::Child(tile, "ButtonLevelLoaderDebugger", {});
    auto& debugger = overlay.AddComponent<ButtonLevelLoaderDebugger>();
    debugger.BG = &w::Sprite(overlay, "BG", {}, kSize,
                             {0, 0, 0, ButtonLevelLoaderDebugger::kBackgroundAlpha}, kDepth);
    // Offsets are taken from half the height of 190: the title sits at y 79 and the extra line at
    // y -73, both one depth above the background.
    debugger.TitleLabel = &w::Label(overlay, "Title", {0, kSize.y / 2 - 16, 0}, 20, kDepth + 1);
    debugger.DebugLabel = &w::Label(overlay, "Log", {0, 10, 0}, 11, kDepth + 1);
    debugger.DebugLabel->SetMaxLineCount(kLogLines);
    debugger.DebugLabel->SetLineWidth(kLineWidth);
    debugger.extraInfoLabel =
        &w::Label(overlay, "Extra", {0, -kSize.y / 2 + 22, 0}, 16, kDepth + 1);
}

}  // namespace zentorra::debug
