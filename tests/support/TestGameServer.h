#pragma once
// A game server for tests: a real HTTP server on 127.0.0.1 at a free port, listening from the
// moment the constructor returns until Stop() or the destructor. It answers the routes the
// client speaks with plausible canned replies, records every request it gets, and can be told
// to fail in the ways a real network does.
//
// Routes and their canned replies (all JSON):
//   POST /api/users          {"meta":{"versions":{}},"user":{"id":"<a new id, from 1000>"}}
//   PUT  /api/users/<id>     {"meta":{"versions":{}},"user":{"id":"<id>"}}
//   POST /api/blobs, /api/errors, /api/events   {"success":true}
//   POST /api/imports        {"success":false}
//   the club routes, wall posts and pictures of TestClubRoutes.h
//   PUT  /api/duels/<buy-in> {"success":true,"winner":<the body's "score" reaches the buy-in>,
//                             "dueler":"Rival","dueler_score":<buy-in>}
//   anything else            404 {"error":"not found"}
// Replies set with Answer/AnswerOnce/AnswerWith take precedence. A route pattern is a path in
// which "<id>" stands for any one segment.
//
// Handlers run on the server's own threads; every method here may be called from the test's
// thread at any time.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

class TestClubRoutes;

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
};

enum class Fault {
    None,
    CloseConnection,   // the status line and headers, then the connection closes mid-reply
    HugeBody,          // `hugeBytes` of body, streamed without a declared length
    HugeDeclaredBody,  // the same with its Content-Length declared up front
};

struct ServerReply {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Waited before answering (cut short when the server stops); for time-out tests.
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None;
    std::size_t hugeBytes = 50 * 1024 * 1024;

    static ServerReply Json(std::string body, int status = 200);
    static ServerReply Bytes(std::string body, std::string contentType);
    static ServerReply Failing(Fault fault);
    static ServerReply Delayed(std::chrono::milliseconds delay, std::string body = "{}");
};

using Responder = std::function<ServerReply(const RecordedRequest&)>;

class TestGameServer {
public:
    TestGameServer();
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    // "http://127.0.0.1:<port>": scheme and host, no trailing "/".
    std::string Url() const;
    int Port() const;

    // The standing reply of a route, replacing its canned one.
    void Answer(std::string method, std::string pattern, ServerReply reply);
    // Replies used once each, in order, before the standing one.
    void AnswerOnce(std::string method, std::string pattern, ServerReply reply);
    // A reply computed from each request.
    void AnswerWith(std::string method, std::string pattern, Responder responder);

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(std::string_view method,
                                            std::string_view pattern) const;
    std::size_t RequestCount() const;

    // The club routes' state (see TestClubRoutes.h).
    TestClubRoutes& Clubs();

    // Stops listening; later connections are refused.
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// True when the path matches the pattern ("<id>" matches any one non-empty segment).
bool MatchesRoute(std::string_view pattern, std::string_view path);

// A loopback port on which nothing listens: connecting to it is refused.
int ClosedPort();

}  // namespace testsupport
