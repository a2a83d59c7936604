/*
 * Fills the grid once, in Start, by cloning a hidden button for each catalogue entry. A press runs
 * in two stages. OnClick stores the machine's name engine-wide and sends "LevelSelected" upwards,
 * which makes the grid show that name and its full-screen panel; after the delay ButtonClicked
 * closes the selector and loads the machine.
 */
#include "debug/DebugLevelSelect.h"

#include <fmt/format.h>

#include "debug/CopiedRefs.h"
#include "debug/DebugTweakPanel.h"
#include "debug/Hierarchy.h"
#include "debug/MachineLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/loop/Engine.h"
#include "lobby/LevelManager.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra::debug {
namespace {

struct NextLevel {
    std::string name;
};

// These machine types have no mini game of their own.
bool WithoutMiniGame(MachineType type) {
    // A range test on the enum's numbers, both ends included. A type inserted between the two
    // would count as having no mini game.
    const auto number = static_cast<std::int32_t>(type);
    return number >= static_cast<std::int32_t>(MachineType::FierySevens) &&
           number <= static_cast<std::int32_t>(MachineType::Starlume);
}

}  // namespace

std::string& DebugLevelSelectButton::nextLevelToLoad() {
    // Returns a reference into engine-wide state, so OnClick can assign through it and the grid
    // can read the same string.
    return engine::EngineState<NextLevel>().name;
}

void DebugLevelSelectButton::AwakeOnRegisteredDevice() {
    Answers("OnClick", &DebugLevelSelectButton::OnClick);
}

// Must run before Setup: a reference still pointing at the original's widget would make Setup
// write to the template. Each new widget field needs a line here too.
void DebugLevelSelectButton::TakeWidgetsOf(const engine::GameObject& original) {
    MoveIntoCopy(original, gameObject(), levelNameLabel);
    MoveIntoCopy(original, gameObject(), buttonSprite);
    MoveIntoCopy(original, gameObject(), highlightSprite);
    MoveIntoCopy(original, gameObject(), reelsetLabel);
    MoveIntoCopy(original, gameObject(), minigameLabel);
    MoveIntoCopy(original, gameObject(), minigameBackground);
}

void DebugLevelSelectButton::Setup(const LevelDefinition& level) {
    // Kept because both stages of a press use the name later, when the level itself is no longer
    // at hand.
    levelName = level.levelName;
    if (levelNameLabel) levelNameLabel->SetText(levelName);
    if (reelsetLabel) reelsetLabel->SetText(MachineTypeName(level.machineType));
    const bool noMiniGame = WithoutMiniGame(level.machineType);
    if (minigameLabel) minigameLabel->SetText(noMiniGame ? "" : MiniGameName(level.miniGame));
    if (minigameBackground) minigameBackground->SetActive(!noMiniGame);
    if (highlightSprite) highlightSprite->SetActive(LevelManager::currentLevelName() == levelName);
    if (buttonSprite) buttonSprite->SetColor(level.buttons);
}

void DebugLevelSelectButton::OnClick() {
    Invoke("ButtonClicked", &DebugLevelSelectButton::ButtonClicked, kLoadDelay);
    // Has to be set before the message goes out, since LevelSelected reads it for its label.
    nextLevelToLoad() = levelName;
    SendUpwards(gameObject(), "LevelSelected");
}

void DebugLevelSelectButton::ButtonClicked() {
    // The panel may be missing; the machine is loaded either way.
    if (DebugTweakPanel* panel = DebugTweakPanel::Instance()) panel->ShowLevelSelector(false);
    LoadMachine(levelName);
}

void DebugLevelSelectGrid::AwakeOnRegisteredDevice() {
    Answers("LevelSelected", &DebugLevelSelectGrid::LevelSelected);
}

void DebugLevelSelectGrid::Start() {
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || !buttonTemplate) return;
    buttonTemplate->gameObject().SetActive(false);
    std::size_t index = 0;
    for (const LevelManager::Definition& level : levels->levels) {
        if (!level) continue;
        engine::GameObject& copy = engine::Instantiate(buttonTemplate->gameObject(), &gameObject());
        // Empty entries are skipped before the index moves on, so a gap in the catalogue leaves no
        // gap in the numbers of the names.
        copy.SetName(fmt::format("{}{}", buttonTemplate->gameObject().Name(), index++));
        copy.SetActive(true);
        if (auto* button = copy.GetComponent<DebugLevelSelectButton>()) {
            button->TakeWidgetsOf(buttonTemplate->gameObject());
            button->Setup(*level);
        }
    }
    if (grid) grid->Reposition();
}

// Runs when a button's message arrives, ahead of the delayed load. Label and panel are each
// optional.
void DebugLevelSelectGrid::LevelSelected() {
    if (debugNextLevelLabel)
        debugNextLevelLabel->SetText(DebugLevelSelectButton::nextLevelToLoad());
    if (fullFadeScreenPanel) fullFadeScreenPanel->SetActive(true);
}

}  // namespace zentorra::debug
