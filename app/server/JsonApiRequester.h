#pragma once
// The one queue every exchange with the game server goes through: requests are sent one after
// another, each driven by a handler object that polls once a frame, and every callback runs on
// the main thread. A failure never reaches a caller as an error: its callback gets no reply.
//
// Without a server address of http or https (the repository's placeholder) the game plays
// offline: that is said once, as a warning, when the queue is made, and no request is sent;
// each still gets its empty callback in turn, as a failed one would.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace zentorra::net {

class JsonRequest;

// Called once with the full request URL (server URL included) and the reply when it was a JSON
// object; nothing on any failure or for any other reply.
using JsonCallback =
    std::function<void(const std::string& url, const std::optional<engine::JsonObject>& reply)>;

class JsonApiRequester {
public:
    // serverUrl: scheme and host, no path and no trailing "/".
    explicit JsonApiRequester(std::string serverUrl);

    // A game server is configured: the address speaks http or https.
    bool HasServer() const { return hasServer_; }
    // True when a game server is configured and the device has a network connection up.
    bool Reachable() const;

    // A GET with a 10 s time-out. `destroy` drops the request (no callback) when another scene
    // loads before it finishes.
    void DoGet(std::string_view path, JsonCallback onComplete, bool destroy = false);
    void DoPost(std::string_view path, engine::Json body, JsonCallback onComplete,
                int timeoutSeconds = 10, bool destroy = false);
    void DoPut(std::string_view path, engine::Json body, JsonCallback onComplete,
               int timeoutSeconds = 10, bool destroy = false);

    // Starts the next waiting request, or marks the queue idle when none waits. The running
    // request advances the queue by itself when its handler ends (or is dropped), and only that
    // request does: a picture download, which never holds the queue, leaves it alone.
    void Dequeue();
    // A request is running or waiting its turn (its callback is still to come).
    bool Busy() const;

    const std::string& ServerURL() const { return serverUrl_; }

private:
    struct Queue;

    void DoRequest(std::string_view path, std::string method, engine::Json body,
                   JsonCallback onComplete, int timeoutSeconds, bool destroy);
    // Starts waiting requests until one is running, or marks the queue idle.
    static void Advance(const std::shared_ptr<Queue>& queue);

    std::string serverUrl_;
    bool hasServer_ = false;
    std::shared_ptr<Queue> queue_;
};

}  // namespace zentorra::net
