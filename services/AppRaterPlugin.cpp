/*
 * Keeps the rating prompt's settings and the result of one plugin lookup in state tied to the
 * engine; init fills that state and the two readers report it.
 */
#include "services/AppRaterPlugin.h"

#include "engine/loop/Engine.h"
#include "platform/NativeBridge.h"

namespace zentorra {
namespace {

struct RaterState {
    bool setUp = false;
    bool initialized = false;
    AppRaterPlugin::Settings settings;
};

}  // namespace

void AppRaterPlugin::init(const std::string& appName, const std::string& appUrl,
                          std::int32_t daysUntilPrompt, std::int32_t launchesUntilPrompt,
                          std::int32_t creditsToAward, const std::string& gameObjectName) {
    RaterState& state = engine::EngineState<RaterState>();
    if (state.setUp) return;
    state.setUp = true;
    // The braces follow the field order of Settings, where the object name comes third, not the
    // order of the parameters.
    state.settings = {appName,       appUrl, gameObjectName, daysUntilPrompt, launchesUntilPrompt,
                      creditsToAward};
    state.initialized = platform::NativeBridge::Instance(kPluginClass) != nullptr;
}

bool AppRaterPlugin::initialized() {
    const RaterState* state = engine::StaticState<RaterState>();
    // Before init there may be no state yet, which reads as not initialized.
    return state != nullptr && state->initialized;
}

const AppRaterPlugin::Settings& AppRaterPlugin::settings() {
    return engine::EngineState<RaterState>().settings;
}

}  // namespace zentorra
