/*
 * Plays the club server for tests from state held in memory. A test sets up the club through the
 * setters, Reply picks an answer by method and path, and the getters tell what the client sent. A
 * PUT changes the state and answers with the whole club, while a GET of the same route builds a
 * leaderboard around the club's rank. One mutex guards the state, and Put and Leaderboard take it
 * themselves, so Reply must not hold it when it calls them.
 */
#include "support/TestClubRoutes.h"

#include <algorithm>
#include <utility>

#include "engine/json/Json.h"
#include "engine/render/Texture.h"

namespace testsupport {
namespace {

using engine::Json;
using engine::JsonArray;
using engine::JsonObject;

std::string PictureBytes() {
    engine::Texture picture(8, 8);
    auto pixels = picture.Pixels();
    // Each step fills the four bytes of one pixel, the last of them 255 for full opacity. If
    // encoding fails the result is an empty string.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 40;
        pixels[i + 1] = 90;
        pixels[i + 2] = 200;
        pixels[i + 3] = 255;
    }
    const auto png = picture.EncodePng();
    return png ? std::string(png->begin(), png->end()) : std::string();
}

}  // namespace

TestClubRoutes::TestClubRoutes() : mates_{{"Ann", 2, 300, 3, ""}, {"Bob", 3, 200, 1, "1234"}} {}

void TestClubRoutes::SetRankedOn(std::string day) {
    std::lock_guard lock(mutex_);
    rankedOn_ = std::move(day);
}
void TestClubRoutes::SetServerEpoch(std::optional<std::int64_t> seconds) {
    std::lock_guard lock(mutex_);
    serverEpoch_ = seconds;
}
void TestClubRoutes::SetBonuses(Bonuses bonuses) {
    std::lock_guard lock(mutex_);
    bonuses_ = bonuses;
}
void TestClubRoutes::SetScore(std::int32_t score) {
    std::lock_guard lock(mutex_);
    score_ = score;
}
void TestClubRoutes::SetLeaderboardRank(std::int32_t rank) {
    std::lock_guard lock(mutex_);
    leaderboardRank_ = rank;
}
void TestClubRoutes::SetMates(std::vector<Mate> mates) {
    std::lock_guard lock(mutex_);
    mates_ = std::move(mates);
}
void TestClubRoutes::AddCommendable(std::string id, std::string playerName,
                                    std::int32_t contribution, std::int32_t avatar) {
    std::lock_guard lock(mutex_);
    commendables_.push_back({std::move(id), std::move(playerName), contribution, avatar});
}
void TestClubRoutes::AddCommendation(std::string playerName, std::int32_t contribution,
                                     std::int32_t group) {
    std::lock_guard lock(mutex_);
    commendations_.push_back({std::move(playerName), contribution, group});
}

std::int32_t TestClubRoutes::Score() const {
    std::lock_guard lock(mutex_);
    return score_;
}
std::vector<std::int32_t> TestClubRoutes::Deliveries() const {
    std::lock_guard lock(mutex_);
    // The caller gets a copy made under the lock, so later requests can't change the list while a
    // test reads it.
    return deliveries_;
}
std::vector<std::string> TestClubRoutes::Thanked() const {
    std::lock_guard lock(mutex_);
    return thanked_;
}
std::size_t TestClubRoutes::PictureDownloads(const std::string& id) const {
    std::lock_guard lock(mutex_);
    const auto found = pictures_.find(id);
    // An id that was never asked for counts as 0 and adds no entry to the map.
    return found != pictures_.end() ? found->second : 0;
}

std::optional<ServerReply> TestClubRoutes::Reply(const RecordedRequest& request) {
    // The query is cut off before matching, so "/api/clubs/7?x=1" is matched as "/api/clubs/7".
    // Without a question mark, find gives npos and substr keeps the whole path.
    const std::string path = request.path.substr(0, request.path.find('?'));
    // PUT is handled before the next line turns away whatever isn't a GET. Both methods use the
    // same club route, so the method alone decides between an update and a leaderboard.
    if (request.method == "PUT" && MatchesRoute("/api/clubs/<id>", path)) return Put(request);
    if (request.method != "GET") return std::nullopt;
    if (MatchesRoute("/api/clubs/<id>", path)) return Leaderboard();
    if (path == "/api/wall_posts") return ServerReply::Json(R"({"success":true,"wall_posts":[]})");
    if (MatchesRoute("/<id>/picture", path)) {
        {
            std::lock_guard lock(mutex_);
            // For "/123/picture" the second slash is at index 4, so three characters from index 1
            // give the id "123". The inner block lets go of the lock before the picture is
            // encoded.
            ++pictures_[path.substr(1, path.find('/', 1) - 1)];
        }
        return ServerReply::Bytes(PictureBytes(), "image/png");
    }
    return std::nullopt;
}

ServerReply TestClubRoutes::Put(const RecordedRequest& request) {
    const auto body = Json::Parse(request.body);
    const JsonObject* fields = body ? body->AsObject() : nullptr;
    // A body that isn't a JSON object is refused here, before any state has changed.
    if (fields == nullptr) return ServerReply::Json(R"({"success":false})", 400);

    std::lock_guard lock(mutex_);
    if (const Json* contribution = fields->Find("contribution")) {
        // A contribution that isn't an integer is taken as 0 and still recorded as a delivery.
        // Deliveries of 50 and then 70 are listed separately and raise both the club's score and
        // the player's own total by 120.
        const auto points = static_cast<std::int32_t>(contribution->AsInt64().value_or(0));
        deliveries_.push_back(points);
        score_ += points;
        myContribution_ += points;
    }
    if (const Json* ids = fields->Find("commendable_ids"); ids != nullptr && ids->AsArray()) {
        for (const Json& id : *ids->AsArray()) {
            const std::string text(id.AsString().value_or(""));
            // The id is recorded even when no slot carries it. A slot that does is removed now, so
            // the reply built below no longer offers that player for thanks.
            thanked_.push_back(text);
            std::erase_if(commendables_, [&](const Slot& slot) { return slot.id == text; });
        }
    }

    // The player's own row echoes the name, avatar and fbid from this request, with an empty
    // string or 0 for a field left out. Only this row carries "me", which sets it apart from the
    // mates.
    JsonObject me{{"me", true},
                  {"name", fields->Find("name") ? *fields->Find("name") : Json("")},
                  {"avatar", fields->Find("avatar") ? *fields->Find("avatar") : Json(0)},
                  {"contribution", myContribution_},
                  {"vip", 2},
                  {"fbid", fields->Find("fbid") ? *fields->Find("fbid") : Json("")},
                  {"mvp_bonus", bonuses_.mvp}};
    std::vector<std::pair<std::int32_t, Json>> ranked;
    // The player goes in first and the sort below is stable, so a tie puts the player ahead: at
    // 300 points the row stands above a mate who also has 300.
    ranked.emplace_back(myContribution_, Json(std::move(me)));
    for (const Mate& mate : mates_) {
        ranked.emplace_back(mate.contribution, Json(JsonObject{{"name", mate.name},
                                                               {"avatar", mate.avatar},
                                                               {"contribution", mate.contribution},
                                                               {"vip", mate.vip},
                                                               {"fbid", mate.fbid}}));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    JsonArray members;
    for (auto& [points, member] : ranked) members.push_back(std::move(member));

    JsonArray commendables;
    for (const Slot& slot : commendables_) {
        // Contribution and avatar are sent as strings here, while the member rows above send them
        // as numbers, so a client has to read both forms.
        commendables.push_back(Json(JsonObject{{"id", slot.id},
                                               {"player_name", slot.name},
                                               {"contribution", std::to_string(slot.contribution)},
                                               {"avatar_id", std::to_string(slot.avatar)}}));
    }
    JsonArray commendations;
    for (const Thanks& thanks : commendations_) {
        commendations.push_back(
            Json(JsonObject{{"player_name", thanks.name},
                            {"contribution", std::to_string(thanks.contribution)},
                            {"group", std::to_string(thanks.group)}}));
    }
    // Commendations are handed out once: they are cleared as soon as they are in this reply, and
    // the next PUT sends an empty list unless more are added. Commendables stay until they are
    // thanked.
    commendations_.clear();

    JsonObject reply{{"success", true},
                     {"name", "The Loopbacks"},
                     {"score", score_},
                     {"rank_bonus", bonuses_.rank},
                     {"current_bonus", bonuses_.current},
                     {"previous_bonus", bonuses_.previous},
                     {"members", Json(std::move(members))},
                     {"ranked_on", rankedOn_},
                     {"leaderboard_rank", std::to_string(leaderboardRank_)},
                     {"commendables", Json(std::move(commendables))},
                     {"commendations", Json(std::move(commendations))}};
    // The field is left out entirely when no epoch is set, so a test can also cover a reply
    // without a server time.
    if (serverEpoch_) reply.Set("server_epoch", *serverEpoch_);
    return ServerReply::Json(Json(std::move(reply)).Write());
}

ServerReply TestClubRoutes::Leaderboard() const {
    std::lock_guard lock(mutex_);
    const auto row = [](std::int32_t place, std::int32_t score) {
        return Json(JsonObject{{"name", "Club " + std::to_string(place)}, {"score", score}});
    };
    JsonArray around;
    // The list runs from 50 places above the club to 5 below, but never starts before place 1.
    // Rank 120 gives places 70 to 125, and rank 3 gives places 1 to 8.
    const std::int32_t first = std::max(leaderboardRank_ - 50, 1);
    for (std::int32_t place = first; place <= leaderboardRank_ + 5; ++place) {
        // The other clubs' scores are made up from their place, so place 7 has 99300. The club's
        // own row shows its real score, which need not fit between its neighbours.
        around.push_back(place == leaderboardRank_
                             ? Json(JsonObject{{"name", "The Loopbacks"}, {"score", score_}})
                             : row(place, 100000 - place * 100));
    }
    JsonArray top;
    for (std::int32_t place = 1; place <= 10; ++place) {
        // The club shows up in the top list only when its rank is between 1 and 10; otherwise all
        // ten rows are made up.
        top.push_back(place == leaderboardRank_
                          ? Json(JsonObject{{"name", "The Loopbacks"}, {"score", score_}})
                          : row(place, 100000 - place * 100));
    }
    return ServerReply::Json(Json(JsonObject{{"success", true},
                                             {"leaderboard_rank", leaderboardRank_},
                                             {"leaderboard", Json(std::move(around))},
                                             {"leaderboard_top", Json(std::move(top))}})
                                 .Write());
}

}  // namespace testsupport
