/*
 * Runs the blackjack app frame by frame against a loopback game server and checks both the
 * requests it sends and what the replies do to the player and the saved data. A test seeds
 * preferences or server answers, calls Start to load the lobby scene, then steps with SettleAt
 * until a total number of API requests has arrived. The first sync registers by POST, a sync asked
 * for meanwhile is held, and once the id is known syncs go out by PUT. RestoreTest adds the
 * restore window and swaps the window hooks for recorders.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "app/server/ServerHandler.h"
#include "app/server/ServerTestSupport.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "appui/progress/BadRestoreCodes.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/progress/ProgressWindows.h"
#include "appui/progress/SaveGameManager.h"
#include "blackjack/BlackjackApp.h"
#include "engine/core/Events.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

using engine::Decimal;
using testsupport::Fault;
using testsupport::ServerReply;

constexpr const char* kUsers = "/api/users";
// A route pattern for the test server: a PUT to /api/users/1000 is answered and counted under it.
constexpr const char* kUser = "/api/users/<id>";

// Dereferences the parse result unchecked, so it is meant for requests whose body is known to be
// JSON.
engine::Json Body(const testsupport::RecordedRequest& request) {
    return *engine::Json::Parse(request.body);
}

// Keeps the order in which the object lists its keys, so the tests that compare the result also
// pin the order of the fields sent. The argument has to be an object.
std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *object.AsObject()) keys.push_back(key);
    return keys;
}

// The blackjack app started against the loopback game server.
class SyncTest : public testing::AppFixture {
protected:
    // Only registers the scenes. The app is built when Start loads the lobby, which leaves a test
    // room to seed preferences and server answers first.
    SyncTest() {
        const std::string url = server.Url();
        engine::SceneManager::RegisterScene("Lobby", [url] {
            auto& object = engine::GameObject::Create("App");
            auto& player = object.AddComponent<Player>();
            auto& app = object.AddComponent<BlackjackApp>();
            app.playerData = &player;
            // Loads the normal configuration and changes the address alone, so the other settings
            // are those the app loads for itself.
            auto config = std::make_shared<ApplicationConfig>(ApplicationConfig::Load());
            config->ProductionServerURL = url;
            app.appConfig = config;
        });
        // An empty scene, so that loading it triggers the sync of a scene load and brings nothing
        // else with it.
        engine::SceneManager::RegisterScene("Next", [] {});
    }
    // Members are destroyed after this body has run, so the server is still there while the last
    // transfers finish.
    ~SyncTest() override { testsupport::DrainTransfers(world); }

    virtual void Start() {
        engine::SceneManager::LoadScene("Lobby");
        listener_ = &world.Spawn<testing::ServerListener>("Server listener");
        // Keeps the listener through later scene loads, as listener_ would otherwise point at a
        // destroyed object.
        engine::DontDestroyOnLoad(listener_->gameObject());
    }
    // What the server had of its API; the share picture the social component fetches from the
    // server's own address is none of it.
    std::vector<testsupport::RecordedRequest> ApiRequests() const {
        std::vector<testsupport::RecordedRequest> api;
        for (auto& request : server.Requests()) {
            if (request.path.starts_with("/api/")) api.push_back(std::move(request));
        }
        return api;
    }
    // Steps until the server has had `count` API requests and the handler has no sync in flight.
    void SettleAt(std::size_t count) {
        // The count is the total since the server started, not the number of new requests. A
        // failed ASSERT leaves this helper only, and the test itself goes on.
        ASSERT_TRUE(testsupport::StepUntil(world, [&] { return ApiRequests().size() >= count; }));
        // A recorded request does not mean that its reply has been handled, so the transfers are
        // drained and a few more frames run before anything is checked.
        testsupport::DrainTransfers(world);
        world.StepFrames(3);
    }
    // Starts a registered player (id "1000") with nothing in flight.
    void StartRegistered() {
        Start();
        // The two requests are the registering POST and the PUT of the sync held behind it, so
        // tests that start here count on from 3.
        SettleAt(2);
        ASSERT_EQ(player().id, "1000");
        listener().posts.clear();
    }

    // Looks the player up afresh on each call and needs a running app, so call it after Start.
    Player& player() { return *App::Player(); }
    ServerHandler& handler() { return *ServerHandler::Instance(); }
    testing::ServerListener& listener() { return *listener_; }

    testsupport::TestGameServer server;
    // Makes the app see a network for the whole test unless a test puts its own scope on top.
    engine::net::ScopedReachability reachable{true};

private:
    testing::ServerListener* listener_ = nullptr;
};

TEST_F(SyncTest, ANewPlayerRegistersOnceAndLaterSyncsUpdateIt) {
    Start();
    SettleAt(2);
    const auto posts = server.RequestsTo("POST", kUsers);
    EXPECT_GE(handler().RequestsAsked(), 2) << "start and the first scene's load both ask";
    // Two syncs were asked for while no id was known. A second POST would create a second player
    // on the server, so the later sync waits and goes out as the PUT checked below.
    ASSERT_EQ(posts.size(), 1u) << "one POST goes";
    const engine::Json created = Body(posts[0]);
    EXPECT_EQ(Keys(created), (std::vector<std::string>{"versions", "device", "bucket",
                                                       "device_properties", "ps_knobs"}));
    EXPECT_EQ(created.Find("versions")->Write(), R"({"specials":"1","knobs":"1"})");
    EXPECT_EQ(created.Find("device")->AsString(), player().uuid);
    EXPECT_EQ(created.Find("ps_knobs")->Write(), "true");
    EXPECT_EQ(posts[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(player().id, "1000");

    const auto puts = server.RequestsTo("PUT", kUser);
    ASSERT_EQ(puts.size(), 1u) << "the held sync goes once the id is known";
    EXPECT_EQ(puts[0].path, "/api/users/1000");
    const engine::Json updated = Body(puts[0]);
    // Unlike the POST, the update carries the user record and a _method field, and no device field
    // at the top level.
    EXPECT_EQ(Keys(updated),
              (std::vector<std::string>{"versions", "user", "bucket", "device_properties",
                                        "ps_knobs", "_method"}));
    EXPECT_EQ(updated.Find("_method")->AsString(), "PUT");
    const engine::Json* user = updated.Find("user");
    EXPECT_EQ(user->Find("vipinfo")->Write(), "1");
    EXPECT_EQ(user->Find("deviceId")->AsString(), player().uuid);
    // Credits go out as a bare JSON number, although the replies in these tests give them as text.
    EXPECT_EQ(user->Find("credits")->Write(), "500");

    engine::SceneManager::LoadScene("Next");
    SettleAt(3);
    EXPECT_EQ(server.RequestsTo("PUT", kUser).size(), 2u) << "a scene load syncs by PUT";
    EXPECT_EQ(server.RequestsTo("POST", kUsers).size(), 1u);
}

TEST_F(SyncTest, AFailedRegistrationRegistersAgainForTheHeldSync) {
    // Replaces the answer to the first POST alone; the second gets the server's usual reply.
    server.AnswerOnce("POST", kUsers, ServerReply::Json(R"({"error":1})", 500));
    Start();
    SettleAt(2);
    EXPECT_EQ(server.RequestsTo("POST", kUsers).size(), 2u);
    // Without an id the held sync cannot be a PUT, so it becomes the second registration. No third
    // request follows, since that sync has then been served.
    EXPECT_EQ(server.RequestsTo("PUT", kUser).size(), 0u);
    EXPECT_EQ(player().id, "1000");
}

TEST_F(SyncTest, ARecordWithAnEmptyIdRegistersAndTakesTheServersId) {
    // Written before Start so that the player finds this record when the lobby is built.
    prefs().SetInt(Player::key_created, 1);
    prefs().SetString("player_uuid", "an-old");
    prefs().SetString("player_id", "");
    Start();
    SettleAt(2);
    EXPECT_EQ(server.RequestsTo("POST", kUsers).size(), 1u);
    EXPECT_EQ(player().id, "1000");
    EXPECT_EQ(server.RequestsTo("PUT", kUser).size(), 1u) << "never PUT \"/api/users/\"";
}

TEST_F(SyncTest, TheSocialNetworkIdGoesInExactlyOneSync) {
    prefs().SetString(ServerHandler::kFacebookUserIdKey, "fb-77");
    // Failing the first request shows that the id is marked as sent when it goes out, not when the
    // server accepts it.
    server.AnswerOnce("POST", kUsers, ServerReply::Json("{}", 500));
    Start();
    SettleAt(2);
    const auto requests = ApiRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Body(requests[0]).Find("fb_auid")->AsString(), "fb-77") << "even though it failed";
    // This is the registration tried again, and it must not repeat the id.
    EXPECT_EQ(Body(requests[1]).Find("fb_auid"), nullptr);
    EXPECT_EQ(prefs().GetString(ServerHandler::kFacebookSentKey, ""), "sent");
}

TEST_F(SyncTest, TheRepliesKnobsAndModelsAreKept) {
    StartRegistered();
    server.AnswerOnce(
        "PUT", kUser,
        ServerReply::Json(
            R"({"meta":{"versions":{"specials":7,"knobs":2}},"user":{"id":"1000"},)"
            R"("data":{"knobs":{"gameplay":{"cu_lp_days":10},"update_prompt":{"x":1},)"
            R"("unlisted":{}},"specials":{"hh":[1,2]}}})"));
    handler().RequestDataFlush();
    SettleAt(3);
    EXPECT_EQ(listener().posts, (std::vector<std::string>{"OnServerResponded"}));
    EXPECT_EQ(prefs().GetString("gameplay", ""), R"({"cu_lp_days":10})");
    EXPECT_EQ(prefs().GetString("update_prompt", ""), R"({"x":1})");
    // The knob group named unlisted came in the same reply as the other two, so being in a reply
    // is not enough for a group to be saved.
    EXPECT_FALSE(prefs().HasKey("unlisted"));
    // The live model answers with the new value as well, with no restart in between.
    EXPECT_EQ(App::Storage()->getKnobs()->DaysToShowCSForSpender(), 10);
    EXPECT_EQ(engine::Files::ReadText(engine::Files::DataPath() / "config_files/specials.txt"),
              R"({"version":7,"specials":{"hh":[1,2]}})");
}

TEST_F(SyncTest, AnAwardArrivesIsCashedOnceAndTheBlobIsPosted) {
    StartRegistered();
    const ServerReply withAward = ServerReply::Json(
        R"({"meta":{"versions":{}},"user":{"id":"1000","awards":[)"
        R"({"id":"gift-1","kind":"credits","amount":"500"},{"kind":"chances","amount":3}]}})");
    // A standing answer, unlike AnswerOnce: each PUT from here on brings the same gift, including
    // the one sent after it has been cashed.
    server.Answer("PUT", kUser, withAward);
    handler().RequestDataFlush();
    handler().RequestDataFlush();
    // Two requests from the start plus one for each flush make 4; the blob sent on cashing is the
    // fifth.
    SettleAt(4);
    ASSERT_EQ(handler().Awards().size(), 1u) << "sent twice, taken in once";

    handler().CashOutAward(handler().Awards()[0].id);
    SettleAt(5);
    // 500 credits at the start and 500 from the gift. The chances entry next to it was not taken
    // in.
    EXPECT_EQ(player().credits(), Decimal(1000));
    const auto blobs = server.RequestsTo("POST", "/api/blobs");
    ASSERT_EQ(blobs.size(), 1u);
    const engine::Json blob = Body(blobs[0]);
    EXPECT_EQ(blob.Find("type")->AsString(), "player");
    EXPECT_EQ(blob.Find("user_id")->AsString(), "1000");
    // The data field is a string that holds JSON, so it has to be parsed a second time.
    const auto data = engine::Json::Parse(*blob.Find("data")->AsString());
    ASSERT_TRUE(data && data->IsObject()) << "the record travels as JSON text";
    EXPECT_EQ(data->Find("credits")->Write(), "1000");

    handler().RequestDataFlush();
    SettleAt(6);
    EXPECT_TRUE(handler().Awards().empty()) << "the server sending it again grants nothing";
    EXPECT_EQ(player().credits(), Decimal(1000));
}

// What the restore windows asked of the window system.
class RestoreTest : public SyncTest {
protected:
    // The recorders capture this fixture and the hooks outlive it, so they are put back before the
    // fixture is gone.
    ~RestoreTest() override { ProgressHooks::Current() = ProgressHooks::Logging(); }

    // The app's start connects the real windows; the recorders go in after it.
    void Start() override {
        SyncTest::Start();
        world.StepFrames(1);
        // Notes the window type and priority as one text, such as "SuccessProgressPopup@128".
        ProgressHooks::Current().queueWindow = [this](std::string_view type, int priority) {
            asked.push_back(std::string(type) + "@" + std::to_string(priority));
        };
        // Records the title and drops the message, so a change of wording does not break the
        // tests.
        ProgressHooks::Current().showErrorPopup = [this](std::string_view title, std::string_view) {
            asked.push_back("error " + std::string(title));
        };
    }
    // Fills in both codes and sends the event instead of calling the window directly, which tests
    // that the window listens for it. The window must close itself on sending. A failed ASSERT
    // here ends the helper, not the test.
    void Restore(const char* supportId, const char* linkCode) {
        auto& window = world.Spawn<RestoreProgressPopUp>("RestoreProgressPopUp");
        ASSERT_TRUE(window.gameObject().ActiveSelf());
        window.OnSupportIdInput(supportId);
        window.OnLinkCodeInput(linkCode);
        engine::Events()->DispatchGlobal("sendRestoreProgressInfo");
        ASSERT_FALSE(window.gameObject().ActiveSelf());
        SettleAt(ApiRequests().size() + 1);
    }

    std::vector<std::string> asked;
};

TEST_F(RestoreTest, ALinkCodeBringsTheOtherProgressEvenWhenBehind) {
    StartRegistered();
    // Local progress is far ahead of the level 4 and 1200 credits that the import brings, so
    // keeping the higher values would fail the checks below.
    player().level = 20;
    player().SetCredits(Decimal(90000));
    server.Answer("POST", "/api/imports",
                  ServerReply::Json(R"({"success":true,"user":{"level":4,"credits":"1200",)"
                                    R"("experience_bind":"30","support":"4321-1",)"
                                    R"("link_code":"777777"}})"));
    Restore("1234-5678-9100", "654321");
    const auto imports = server.RequestsTo("POST", "/api/imports");
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].body, R"({"link_code":"654321","support_id":"1234-5678-9100",)"
                               R"("user_id":"1000"})");
    EXPECT_EQ(player().level, 4);
    EXPECT_EQ(player().credits(), Decimal(1200));
    EXPECT_EQ(player().linkCode, "777777");
    EXPECT_EQ(listener().posts, (std::vector<std::string>{"OnServerImportResponded"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"SuccessProgressPopup@128"}));
}

TEST_F(RestoreTest, TheCodesAreCheckedBeforeAnyRequest) {
    StartRegistered();
    auto& window = world.Spawn<RestoreProgressPopUp>("RestoreProgressPopUp");
    EXPECT_EQ(window.supportIdLabel, "support_id (ex. 1234-5678-9100)");
    for (const auto& c : testing::kBadRestoreCodes) {
        window.OnSupportIdInput(c.supportId);
        window.OnLinkCodeInput(c.linkCode);
        // Called directly, without the event, because the same window has to stay open and take
        // the next pair of codes.
        window.sendRecoverRequest();
        EXPECT_TRUE(window.errorShown) << c.supportId;
        EXPECT_EQ(window.errorMessage, c.error);
        EXPECT_TRUE(window.gameObject().ActiveSelf()) << "left open for correction";
    }
    window.OnLinkCodeInput("654321");
    EXPECT_FALSE(window.errorShown) << "typing hides the error line";
    // Gives a request that was sent by mistake a few frames to reach the server before its absence
    // is checked.
    world.StepFrames(3);
    EXPECT_TRUE(server.RequestsTo("POST", "/api/imports").empty());
}

TEST_F(RestoreTest, AFailedRestoreChangesNothing) {
    StartRegistered();
    player().SetCredits(Decimal(777));
    // A refusal, a success that is not a boolean, an HTTP error and a dropped connection. All four
    // must look the same to the player: one failure posted and one error popup each.
    const ServerReply failures[] = {
        ServerReply::Json(R"({"success":false})"), ServerReply::Json(R"({"success":"yes"})"),
        ServerReply::Json(R"({"error":"x"})", 500), ServerReply::Failing(Fault::CloseConnection)};
    for (const ServerReply& failure : failures) {
        server.AnswerOnce("POST", "/api/imports", failure);
        Restore("1234-5678", "111111");
    }
    EXPECT_EQ(player().credits(), Decimal(777));
    EXPECT_EQ(listener().posts, std::vector<std::string>(4, "OnServerImportFailed"));
    EXPECT_EQ(asked, std::vector<std::string>(4, "error error_restore_title"));
}

TEST_F(RestoreTest, AnUnsyncedRecordIsSentToSyncFirst) {
    // Holds the registration reply back for 200 ms, so the player still has no id when the restore
    // window opens.
    server.Answer("POST", kUsers, ServerReply::Delayed(std::chrono::milliseconds(200)));
    Start();
    world.StepFrames(2);
    auto& window = world.Spawn<RestoreProgressPopUp>("RestoreProgressPopUp");
    // The window closes itself on opening, because an import names the user by an id that this
    // player does not have yet.
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(asked, (std::vector<std::string>{"error connection_failed"}));
    SettleAt(1);
    EXPECT_TRUE(server.RequestsTo("POST", "/api/imports").empty());
}

// Every way a sync can go wrong: the app keeps running, the queue moves on, nothing saved goes.
TEST_F(SyncTest, FaultsOfTheServerLoseNothing) {
    StartRegistered();
    // One second is well below the 3000 ms delay of the first case, so that case ends by time-out
    // and not by a late reply.
    handler().timeoutSeconds = 1;
    player().SetCredits(Decimal(4321));
    // Saves the credits first, so that both the live value and the stored one can be compared
    // after each fault.
    player().SaveState();
    struct Case {
        const char* name;
        ServerReply reply;
        const char* notification;
    };
    // Some replies differ from a good one in a single point: the HTTP 500 has an acceptable body,
    // and the array wraps an acceptable object. The hostile id is the one case that is accepted,
    // with the id itself left out.
    const Case cases[] = {
        {"time-out", ServerReply::Delayed(std::chrono::milliseconds(3000)), "OnServerFailed"},
        {"HTTP 500", ServerReply::Json(R"({"meta":{"versions":{}}})", 500), "OnServerFailed"},
        {"reset", ServerReply::Failing(Fault::CloseConnection), "OnServerFailed"},
        {"not JSON", ServerReply::Bytes("<html>oops</html>", "text/html"), "OnServerFailed"},
        {"not an object", ServerReply::Json(R"([{"meta":{"versions":{}}}])"), "OnServerFailed"},
        {"no meta", ServerReply::Json(R"({"user":{"level":90,"credits":"1"}})"), "OnServerFailed"},
        {"50 MB", ServerReply::Failing(Fault::HugeBody), "OnServerFailed"},
        {"hostile id", ServerReply::Json(R"({"meta":{"versions":{}},"user":{"id":"../../x"}})"),
         "OnServerResponded"},
    };
    for (const Case& c : cases) {
        listener().posts.clear();
        // The fault hits the first of the two syncs below; the second gets the usual answer, so it
        // shows whether the queue moved on.
        server.AnswerOnce("PUT", kUser, c.reply);
        const std::size_t before = ApiRequests().size();
        handler().RequestDataFlush();
        handler().RequestDataFlush();
        // Waits for both notifications. In the time-out case the second sync cannot go before the
        // first has used up its full second.
        ASSERT_TRUE(testsupport::StepUntil(
            world, [&] { return listener().posts.size() >= 2; }, 20000))
            << c.name;
        EXPECT_EQ(listener().posts[0], c.notification) << c.name;
        EXPECT_EQ(listener().posts[1], "OnServerResponded") << c.name << ": the queue advanced";
        // Exactly two requests for two flushes: a failed sync is not sent again by itself.
        EXPECT_EQ(ApiRequests().size(), before + 2) << c.name;
        EXPECT_EQ(player().id, "1000") << c.name;
        EXPECT_EQ(player().credits(), Decimal(4321)) << c.name;
        EXPECT_EQ(prefs().GetString("player_credits", ""), "4321") << c.name;
    }
}

TEST_F(SyncTest, AStoredIdThatIsNoPlainTokenStaysOneSegment) {
    StartRegistered();
    // Set directly on the player, which skips the check that a server id goes through. Sent
    // unescaped, the ? would start a query and the # a fragment, and the recorded path would end
    // at b.
    player().id = "a/../b?x=1#y";
    handler().RequestDataFlush();
    SettleAt(3);
    const auto requests = ApiRequests();
    EXPECT_EQ(requests.back().method, "PUT");
    EXPECT_EQ(requests.back().path, "/api/users/a/../b?x=1#y") << "escaped, then decoded";
}

TEST_F(SyncTest, PersonalDataNeverReachesTheLog) {
    auto device = testing::TestDevice();
    device.registrationToken = "push-token-secret";
    device.googleAdId = "ad-id-secret";
    // Installed before Start, so that the syncs made while the app comes up already see these
    // tokens.
    platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(device));
    // Begins before Start, so messages logged during start-up and registration are searched too.
    engine::log::Capture log;
    Start();
    SettleAt(2);
    player().Email("someone@example.com");
    player().linkCode = "246810";
    handler().importProgress("1234-5678-9100", "135791");
    handler().RequestDataFlush();
    // Two requests from the start, one import and one sync.
    SettleAt(4);
    // Each message is searched for each secret, so one leak anywhere in the run fails the test.
    for (const auto& message : log.Messages()) {
        for (const std::string& secret :
             {std::string("someone@example.com"), player().uuid, std::string("push-token-secret"),
              std::string("ad-id-secret"), std::string("135791"), std::string("1234-5678-9100")}) {
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
        }
    }
}

TEST_F(SyncTest, OfflineNothingIsSent) {
    // Lies over the fixture's own online scope until the test ends, so the app is offline from its
    // first frame.
    engine::net::ScopedReachability offline(false);
    Start();
    world.StepFrames(10);
    EXPECT_EQ(ApiRequests().size(), 0u);
    EXPECT_GE(handler().RequestsAsked(), 1);
    // Still the single space of an unregistered player: the syncs were asked for, but no id was
    // made up locally.
    EXPECT_EQ(player().id, " ");
}

}  // namespace
}  // namespace zentorra
