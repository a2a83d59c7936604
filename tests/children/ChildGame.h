#pragma once
// What every crash-test child stands on: its data folder, a preference store on disk that each
// flush makes durable, a headless engine, and the application object with the player record.

#include <filesystem>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace testsupport {

inline std::unique_ptr<engine::Prefs> OpenChildStore(const std::filesystem::path& folder) {
    engine::Files::SetDataPath(folder);
    return engine::Prefs::Open(engine::Files::DataPath() / "preferences.db",
                               engine::Durability::Full);
}

struct ChildGame {
    explicit ChildGame(const std::filesystem::path& folder) : store(OpenChildStore(folder)) {
        auto& object = engine::GameObject::Create("App");
        player = &object.AddComponent<zentorra::Player>();
        object.AddComponent<zentorra::App>().playerData = player;
    }

    engine::Prefs::Scoped store;
    engine::HeadlessWorld world;
    zentorra::Player* player = nullptr;
};

}  // namespace testsupport
