// Club replies and invite results, byte for byte. The first byte picks the road: the club PUT's
// reply, the leaderboard GET's reply or the native inviter's result; the rest is the text. A
// reply the client refuses must leave the club model, the stored club keys and the credits as
// they were; one it takes must leave a model the screens can draw.

#include <fmt/format.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "social/ClubManager.h"
#include "social/ClubReply.h"
#include "social/SocialReceipt.h"

namespace {

using fuzzsupport::Check;
using zentorra::ClubManager;

// Built once and kept for the whole run, so club state and credits carry over from one input to
// the next. The members are constructed before the constructor's body, which therefore already has
// a data folder and a world. They are destroyed in reverse order, so the world goes before its
// folder is removed.
struct World {
    World() {
        engine::log::SetEcho(false);
        engine::Prefs::Install(engine::Prefs::InMemory());
        engine::SceneManager::RegisterScene("Clubs", [] {
            auto& object = engine::GameObject::Create("App");
            auto& player = object.AddComponent<zentorra::Player>();
            object.AddComponent<zentorra::App>().playerData = &player;
        });
        engine::SceneManager::LoadScene("Clubs");
        world.StepFrames(1);
        receipt = &engine::GameObject::Create("Receipt").AddComponent<zentorra::SocialReceipt>();
    }
    fuzzsupport::DataFolder folder;
    engine::HeadlessWorld world;
    zentorra::SocialReceipt* receipt = nullptr;
};

// Flattens the state a refused reply must not touch into one string, so a single comparison covers
// it all. Lists enter by their size only, so a changed entry in a list of the same length does not
// show.
std::string Snapshot() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    std::string text = fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", ClubManager::clubName().value_or("-"),
        ClubManager::clubScore(), ClubManager::clubUserCount(), ClubManager::clubRank(),
        ClubManager::availableClubRankBonus(), ClubManager::availableClubMilestoneBonus(),
        ClubManager::availableClubMvpBonus(), ClubManager::leaderboard().size(),
        ClubManager::commendables().size(), ClubManager::contributionToSync());
    // Each key is read both as text and as a number, whichever way it was stored. The defaults "?"
    // and -1 let a missing key differ from one holding 0.
    for (const char* key :
         {ClubManager::kLastRankedOnKey, ClubManager::kCollectedRankKey,
          ClubManager::kCollectedMilestoneKey, ClubManager::kCollectedMvpKey,
          ClubManager::kCollectedYesterdayKey, zentorra::SocialReceipt::viralsSentKey}) {
        text += "|" + prefs.GetString(key, "?") + std::to_string(prefs.GetInt(key, -1));
    }
    return text + "|" + zentorra::App::Player()->credits().ToString();
}

// Text that is not JSON, or is JSON but not an object, becomes an empty optional. The handlers are
// still called with it, so that failure path is exercised too.
std::optional<engine::JsonObject> Reply(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->IsObject()) return std::nullopt;
    return *parsed->AsObject();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Added before the snapshot, so the pending contribution belongs to the baseline and a refused
    // reply has to leave it in place.
    ClubManager::AddContribution(5);
    const std::string before = Snapshot();
    const auto reply = Reply(text);
    // The remainder picks the road: 0 and 3 go to the club reply, 1 and 4 to the leaderboard, 2
    // and 5 to the invite result.
    switch (data[0] % 3) {
        case 0: {
            // The reader is run on its own first to learn whether the reply is acceptable. The
            // handler must then agree: where the reader refuses, the handler may change nothing.
            const bool taken = reply && zentorra::ReadClubReply(*reply).has_value();
            ClubManager::onRequestResponse(reply, 5, {});
            if (!taken) {
                Check(Snapshot() == before);
                break;
            }
            const auto* members = ClubManager::rankedClubUsers();
            Check(members != nullptr && !members->empty());
            // Ranks count from 1, so with three members 1 to 3 pass. The lower bound is tested
            // first, because a negative rank cast to size_t would turn into a huge number.
            Check(ClubManager::clubUserRank() >= 1 &&
                  static_cast<std::size_t>(ClubManager::clubUserRank()) <= members->size());
            Check(zentorra::IsPlainSocialId(ClubManager::ServerUserFbid()));
            Check(ClubManager::contributionToSync() >= 0);
            // A reply that was taken must also have been saved by the time the handler returns.
            Check(!engine::Prefs::Current().HasPendingWrites());
            break;
        }
        case 1: {
            const bool taken = reply && zentorra::ReadLeaderboardReply(*reply).has_value();
            ClubManager::onLeaderboardResponse(reply);
            if (!taken) Check(Snapshot() == before);
            break;
        }
        default: {
            const engine::Decimal credits = zentorra::App::Player()->credits();
            const bool taken = world.receipt->inviteResult(std::string(text));
            // The snapshot includes the credits and the sent-invites key, so a refused result can
            // neither pay out nor count as sent.
            if (!taken) {
                Check(Snapshot() == before);
                break;
            }
            const engine::Decimal gained = zentorra::App::Player()->credits() - credits;
            // An accepted invite result may pay nothing, but it must not take credits away or add
            // more than 2000 in one call.
            Check(!gained.IsNegative() && gained <= engine::Decimal(2000));
            break;
        }
    }
    return 0;
}
