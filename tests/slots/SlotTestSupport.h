#pragma once
// The slot mathematics' small machines and a fixed world for the slot tests.

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "slot_rules/RulesTestSupport.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra::testing {

// A machine scene playing Tessel1 with its reels view, the player rich enough to spin.
inline void BuildTessel1Scene(engine::HeadlessWorld& world) {
    engine::SceneManager::RegisterScene("Machine", [] { BuildScoredApp(); });
    engine::SceneManager::LoadScene("Machine");
    BrevantoGame::levelName = "Tessel1";
    world.StepFrames(1);
    App::Player()->SetCredits(1000000);
    SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1);
    BuildSlotsGameScene();
    world.StepFrames(1);
}

}  // namespace zentorra::testing
