#pragma once
// What the lobby's tests stand on: the app's fixture (headless engine, in-memory preferences, a
// manual clock at 2024-03-14 17:07:09 UTC, a device whose version code is "157"), a scene with
// the player record and score, and level managers made from definitions given by the test.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lobby/LevelManager.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra::testing {

inline std::shared_ptr<LevelDefinition> Machine(std::string name, std::int32_t unlockLevel = 1) {
    auto definition = std::make_shared<LevelDefinition>();
    definition->levelName = std::move(name);
    definition->machineType = MachineType::Tessel1;
    definition->unlockLevel = unlockLevel;
    return definition;
}

// A level manager woken over these definitions (its template's list).
inline LevelManager& MakeLevelManager(std::vector<std::shared_ptr<LevelDefinition>> levels) {
    auto& object = engine::GameObject::Create("LevelManager_Brevanto");
    object.SetActive(false);
    auto& manager = object.AddComponent<LevelManager>();
    manager.levels = std::move(levels);
    object.SetActive(true);
    return manager;
}

class LobbyFixture : public AppFixture {
protected:
    LobbyFixture() {
        engine::SceneManager::RegisterScene("Lobby", [] { BuildScoredApp(); });
        engine::SceneManager::LoadScene("Lobby");
        LevelManager::Install();
    }

    Player& player() { return *App::Player(); }
};

}  // namespace zentorra::testing
