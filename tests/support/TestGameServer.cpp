/*
 * Runs an httplib server on a loopback port and turns each GET, POST or PUT into a ServerReply. A
 * request is recorded, checked against the routes set by the test in the order they were added,
 * then offered to the club routes, and last handed to the canned replies. Serve waits out the
 * chosen reply's delay and writes its body or acts out its fault. Handlers run on server threads
 * while the test calls the public methods, so one mutex guards the recorded requests, the routes,
 * the user id counter and the stop flag.
 */
#include "support/TestGameServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/json/Json.h"
#include "support/TestClubRoutes.h"

namespace testsupport {

ServerReply ServerReply::Json(std::string body, int status) {
    ServerReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

ServerReply ServerReply::Bytes(std::string body, std::string contentType) {
    ServerReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

ServerReply ServerReply::Failing(Fault fault) {
    ServerReply reply;
    reply.fault = fault;
    return reply;
}

ServerReply ServerReply::Delayed(std::chrono::milliseconds delay, std::string body) {
    ServerReply reply;
    reply.delay = delay;
    reply.body = std::move(body);
    return reply;
}

// Compares one segment at a time, each with its leading slash; searching from index 1 skips that
// slash. "/api/users/<id>" against "/api/users/1000" compares "/api", "/users", then lets "/<id>"
// take "/1000". The path "/api/users/" leaves a bare "/", whose size of 1 is refused. If one side
// runs out first, its empty segment differs from the other's and the match fails.
bool MatchesRoute(std::string_view pattern, std::string_view path) {
    while (!pattern.empty() || !path.empty()) {
        const auto patternEnd = pattern.find('/', 1);
        const auto pathEnd = path.find('/', 1);
        const std::string_view patternSegment = pattern.substr(0, patternEnd);
        const std::string_view pathSegment = path.substr(0, pathEnd);
        const bool any = patternSegment == "/<id>" && pathSegment.size() > 1;
        if (!any && patternSegment != pathSegment) return false;
        pattern =
            patternEnd == std::string_view::npos ? std::string_view() : pattern.substr(patternEnd);
        path = pathEnd == std::string_view::npos ? std::string_view() : path.substr(pathEnd);
    }
    return true;
}

namespace {

struct Route {
    std::string method;
    std::string pattern;
    std::deque<ServerReply> once;
    Responder standing;
};

// A finished duel: won when the final chips reach the buy-in, against a rival who scored it.
ServerReply DuelReply(const RecordedRequest& request) {
    // The route has already matched, so the path is longer than this prefix and substr stays in
    // range.
    const std::string buyin = request.path.substr(std::string_view("/api/duels/").size());
    const auto body = engine::Json::Parse(request.body);
    const engine::Json* score = body ? body->Find("score") : nullptr;
    const auto chips = score != nullptr ? score->AsInt64() : std::nullopt;
    std::int64_t fee = 0;
    std::from_chars(buyin.data(), buyin.data() + buyin.size(), fee);
    // A body that doesn't parse, or has no integer score, leaves chips empty and the duel lost.
    // With a buy-in of 500, a score of 500 wins and 499 loses.
    const bool won = chips && *chips >= fee;
    return ServerReply::Json(fmt::format(
        R"({{"success":true,"winner":{},"dueler":"Rival","dueler_score":{}}})", won, buyin));
}

// The caller holds the Impl mutex, so two users created at the same time get different ids.
ServerReply Canned(const RecordedRequest& request, int& nextUserId) {
    const auto is = [&](std::string_view method, std::string_view pattern) {
        return request.method == method && MatchesRoute(pattern, request.path);
    };
    if (is("POST", "/api/users")) {
        return ServerReply::Json(R"({"meta":{"versions":{}},"user":{"id":")" +
                                 std::to_string(nextUserId++) + "\"}}");
    }
    if (is("PUT", "/api/users/<id>")) {
        const std::string id = request.path.substr(std::string_view("/api/users/").size());
        return ServerReply::Json(R"({"meta":{"versions":{}},"user":{"id":")" + id + "\"}}");
    }
    if (is("POST", "/api/blobs") || is("POST", "/api/errors") || is("POST", "/api/events")) {
        return ServerReply::Json(R"({"success":true})");
    }
    if (is("POST", "/api/imports")) return ServerReply::Json(R"({"success":false})");
    if (is("PUT", "/api/duels/<id>")) return DuelReply(request);
    return ServerReply::Json(R"({"error":"not found"})", 404);
}

void StreamHuge(httplib::Response& response, const ServerReply& reply) {
    // Copied out of the reply because httplib calls the provider after Serve has returned and the
    // reply is gone.
    const std::size_t total = reply.hugeBytes;
    const auto provide = [total](std::size_t offset, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, ' ');
        // The chunked stream has no declared length, so done() is what ends it.
        if (offset >= total) {
            sink.done();
            return true;
        }
        // The last piece is cut to what is left. The default 50 MiB divides evenly into 800 chunks
        // of 64 KiB.
        const std::size_t length = std::min(chunk.size(), total - offset);
        return sink.write(chunk.data(), length);
    };
    if (reply.fault == Fault::HugeDeclaredBody) {
        response.set_content_provider(
            total, reply.contentType,
            [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return provide(offset, sink);
            });
    } else {
        response.set_chunked_content_provider(reply.contentType, provide);
    }
}

}  // namespace

struct TestGameServer::Impl {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::vector<RecordedRequest> requests;
    std::vector<Route> routes;
    int nextUserId = 1000;
    TestClubRoutes clubs;

    // Call with the mutex held and use the reference before releasing it: a later push_back may
    // move the routes. Patterns are compared as text here, so "/api/users/<id>" and "/api/users/7"
    // are separate routes, and the one added first is tried first.
    Route& RouteFor(std::string method, std::string pattern) {
        for (Route& route : routes) {
            if (route.method == method && route.pattern == pattern) return route;
        }
        routes.push_back(Route{std::move(method), std::move(pattern), {}, {}});
        return routes.back();
    }

    ServerReply ReplyTo(const RecordedRequest& request) {
        Responder responder;
        {
            std::lock_guard lock(mutex);
            // Recorded before a reply is chosen, so requests that end in a fault or a 404 are
            // counted too.
            requests.push_back(request);
            for (Route& route : routes) {
                if (route.method != request.method || !MatchesRoute(route.pattern, request.path)) {
                    continue;
                }
                // Queued replies go before the standing one. A route with an empty queue and no
                // standing reply is passed over, and the search goes on to later routes.
                if (!route.once.empty()) {
                    ServerReply reply = std::move(route.once.front());
                    route.once.pop_front();
                    return reply;
                }
                if (route.standing) {
                    responder = route.standing;
                    break;
                }
            }
            if (!responder) {
                if (auto club = clubs.Reply(request)) return *club;
                return Canned(request, nextUserId);
            }
        }
        // Called with the mutex released, so a responder may itself call Requests() or Answer();
        // the mutex is not recursive and would deadlock.
        return responder(request);
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        const RecordedRequest request{in.method, in.path, in.body,
                                      in.get_header_value("Content-Type")};
        const ServerReply reply = ReplyTo(request);
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other requests are served during the delay. Stop()
            // ends the wait early through the flag.
            stopping.wait_for(lock, reply.delay, [this] { return stopped; });
        }
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name.c_str(), value);
        switch (reply.fault) {
            case Fault::None:
                out.set_content(reply.body, reply.contentType.c_str());
                break;
            case Fault::CloseConnection:
                // A provider that returns false makes httplib give up on the body once the headers
                // are out.
                out.set_chunked_content_provider(
                    reply.contentType, [](std::size_t, httplib::DataSink&) { return false; });
                break;
            case Fault::HugeBody:
            case Fault::HugeDeclaredBody:
                StreamHuge(out, reply);
                break;
        }
    }
};

TestGameServer::TestGameServer() : impl_(std::make_unique<Impl>()) {
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
        impl_->Serve(in, out);
    };
    // The pattern takes any path, so an unknown one gets its 404 from Canned and is still
    // recorded.
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    impl_->server.Put(".*", serve);
    // One request per connection: a kept-alive connection would hold Stop() for seconds.
    impl_->server.set_keep_alive_max_count(1);
    // Bound on this thread, so the port accepts connections before the constructor returns.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    // Thrown before the listener thread starts, so no joinable thread is left to destroy.
    if (impl_->port <= 0) throw std::runtime_error("the test server found no free port");
    impl_->listener = std::thread([this] { impl_->server.listen_after_bind(); });
    // stop() is a no-op until the listener runs, so a server stopped at once would never end.
    while (!impl_->server.is_running()) std::this_thread::yield();
}

TestGameServer::~TestGameServer() {
    Stop();
}

// The flag is set under the mutex so that a delayed handler can't miss the wake-up between
// checking it and going to sleep. Waking the handlers first keeps join() from lasting as long as
// their delays. The joinable() check lets the destructor call this again after an explicit Stop().
void TestGameServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
    if (impl_->listener.joinable()) impl_->listener.join();
}

TestClubRoutes& TestGameServer::Clubs() {
    return impl_->clubs;
}

std::string TestGameServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

int TestGameServer::Port() const {
    return impl_->port;
}

void TestGameServer::Answer(std::string method, std::string pattern, ServerReply reply) {
    // AnswerWith takes the mutex, so it must not be held here. The lambda keeps the reply and
    // hands out a copy per request.
    AnswerWith(std::move(method), std::move(pattern),
               [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void TestGameServer::AnswerOnce(std::string method, std::string pattern, ServerReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->RouteFor(std::move(method), std::move(pattern)).once.push_back(std::move(reply));
}

void TestGameServer::AnswerWith(std::string method, std::string pattern, Responder responder) {
    std::lock_guard lock(impl_->mutex);
    // Replaces an earlier standing reply but leaves the queued ones, which are still used first.
    impl_->RouteFor(std::move(method), std::move(pattern)).standing = std::move(responder);
}

std::vector<RecordedRequest> TestGameServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // A copy, so the test can walk it while more requests arrive.
    return impl_->requests;
}

std::vector<RecordedRequest> TestGameServer::RequestsTo(std::string_view method,
                                                        std::string_view pattern) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> matching;
    for (const RecordedRequest& request : impl_->requests) {
        if (request.method == method && MatchesRoute(pattern, request.path)) {
            matching.push_back(request);
        }
    }
    return matching;
}

std::size_t TestGameServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket for a closed port");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port; bind doesn't report which, so getsockname reads
    // it back. The socket never listens.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!bound) throw std::runtime_error("no free port for a closed port");
    return ntohs(address.sin_port);
}

}  // namespace testsupport
