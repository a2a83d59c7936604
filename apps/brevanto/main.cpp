#include <CLI/CLI.hpp>
#include <memory>

#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.db";

void LogPlayer() {
    const zentorra::Player* player = zentorra::App::Player();
    if (player == nullptr) {
        engine::log::Error("No player record after start-up");
        return;
    }
    engine::log::Info("Player id \"" + player->id + "\", device " + player->uuid + ": " +
                      player->credits().Format("#,##0") + " credits, level " +
                      std::to_string(player->level));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brevanto: the social-casino game"};
    bool headless = false;
    double seconds = 2.0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "How long a headless run lasts, in game seconds")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    auto prefs = engine::Prefs::Open(engine::Files::DataPath() / kPreferencesFile);
    if (!prefs) {
        engine::log::Error("The preference store cannot be opened; not starting");
        return 1;
    }
    engine::Prefs::Scoped store(std::move(prefs));

    engine::HeadlessWorld world;
    zentorra::BlackjackScenes::Register();
    engine::SceneManager::LoadScene(0);
    world.RunFor(seconds);
    LogPlayer();
    world.Quit();
    return 0;
}
