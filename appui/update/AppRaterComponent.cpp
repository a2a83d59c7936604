/*
 * Hands the configuration of the most derived class to the update check after the first server
 * reply and each later one.
 */
#include "appui/update/AppRaterComponent.h"

#include "appui/update/UpdatePrompt.h"

namespace zentorra {

AppRaterComponent::AppRaterComponent(std::string gameName, std::string gameObjectName)
    : AppComponent(std::move(gameName), std::move(gameObjectName)) {
    SetComponentName("AppRaterComponent");
}

void AppRaterComponent::onInitialServerUpdate() {
    // The dictionary becomes a filled optional, so even an empty one passes Init's test for a
    // missing configuration.
    UpdatePrompt::Init(UpdatePromptConfig());
}

void AppRaterComponent::onServerUpdate() {
    UpdatePrompt::Init(UpdatePromptConfig());
}

}  // namespace zentorra
