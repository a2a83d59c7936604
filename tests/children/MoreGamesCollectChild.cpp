// One game process for the install-bonus crash test: a player whose ten partner apps are all
// installed, over a preference store on disk. "collect" collects the bonus, dying without any
// clean-up at the stage named; "check" only loads. Each prints the credits and whether the
// collect was stamped.
//
//   more_games_collect_child <data folder> <collect|check> <stage: none|before_flush|after_flush>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "ChildGame.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/time/DateTime.h"
#include "lobby/crosspromo/CrossPromotion.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "platform/InstalledApps.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string mode = argv[2];
    const std::string stage = argv[3];
    testsupport::ChildGame game(argv[1]);
    zentorra::Player& player = *game.player;
    engine::GameObject::Create("Score").AddComponent<zentorra::PlayerScore>();
    player.Initialize();
    zentorra::InstallCrossPromotion();
    auto native = std::make_unique<platform::DesktopInstalledApps>();
    native->answer = "1111111111";
    platform::InstalledApps::Install(std::move(native));
    // Offline: the built-in partners, all installed.
    zentorra::plugins::InstalledAppsPlugin::onNetworkResponse(std::nullopt);
    zentorra::MoreGamesBonusManager::DelayedRefresh();

    if (mode == "collect") {
        if (stage == "before_flush") {
            zentorra::TrackerManager::Instance().addTracker(
                std::make_shared<testsupport::DyingTracker>(std::vector<std::string>{
                    zentorra::Events::REWARD_COLLECTED, zentorra::Events::CREDITS_VALUE}));
        }
        zentorra::MoreGamesBonusManager::CollectNow();
        if (stage == "after_flush") std::raise(SIGKILL);
    }
    std::printf("credits=%s stamped=%d\n", player.credits().ToString().c_str(),
                player.Properties().lastMoreGamesBonus() != engine::DateTime::UnixEpoch ? 1 : 0);
    return 0;
}
