// One native callback, byte for byte: the first byte picks the method of the "NativeCallbacks"
// object (or one it does not have), the rest is the string the native side passes. Whatever it
// says, no credits move, and a stored app user id is one an id can be.

#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/NativeCallbacks.h"
#include "app/App.h"
#include "app/player/Player.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/NativeBridge.h"
#include "store/StoreInstall.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::DataFolder;

constexpr std::array<const char*, 7> kMethods = {"OnFacebookRequestAppUserId",
                                                 "inviteResult",
                                                 "setVideoWatcher",
                                                 "OnLowMemory",
                                                 "updateMetaData",
                                                 "OnAppRated",
                                                 "noSuchMethod"};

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
    zentorra::Player* player = zentorra::App::Player();
    Check(player != nullptr);
    const engine::Decimal credits = player->credits();
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::NativeBridge::SendCallback(zentorra::NativeCallbacks::kObjectName,
                                         kMethods[data[0] % kMethods.size()], payload);
    world.world.StepFrames(2);
    Check(platform::NativeBridge::PendingCallbacks() == 0);
    Check(player->credits() == credits);
    const std::string id =
        engine::Prefs::Current().GetString(zentorra::NativeCallbacks::kFacebookUserIdKey, "");
    Check(id.size() <= zentorra::NativeCallbacks::kMaxUserIdLength);
    for (const char c : id) Check(static_cast<unsigned char>(c) >= 0x20);
    return 0;
}
