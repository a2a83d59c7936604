// One game process for the paid-unlock crash test: a player, a level manager with a machine
// locked by its level, its tile and the unlock dialog, over a preference store on disk.
// "fund" gives the player 5,000 credits; "unlock" buys the machine, dying without any clean-up
// at the stage named; "check" only loads. Each prints the credits and the stored unlock.
//
//   lobby_unlock_child <data folder> <fund|unlock|check> <stage: none|before_flush|after_flush>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "ChildGame.h"
#include "app/App.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "lobby/LevelManager.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "lobby/menus/UnlockLocationDialog.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string mode = argv[2];
    const std::string stage = argv[3];
    testsupport::ChildGame game(argv[1]);
    zentorra::Player& player = *game.player;
    engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
    player.Initialize();

    auto locked = std::make_shared<zentorra::LevelDefinition>();
    locked->levelName = "Locked";
    locked->machineType = zentorra::MachineType::Tessel1;
    locked->unlockLevel = 9;
    auto& managerObject = engine::GameObject::Create("LevelManager");
    managerObject.SetActive(false);
    managerObject.AddComponent<zentorra::LevelManager>().levels = {locked};
    managerObject.SetActive(true);
    auto& tile = engine::GameObject::Create("Tile").AddComponent<zentorra::ButtonLevelLoader>();
    tile.Setup(locked, 0);
    auto& dialog =
        engine::GameObject::Create("Dialog").AddComponent<zentorra::UnlockLocationDialog>();

    if (mode == "fund") {
        player.AddCredits(5000, "");
        player.SaveState();
    } else if (mode == "unlock") {
        if (stage == "before_flush") {
            zentorra::TrackerManager::Instance().addTracker(
                std::make_shared<testsupport::DyingTracker>(
                    std::vector<std::string>{zentorra::Events::CREDITS_VALUE}));
        }
        dialog.SetUnlockWindow("Locked", 9);
        dialog.OnUnlockButtonPress();
        // Dies as soon as the unlock returns, before the store's own flush at exit.
        if (stage == "after_flush") std::raise(SIGKILL);
    }
    std::printf("credits=%s unlocked=%d\n", player.credits().ToString().c_str(),
                locked->IsUnlockedByPurchase() ? 1 : 0);
    return 0;
}
