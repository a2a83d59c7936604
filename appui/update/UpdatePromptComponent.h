#pragma once
// The app component that runs the update check after the first and every later server reply.

#include <optional>

#include "app/AppComponent.h"
#include "app/storage/JsonDictionary.h"

namespace zentorra {

class UpdatePromptComponent : public AppComponent {
public:
    UpdatePromptComponent(std::string gameName, std::string gameObjectName);

    // The "update_prompt" setting as the app keeps its copy of the server's knobs (the
    // preference of that name, JSON text); none when absent or not a JSON object.
    static std::optional<storage::JsonDictionary> UpdatePromptConfig();

    void onInitialServerUpdate() override;
    void onServerUpdate() override;
};

}  // namespace zentorra
