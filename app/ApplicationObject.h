#pragma once
// The start of a product's first scene: the error reporter, then the application object of the
// product's class on the scene object "App", with its player record and the packed
// configuration assets.

#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/ErrorReporter.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"

namespace zentorra {

// The product names its own configuration asset (none: the packed one alone).
template <class AppType>
AppType& CreateApplicationObject(std::string_view product = {}) {
    // First, so that it hears the start-up's own errors.
    engine::GameObject::Create("ErrorReporter").AddComponent<ErrorReporter>();
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<Player>();
    auto& app = object.AddComponent<AppType>();
    app.playerData = &player;
    app.appConfig = std::make_shared<const ApplicationConfig>(ApplicationConfig::Load(product));
    app.adjustConfig = std::make_shared<const AdjustConfig>(AdjustConfig::Load());
    return app;
}

}  // namespace zentorra
