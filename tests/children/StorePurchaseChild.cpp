// One game process for the crash-restart test: the blackjack app with the store, its preference
// store and the billing stand-in's state in the given data folder. It starts (restoring what the
// store still holds), buys one credit package when asked, and prints the player's credits and
// purchase count. It kills itself without any clean-up at the log line the test names.
//
//   store_purchase_child <data folder> <buy|check> <kill at line number, 0 for none> [text]
//
// With a text, it dies at the first log line that contains it instead.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "platform/DesktopBillingPlugin.h"
#include "store/StoreInstall.h"
#include "store/billing/InAppPurchasesManager.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string folder = argv[1];
    const std::string mode = argv[2];
    const long killAt = std::strtol(argv[3], nullptr, 10);
    const std::string killText = argc > 4 ? argv[4] : "";

    long lines = 0;
    engine::log::SetEcho(false);
    engine::log::Subscribe([&](const engine::log::Message& message) {
        ++lines;
        const bool atLine = killAt > 0 && lines == killAt;
        const bool atText = !killText.empty() && message.text.find(killText) != std::string::npos;
        if (atLine || atText) std::raise(SIGKILL);
    });

    engine::Files::SetDataPath(folder);
    engine::Prefs::Scoped store(engine::Prefs::Open(engine::Files::DataPath() / "preferences.db",
                                                    engine::Durability::Full));
    engine::net::ScopedReachability offline(false);
    engine::HeadlessWorld world;
    platform::DesktopBillingPlugin::Install();
    zentorra::InstallStore();
    zentorra::BlackjackScenes::Register();
    engine::SceneManager::LoadScene(0);
    world.StepFrames(40);
    if (mode == "buy") {
        zentorra::InAppPurchasesManager::Instance().Purchase("blackjack_credits1");
        world.StepFrames(20);
    }
    const zentorra::Player* player = zentorra::App::Player();
    if (player == nullptr) return 3;
    std::printf("credits=%s purchases=%d lines=%ld initialized=%d\n",
                player->credits().ToString().c_str(), player->NumPurchase(), lines,
                zentorra::InAppPurchasesManager::Instance().Initialized() ? 1 : 0);
    world.Quit();
    return 0;
}
