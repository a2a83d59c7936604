// The partner list as the game server answers it and as the preferences keep it, byte for
// byte. The first byte picks the road: the server's reply or the saved list; the rest is the
// text. Whatever the reply, what is saved must read back as valid entries equal to the list in
// use; a saved list is either refused whole or read back as it would be written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "lobby/crosspromo/PartnerEntries.h"

namespace {

using fuzzsupport::Check;
using zentorra::plugins::InstalledAppsPlugin;

struct World {
    World() {
        engine::log::SetEcho(false);
        engine::Prefs::Install(engine::Prefs::InMemory());
        world.StepFrames(1);
    }
    fuzzsupport::DataFolder folder;
    // No icon download leaves the process.
    engine::net::ScopedReachability offline{false};
    engine::HeadlessWorld world;
};

bool Valid(const zentorra::PartnerEntry& entry) {
    return zentorra::IsPackageName(entry.packageName) && zentorra::IsAssetName(entry.assetName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto parsed = engine::Json::Parse(text);
        std::optional<engine::JsonObject> reply;
        if (parsed && parsed->IsObject()) reply = *parsed->AsObject();
        InstalledAppsPlugin::onNetworkResponse(reply);
        if (!InstalledAppsPlugin::fetched()) return 0;
        const auto& apps = InstalledAppsPlugin::PackagesToCheck();
        const std::string saved =
            engine::Prefs::Current().GetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY);
        const auto entries = zentorra::ReadSavedPartnerEntries(saved);
        if (apps.empty()) {
            Check(saved == "[]");
            return 0;
        }
        Check(entries.has_value() && entries->size() == apps.size());
        for (std::size_t i = 0; i < apps.size(); ++i) {
            Check(Valid((*entries)[i]));
            Check((*entries)[i].packageName == apps[i].packageName);
        }
        if (const auto& promos = InstalledAppsPlugin::NetworkPromos()) {
            for (const auto& promo : *promos) {
                const auto package = promo.Find("package_name")->AsString();
                Check(package && zentorra::IsPackageName(*package));
            }
        }
        return 0;
    }
    const auto entries = zentorra::ReadSavedPartnerEntries(text);
    if (!entries) return 0;
    Check(!entries->empty());
    for (const auto& entry : *entries) Check(Valid(entry));
    const auto again = zentorra::ReadSavedPartnerEntries(zentorra::WritePartnerEntries(*entries));
    Check(again.has_value() && again->size() == entries->size());
    return 0;
}
