#pragma once
// One exchange with the game server: a method, a path under the server URL, a JSON body, a
// time-out and the callback. Its handler object (NetworkThreadingHandler) drives the steps in
// this order, each on the main thread: execute, then fireCallback once completed; Cleanup when
// the request is dropped instead. A subclass may replace any of the four.
//
// Failures never reach the caller as errors: the callback gets no reply. Only the method and
// the path are logged, never a body (bodies carry e-mail addresses, device and advertising ids,
// push tokens and restore codes).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/server/JsonApiRequester.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"

namespace engine::net {
class WebRequest;
struct WebResponse;
}  // namespace engine::net

namespace zentorra::net {

class NetworkThreadingHandler;

class JsonRequest {
public:
    // Replies larger than this are refused unread.
    static constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;

    // url = serverUrl + uri. A time-out of zero or less stands for the usual 10 s.
    JsonRequest(const std::string& serverUrl, std::string uri, std::string requestType,
                engine::Json postParameters, JsonCallback onComplete, int timeoutSeconds,
                bool destroy);
    virtual ~JsonRequest();
    JsonRequest(const JsonRequest&) = delete;
    JsonRequest& operator=(const JsonRequest&) = delete;

    // Starts the exchange (runs the start step).
    virtual void execute();
    // Calls the callback with (url, reply) at most once.
    virtual void fireCallback();
    // Lets go of the handler, the reply, the start step, the callback and the transfer.
    virtual void Cleanup();

    bool Completed() const { return completed; }
    const std::string& Url() const { return url; }
    const std::string& Uri() const { return uri; }
    const std::string& RequestType() const { return requestType; }
    std::int32_t TimeoutMilliseconds() const { return timeout; }
    bool DropsOnSceneChange() const { return _destroy; }
    const std::optional<engine::JsonObject>& Response() const { return onCompleteResponse; }

    const engine::Ref<NetworkThreadingHandler>& Handler() const { return threadHandler; }
    void SetHandler(engine::Ref<NetworkThreadingHandler> handler) {
        threadHandler = std::move(handler);
    }

    // The queue hands the running request a way to start the next one; ReleaseQueue uses it
    // once. A request that never held the queue (an image) releases nothing.
    void HoldQueue(std::function<void()> release) { releaseQueue_ = std::move(release); }
    void ReleaseQueue();

protected:
    // For requests that are not under the server URL (pictures): url as given, no time-out
    // of the queue's own and no body.
    JsonRequest(std::string fullUrl, bool destroy);

    virtual void webRequestExecute();
    // Stores the reply when it is a JSON object, then marks the request completed.
    void finalize(const engine::net::WebResponse& response);
    void StartTransfer(std::unique_ptr<engine::net::WebRequest> transfer);

    bool completed = false;
    std::string url;
    std::string uri;
    std::string requestType;
    engine::Json postParameters;
    JsonCallback onComplete;
    std::optional<engine::JsonObject> onCompleteResponse;
    std::function<void()> onExecute;
    std::int32_t timeout = 10'000;
    bool _destroy = false;
    engine::Ref<NetworkThreadingHandler> threadHandler;

private:
    void LogFailure(const engine::net::WebResponse& response) const;

    std::unique_ptr<engine::net::WebRequest> transfer_;
    std::function<void()> releaseQueue_;
};

}  // namespace zentorra::net
