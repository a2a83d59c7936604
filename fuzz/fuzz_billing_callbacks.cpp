// One billing-plugin callback, byte for byte: the first byte picks which of the eight the
// receiver gets, the rest is its text. Nothing was journaled before it, so whatever it says it
// must grant nothing, and the player record and the purchase journal must stay readable.

#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "store/StoreInstall.h"
#include "store/billing/GoogleIAP.h"
#include "store/billing/PurchaseJournal.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::DataFolder;

constexpr std::array<const char*, 8> kCallbacks = {
    "BillingSupported",         "QueryInventorySucceeded", "queryInventoryFailed",
    "QueryHistorySucceeded",    "PurchaseSucceeded",       "PurchaseFailed",
    "ConsumePurchaseSucceeded", "ConsumePurchaseFailed"};

struct World {
    World() {
        engine::log::SetEcho(false);
        engine::Prefs::Install(engine::Prefs::InMemory());
        zentorra::InstallStore();
        zentorra::BlackjackScenes::Register();
        engine::SceneManager::LoadScene(zentorra::BlackjackScenes::kLobby);
        world.StepFrames(30);
    }
    DataFolder folder;
    engine::HeadlessWorld world;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0) return 0;
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.DeleteKey(zentorra::PurchaseJournal::kEntriesKey);
    zentorra::Player* player = zentorra::App::Player();
    Check(player != nullptr);
    const engine::Decimal credits = player->credits();
    const std::int32_t purchases = player->NumPurchase();

    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto* receiver = zentorra::QMR::Billing::GoogleIAPManager::Instance();
    Check(receiver != nullptr);
    receiver->gameObject().SendMessage(kCallbacks[data[0] % kCallbacks.size()], std::any(text));
    world.world.StepFrames(1);

    Check(player->credits() == credits);
    Check(player->NumPurchase() == purchases);
    for (const auto& entry : zentorra::PurchaseJournal().Entries()) Check(!entry.token.empty());
    return 0;
}
