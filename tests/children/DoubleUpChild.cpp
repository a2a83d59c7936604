// One machine-screen process for the double-up crash-restart test: the application object with
// its player record in the given data folder's preference store, Tessel1's screen, and the
// double-up window played on a stake of 10 with the cheat on (every guess a right suit). It
// kills itself without any clean-up after the step the test names, then or at the end prints
// the player's credits.
//
//   double_up_child <data folder> <play|check> <kill after step: 1 opened, 2 and 3 guesses,
//                                               4 taken; 0 for none>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/DoubleUp.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace {

using zentorra::DoubleUpManager;

void Print() {
    const zentorra::Player* player = zentorra::App::Player();
    std::printf("credits=%s\n", player != nullptr ? player->credits().ToString().c_str() : "none");
    std::fflush(stdout);
}

void KillAfter(long step, long killAt) {
    if (step == killAt) std::raise(SIGKILL);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string mode = argv[2];
    const long killAt = std::strtol(argv[3], nullptr, 10);
    engine::log::SetEcho(false);
    engine::Files::SetDataPath(argv[1]);
    engine::Prefs::Scoped store(engine::Prefs::Open(engine::Files::DataPath() / "preferences.db",
                                                    engine::Durability::Full));
    engine::net::ScopedReachability offline(false);
    engine::HeadlessWorld world;
    auto& object = engine::GameObject::Create("App");
    object.AddComponent<zentorra::Player>();
    object.AddComponent<zentorra::App>().playerData = object.GetComponent<zentorra::Player>();
    engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
    world.StepFrames(1);
    zentorra::Player& player = *zentorra::App::Player();
    if (mode == "play") {
        player.SetCredits(1000);
        player.SaveState();
    }
    zentorra::RegisterMonolithTemplates();
    zentorra::Monolith::Instance();
    zentorra::SlotsEngine::Instance()->SetMachine(zentorra::MachineType::Tessel1, 1);
    zentorra::BuildSlotsGameScene();
    world.StepFrames(3);  // a game cut short is settled as the screen starts
    if (mode == "play") {
        zentorra::BrevantoGame::DubZilch::cheat = true;
        zentorra::BrevantoGame::DubZilch::last_awarded_amount = 10;
        DoubleUpManager* window =
            zentorra::ConnectionlessPopupManager::EnableWindow<DoubleUpManager>();
        if (window == nullptr) return 3;
        world.RunUntil([window] { return window->gameObject().ActiveSelf(); }, 60);
        KillAfter(1, killAt);
        for (long step = 2; step <= 3; ++step) {
            window->chooseSpade();
            world.RunUntil([window] { return window->isReadyForInput(); }, 120);
            KillAfter(step, killAt);
        }
        window->takeWinnings();
        KillAfter(4, killAt);
    }
    Print();
    world.Quit();
    return 0;
}
