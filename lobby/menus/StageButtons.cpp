/*
 * Builds a stage's logo path from its index, loads the packed texture and puts it on the buttons
 * that lead to the neighbouring stages. Both buttons load through one helper, which leaves the old
 * picture in place when a logo cannot be loaded. The background switch works apart from them, by
 * activating and deactivating scene objects.
 */
#include "lobby/menus/StageButtons.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "ui/theme/GameVisuals.h"

namespace zentorra {
namespace {

void LoadStageLogo(const engine::Ref<engine::ui::UITexture>& icon, std::int32_t stageIndex) {
    const std::string path = StageLogoPath(stageIndex);
    auto texture = LoadPackedTexture(path);
    if (!texture) {
        engine::log::Error(path + " faild to load.");
        return;
    }
    if (icon) icon->SetMainTexture(std::move(texture));
}

}  // namespace

std::string StageLogoPath(std::int32_t stageIndex) {
    return fmt::format("atlas/Brevanto/GameLogos/stage{}", stageIndex);
}

void PreviousStageButton::HandleButton(std::int32_t stageIndex) {
    // With stage 3 the target is 2. Stage 0 is clamped to 0, and the last line hides the button.
    // As stIndex starts at -1, the first call loads a logo; later calls load only when the target
    // changes.
    const std::int32_t target = std::max(stageIndex - 1, 0);
    if (target != stIndex) {
        stIndex = target;
        LoadTexture(target);
    }
    gameObject().SetActive(stageIndex - 1 >= 0);
}

void PreviousStageButton::LoadTexture(std::int32_t stageIndex) {
    LoadStageLogo(icon, stageIndex);
}

void NextStageButton::SetupButton(std::int32_t stageIndex) {
    toStageIndex = stageIndex;
    LoadTexture(stageIndex);
}

void NextStageButton::OnClick() {
    engine::log::Info(fmt::format("Go to next stage ({})", toStageIndex));
}

void NextStageButton::LoadTexture(std::int32_t stageIndex) {
    LoadStageLogo(icon, stageIndex);
}

StageBackgroundSwitch* StageBackgroundSwitch::Instance() {
    return engine::FindObjectOfType<StageBackgroundSwitch>();
}

void StageBackgroundSwitch::SwitchSet(std::int32_t setIndex) {
    if (transitionEffect) transitionEffect->SetActive(true);
    // An index outside the list, such as -1, hides every set.
    for (std::size_t i = 0; i < backgroundSet.size(); ++i) {
        if (backgroundSet[i]) backgroundSet[i]->SetActive(static_cast<std::int32_t>(i) == setIndex);
    }
}

}  // namespace zentorra
