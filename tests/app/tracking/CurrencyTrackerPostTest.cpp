/*
 * Tests when the currency tally is posted, what the body holds and what is left afterwards.
 * Tracked events add to sums by name and to weighted aggregates; an event more than three minutes
 * after the last update sends both to /api/events. Tests therefore advance the clock first, hand
 * over an event next, and then step frames until the answer has arrived. A success takes off what
 * was posted, while a failure leaves it all for the next post.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/tracking/CurrencyTracker.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingComponent.h"
#include "app/tracking/TrackingTestSupport.h"
#include "engine/net/Reachability.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The tracked app against the test game server: its currency tally posts through the app's
// request queue over real sockets, on a clock the test moves.
class CurrencyPostTest : public testing::TrackingFixture {
protected:
    CurrencyPostTest() {
        StartTrackedApp(server.Url());
        // The tally's body names the player's server id: let the registration be answered
        // first, however slowly the loopback server runs.
        EXPECT_TRUE(testsupport::StepUntil(world, [] {
            // A blank id counts as unregistered: the search is for a character that is not a
            // space, so an empty id and one of spaces both keep the frames stepping.
            const Player* player = App::Player();
            return player != nullptr && player->id.find_first_not_of(' ') != std::string::npos;
        }));
    }
    // Runs before the members are destroyed, so transfers are drained while the test server and
    // the reachability override still exist.
    ~CurrencyPostTest() override { testsupport::DrainTransfers(world); }

    CurrencyTracker& tally() { return *App::GetComponent<TrackingComponent>()->Currency(); }

    // Goes through the shared manager and so reaches the app's own tracker. The tests that build a
    // tracker themselves call track on it directly.
    static void Hand(const char* event, const char* amount) {
        TrackerManager::Instance().track(event, engine::JsonObject{{"Amount", amount}});
    }
    // Holds the bodies the server received, oldest first, those it answered with an error
    // included. The parse result is dereferenced, so each body must be JSON.
    std::vector<engine::Json> Posts() const {
        std::vector<engine::Json> bodies;
        for (const auto& request : server.RequestsTo("POST", "/api/events")) {
            bodies.push_back(*engine::Json::Parse(request.body));
        }
        return bodies;
    }
    // Steps frames until the post in flight has its answer.
    void AwaitAnswer() {
        // Ends at once when no post is in flight, so it does not prove that one was made; the
        // checks on Posts() do.
        ASSERT_TRUE(testsupport::StepUntil(world, [this] { return !tally().Synching(); }));
    }
    // The map is sorted by name, so the text has one fixed form and can be compared with the saved
    // file or a literal.
    static std::string TallyText(const std::map<std::string, engine::Decimal>& tally) {
        engine::JsonObject text;
        for (const auto& [name, value] : tally) text.Set(name, value);
        return engine::Json(std::move(text)).Write();
    }

    // Members are built before the constructor's body runs, so the app starts online and with a
    // server to talk to.
    engine::net::ScopedReachability online{true};
    testsupport::TestGameServer server;
};

TEST_F(CurrencyPostTest, TheTallyIsPostedAtMostEveryThreeMinutes) {
    // The hands come one, two and three minutes after the start. The wait must be exceeded, not
    // just reached, so one more second makes the difference.
    clock().Advance(minutes(1));
    Hand(Events::HAND_SPEND, "100");
    clock().Advance(minutes(1));
    Hand(Events::HAND_SPEND, "50");
    clock().Advance(minutes(1));
    Hand(Events::HAND_WIN, "250");
    world.StepFrames(5);
    EXPECT_TRUE(Posts().empty()) << "three minutes are not more than three minutes";

    clock().Advance(seconds(1));
    Hand(Events::HAND_WIN, "50");
    AwaitAnswer();
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    const Player& player = *App::Player();
    // The sums are 100 + 50 spent and 250 + 50 won. Each win is divided by the latest spend, 50,
    // so 5 + 1 gives an f_amount of 6, and the weight of 2 is the number of ratios.
    const engine::JsonObject expected{
        {"user_public_id", player.id},
        {"data", engine::JsonObject{{"Hand Spend", *engine::Json::Number("150")},
                                    {"Hand Win", *engine::Json::Number("300")}}},
        {"bucket", player.playerBucket},
        {"economy", "157"},
        {"purchaser", false},
        {"weighted_data",
         engine::JsonObject{
             {"Weighted Hand RTP",
              engine::JsonObject{{"weight", 2}, {"f_amount", *engine::Json::Number("6")}}}}},
    };
    EXPECT_EQ(posts[0].Write(), engine::Json(expected).Write());
    EXPECT_TRUE(tally().Tally().empty());
    EXPECT_EQ(tally().LastUpdate(), clock().UtcNow());
    EXPECT_EQ(prefs().GetString("CurrencyTrackerLastUpdate"), clock().UtcNow().ToString());

    // The wait runs from the last post: two minutes are too few, 3:01 is enough. Both spends of 10
    // are in the second body, and without a win there is no ratio, so weighted_data is left out.
    clock().Advance(minutes(2));
    Hand(Events::HAND_SPEND, "10");
    world.StepFrames(5);
    EXPECT_EQ(Posts().size(), 1u) << "two minutes after the last post";
    clock().Advance(minutes(1) + seconds(1));
    Hand(Events::HAND_SPEND, "10");
    AwaitAnswer();
    ASSERT_EQ(Posts().size(), 2u);
    EXPECT_EQ(Posts()[1].Find("data")->Write(), R"({"Hand Spend":20})");
    EXPECT_EQ(Posts()[1].Find("weighted_data"), nullptr) << "no aggregate since the last post";
}

TEST_F(CurrencyPostTest, NothingTalliedIsLostWhileAPostIsInFlightOrFails) {
    // The cases build on each other, each starting with what the one before left. The success
    // takes the posted 100 off 130 and leaves 30 and the win of 200. The failures take off
    // nothing: 130 and 200 are posted and grow to 160 and 400, then 260 and 400 grow to 290 and
    // 600.
    const struct {
        testsupport::ServerReply reply;
        const char* posted;
        const char* keptAfter;  // for the next post
    } cases[] = {
        {testsupport::ServerReply::Json(R"({"success":true})"), R"({"Hand Spend":100})",
         R"({"Hand Spend":30,"Hand Win":200})"},
        {testsupport::ServerReply::Json(R"({"error":"busy"})", 500),
         R"({"Hand Spend":130,"Hand Win":200})", R"({"Hand Spend":160,"Hand Win":400})"},
        {testsupport::ServerReply::Failing(testsupport::Fault::CloseConnection),
         R"({"Hand Spend":260,"Hand Win":400})", R"({"Hand Spend":290,"Hand Win":600})"},
    };
    for (const auto& c : cases) {
        server.AnswerOnce("POST", "/api/events", c.reply);
        clock().Advance(minutes(3) + seconds(1));
        Hand(Events::HAND_SPEND, "100");  // the first tally after the wait posts
        ASSERT_TRUE(tally().Synching());
        // The body has already been made up, so these amounts wait for the next one. The win comes
        // before the spend of 30, so its ratio is 200 / 100 = 2.
        Hand(Events::HAND_WIN, "200");  // these two come while the post is in flight
        Hand(Events::HAND_SPEND, "30");
        EXPECT_EQ(engine::Files::ReadText(dataDir / "config_files" / "CurrencyTracker.txt"),
                  TallyText(tally().Tally()))
            << "the file holds what is in flight too, so a crash loses nothing";
        AwaitAnswer();
        EXPECT_EQ(Posts().back().Find("data")->Write(), c.posted);
        EXPECT_EQ(TallyText(tally().Tally()), c.keptAfter);
    }

    // This post succeeds with 290 + 100 spent and 600 won. Each case added one ratio of 2, hence a
    // weight of 3 and an f_amount of 6.
    clock().Advance(minutes(3) + seconds(1));
    Hand(Events::HAND_SPEND, "100");
    AwaitAnswer();
    const engine::Json last = Posts().back();
    EXPECT_EQ(last.Find("data")->Write(), R"({"Hand Spend":390,"Hand Win":600})");
    EXPECT_EQ(last.Find("weighted_data")->Write(),
              R"({"Weighted Hand RTP":{"weight":3,"f_amount":6}})")
        << "the ratios of the failed posts went with it";
    EXPECT_TRUE(tally().Tally().empty());
}

TEST_F(CurrencyPostTest, AnUnreachableServerLeavesTheTallyGrowing) {
    // Overrides the fixture's online state until the test body ends. Ten minutes are well past the
    // wait, so it is the missing connection that holds the post back.
    engine::net::ScopedReachability offline{false};
    clock().Advance(minutes(10));
    Hand(Events::HAND_SPEND, "100");
    Hand(Events::HAND_SPEND, "100");
    world.StepFrames(5);
    EXPECT_TRUE(Posts().empty());
    EXPECT_EQ(TallyText(tally().Tally()), R"({"Hand Spend":200})");
}

TEST_F(CurrencyPostTest, WithoutAnEconomyVersionTheBodyHasNone) {
    // The app's own tracker has version 157, while this one is never given any. It gets its event
    // by a direct call, so the single post counted is its own.
    auto bare = std::make_shared<CurrencyTracker>(App::ApiRequester());
    bare->AddEvent("Spin Spend", "Amount");
    clock().Advance(minutes(4));
    engine::JsonObject data{{"Amount", "5"}};
    bare->track("Spin Spend", data);
    ASSERT_TRUE(testsupport::StepUntil(world, [&bare] { return !bare->Synching(); }));
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].Find("economy"), nullptr);
}

TEST_F(CurrencyPostTest, PlaysUntilOutOfCreditsAndBonusCollectsAreAggregated) {
    auto tracker = std::make_shared<CurrencyTracker>(App::ApiRequester());
    for (const char* name : {Events::PERIODIC_CREDITS, Events::PURCHASE_CREDITS,
                             Events::OUT_OF_CREDITS, Events::SPIN_WIN}) {
        tracker->AddEvent(name, "Amount");
    }
    // Matching by pattern lets an event with more words behind the name be heard too, and the
    // tally keeps the full name as its key.
    tracker->AddEvent(EventPattern(Events::SPIN_SPEND), "Amount");
    tracker->AddEvent(EventPattern(Events::FREE_SPIN_WIN), "Amount");
    const auto send = [&tracker](const std::string& name, const char* amount) {
        engine::JsonObject data{{"Amount", amount}};
        tracker->track(name, data);
    };
    // The clock stands still through all these events, so nothing is posted and they gather for
    // one body.
    send(Events::SPIN_WIN, "40");  // before any spend: tallied, no ratio
    send(Events::PERIODIC_CREDITS, "200.7");
    send(Events::PURCHASE_CREDITS, "5000");
    // Each paid spin is one play in both running counts, the one since the bonus and the one since
    // the purchase, so both reach 3.
    for (int spin = 0; spin < 3; ++spin) send("Spin Spend Golden Dragon", "10");
    send(Events::FREE_SPIN_WIN, "30");  // a free spin's win is no ratio of a paid spin
    send(Events::SPIN_WIN, "25");
    // The first of these closes both counts with a weight of 1. An amount of 0 still makes an
    // entry in the tally.
    send(Events::OUT_OF_CREDITS, "0");
    send(Events::OUT_OF_CREDITS, "0");  // counting stopped at the first

    clock().Advance(minutes(3) + seconds(1));
    send(Events::SPIN_WIN, "5");
    ASSERT_TRUE(testsupport::StepUntil(world, [&tracker] { return !tracker->Synching(); }));
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].Find("data")->Write(),
              R"({"Free Spin Win":30,"Out of Credits":0,"Periodic Credits":200.7,)"
              R"("Purchase Credits":5000,"Spin Spend Golden Dragon":30,"Spin Win":70})");
    // The ratios are 25 / 10 and 5 / 10, so 2.5 + 0.5 = 3.0 with a weight of 2; the win of 40 had
    // no spend to be divided by. The bonus of 200.7 counts as 200 here, though the tally keeps its
    // fraction. The purchase amount is part of its aggregate's name.
    EXPECT_EQ(Posts()[0].Find("weighted_data")->Write(),
              R"({"Average Bonus Collect":{"weight":1,"amount":200},)"
              R"("Plays From Bonus to OOC":{"weight":1,"amount":3},)"
              R"("Plays From Purchase 5000 to OOC":{"weight":1,"amount":3},)"
              R"("Weighted Spin RTP":{"weight":2,"f_amount":3.0}})");
}

}  // namespace
}  // namespace zentorra
