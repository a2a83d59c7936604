/*
 * Tests a queue of JSON requests that sends one at a time: the first starts at once, and the next
 * goes out when the one before it has ended. Each active request is a handler object in the scene,
 * named after its path, and the callback receives the full url plus an object, or nothing on
 * failure. The tests end a request in different ways, such as a good reply, a transport or parse
 * failure, a scene change, destruction of the handler or a throwing callback, and then queue a
 * second request to prove that the queue moved on. Replies arrive only while the world is stepped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/server/JsonApiRequester.h"
#include "app/server/NetworkThreadingHandler.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra::net {
namespace {

using testsupport::Fault;
using testsupport::ServerReply;
using namespace std::chrono_literals;

// One run of the callback. An empty reply covers every kind of failure; the cause is visible only
// in the log, if anywhere.
struct Call {
    std::string url;
    std::optional<engine::JsonObject> reply;
};

// The scene object driving the request to that path, if any (a path is no Find name).
engine::GameObject* HandlerObject(std::string_view path) {
    for (auto* handler : engine::FindObjectsOfType<NetworkThreadingHandler>()) {
        if (handler->gameObject().Name() == path) return &handler->gameObject();
    }
    return nullptr;
}

class JsonApiRequesterTest : public ::testing::Test {
protected:
    // Lobby is the active scene at the start, so loading Machine is a change of scene and loading
    // Lobby again is a reload.
    JsonApiRequesterTest() {
        engine::SceneManager::RegisterScene("Lobby", [] {});
        engine::SceneManager::RegisterScene("Machine", [] {});
        engine::SceneManager::LoadScene("Lobby");
    }
    // Callbacks made by Record() write into this fixture, so transfers are ended while its members
    // still exist.
    ~JsonApiRequesterTest() override { testsupport::DrainTransfers(world); }

    // A callback that records its call in calls.
    JsonCallback Record() {
        return [this](const std::string& url, const std::optional<engine::JsonObject>& reply) {
            calls.push_back({url, reply});
        };
    }

    // Waits for at least count calls; a test that must rule out extra ones steps further and
    // checks the size.
    bool StepUntilCalls(std::size_t count) {
        return testsupport::StepUntil(world, [&] { return calls.size() >= count; });
    }

    // Writes the reply back as JSON text so that a whole object can be compared in one string.
    // at() throws if that call never happened.
    std::string ReplyText(std::size_t call) const {
        return calls.at(call).reply ? engine::Json(*calls.at(call).reply).Write() : "nothing";
    }

    engine::log::Capture capture;
    engine::HeadlessWorld world;
    testsupport::TestGameServer server;
    // Has to stay below server: members are built in the order of declaration, and this one reads
    // the server's url.
    JsonApiRequester requester{server.Url()};
    std::vector<Call> calls;
};

TEST_F(JsonApiRequesterTest, RequestsOfOneFrameRunOneAfterAnother) {
    std::vector<std::size_t> sentBeforeCallback;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value because the callbacks run after the loop has ended. By reference,
        // they would all read a variable that is gone.
        requester.DoPost("/api/events", engine::JsonObject{{"n", i}},
                         [&, i](const std::string&, const std::optional<engine::JsonObject>&) {
                             // Counts what the server has seen when each callback runs. One at a
                             // time gives 1, 2, 3; sending all three together could show 3 already
                             // in the first callback.
                             sentBeforeCallback.push_back(server.RequestCount());
                             calls.push_back({std::to_string(i), std::nullopt});
                         });
    }
    EXPECT_NE(HandlerObject("/api/events"), nullptr) << "the first starts at once";

    ASSERT_TRUE(StepUntilCalls(3));

    EXPECT_EQ(calls[0].url + calls[1].url + calls[2].url, "012");
    EXPECT_EQ(sentBeforeCallback, (std::vector<std::size_t>{1, 2, 3}))
        << "each request is sent only after the previous callback ran";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[i].body, "{\"n\":" + std::to_string(i) + "}");
}

// The callback gets the server url joined with the path, even for a failure, so the caller can
// tell which request it was.
TEST_F(JsonApiRequesterTest, AGetThatIsNotFoundGivesTheFullUrlAndNothing) {
    requester.DoGet("/api/missing", Record());
    ASSERT_TRUE(StepUntilCalls(1));

    EXPECT_EQ(calls[0].url, server.Url() + "/api/missing");
    EXPECT_FALSE(calls[0].reply);
    EXPECT_TRUE(capture.Contains("DoGet(). WebException: "));
    EXPECT_TRUE(capture.Contains("(404)"));
}

// "[]" is valid JSON with a good status, so this is not logged as an error. The caller still gets
// nothing, as only an object counts as a reply.
TEST_F(JsonApiRequesterTest, AReplyThatIsNotAnObjectGivesNothingAndLogsNothing) {
    server.Answer("POST", "/api/events", ServerReply::Json("[]"));
    requester.DoPost("/api/events", engine::JsonObject{}, Record());
    ASSERT_TRUE(StepUntilCalls(1));

    EXPECT_FALSE(calls[0].reply);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 0u);
}

// The GET carries the JSON content type too, although it has no body. Because the queue keeps its
// order, requests[i] on the server belongs to calls[i] here.
TEST_F(JsonApiRequesterTest, EveryRequestSendsJsonWithItsMethodAndGetsTheObject) {
    requester.DoGet("/api/users/42", Record());
    requester.DoPut("/api/users/42", engine::JsonObject{{"_method", "PUT"}}, Record());
    requester.DoPost("/api/users", engine::JsonObject{{"device", "abc"}}, Record());
    ASSERT_TRUE(StepUntilCalls(3));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    const char* methods[] = {"GET", "PUT", "POST"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, methods[i]);
        EXPECT_EQ(requests[i].contentType, "application/json; charset=utf-8") << methods[i];
    }
    EXPECT_EQ(requests[1].body, R"({"_method":"PUT"})");
    EXPECT_EQ(ReplyText(1), R"({"meta":{"versions":{}},"user":{"id":"42"}})");
    EXPECT_EQ(ReplyText(2), R"({"meta":{"versions":{}},"user":{"id":"1000"}})");
}

TEST_F(JsonApiRequesterTest, ADroppableRequestEndsSilentlyOnASceneChangeAndTheNextStarts) {
    server.Answer("POST", "/api/errors", ServerReply::Delayed(5000ms));
    // 10 is the timeout in seconds and true lets a scene change drop the request. The reply is due
    // after 5 s, so neither the reply nor the timeout can end it before the scene change does.
    requester.DoPost("/api/errors", engine::JsonObject{}, Record(), 10, true);
    requester.DoPost("/api/events", engine::JsonObject{}, Record());
    // The first request must be on its way before the scene changes, otherwise the test would not
    // show a running transfer being dropped.
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return server.RequestCount() == 1; }));

    engine::SceneManager::LoadScene("Machine");
    ASSERT_TRUE(StepUntilCalls(1));

    EXPECT_EQ(calls[0].url, server.Url() + "/api/events");
    EXPECT_EQ(server.RequestsTo("POST", "/api/events").size(), 1u);
    // Leaves room for a late callback of the dropped request, which would raise the count to 2.
    world.StepFrames(5);
    EXPECT_EQ(calls.size(), 1u) << "the dropped request is never called back";
    EXPECT_EQ(HandlerObject("/api/errors"), nullptr);
}

// Loading the scene that is already active does not count as leaving it, so even a request with
// the drop flag lives on and delivers its reply.
TEST_F(JsonApiRequesterTest, AReloadOfTheSameSceneKeepsADroppableRequest) {
    server.Answer("POST", "/api/errors", ServerReply::Delayed(100ms));
    requester.DoPost("/api/errors", engine::JsonObject{}, Record(), 10, true);
    world.StepFrames(2);
    engine::SceneManager::LoadScene("Lobby");
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_TRUE(calls[0].reply);
}

TEST_F(JsonApiRequesterTest, ARequestWithoutTheDropFlagIsCalledBackAfterTheNewScene) {
    std::string sceneAtCallback;
    server.Answer("POST", "/api/users", ServerReply::Delayed(100ms, R"({"meta":{}})"));
    requester.DoPost("/api/users", engine::JsonObject{},
                     [&](const std::string& url, const std::optional<engine::JsonObject>& reply) {
                         // Read inside the callback, since the name after the wait would be
                         // Machine even if the callback had run before the switch.
                         sceneAtCallback = engine::SceneManager::ActiveSceneName();
                         calls.push_back({url, reply});
                     });
    world.StepFrames(2);
    engine::SceneManager::LoadScene("Machine");
    ASSERT_TRUE(StepUntilCalls(1));

    EXPECT_EQ(sceneAtCallback, "Machine");
    EXPECT_EQ(ReplyText(0), R"({"meta":{}})");
}

// The first request succeeds and the second ends in a 404, so both outcomes have to advance the
// queue with a null callback.
TEST_F(JsonApiRequesterTest, ARequestWithoutCallbackStillAdvancesTheQueue) {
    requester.DoPost("/api/blobs", engine::JsonObject{{"type", "player"}}, nullptr);
    requester.DoGet("/api/missing", nullptr);
    requester.DoPost("/api/events", engine::JsonObject{}, Record());
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_TRUE(calls[0].reply);
}

// Destroying the handler from outside counts as the end of its request. The first recorded call is
// the events one, so the destroyed request is not called back before the queue goes on.
TEST_F(JsonApiRequesterTest, AHandlerDestroyedBeforeItEndedLetsTheQueueGoOn) {
    server.Answer("POST", "/api/errors", ServerReply::Delayed(5000ms));
    requester.DoPost("/api/errors", engine::JsonObject{}, Record());
    requester.DoPost("/api/events", engine::JsonObject{}, Record());
    world.StepFrames(2);
    // The 5 s reply delay keeps this handler alive past the two frames, so the lookup finds it.
    engine::Destroy(*HandlerObject("/api/errors"));
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_EQ(calls[0].url, server.Url() + "/api/events");
}

// The exception must stay inside the queue's own handling: its text goes to the log, and the
// second callback can run only if the queue survived.
TEST_F(JsonApiRequesterTest, AThrowingCallbackIsLoggedAndTheQueueGoesOn) {
    requester.DoPost("/api/events", engine::JsonObject{},
                     [](const std::string&, const std::optional<engine::JsonObject>&) {
                         throw std::runtime_error("broken caller");
                     });
    requester.DoPost("/api/events", engine::JsonObject{}, Record());
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_TRUE(capture.Contains("broken caller"));
}

TEST_F(JsonApiRequesterTest, BodiesAreNeverLogged) {
    // The 500 forces an error message, so there is log output to search. It may name the method
    // and path, but not the body.
    server.Answer("POST", "/api/users", ServerReply::Json("{}", 500));
    requester.DoPost("/api/users", engine::JsonObject{{"email", "player@example.com"}}, Record());
    ASSERT_TRUE(StepUntilCalls(1));

    EXPECT_TRUE(capture.Contains("DoPost(). WebException: "));
    EXPECT_TRUE(capture.Contains("(POST /api/users)"));
    for (const auto& message : capture.Messages()) {
        EXPECT_EQ(message.text.find("player@example.com"), std::string::npos) << message.text;
    }
}

// Paths given to the queue begin with a slash, so keeping the one at the end of the server url
// would put two in a row in the joined url.
TEST_F(JsonApiRequesterTest, ServerUrlLosesATrailingSlash) {
    const JsonApiRequester slashed(server.Url() + "/");
    EXPECT_EQ(slashed.ServerURL(), server.Url());
}

// Whatever goes wrong, the caller gets nothing, the app keeps running and the next request in
// the queue is sent and answered.
struct FaultCase {
    const char* name;
    ServerReply reply;
    int timeoutSeconds = 10;
};

// GoogleTest finds this by its name and the argument's namespace and uses it to show the
// parameter; without it, a failure would print the raw bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class JsonApiRequesterFaultTest : public JsonApiRequesterTest,
                                  public ::testing::WithParamInterface<FaultCase> {};

// The fault is set for the imports path alone, so the events request behind it gets the server's
// normal answer. That second reply proves that the queue recovered, not merely that it called
// back.
TEST_P(JsonApiRequesterFaultTest, TheCallerGetsNothingAndTheQueueAdvances) {
    const FaultCase& fault = GetParam();
    server.Answer("POST", "/api/imports", fault.reply);
    requester.DoPost("/api/imports", engine::JsonObject{{"link_code", "X"}}, Record(),
                     fault.timeoutSeconds);
    requester.DoPost("/api/events", engine::JsonObject{}, Record());

    ASSERT_TRUE(StepUntilCalls(2));

    EXPECT_FALSE(calls[0].reply) << ReplyText(0);
    EXPECT_EQ(ReplyText(1), R"({"success":true})");
}

// 50 * 1024 * 1024 = 52,428,800 bytes, a reply the queue must give up on instead of delivering.
ServerReply Huge() {
    ServerReply reply = ServerReply::Failing(Fault::HugeBody);
    reply.hugeBytes = 50 * 1024 * 1024;
    return reply;
}

// Each case breaks a different stage. TimeOut allows 1 s for a reply due after 4 s, and Http500
// sends a perfectly good object, so only the status can make it fail. NotAnObject is valid JSON of
// the wrong kind, while Truncated stops inside a value. The names become part of the test names,
// where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, JsonApiRequesterFaultTest,
    ::testing::Values(FaultCase{"TimeOut", ServerReply::Delayed(4000ms), 1},
                      FaultCase{"Http500", ServerReply::Json(R"({"success":true})", 500)},
                      FaultCase{"ConnectionClosed", ServerReply::Failing(Fault::CloseConnection)},
                      FaultCase{"NotJson", ServerReply::Bytes("<html>oops</html>", "text/html")},
                      FaultCase{"NotAnObject", ServerReply::Json(R"("success")")},
                      FaultCase{"Truncated", ServerReply::Json(R"({"success":tr)")},
                      FaultCase{"FiftyMegabytes", Huge()}),
    [](const auto& test) { return std::string(test.param.name); });

// Uses a queue of its own, aimed at a local port where nothing listens, so the failure comes from
// connecting and not from a reply. The log must name the method of each request.
TEST_F(JsonApiRequesterTest, ARefusedConnectionGivesNothingAndTheQueueAdvances) {
    JsonApiRequester nowhere("http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()));
    nowhere.DoPost("/api/users", engine::JsonObject{}, Record());
    nowhere.DoGet("/api/users/1", Record());
    ASSERT_TRUE(StepUntilCalls(2));
    EXPECT_FALSE(calls[0].reply);
    EXPECT_FALSE(calls[1].reply);
    EXPECT_TRUE(capture.Contains("DoPost(). WebException: ConnectFailure"));
    EXPECT_TRUE(capture.Contains("DoGet(). WebException: ConnectFailure"));
}

// The text has no scheme or host, so no request can be sent. The failure must still arrive through
// the callback, and the second call shows that the queue did not stick on the first.
TEST_F(JsonApiRequesterTest, AServerUrlThatIsNoUrlGivesNothingAndTheQueueAdvances) {
    JsonApiRequester placeholder("Production Server URL");
    placeholder.DoPost("/api/users", engine::JsonObject{}, Record());
    placeholder.DoPost("/api/users", engine::JsonObject{}, Record());
    ASSERT_TRUE(StepUntilCalls(2));
    EXPECT_FALSE(calls[1].reply);
}

}  // namespace
}  // namespace zentorra::net
