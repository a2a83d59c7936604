/*
 * Drives web requests against a local test server while stepping a headless world, whose frames
 * deliver the completions. Most tests register an answer, build options for the server's address
 * and let the fixture step frames until the response arrives. The others hold the request
 * themselves, to check when its completion may run and what dropping it does. Failures come back
 * as an error kind in the response, not as exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/net/WebRequest.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace engine::net {
namespace {

using testsupport::Fault;
using testsupport::ServerReply;

// Members are destroyed in reverse order, so the server goes first, then the world, and the log
// capture last.
class WebRequestTest : public ::testing::Test {
protected:
    // Puts the server's own address before the path. Limits, time-outs and redirects keep their
    // defaults unless a test changes them.
    WebRequestOptions Options(std::string path, std::string method = "GET") const {
        WebRequestOptions options;
        options.method = std::move(method);
        options.url = server.Url() + path;
        return options;
    }

    // Starts the request and steps frames until its completion ran.
    WebResponse Run(WebRequestOptions options) {
        std::optional<WebResponse> result;
        // The request is a local that lives until this method returns. It has to stay alive while
        // frames are stepped, because a dropped request is not called back.
        WebRequest request(std::move(options),
                           [&](WebResponse response) { result = std::move(response); });
        EXPECT_TRUE(testsupport::StepUntil(world, [&] { return result.has_value(); }));
        // If the completion never ran, the expectation above has already failed; a default
        // response then lets the test go on without reading an empty optional.
        return result.value_or(WebResponse{});
    }

    log::Capture capture;
    HeadlessWorld world;
    testsupport::TestGameServer server;
};

TEST_F(WebRequestTest, GetReadsStatusAndBodyAndSendsTheHeaders) {
    server.Answer("GET", "/api/ping", ServerReply::Json(R"({"pong":1})"));
    WebRequestOptions options = Options("/api/ping");
    options.headers = {"Content-Type: application/json; charset=utf-8"};

    const WebResponse response = Run(options);

    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.BodyText(), R"({"pong":1})");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].contentType, "application/json; charset=utf-8");
}

// No answer is registered and the response is ignored, since only what reached the server counts.
// The body holds a character outside ASCII, so a change of encoding or a length counted in
// characters would show.
TEST_F(WebRequestTest, PostAndPutSendTheirBodyWithTheirOwnMethod) {
    for (const std::string method : {"POST", "PUT"}) {
        WebRequestOptions options = Options("/api/users/7", method);
        options.body = R"({"a":"é"})";
        Run(options);
        // The server keeps the requests of earlier passes, so the newest is the last one.
        const auto requests = server.Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().method, method);
        EXPECT_EQ(requests.back().path, "/api/users/7");
        EXPECT_EQ(requests.back().body, R"({"a":"é"})");
    }
}

// Each case registers its reply under the same path and names the error kind it must end with. An
// error text is required every time, including for plain HTTP statuses.
TEST_F(WebRequestTest, EveryFailureEndsTheRequestWithItsKind) {
    struct Case {
        const char* name;
        ServerReply reply;
        WebError expected;
    };
    ServerReply huge = ServerReply::Failing(Fault::HugeBody);
    // Both oversized replies are 2 MiB against the cap of 1 MiB set in the loop below.
    huge.hugeBytes = 2 * 1024 * 1024;
    ServerReply declared = ServerReply::Failing(Fault::HugeDeclaredBody);
    declared.hugeBytes = 2 * 1024 * 1024;
    // The redirect limit is left at its default here, so the 302 itself is the result and counts
    // as an HTTP error.
    ServerReply redirect = ServerReply::Json("{}", 302);
    redirect.headers = {{"Location", "/api/elsewhere"}};
    const Case cases[] = {
        {"server error", ServerReply::Json(R"({"error":1})", 500), WebError::HttpStatus},
        {"not found", ServerReply::Json("{}", 404), WebError::HttpStatus},
        {"redirect not followed", redirect, WebError::HttpStatus},
        {"closed mid-reply", ServerReply::Failing(Fault::CloseConnection), WebError::Receive},
        {"streamed over the cap", huge, WebError::TooLarge},
        {"declared over the cap", declared, WebError::TooLarge},
        {"slower than the time-out", ServerReply::Delayed(std::chrono::milliseconds(3000)),
         WebError::Timeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer("GET", "/api/fault", c.reply);
        WebRequestOptions options = Options("/api/fault");
        options.maxBodyBytes = 1024 * 1024;
        // Only the delayed reply gets the short limit: it would take 3000 ms and is given up after
        // 300 ms. The other cases keep the default and can't time out because of it.
        if (c.reply.delay.count() > 0) options.transferTimeout = std::chrono::milliseconds(300);
        const WebResponse response = Run(options);
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
        // What arrived before the cap was reached is discarded, so a caller never sees a truncated
        // body.
        if (c.expected == WebError::TooLarge) {
            EXPECT_TRUE(response.body.empty());
        }
    }
}

TEST_F(WebRequestTest, ARefusedConnectionIsAConnectFailure) {
    WebRequestOptions options;
    options.url = "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/api/x";
    EXPECT_EQ(Run(options).error, WebError::Connect);
}

// Covers malformed and empty URLs, other schemes and a method that isn't supported. Even these
// refusals are reported through the completion, and only once frames are stepped, so a caller can
// finish storing the new request before it is called back.
TEST_F(WebRequestTest, RequestsOutsideHttpAreRefusedAndStillCompleteLater) {
    struct Case {
        const char* method;
        const char* url;
    };
    const Case cases[] = {
        {"GET", "not a url"},
        {"GET", "file:///etc/passwd"},
        {"GET", "ftp://127.0.0.1/x"},
        {"DELETE", "http://127.0.0.1/x"},
        {"GET", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequestOptions options;
        options.method = c.method;
        options.url = c.url;
        std::optional<WebResponse> result;
        WebRequest request(options, [&](WebResponse response) { result = std::move(response); });
        EXPECT_FALSE(result.has_value()) << "never called back from inside the constructor";
        world.StepFrames(2);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->error, WebError::InvalidRequest);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, RedirectsAreFollowedWhenAllowed) {
    ServerReply redirect = ServerReply::Json("{}", 302);
    redirect.headers = {{"Location", "/pictures/real.png"}};
    server.Answer("GET", "/pictures/moved.png", redirect);
    server.Answer("GET", "/pictures/real.png", ServerReply::Bytes("PNG", "image/png"));
    WebRequestOptions options = Options("/pictures/moved.png");
    // One hop is needed here, well within the limit of three.
    options.maxRedirects = 3;

    const WebResponse response = Run(options);

    EXPECT_TRUE(response.Succeeded()) << response.errorText;
    EXPECT_EQ(response.BodyText(), "PNG");
}

TEST_F(WebRequestTest, ADroppedRequestIsNeverCalledBackAndIsReleased) {
    server.Answer("GET", "/api/slow", ServerReply::Delayed(std::chrono::milliseconds(200)));
    bool called = false;
    {
        WebRequestOptions options = Options("/api/slow");
        WebRequest request(options, [&](WebResponse) { called = true; });
        // One frame is stepped while the reply is held back for 200 ms; then the scope ends and
        // drops the request in mid-transfer.
        world.StepFrames(1);
    }
    // Gives the abandoned transfer time to end, so that a late completion would be noticed and the
    // active count can fall to zero.
    testsupport::DrainTransfers(world);
    EXPECT_FALSE(called);
    EXPECT_EQ(WebRequests::Active(), 0u);
}

// The first completion destroys the second request while that one is still in flight, its reply
// being delayed by 300 ms. Handling completions must therefore cope with requests disappearing in
// the middle, and the dropped one must stay silent.
TEST_F(WebRequestTest, ACompletionMayDropAnotherRequest) {
    server.Answer("POST", "/api/events", ServerReply::Delayed(std::chrono::milliseconds(300)));
    std::unique_ptr<WebRequest> second;
    bool secondCalled = false;
    int firstCalls = 0;
    WebRequest first(Options("/api/errors", "POST"), [&](WebResponse) {
        ++firstCalls;
        second.reset();
    });
    second = std::make_unique<WebRequest>(Options("/api/events", "POST"),
                                          [&](WebResponse) { secondCalled = true; });
    testsupport::StepUntil(world, [&] { return firstCalls > 0; });
    testsupport::DrainTransfers(world);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FALSE(secondCalled);
}

// The test never polls the request itself; stepping the engine's frames is enough to complete it.
TEST_F(WebRequestTest, PollingNeedsNoCallerWhileAnEngineRuns) {
    bool done = false;
    WebRequest request(Options("/api/blobs", "POST"), [&](WebResponse) { done = true; });
    EXPECT_TRUE(testsupport::StepUntil(world, [&] { return done; }));
    EXPECT_TRUE(request.Done());
}

}  // namespace
}  // namespace engine::net
