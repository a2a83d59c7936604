/*
 * Stores the two names a component is made with and puts the component name before each line it
 * logs.
 */
#include "app/AppComponent.h"

#include "engine/log/Log.h"

namespace zentorra {

AppComponent::AppComponent(std::string gameName, std::string gameObjectName)
    : gameName_(std::move(gameName)), gameObjectName_(std::move(gameObjectName)) {}

void AppComponent::Log(const std::string& message) const {
    engine::log::Info(componentName_ + ": " + message);
}

}  // namespace zentorra
