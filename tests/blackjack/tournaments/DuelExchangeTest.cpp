// A duel's end against the loopback game server: the one PUT and its body, won and lost
// replies to the window, the credits and the history, and every way the exchange can fail.

#include <gtest/gtest.h>

#include <chrono>

#include "app/server/JsonApiRequester.h"
#include "blackjack/tournaments/TournamentFixture.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "support/NetStepping.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;
using testsupport::Fault;
using testsupport::ServerReply;
using namespace std::chrono_literals;

class DuelExchangeTest : public TournamentFixture {
protected:
    DuelExchangeTest() {
        // The server is a member, so it is already built when the constructor's body asks for its
        // URL.
        LoadTable(world, server.Url());
        // The body names the player's server id: the registration is answered first.
        EXPECT_TRUE(
            testsupport::StepUntil(world, [] { return !Player::IsUnsyncedId(App::Player()->id); }));
    }
    // Transfers are drained here because the server member is destroyed right after this body; the
    // world belongs to the base and outlives both.
    ~DuelExchangeTest() override { testsupport::DrainTransfers(world); }

    // Plays a duel of buy-in 1000 to its end with the final chips given.
    void EndDuel(const char* chips) {
        // The chips come as text, so a fraction such as "1234.5" reaches the Decimal exactly. With
        // tournamentHands at 1, the one playedTournamentHand call ends the duel, which the last
        // assertion confirms. A failed assertion leaves only this helper, not the calling test.
        blackjack::TournamentPanel::SetDuelMode(true);
        table().activateTournamentMode({"Classic Duel", 1000, 1000, false});
        ASSERT_TRUE(table().tournamentMode);
        table().tournamentPlayers().User().creds = *Decimal::Parse(chips);
        table().tournamentHands = 1;
        table().playedTournamentHand();
        ASSERT_FALSE(table().tournamentMode);
    }
    std::string Header() const { return window()->header->text(); }
    // The order matters: the header is read only once the window is shown. Any header other than
    // the waiting text counts as settled, whether the exchange succeeded or failed.
    bool Settled() const { return WindowShown() && Header() != "Connecting..."; }

    testsupport::TestGameServer server;
};

TEST_F(DuelExchangeTest, OnePutWithTheFinalChipsCutToAWholeNumber) {
    EndDuel("1234.5");
    world.StepFrames(2);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Header(), "Connecting...");
    EXPECT_EQ(window()->winningsLabel->text(), "...");
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return Settled(); }));
    const auto puts = server.RequestsTo("PUT", "/api/duels/<id>");
    ASSERT_EQ(puts.size(), 1U);
    // The path ends in the 1000 that EndDuel passes to the table, not in the player's id, which
    // travels in the body.
    EXPECT_EQ(puts[0].path, "/api/duels/1000");
    const auto body = engine::Json::Parse(puts[0].body);
    ASSERT_TRUE(body);
    // The whole body is compared as text, so an extra key fails too, as would a score of 1234.5 or
    // one rounded up to 1235.
    EXPECT_EQ(body->Write(),
              engine::Json(
                  engine::JsonObject{{"user_id", player().id}, {"score", 1234}, {"_method", "PUT"}})
                  .Write());
    EXPECT_NE(puts[0].contentType.find("application/json"), std::string::npos);
}

struct Settlement {
    const char* name;
    const char* chips;
    std::optional<ServerReply> reply;  // none: the canned one
    std::string header;
    std::string place;
    std::string winnings;
    std::string exp;
    // The balance after the result: 99000 plus the payout, so 100900 for a win of 1,900 and 99000
    // for a loss.
    std::int64_t credits;
    // 1 when the reply could be used, 0 when the exchange failed: a failed one still shows a loss
    // but leaves no history.
    int records;
};

class DuelSettlementTest : public DuelExchangeTest,
                           public ::testing::WithParamInterface<Settlement> {};

// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Settlement& s, std::ostream* out) {
    *out << s.name;
}

TEST_P(DuelSettlementTest, TheWindowCreditsAndHistoryFollowTheReply) {
    const Settlement& s = GetParam();
    // Must be set before EndDuel, which starts the exchange.
    if (s.reply) server.Answer("PUT", "/api/duels/<id>", *s.reply);
    // One second is well short of the 4000 ms that the TimeOut case holds its reply back.
    manager().duelTimeoutSeconds = 1;
    const Decimal experience = player().experience();
    const int level = player().level;
    EndDuel(s.chips);
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return Settled(); }));
    EXPECT_EQ(Header(), s.header);
    EXPECT_EQ(window()->placeLabel->text(), s.place);
    EXPECT_EQ(window()->winningsLabel->text(), s.winnings);
    EXPECT_EQ(window()->expLabel->text(), s.exp);
    EXPECT_EQ(player().credits(), Decimal(s.credits)) << "the prize is paid with the result";
    // The balance already includes the prize while the same amount counts as held: 100900 - 99000
    // = 1900 for a win, 0 for a loss. The exit below brings the held part to 0 and must leave the
    // balance as it is.
    EXPECT_EQ(Held(), Decimal(s.credits - 99000));
    EXPECT_TRUE(player().experience() != experience || player().level != level)
        << "the experience shown is granted";
    // Stops here on a wrong count, so front() is never called on an empty history.
    ASSERT_EQ(static_cast<int>(data().tournamentHistory.size()), s.records);
    if (s.records == 1) {
        const auto& record = data().tournamentHistory.front();
        EXPECT_EQ(record.name, "Classic Duel");
        EXPECT_EQ(std::to_string(record.rank), s.place);
        EXPECT_EQ(record.payout, s.credits - 99000);
    }
    // Follows the place shown, so a win against a nameless opponent is tracked as well, and no
    // loss is.
    EXPECT_EQ(Tracked("Duel Win 1000"), s.place == "1");

    // The queue moves on, and the exit releases the prize once.
    std::optional<std::string> next;
    // A second request through the same requester: its callback has to run even after a duel that
    // timed out or lost its connection.
    App::ApiRequester()->DoPost("/api/events", engine::JsonObject{},
                                [&](const std::string& url, const auto&) { next = url; });
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return next.has_value(); }));
    window()->ExitTournament();
    world.StepFrames(120);
    EXPECT_EQ(Held(), Decimal(0));
    EXPECT_EQ(player().credits(), Decimal(s.credits));
    EXPECT_TRUE(blackjack::TournamentPanel::duelMode()) << "back on the duels tab";
}

const std::string kLostToPlayer = "You lost to Player! (Score: 900)";

// The reply's winner flag decides, not the scores: ScoreNotWhole loses with 1234 chips against a
// score shown as 0. In that case the dueler 7 is shown as text and "1.5e" becomes 0, yet the reply
// still counts and is recorded. A missing dueler only falls back to the name Player. A missing
// winner, or one that is not a boolean, makes the whole reply a failure, as do success false,
// status 500 and a body that is not a JSON object.
INSTANTIATE_TEST_SUITE_P(
    Replies, DuelSettlementTest,
    ::testing::Values(
        Settlement{
            "Won", "1234", {}, "You BEAT Rival! (Score: 1000)", "1", "1,900", "2000", 100900, 1},
        Settlement{
            "Lost", "800", {}, "You lost to Rival! (Score: 1000)", "2", "0", "1000", 99000, 1},
        Settlement{"NoDueler", "1234",
                   ServerReply::Json(R"({"success":true,"winner":true,"dueler_score":"77"})"),
                   "You BEAT Player! (Score: 77)", "1", "1,900", "2000", 100900, 1},
        Settlement{"ScoreNotWhole", "1234",
                   ServerReply::Json(
                       R"({"success":true,"winner":false,"dueler":7,"dueler_score":"1.5e"})"),
                   "You lost to 7! (Score: 0)", "2", "0", "1000", 99000, 1},
        Settlement{"TimeOut", "800", ServerReply::Delayed(4000ms), kLostToPlayer, "2", "0", "1000",
                   99000, 0},
        Settlement{"Http500", "800", ServerReply::Json(R"({"success":true,"winner":true})", 500),
                   kLostToPlayer, "2", "0", "1000", 99000, 0},
        Settlement{"ConnectionClosed", "800", ServerReply::Failing(Fault::CloseConnection),
                   kLostToPlayer, "2", "0", "1000", 99000, 0},
        Settlement{"NotJson", "800", ServerReply::Bytes("<html>oops</html>", "text/html"),
                   kLostToPlayer, "2", "0", "1000", 99000, 0},
        Settlement{"NotAnObject", "800", ServerReply::Json(R"([true])"), kLostToPlayer, "2", "0",
                   "1000", 99000, 0},
        Settlement{"SuccessFalse", "800", ServerReply::Json(R"({"success":false,"winner":true})"),
                   kLostToPlayer, "2", "0", "1000", 99000, 0},
        Settlement{"NoWinner", "800", ServerReply::Json(R"({"success":true,"dueler":"X"})"),
                   kLostToPlayer, "2", "0", "1000", 99000, 0},
        Settlement{"WinnerNotBoolean", "800",
                   ServerReply::Json(R"({"success":true,"winner":"yes"})"), kLostToPlayer, "2", "0",
                   "1000", 99000, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zentorra::testing
