// Every way a club reply can fail leaves the model and the stored keys as the last good reply
// left them, keeps the points and thanks for the next PUT and shows the failure.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "social/ClubManager.h"
#include "social/ClubTestSupport.h"
#include "social/UIClubButton.h"

namespace zentorra {
namespace {

using engine::Json;
using engine::JsonArray;
using engine::JsonObject;
using testsupport::Fault;
using testsupport::ServerReply;

// Builds one member entry. Only the player's own entry carries "me" and "mvp_bonus", so the number
// of entries made with me set decides how many claim to be the player; the NoMe and TwoMe cases
// rely on that.
JsonObject Member(std::string name, bool me, std::int32_t contribution) {
    JsonObject member{{"name", std::move(name)},
                      {"avatar", 1},
                      {"contribution", contribution},
                      {"vip", 1},
                      {"fbid", "777"}};
    if (me) {
        member.Set("me", true);
        member.Set("mvp_bonus", 9);
    }
    return member;
}

// A reply the client takes, for the cases to break one piece of.
JsonObject GoodReply() {
    // The bonuses of 11, 22, 33 and 9 differ from the 100, 40, 30 and 20 that the fault test syncs
    // first, so a value that slips in from a refused reply changes the snapshot. Some numbers
    // travel as text, such as the leaderboard rank "4", while the score is a plain number; a case
    // that swaps the kind of a value depends on this.
    return JsonObject{
        {"success", true},
        {"name", "Other Club"},
        {"score", 777},
        {"rank_bonus", 11},
        {"current_bonus", 22},
        {"previous_bonus", 33},
        {"members", Json(JsonArray{Json(Member("Me", true, 5)), Json(Member("Mate", false, 4))})},
        {"ranked_on", "2024-3-15"},
        {"server_epoch", 1710500000},
        {"leaderboard_rank", "4"},
        {"commendables",
         Json(JsonArray{Json(JsonObject{
             {"id", "k1"}, {"player_name", "Mate"}, {"contribution", "4"}, {"avatar_id", "1"}})})},
        {"commendations", Json(JsonArray{})}};
}

using Break = std::function<void(JsonObject&)>;

// Gives a break that drops one key. The key is captured by value because the break runs after this
// function has returned.
Break Without(std::string key) {
    return [key](JsonObject& reply) { reply.Erase(key); };
}
// Gives a break that sets one top-level key, replacing the good value with one of another kind or
// range.
Break With(std::string key, Json value) {
    return [key, value](JsonObject& reply) { reply.Set(key, value); };
}
// Marks the first mes entries as the player. Members(3, 2) makes M0 and M1 the player and M2 a
// plain member, while Members(101, 1) has exactly one player, so that only its length is wrong.
JsonArray Members(std::size_t count, std::size_t mes) {
    JsonArray members;
    for (std::size_t i = 0; i < count; ++i) {
        members.push_back(Json(Member(fmt::format("M{}", i), i < mes, 1)));
    }
    return members;
}
// Puts a single own entry in place of the whole list and changes one field of it. The list still
// names the player once, so the changed field is the sole reason for a refusal. A nullptr value
// sends the field as JSON null; it does not remove the key.
Break MemberWith(std::string key, Json value) {
    return [key, value](JsonObject& reply) {
        JsonObject me = Member("Me", true, 5);
        me.Set(key, value);
        reply.Set("members", Json(JsonArray{Json(std::move(me))}));
    };
}
// Does for the commendables what MemberWith does for the members: one slot that is valid but for
// the given field.
Break CommendableWith(std::string key, Json value) {
    return [key, value](JsonObject& reply) {
        JsonObject slot{
            {"id", "k1"}, {"player_name", "Mate"}, {"contribution", "4"}, {"avatar_id", "1"}};
        slot.Set(key, value);
        reply.Set("commendables", Json(JsonArray{Json(std::move(slot))}));
    };
}

// Starts from a fresh good reply each time, so breaks never add up between cases and each case is
// wrong in one place only.
ServerReply Broken(const Break& breakIt) {
    JsonObject reply = GoodReply();
    breakIt(reply);
    return ServerReply::Json(Json(std::move(reply)).Write());
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The reply is held as a function and is therefore built when its case runs, not when the cases
// are registered.
struct FaultCase {
    const char* name;
    std::function<ServerReply()> reply;
};

// What a failed reply must leave as it was.
std::string Snapshot(const engine::Prefs& prefs) {
    // Everything goes into one string, so a single comparison covers the model and a mismatch
    // prints both states whole. The unsent points are included, since a failed PUT must not use
    // them up. A club without a name reads as "-".
    std::string text = fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", ClubManager::clubName().value_or("-"),
        ClubManager::clubScore(), ClubManager::clubUserCount(), ClubManager::clubUserRank(),
        ClubManager::clubRank(), ClubManager::availableClubRankBonus(),
        ClubManager::availableClubMilestoneBonus(),
        ClubManager::availableYesterdayClubMilestoneBonus(), ClubManager::availableClubMvpBonus(),
        ClubManager::ServerUserFbid(), ClubManager::serverOffsetTime().count(),
        ClubManager::commendables().size(), ClubManager::contributionToSync());
    // A key that was never stored reads as "absent", not as 0, so a failed reply that wrote a zero
    // would still be noticed. Text values are taken as they are and the others are read as
    // integers.
    for (const char* key : {ClubManager::kLastRankedOnKey, ClubManager::kCollectedRankKey,
                            ClubManager::kCollectedMilestoneKey, ClubManager::kCollectedMvpKey,
                            ClubManager::kCollectedYesterdayKey}) {
        const auto value = prefs.GetValue(key);
        text += fmt::format("|{}={}", key,
                            value ? (std::holds_alternative<std::string>(*value)
                                         ? std::get<std::string>(*value)
                                         : std::to_string(prefs.GetInt(key)))
                                  : "absent");
    }
    for (const auto& id : ClubManager::commendedIdsToSync()) text += "|" + id;
    return text;
}

// Serves both TEST_P and TEST_F tests. GetParam() may be called only in the parameterised ones; a
// plain TEST_F has no case to return.
class ClubFaultTest : public testing::ClubFixture,
                      public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ClubFaultTest, TheOldModelStaysTheFailureShowsAndNothingSavedChanges) {
    // A good sync comes first so that there is a model to lose; against an empty model, a reply
    // that wiped everything could go unnoticed.
    clubs().SetBonuses({.rank = 100, .current = 40, .previous = 30, .mvp = 20});
    ASSERT_EQ(SyncNow(), true);
    // The points and the thanks are added after the good sync, which would otherwise have sent
    // them, and before the snapshot, which therefore holds 30 and c1.
    ClubManager::AddContribution(30);
    ClubManager::commend("c1");
    const std::string before = Snapshot(prefs());

    auto& buttonObject = engine::GameObject::Create("Club button");
    auto& noClub = engine::GameObject::Create("No club");
    auto& button = buttonObject.AddComponent<UIClubButton>();
    button.NoClubsAvailableStuff = &noClub;
    // Puts the button into its club look first. Without this step the check at the end could pass
    // on the object's initial state instead of on the failure.
    button.callback(true, false);
    ASSERT_FALSE(noClub.ActiveSelf());

    // The fault answers one PUT only, so the sync at the end of the test gets an ordinary reply
    // again. It has to be queued before the sync starts.
    server.AnswerOnce("PUT", kClub, GetParam().reply());
    // An empty optional means the callback has not run yet, which a plain bool could not tell from
    // a reported failure.
    std::optional<bool> outcome;
    ClubManager::sync([&](bool ok) { outcome = ok; }, &button, false);
    // The wait is bounded, and the assertion ends the test if the callback never comes, so the
    // outcome below is never read while empty.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return outcome.has_value(); }, 1500));
    // The state is compared after settling and not straight after the callback, so a change that
    // arrives late is caught too.
    Settle();

    EXPECT_FALSE(*outcome);
    EXPECT_EQ(Snapshot(prefs()), before);
    EXPECT_FALSE(ClubManager::hasRolledOver());
    EXPECT_FALSE(ClubManager::synching());
    EXPECT_TRUE(noClub.ActiveSelf()) << "the button shows its no-club look";

    ASSERT_EQ(SyncNow(), true);
    // Exactly one delivery of 30 shows that the failed PUT neither lost the points nor made them
    // count twice.
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{30}) << "the points go next";
    EXPECT_EQ(clubs().Thanked(), std::vector<std::string>{"c1"});
}

// ServerError says success in its body, so the status of 500 alone must fail it. ScorePastInt
// sends 2^40, or 1,099,511,627,776, where a 32-bit integer ends at 2,147,483,647. RankedOnNoDay
// has the shape of a date, but February has no 30th. EpochPastTheCalendar is the first second
// after 9999-12-31T23:59:59Z. Lists of 101 entries, a name of 65 characters and a social id of 33
// must be refused for their length. MeWithoutMvp sends a null, which must count as no bonus given.
INSTANTIATE_TEST_SUITE_P(
    Replies, ClubFaultTest,
    ::testing::Values(
        FaultCase{"ServerError", [] { return ServerReply::Json(R"({"success":true})", 500); }},
        FaultCase{"ConnectionReset", [] { return ServerReply::Failing(Fault::CloseConnection); }},
        FaultCase{"NotJson", [] { return ServerReply::Bytes("<html>busy</html>", "text/html"); }},
        FaultCase{"JsonArray", [] { return ServerReply::Json("[1,2]"); }},
        FaultCase{"SuccessFalse", [] { return Broken(With("success", false)); }},
        FaultCase{"NoSuccess", [] { return Broken(Without("success")); }},
        FaultCase{"NoScore", [] { return Broken(Without("score")); }},
        FaultCase{"ScoreAsText", [] { return Broken(With("score", "many")); }},
        FaultCase{"ScoreFractional", [] { return Broken(With("score", 1.5)); }},
        FaultCase{"ScorePastInt", [] { return Broken(With("score", std::int64_t{1} << 40)); }},
        FaultCase{"NoName", [] { return Broken(Without("name")); }},
        FaultCase{"NoMembers", [] { return Broken(Without("members")); }},
        FaultCase{"MembersNotAList", [] { return Broken(With("members", "x")); }},
        FaultCase{"NoMe", [] { return Broken(With("members", Json(Members(3, 0)))); }},
        FaultCase{"TwoMe", [] { return Broken(With("members", Json(Members(3, 2)))); }},
        FaultCase{"TooManyMembers", [] { return Broken(With("members", Json(Members(101, 1)))); }},
        FaultCase{"MemberNotAnObject",
                  [] { return Broken(With("members", Json(JsonArray{Json(1)}))); }},
        FaultCase{"MeWithoutMvp", [] { return Broken(MemberWith("mvp_bonus", nullptr)); }},
        FaultCase{"MeAsText", [] { return Broken(MemberWith("me", "yes")); }},
        FaultCase{"AvatarAsText", [] { return Broken(MemberWith("avatar", "two")); }},
        FaultCase{"NoRankedOn", [] { return Broken(Without("ranked_on")); }},
        FaultCase{"RankedOnNoDay", [] { return Broken(With("ranked_on", "2016-2-30")); }},
        FaultCase{"RankedOnWords", [] { return Broken(With("ranked_on", "yesterday")); }},
        FaultCase{"RankedOnPlaceholder", [] { return Broken(With("ranked_on", "0-0-0")); }},
        FaultCase{"RankedOnTrailing", [] { return Broken(With("ranked_on", "2016-3-1-2")); }},
        FaultCase{"EpochNegative", [] { return Broken(With("server_epoch", -1)); }},
        FaultCase{"EpochPastTheCalendar",
                  [] { return Broken(With("server_epoch", std::int64_t{253402300800})); }},
        FaultCase{"EpochAsText", [] { return Broken(With("server_epoch", "soon")); }},
        FaultCase{"NoLeaderboardRank", [] { return Broken(Without("leaderboard_rank")); }},
        FaultCase{"LeaderboardRankWords", [] { return Broken(With("leaderboard_rank", "4th")); }},
        FaultCase{"TooManyCommendables",
                  [] {
                      // Builds 101 slots with distinct ids from k0 to k100, each valid by itself,
                      // so neither a duplicate nor a bad field can be the cause of the refusal,
                      // only the length.
                      return Broken([](JsonObject& reply) {
                          JsonArray slots;
                          for (int i = 0; i < 101; ++i) {
                              slots.push_back(Json(JsonObject{{"id", fmt::format("k{}", i)},
                                                              {"player_name", "Mate"},
                                                              {"contribution", "1"},
                                                              {"avatar_id", "1"}}));
                          }
                          reply.Set("commendables", Json(std::move(slots)));
                      });
                  }},
        FaultCase{"CommendationWithoutGroup",
                  [] {
                      // The good reply sends an empty list here, so this one entry, which has a
                      // name and points but no group, is the whole fault.
                      return Broken(With("commendations",
                                         Json(JsonArray{Json(JsonObject{{"player_name", "Mate"},
                                                                        {"contribution", "4"}})})));
                  }},
        FaultCase{"NameWithAControlCharacter", [] { return Broken(With("name", "Club\x07")); }},
        FaultCase{"NamePastItsBound", [] { return Broken(With("name", std::string(65, 'n'))); }},
        FaultCase{"MemberNameWithANewline", [] { return Broken(MemberWith("name", "a\nb")); }},
        FaultCase{"SocialIdThatClimbsPaths",
                  [] { return Broken(MemberWith("fbid", "../../etc/passwd")); }},
        FaultCase{"SocialIdPastItsBound",
                  [] { return Broken(MemberWith("fbid", std::string(33, '1'))); }},
        FaultCase{"CommendableIdWithASlash", [] { return Broken(CommendableWith("id", "k/1")); }},
        FaultCase{"CommendableIdEmpty", [] { return Broken(CommendableWith("id", "")); }}),
    [](const auto& param) { return std::string(param.param.name); });

// The client's own time-out gives the PUT up as a failure; it ships at 10 seconds, lowered
// here to the least so the test is not held by it.
TEST_F(ClubFaultTest, ASlowServerTimesOutAsAFailure) {
    // The shipped value is read before the test lowers it.
    EXPECT_EQ(ClubManager::RequestTimeout(), std::chrono::seconds(10));
    ASSERT_EQ(SyncNow(), true);
    const std::string before = Snapshot(prefs());
    // Lowered only after the good sync, so that the ordinary request above still has the full ten
    // seconds.
    ClubManager::RequestTimeout(std::chrono::seconds(1));
    // Held past the time-out; the server's stop at the end cuts the wait short.
    server.AnswerOnce("PUT", kClub, ServerReply::Delayed(std::chrono::seconds(30)));
    std::optional<bool> outcome;
    // No button takes part here; only the callback reports the outcome.
    ClubManager::sync([&](bool ok) { outcome = ok; }, {}, false);
    // The limit is far above the 1500 used for replies that come at once, because this outcome
    // arrives only after the one-second time-out has run.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return outcome.has_value(); }, 100000));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(Snapshot(prefs()), before);
}

// Only the name differs from GoodReply, so this also proves that the base reply is accepted.
// Without that, the broken cases could all be refused for a reason other than their own break. The
// id 777 comes from the entry marked as the player, and the rank arrives as the text "4" and is
// read as a number.
TEST_F(ClubFaultTest, AGoodReplyWithSquareBracketsInNamesIsTaken) {
    server.AnswerOnce("PUT", kClub, Broken(With("name", "[ff0000]Red[-]")));
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubManager::clubName(), "[ff0000]Red[-]") << "kept as sent; labels escape it";
    EXPECT_EQ(ClubManager::ServerUserFbid(), "777");
    EXPECT_EQ(ClubManager::clubRank(), 4);
}

}  // namespace
}  // namespace zentorra
