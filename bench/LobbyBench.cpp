// One frame of the slot lobby: a tile for every machine of a twelve-machine catalogue (ready,
// locked, coming soon), the wheel coasting so every physics step moves, places and fades every
// tile, and the frame's drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/fx/HingeJoint.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIDraw.h"
#include "lobby/LevelManager.h"
#include "lobby/LobbyScenes.h"

namespace {

constexpr int kMachines = 12;

// The scene builder that LoadScene runs for the main menu. The App, the player and the machine
// list are made first, and the lobby is built last, on top of them.
void BuildLobby() {
    auto& app = engine::GameObject::Create("App");
    auto& player = app.AddComponent<zentorra::Player>();
    app.AddComponent<zentorra::App>().playerData = &player;
    std::vector<std::shared_ptr<zentorra::LevelDefinition>> machines;
    for (int i = 0; i < kMachines; ++i) {
        auto machine = std::make_shared<zentorra::LevelDefinition>();
        machine->levelName = "Machine" + std::to_string(i);
        machine->machineType = zentorra::MachineType::Tessel1;
        // Unlock levels cycle through 1, 4 and 7, while every fourth machine (3, 7 and 11) is
        // download-only. As 3 and 4 share no factor, those three machines land on levels 1, 4 and
        // 7, one each.
        machine->unlockLevel = 1 + 3 * (i % 3);
        machine->downloadOnly = i % 4 == 3;
        machines.push_back(std::move(machine));
    }
    auto& managerObject = engine::GameObject::Create("LevelManager");
    // The object is inactive while the LevelManager is added, so the component does not come to
    // life before its levels are filled in.
    managerObject.SetActive(false);
    managerObject.AddComponent<zentorra::LevelManager>().levels = std::move(machines);
    managerObject.SetActive(true);
    zentorra::LobbyScenes::BuildSlotLobby();
}

void BM_LobbyFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    engine::Prefs::Scoped prefs(engine::Prefs::InMemory());
    engine::HeadlessWorld world;
    // The builder must be registered under the scene's name before that name is loaded.
    engine::SceneManager::RegisterScene(zentorra::LobbyScenes::kMainMenu, BuildLobby);
    engine::SceneManager::LoadScene(zentorra::LobbyScenes::kMainMenu);
    world.StepFrames(3);
    // The scene builds its own wheel, so the hinge has to be looked up, and only after the three
    // frames have let the lobby come up. Drag and speed are set outside the timed loop.
    auto* hinge = engine::FindObjectOfType<engine::fx::HingeJoint>();
    hinge->angularDrag = 0;  // keeps turning for the whole run
    hinge->SetAngularVelocity(90);
    engine::render::DrawList list;
    for (auto _ : state) {
        world.StepFrames(1, 0.02);
        engine::ui::FillDrawList(list);
        benchmark::DoNotOptimize(list.commands.size());
    }
    engine::log::SetEcho(true);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
