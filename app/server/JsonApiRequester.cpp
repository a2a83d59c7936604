#include "app/server/JsonApiRequester.h"

#include <deque>
#include <utility>

#include "app/server/JsonRequest.h"
#include "app/server/NetworkThreadingHandler.h"
#include "engine/net/Reachability.h"

namespace zentorra::net {

// Shared with the running request, which holds only a weak pointer to it: a request that
// outlives its queue releases nothing.
struct JsonApiRequester::Queue {
    std::deque<std::shared_ptr<JsonRequest>> waiting;
    bool executing = false;
};

JsonApiRequester::JsonApiRequester(std::string serverUrl)
    : serverUrl_(std::move(serverUrl)), queue_(std::make_shared<Queue>()) {
    while (!serverUrl_.empty() && serverUrl_.back() == '/') serverUrl_.pop_back();
}

bool JsonApiRequester::Reachable() const {
    return engine::net::NetworkReachable();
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
    auto request = std::make_shared<JsonRequest>(serverUrl_, std::string(path), std::move(method),
                                                 std::move(body), std::move(onComplete),
                                                 timeoutSeconds, destroy);
    queue_->waiting.push_back(std::move(request));
    if (!queue_->executing) Advance(queue_);
}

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
        queue->executing = true;
        const std::string name = next->Uri();
        if (NetworkThreadingHandler::Launch(name, std::move(next)) != nullptr) return;
    }
    queue->executing = false;
}

}  // namespace zentorra::net
