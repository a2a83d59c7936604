/*
 * Gives the UI its view of the machine being played through callbacks kept in one engine-wide
 * CurrentLevelSource. SetCurrentLevelSource replaces the whole set at once. The readers test both
 * the state and their own callback, so they also work before a source is installed or when it is
 * only partly filled.
 */
#include "ui/CurrentLevel.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "ui/PlainName.h"

namespace zentorra {

ReelColumnBGOptions ReelColumnBGFromIndex(std::int64_t index) {
    // The bound is the last option: 2 passes, while -1 and 3 are logged and become None. An option
    // added after box_tan_n_glow needs this bound moved.
    if (index >= 0 && index <= static_cast<std::int64_t>(ReelColumnBGOptions::box_tan_n_glow)) {
        return static_cast<ReelColumnBGOptions>(index);
    }
    engine::log::Error(fmt::format("Reel column background option {} unknown, using None", index));
    return ReelColumnBGOptions::None;
}

void SetCurrentLevelSource(CurrentLevelSource source) {
    if (auto* state = engine::StaticState<CurrentLevelSource>()) *state = std::move(source);
}

const CurrentLevelInfo* CurrentLevel() {
    const auto* state = engine::StaticState<CurrentLevelSource>();
    return state != nullptr && state->currentLevel ? state->currentLevel() : nullptr;
}

bool InGameScene() {
    const auto* state = engine::StaticState<CurrentLevelSource>();
    return state != nullptr && state->inGameScene && state->inGameScene();
}

std::shared_ptr<const engine::Texture> LoadTextureFromBundle(const std::string& machine,
                                                             const std::string& setName,
                                                             bool downloadOnly) {
    // Checked before the loader is looked up, so a refused name is logged even when no loader is
    // installed.
    if (!IsPlainName(machine) || !IsPlainName(setName)) {
        engine::log::Warning("Refused the texture \"" + setName + "\" of machine \"" + machine +
                             "\" (letters, digits, - and _ only)");
        return nullptr;
    }
    const auto* state = engine::StaticState<CurrentLevelSource>();
    if (state == nullptr || !state->loadTextureFromBundle) return nullptr;
    return state->loadTextureFromBundle(machine, setName, downloadOnly);
}

}  // namespace zentorra
