/*
 * Carries one HTTP exchange and keeps its parsed reply until the callback is due. execute runs
 * onExecute, which starts the transfer; when that ends, a failure is logged and finalize stores
 * the reply and sets completed. fireCallback then delivers the result, and Cleanup lets go of the
 * transfer and the callbacks. ReleaseQueue stands apart from these steps and passes the turn to
 * the next request.
 */
#include "app/server/JsonRequest.h"

#include <chrono>
#include <utility>

#include "app/D.h"
#include "app/server/NetworkThreadingHandler.h"
#include "engine/net/WebRequest.h"

namespace zentorra::net {

namespace {

constexpr std::int32_t kDefaultTimeoutMs = 10'000;

std::int32_t TimeoutMs(int seconds) {
    // Out-of-range values fall back to the default instead of the nearest limit: 3600 gives
    // 3,600,000 ms, but 3601 gives 10,000.
    if (seconds <= 0 || seconds > 3600) return kDefaultTimeoutMs;
    return static_cast<std::int32_t>(seconds) * 1000;
}

}  // namespace

// Members are initialised in declaration order, so url must stay declared before uri, which moves
// uri_ away. onExecute calls a virtual method when it runs, not now, and so reaches an override in
// a derived class.
JsonRequest::JsonRequest(const std::string& serverUrl, std::string uri_, std::string requestType_,
                         engine::Json postParameters_, JsonCallback onComplete_, int timeoutSeconds,
                         bool destroy)
    : url(serverUrl + uri_),
      uri(std::move(uri_)),
      requestType(std::move(requestType_)),
      postParameters(std::move(postParameters_)),
      onComplete(std::move(onComplete_)),
      onExecute([this] { webRequestExecute(); }),
      timeout(TimeoutMs(timeoutSeconds)),
      _destroy(destroy) {}

// Sets no onComplete, so the base fireCallback would do nothing; ImageRequest builds on this form
// and brings its own callback.
JsonRequest::JsonRequest(std::string fullUrl, bool destroy)
    : url(std::move(fullUrl)),
      requestType("GET"),
      onExecute([this] { webRequestExecute(); }),
      _destroy(destroy) {}

JsonRequest::~JsonRequest() = default;

void JsonRequest::execute() {
    if (onExecute) onExecute();
}

void JsonRequest::webRequestExecute() {
    engine::net::WebRequestOptions options;
    options.method = requestType;
    options.url = url;
    options.headers = {"Content-Type: application/json; charset=utf-8"};
    // A GET goes out without a body; DoGet's empty JSON value would otherwise be written as one.
    if (requestType != "GET") options.body = postParameters.Write();
    options.connectTimeout = std::chrono::milliseconds(timeout);
    options.transferTimeout = std::chrono::milliseconds(timeout);
    options.maxBodyBytes = kMaxReplyBytes;
    StartTransfer(std::make_unique<engine::net::WebRequest>(
        std::move(options), [this](const engine::net::WebResponse& response) {
            // Logging comes before finalize, which marks the request as completed.
            if (!response.Succeeded()) LogFailure(response);
            finalize(response);
        }));
}

void JsonRequest::StartTransfer(std::unique_ptr<engine::net::WebRequest> transfer) {
    // Takes ownership; a transfer held from before is destroyed here.
    transfer_ = std::move(transfer);
}

void JsonRequest::finalize(const engine::net::WebResponse& response) {
    if (response.Succeeded()) {
        // A reply such as [1] or broken JSON leaves onCompleteResponse empty, just as a failure
        // does, but without a log entry.
        if (auto reply = engine::Json::Parse(response.BodyText()); reply && reply->IsObject()) {
            onCompleteResponse = std::move(*reply->AsObject());
        }
    }
    // Set after a failure too, so that the request ends and its callback can run without a reply.
    completed = true;
}

// Every method other than GET is logged under "DoPost()", so a PUT is recognised by the method
// name in the closing brackets.
void JsonRequest::LogFailure(const engine::net::WebResponse& response) const {
    const std::string kind(engine::net::ErrorName(response.error));
    const std::string fullText = kind + ": " + response.errorText;
    const std::string where = " (" + requestType + " " + uri + ")";
    if (requestType == "GET") {
        D::LogClientError("DoGet(). WebException: " + fullText + " : " + response.errorText +
                          where);
    } else if (response.error == engine::net::WebError::Send) {
        D::LogClientError("DoPost(). Exception :: " + kind + " : " + fullText + where);
    } else {
        D::LogClientError("DoPost(). WebException: " + fullText + " : " + response.errorText +
                          where);
    }
}

void JsonRequest::fireCallback() {
    if (!onComplete) return;
    // Emptied before the call, so the callback runs once even if it leads back here.
    JsonCallback callback = std::exchange(onComplete, nullptr);
    callback(url, onCompleteResponse);
}

// After this, execute and fireCallback do nothing. releaseQueue_ is left alone, so the turn in the
// queue still has to be given up through ReleaseQueue.
void JsonRequest::Cleanup() {
    threadHandler.Reset();
    onCompleteResponse.reset();
    onExecute = nullptr;
    onComplete = nullptr;
    transfer_.reset();
}

void JsonRequest::ReleaseQueue() {
    // Clearing the function before running it keeps one request from advancing the queue twice. A
    // request that holds no queue, such as a picture download, has nothing to run.
    if (auto release = std::exchange(releaseQueue_, nullptr)) release();
}

}  // namespace zentorra::net
