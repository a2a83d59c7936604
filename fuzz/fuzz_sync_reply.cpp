// A sync reply from the game server, byte for byte: parse it, apply it to the player the way the
// server client does (and as an import when it says "success"), cash every award it left, and
// check that the record is still sound.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/App.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::DataFolder;

bool IsPlainId(std::string_view id) {
    if (id == " ") return true;
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

// One started app for the whole run.
struct World {
    World() {
        engine::log::SetEcho(false);
        engine::Prefs::Install(engine::Prefs::InMemory());
        zentorra::BlackjackScenes::Register();
        engine::SceneManager::LoadScene(zentorra::BlackjackScenes::kLobby);
        world.StepFrames(1);
        // What start-up wrote is not the reply's doing: the check after each reply is that
        // applying it left nothing unsaved.
        engine::Prefs::Current().Flush();
    }
    DataFolder folder;
    engine::HeadlessWorld world;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zentorra::ServerHandler* server = zentorra::ServerHandler::Instance();
    zentorra::Player* player = zentorra::App::Player();
    Check(server != nullptr && player != nullptr);

    std::optional<engine::JsonObject> reply;
    if (auto parsed = engine::Json::Parse(text); parsed && parsed->IsObject()) {
        reply = *parsed->AsObject();
    }
    server->OnSyncResponse("http://127.0.0.1/api/users", reply);
    // A reply that claims success is also taken as an import: the forced merge.
    if (reply && reply->Contains("success")) server->OnImportProgressResponse(reply);
    while (!server->Awards().empty()) server->CashOutAward(server->Awards().front().id);

    Check(!player->credits().IsNegative());
    Check(player->level >= 1 && player->level <= zentorra::Economy::kMaxLevel);
    Check(player->Properties().keys >= 0 && player->Properties().coins >= 0);
    Check(IsPlainId(player->id));
    Check(!engine::Prefs::Current().HasPendingWrites());
    return 0;
}
