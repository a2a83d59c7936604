/*
 * Runs the requests for the game server one at a time. DoGet, DoPost and DoPut end in DoRequest,
 * which appends to the waiting list and calls Advance when the queue is idle. Advance gives each
 * request a release function before launching it, and that function calls Advance again for the
 * next one. Without a server the same path is taken by requests that complete unsent.
 */
#include "app/server/JsonApiRequester.h"

#include <deque>
#include <utility>

#include "app/server/JsonRequest.h"
#include "app/server/NetworkThreadingHandler.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"

namespace zentorra::net {
namespace {

// Stands for a request while no game server is configured: it ends at once, unsent and without
// a reply, so its caller goes the way of a failed exchange without an error being logged.
class UnsentRequest final : public JsonRequest {
public:
    using JsonRequest::JsonRequest;
    // onExecute is never run, so no transfer is made and onCompleteResponse stays empty for
    // fireCallback to pass on.
    void execute() override { completed = true; }
};

}  // namespace

// Shared with the running request, which holds only a weak pointer to it: a request that
// outlives its queue releases nothing.
struct JsonApiRequester::Queue {
    std::deque<std::shared_ptr<JsonRequest>> waiting;
    // Stays true from the first launch until Advance finds nothing more to start.
    bool executing = false;
};

JsonApiRequester::JsonApiRequester(std::string serverUrl)
    : serverUrl_(std::move(serverUrl)),
      hasServer_(engine::net::IsWebScheme(serverUrl_)),
      queue_(std::make_shared<Queue>()) {
    while (!serverUrl_.empty() && serverUrl_.back() == '/') serverUrl_.pop_back();
    if (!hasServer_) {
        engine::log::Warning("No game server is configured (the server address \"" + serverUrl_ +
                             "\" is not an http or https URL): the game plays offline");
    }
}

bool JsonApiRequester::Reachable() const {
    return hasServer_ && engine::net::NetworkReachable();
}

void JsonApiRequester::DoGet(std::string_view path, JsonCallback onComplete, bool destroy) {
    DoRequest(path, "GET", engine::Json(), std::move(onComplete), 10, destroy);
}

void JsonApiRequester::DoPost(std::string_view path, engine::Json body, JsonCallback onComplete,
                              int timeoutSeconds, bool destroy) {
    DoRequest(path, "POST", std::move(body), std::move(onComplete), timeoutSeconds, destroy);
}

void JsonApiRequester::DoPut(std::string_view path, engine::Json body, JsonCallback onComplete,
                             int timeoutSeconds, bool destroy) {
    DoRequest(path, "PUT", std::move(body), std::move(onComplete), timeoutSeconds, destroy);
}

void JsonApiRequester::DoRequest(std::string_view path, std::string method, engine::Json body,
                                 JsonCallback onComplete, int timeoutSeconds, bool destroy) {
    std::shared_ptr<JsonRequest> request;
    if (hasServer_) {
        request = std::make_shared<JsonRequest>(serverUrl_, std::string(path), std::move(method),
                                                std::move(body), std::move(onComplete),
                                                timeoutSeconds, destroy);
    } else {
        // The body is left out since nothing will be sent; the callback is kept, as it still has
        // to run in its turn.
        request = std::make_shared<UnsentRequest>(serverUrl_, std::string(path), std::move(method),
                                                  engine::Json(), std::move(onComplete),
                                                  timeoutSeconds, destroy);
    }
    queue_->waiting.push_back(std::move(request));
    // Only an idle queue needs a push: while a request runs, its release function reaches the new
    // entry in order.
    if (!queue_->executing) Advance(queue_);
}

// Meant for when no request is running, because Advance does not look at executing before it
// starts the next one.
void JsonApiRequester::Dequeue() {
    Advance(queue_);
}

bool JsonApiRequester::Busy() const {
    return queue_->executing || !queue_->waiting.empty();
}

void JsonApiRequester::Advance(const std::shared_ptr<Queue>& queue) {
    while (!queue->waiting.empty()) {
        std::shared_ptr<JsonRequest> next = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        std::weak_ptr<Queue> held = queue;
        next->HoldQueue([held] {
            if (auto owner = held.lock()) Advance(owner);
        });
        // Set before the launch, so a DoRequest made in the meantime joins the list instead of
        // starting a request of its own.
        queue->executing = true;
        // Copied out first because next is moved away in the call below.
        const std::string name = next->Uri();
        // A null handler means nothing was launched, so the loop tries the next request and one
        // failure does not hold up the rest.
        if (NetworkThreadingHandler::Launch(name, std::move(next)) != nullptr) return;
    }
    queue->executing = false;
}

}  // namespace zentorra::net
