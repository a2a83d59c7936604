/*
 * Runs HTTP exchanges over one libcurl multi handle, advanced only by polling. A WebRequest
 * creates a Transfer and gives it to the single Client, which configures it and either puts it on
 * the wire or queues it as refused. Poll moves the data, turns each ended transfer into a response
 * and then calls the completions. Request and Client share ownership of the Transfer, so dropping
 * a request marks it abandoned while libcurl may still be using its memory. When an engine is
 * current, a scene object does the polling.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/Engine.h"

namespace engine::net {

// All that one exchange needs, at a fixed address: libcurl holds raw pointers to this object, its
// body, its header list and its error buffer, so it cannot be copied and must outlive the easy
// handle's use.
struct WebRequest::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first because it still refers to the header list, which libcurl does not
        // copy.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t cap = 0;
    WebResponse response;
    Completion onDone;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    bool abandoned = false;
    // Tells a stop at the size cap from other write failures, since libcurl reports both with the
    // same code.
    bool overCap = false;
    // Set when the outcome is known, which is before the completion is called.
    bool done = false;
};

namespace {

using Transfer = WebRequest::Transfer;

// Called by libcurl for each piece of the reply; returning anything but the byte count ends the
// transfer.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.abandoned) return CURL_WRITEFUNC_ERROR;
    // The stored size never passes the cap, so the subtraction cannot wrap. With a cap of 10 and 8
    // bytes held, 2 more are accepted and 3 abort the transfer without storing any of them.
    if (bytes > transfer.cap - transfer.response.body.size()) {
        transfer.overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.response.body.insert(transfer.response.body.end(), data, data + bytes);
    return bytes;
}

// A nonzero result aborts the transfer. libcurl also calls this while no data arrives, so a
// dropped request ends even when the server stays silent.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->abandoned ? 1 : 0;
}

// Codes not listed count as Receive, among them the one for too many redirects.
WebError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return WebError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_BAD_FUNCTION_ARGUMENT:
            return WebError::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
            return WebError::Resolve;
        case CURLE_COULDNT_CONNECT:
            return WebError::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            return WebError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return WebError::Tls;
        case CURLE_SEND_ERROR:
        case CURLE_READ_ERROR:
            return WebError::Send;
        case CURLE_FILESIZE_EXCEEDED:
            return WebError::TooLarge;
        default:
            return WebError::Receive;
    }
}

// Owns the multi handle and a share of each transfer that is running or refused. It is created on
// first use, and its constructor and destructor bracket libcurl's global state.
class Client {
public:
    static Client& Get() {
        static Client client;
        return client;
    }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Start(const std::shared_ptr<Transfer>& transfer, WebRequestOptions options) {
        // A refusal is only queued here, so the completion never runs inside the WebRequest
        // constructor; it waits for a Poll.
        const std::string refusal = Configure(*transfer, std::move(options));
        if (!refusal.empty()) {
            Refuse(transfer, refusal);
            return;
        }
        if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            Refuse(transfer, "the transfer could not be started");
            return;
        }
        running_.push_back(transfer);
    }

    void Poll() {
        // libcurl may not be entered again from its own callbacks, so a nested call returns until
        // the transfer work below is finished.
        if (polling_) return;
        polling_ = true;
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        // Takes the refusals out of the member list. One that a completion causes later lands in
        // the emptied list and waits for another Poll.
        std::vector<std::shared_ptr<Transfer>> finished = std::exchange(refused_, {});
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& t) {
                return t->easy == message->easy_handle;
            });
            if (it == running_.end()) continue;
            // This copy keeps the transfer alive after the erase, while its handle is still
            // attached to the multi handle.
            std::shared_ptr<Transfer> transfer = *it;
            running_.erase(it);
            // The result must be read before the handle is removed, because removal invalidates
            // the message.
            Finish(*transfer, message->data.result);
            // libcurl reported it done, so no name lookup is pending: removing cannot block.
            curl_multi_remove_handle(multi_, transfer->easy);
            finished.push_back(std::move(transfer));
        }
        // Cleared before the completions, so one of them may call Poll itself; the finished list
        // is local and is not disturbed.
        polling_ = false;
        // Completions may start or drop requests: each is checked just before its call.
        for (const auto& transfer : finished) {
            if (transfer->abandoned || !transfer->onDone) continue;
            // Moving the callback out limits it to one call. It also lets a completion destroy its
            // own WebRequest, whose destructor clears the stored callback, without destroying the
            // function that is running.
            WebRequest::Completion onDone = std::exchange(transfer->onDone, nullptr);
            onDone(std::move(transfer->response));
        }
    }

    std::size_t Active() const { return running_.size() + refused_.size(); }
    std::size_t Sending() const { return running_.size(); }

    void WaitForActivity(std::chrono::milliseconds limit) {
        // A queued refusal can be delivered by Poll right away, so there is nothing to wait for.
        if (running_.empty() || !refused_.empty()) return;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

private:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // Order matters: handles leave the multi handle, then the transfers free them, then the multi
    // handle goes, and the global state last.
    ~Client() {
        // Every handle has CURLOPT_QUICK_EXIT, so removing one whose lookup is still pending
        // does not wait for the resolver thread.
        for (const auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->easy);
        running_.clear();
        refused_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    // Records the outcome without touching the wire, so the status stays 0.
    void Refuse(const std::shared_ptr<Transfer>& transfer, std::string why) {
        transfer->response.error = WebError::InvalidRequest;
        transfer->response.errorText = std::move(why);
        transfer->done = true;
        refused_.push_back(transfer);
    }

    // An empty text when the handle is ready, else why it was refused.
    static std::string Configure(Transfer& transfer, WebRequestOptions options) {
        const std::string& method = options.method;
        if (method != "GET" && method != "POST" && method != "PUT") {
            return "unsupported method " + method;
        }
        if (!IsWebScheme(options.url)) return "not an http or https URL";
        // Stored in the transfer at once, so its destructor frees the handle whichever return is
        // taken below.
        transfer.easy = curl_easy_init();
        if (transfer.easy == nullptr) return "no transfer handle";
        CURL* easy = transfer.easy;
        transfer.cap = options.maxBodyBytes;
        for (const std::string& header : options.headers) {
            transfer.headers = curl_slist_append(transfer.headers, header.c_str());
        }
        // After the first option that fails, the rest are skipped and the request is refused.
        // libcurl copies string options such as the URL, so they may outlive `options`.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                    static_cast<long>(options.connectTimeout.count())) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                                    static_cast<long>(options.transferTimeout.count())) == CURLE_OK;
        // Stops a reply whose announced length is too large; OnData enforces the same cap when no
        // length was announced.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(options.maxBodyBytes)) == CURLE_OK;
        // At 0 redirects stay off, libcurl's default, so a 302 ends the transfer and Finish
        // reports it as HttpStatus.
        if (options.maxRedirects > 0) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects) == CURLE_OK;
        }
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
        // Without this libcurl never calls the progress callback, and abandoned transfers would
        // not be aborted from it.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
        ok = ok &&
             curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer.data()) == CURLE_OK;
        if (method == "GET") {
            ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        } else {
            // POSTFIELDS keeps only a pointer, so the body moves into the transfer, which lives as
            // long as the handle. The explicit size lets it hold null bytes.
            transfer.body = std::move(options.body);
            // No "Expect: 100-continue" round trip before the body.
            transfer.headers = curl_slist_append(transfer.headers, "Expect:");
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                        static_cast<curl_off_t>(transfer.body.size())) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data()) == CURLE_OK;
            // The body is still sent the way a POST sends it; only the method name changes.
            if (method == "PUT") {
                ok = ok && curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT") == CURLE_OK;
            }
        }
        // Set after the last append, so the handle gets the head of the complete list.
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
        return ok ? std::string() : "the transfer options were refused";
    }

    // Turns libcurl's result into the response. A body is kept for any reply that arrived whole,
    // and cleared when the transfer itself failed.
    static void Finish(Transfer& transfer, CURLcode code) {
        transfer.done = true;
        WebResponse& response = transfer.response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Tested before the general failure branch, where the write error from OnData would be
        // reported as Receive.
        if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = WebError::TooLarge;
            response.errorText =
                "the reply is larger than " + std::to_string(transfer.cap) + " bytes";
        } else if (code != CURLE_OK) {
            response.error = ErrorOf(code);
            // libcurl does not fill the buffer for every failure, so the generic text for the code
            // stands in.
            response.errorText = transfer.errorBuffer[0] != '\0'
                                     ? std::string(transfer.errorBuffer.data())
                                     : std::string(curl_easy_strerror(code));
        } else if (response.status < 200 || response.status > 299) {
            response.error = WebError::HttpStatus;
            response.errorText =
                "The remote server returned an error: (" + std::to_string(response.status) + ").";
            // Returns before the clearing below: a 404 keeps the server's error page for the
            // caller to read.
            return;
        } else {
            return;
        }
        // Drops the partial reply and gives its memory back.
        response.body.clear();
        response.body.shrink_to_fit();
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> running_;
    std::vector<std::shared_ptr<Transfer>> refused_;
    bool polling_ = false;
};

class WebRequestPump : public Behaviour {
protected:
    void Update() override { WebRequests::Poll(); }
};

struct PumpState {
    Ref<GameObject> pump;
};

// Adds the polling object at most once while the stored reference holds. The reference lives in
// the engine's statics, so each engine gets a pump of its own.
void EnsurePump() {
    Engine* engine = Engine::Current();
    // With no engine, or one that is quitting, no object is created and Poll has to be called by
    // other code.
    if (engine == nullptr || engine->IsQuitting()) return;
    PumpState& state = engine->Statics().Get<PumpState>();
    if (state.pump) return;
    GameObject& object = GameObject::Create("WebRequests");
    object.AddComponent<WebRequestPump>();
    // Transfers can span a scene change, so their pump has to survive it.
    DontDestroyOnLoad(object);
    state.pump = &object;
}

}  // namespace

std::string_view ErrorName(WebError error) {
    switch (error) {
        case WebError::None:
            return "None";
        case WebError::InvalidRequest:
            return "InvalidRequest";
        case WebError::Resolve:
            return "NameResolutionFailure";
        case WebError::Connect:
            return "ConnectFailure";
        case WebError::Timeout:
            return "Timeout";
        case WebError::Tls:
            return "TrustFailure";
        case WebError::Send:
            return "SendFailure";
        case WebError::Receive:
            return "ReceiveFailure";
        case WebError::TooLarge:
            return "MessageLengthLimitExceeded";
        case WebError::HttpStatus:
            return "ProtocolError";
    }
    return "None";
}

// Lets libcurl's own URL parser decide, so this check and the transfer read the URL alike. With no
// flags set, a URL without a scheme fails to parse.
bool IsWebScheme(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return false;
    bool ok = false;
    char* scheme = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
        const std::string_view text(scheme);
        ok = text == "http" || text == "https";
    }
    // Still null when parsing failed, which curl_free accepts.
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return ok;
}

// The callback is stored before Start, so a request refused there still has one to call.
WebRequest::WebRequest(WebRequestOptions options, Completion onDone)
    : transfer_(std::make_shared<Transfer>()) {
    transfer_->onDone = std::move(onDone);
    Client::Get().Start(transfer_, std::move(options));
    EnsurePump();
}

// Only marks the transfer. The Client's share keeps it alive, and counted by Active, until a Poll
// takes it out.
WebRequest::~WebRequest() {
    // Also when libcurl is done with it: its completion may still be due in this Poll.
    transfer_->abandoned = true;
    transfer_->onDone = nullptr;
}

// Already true on return from the constructor when the request was refused.
bool WebRequest::Done() const {
    return transfer_->done;
}

void WebRequests::Poll() {
    Client::Get().Poll();
}

std::size_t WebRequests::Active() {
    return Client::Get().Active();
}

std::size_t WebRequests::Sending() {
    return Client::Get().Sending();
}

void WebRequests::WaitForActivity(std::chrono::milliseconds limit) {
    Client::Get().WaitForActivity(limit);
}

}  // namespace engine::net
