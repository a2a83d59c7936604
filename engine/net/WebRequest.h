#pragma once
// Asynchronous HTTP(S) on the main thread, over libcurl's multi interface. No thread of ours is
// involved: transfers advance only inside WebRequests::Poll(), and completions are called from
// there, so nothing here is shared with another thread.
//
// Who polls: the first request made while an engine is current adds a kept scene object,
// "WebRequests", whose Update calls Poll() once a frame (the update phase). Code that runs
// without an engine (tools) calls Poll() itself.
//
// Safety rules kept for every transfer:
// - TLS certificates and host names are verified (libcurl's defaults, set explicitly);
// - only http and https are spoken, redirects included;
// - connect and whole-transfer time-outs are per request, and a reply over its size cap is
//   aborted as soon as the cap is passed;
// - no signals (CURLOPT_NOSIGNAL), and a handle is taken out of the multi handle only once
//   libcurl reports it done, so the frame never waits on a pending name lookup (libcurl 7.88
//   joins the resolver thread there). A request dropped early is aborted from its progress
//   callback and freed when libcurl lets go of it. CURLOPT_QUICK_EXIT lets the process exit
//   without waiting for a lookup still in flight.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

enum class WebError {
    None,
    InvalidRequest,  // refused before sending: a malformed URL, a scheme other than http(s)
    Resolve,         // the host name did not resolve
    Connect,         // no connection (refused, unreachable)
    Timeout,         // the connect or transfer time-out passed
    Tls,             // the TLS handshake or the certificate check failed
    Send,            // the request could not be written
    Receive,         // the connection broke or the reply was malformed
    TooLarge,        // the reply passed its size cap
    HttpStatus,      // the server answered with a status outside 200-299
};

std::string_view ErrorName(WebError error);

// Whether the URL parses and speaks http or https, the only schemes a request sends.
bool IsWebScheme(const std::string& url);

struct WebResponse {
    long status = 0;  // the final HTTP status; 0 when none arrived
    std::vector<std::uint8_t> body;
    WebError error = WebError::None;
    std::string errorText;  // what went wrong, for the log; empty on success

    bool Succeeded() const { return error == WebError::None; }
    std::string_view BodyText() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

struct WebRequestOptions {
    std::string method = "GET";  // GET, POST or PUT
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with POST and PUT
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds transferTimeout{10'000};  // the whole exchange
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    long maxRedirects = 0;  // 0: a redirect is answered as a status failure
};

class WebRequest {
public:
    using Completion = std::function<void(WebResponse response)>;

    // Starts the exchange. onDone is called once, from a later Poll(), whatever the outcome
    // (a request refused at once included), unless the WebRequest is destroyed first.
    WebRequest(WebRequestOptions options, Completion onDone);
    // Drops a transfer still running: its completion is never called.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool Done() const;

    struct Transfer;

private:
    std::shared_ptr<Transfer> transfer_;
};

class WebRequests {
public:
    WebRequests() = delete;

    // Advances every transfer without blocking and calls the completions of those that ended.
    static void Poll();
    // Transfers started and not yet taken out of libcurl (dropped ones included).
    static std::size_t Active();
    // Transfers on the wire: started in libcurl and not yet taken out (dropped ones included);
    // a request refused before sending is not one.
    static std::size_t Sending();
    // Waits at most `limit` for network activity; returns at once when no transfer is active.
    // For tests and tools that have nothing else to do between frames; the game never waits.
    static void WaitForActivity(std::chrono::milliseconds limit);
};

}  // namespace engine::net
