/*
 * Reads the stored "update_prompt" preference afresh after each server reply and passes it to the
 * update check. An absent or malformed setting travels as an empty optional, on which
 * UpdatePrompt::Init stops before comparing versions.
 */
#include "appui/update/UpdatePromptComponent.h"

#include <memory>

#include "appui/update/UpdatePrompt.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra {

UpdatePromptComponent::UpdatePromptComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("UpdatePromptComponent");
}

std::optional<storage::JsonDictionary> UpdatePromptComponent::UpdatePromptConfig() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey("update_prompt")) return std::nullopt;
    const auto parsed = engine::Json::Parse(prefs.GetString("update_prompt"));
    if (!parsed || !parsed->IsObject()) {
        engine::log::Warning("The stored \"update_prompt\" setting is not a JSON object");
        return std::nullopt;
    }
    // The object is copied into shared ownership because the parsed value is local and ends with
    // this call.
    return storage::JsonDictionary(std::make_shared<engine::JsonObject>(*parsed->AsObject()));
}

void UpdatePromptComponent::onInitialServerUpdate() {
    UpdatePrompt::Init(UpdatePromptConfig());
}

void UpdatePromptComponent::onServerUpdate() {
    UpdatePrompt::Init(UpdatePromptConfig());
}

}  // namespace zentorra
