#pragma once
// The machine screen on Tessel1 as the game builds it, over the application object, the player
// (a million credits) and the score, in a 1280 x 720 headless world; shared by the machine-screen
// benchmarks. A frame is the engine's step and the draw list.

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra::bench {

class MachineScreenWorld {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    MachineScreenWorld() {
        engine::log::SetEcho(false);
        engine::ui::Screen::SetSize(kWidth, kHeight);
        auto& object = engine::GameObject::Create("App");
        auto& player = object.AddComponent<Player>();
        object.AddComponent<App>().playerData = &player;
        engine::GameObject::Create("Score").AddComponent<PlayerScore>();
        world_.StepFrames(1);
        player.SetCredits(1000000);
        BrevantoGame::levelName = "Tessel1";
        SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1);
        BuildSlotsGameScene();
    }

    engine::HeadlessWorld& world() { return world_; }

    engine::render::DrawList Frame() {
        world_.StepFrames(1);
        engine::render::DrawList list;
        list.width = kWidth;
        list.height = kHeight;
        engine::ui::FillDrawList(list);
        return list;
    }

private:
    engine::Prefs::Scoped prefs_{engine::Prefs::InMemory()};
    engine::HeadlessWorld world_;
};

}  // namespace zentorra::bench
