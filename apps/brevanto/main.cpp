#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <thread>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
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

// Hears how the start-up sync ended.
class SyncOutcome : public engine::Behaviour {
public:
    void Awake() override {
        Answers("OnServerResponded", &SyncOutcome::Responded);
        Answers("OnServerFailed", &SyncOutcome::Failed);
        zentorra::NotificationCenter* center = zentorra::NotificationCenter::DefaultCenter();
        center->AddObserver(Self(), "OnServerResponded");
        center->AddObserver(Self(), "OnServerFailed");
    }
    void Responded() { synced = true; }
    void Failed() { failed = true; }
    bool synced = false;
    bool failed = false;
};

// The start-up sync goes to the configured server URL; its reply comes in real time, so the
// frames go on until it has come (or the request has timed out). Without a reply the game goes
// on offline with the saved record.
void WaitForStartUpSync(engine::HeadlessWorld& world) {
    constexpr auto kLongestWait = std::chrono::seconds(12);
    const zentorra::net::JsonApiRequester* requester = zentorra::App::ApiRequester();
    if (requester == nullptr || !requester->Reachable()) {
        engine::log::Info("No network: playing offline");
        return;
    }
    auto& outcome = world.Spawn<SyncOutcome>("Start-up sync");
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!outcome.synced && !outcome.failed && std::chrono::steady_clock::now() < deadline) {
        world.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (outcome.synced) {
        engine::log::Info("Synced with the game server at " + requester->ServerURL());
    } else {
        engine::log::Warning("The game server at " + requester->ServerURL() +
                             " cannot be reached: playing offline");
    }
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
    world.StepFrames(1);
    WaitForStartUpSync(world);
    world.RunFor(seconds);
    LogPlayer();
    world.Quit();
    return 0;
}
