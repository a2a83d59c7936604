#pragma once
// The slot product's application object: its component list and arguments, its start hook and
// its reaction to server replies, and which of its scenes are the lobby and which gameplay.

#include <string>
#include <vector>

#include "app/App.h"

namespace zentorra {

class SlotsApp : public App {
public:
    static constexpr const char* NATIVE_CALLBACKS = "NativeCallbacks";

    // The product's name for the app components: the game the build is for.
    static std::string GameName();
    static bool appStarted();
    // The lobby is the lobby, a machine and its mini-game are gameplay (for the adverts); next
    // to the registration of the product's scenes.
    static void RegisterSceneTypes();

protected:
    std::vector<AppComponentFactory> GameComponents() const override;
    std::vector<std::string> GameComponentArguments() const override;
    void startApp() override;
    void OnServerUpdatedData() override;
};

}  // namespace zentorra
