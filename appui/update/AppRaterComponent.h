#pragma once
// A ready-made app component for an update or rating prompt driven by a server configuration:
// after the first and every later server reply it runs the update check on its configuration.
// A product's subclass supplies the configuration and the thresholds; the base has an empty
// configuration. Neither product lists one: the update prompt has its own component, and a
// second check on another configuration would overwrite the version the player has handled.

#include <cstdint>
#include <string>

#include "app/AppComponent.h"
#include "app/storage/JsonDictionary.h"

namespace zentorra {

class AppRaterComponent : public AppComponent {
public:
    AppRaterComponent(std::string gameName, std::string gameObjectName);

    void onInitialServerUpdate() override;
    void onServerUpdate() override;

    virtual storage::JsonDictionary UpdatePromptConfig() const { return {}; }
    virtual std::int32_t CreditsForRating() const { return 500; }
    virtual std::int32_t DaysUntilPrompt() const { return 1; }
    virtual std::int32_t LaunchesUntilPrompt() const { return 2; }
};

}  // namespace zentorra
