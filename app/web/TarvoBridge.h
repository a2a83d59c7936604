#pragma once
// The bridge to the page script of a web build ("window.TarvoBridge"): server requests and
// purchases are handed to the page with a fresh thread name that the answer is addressed to.
// The desktop is no web build: its page is a stand-in that reports the bridge unavailable and
// refuses every call.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

namespace zentorra {

// The page script's two entry points.
class WebHostPage {
public:
    virtual ~WebHostPage() = default;
    virtual bool Available() const = 0;
    // window.TarvoBridge.Send(url, requestType, json, threadName)
    virtual void Send(const std::string& url, const std::string& requestType,
                      const std::string& json, const std::string& threadName) = 0;
    // window.TarvoBridge.Purchase(packageTag, threadName)
    virtual void Purchase(const std::string& packageTag, const std::string& threadName) = 0;
};

class TarvoBridge {
public:
    TarvoBridge() = delete;

    static constexpr std::size_t kThreadNameLength = 16;

    // The page of this build; the unavailable stand-in unless one is installed.
    static void SetPage(std::shared_ptr<WebHostPage> page);
    static bool IsAvailable();

    // "nthread_" and 16 characters from 0-9 and a-z, each drawn uniformly.
    static std::string NewThreadName();

    // Names the request handler's object after a fresh thread name and hands the request to
    // the page. False, with a warning, where there is no page.
    static bool Send(const std::string& url, const std::string& requestType,
                     const engine::Json& data, engine::GameObject& threadHandler,
                     bool logRequest = false);
    // Remembers the purchase bridge and hands the purchase to the page under the name of a new
    // scene object made for its answer; nullptr, with a warning, where there is no page.
    static engine::GameObject* Purchase(const std::string& packageTag,
                                        engine::Ref<engine::Object> fbPurchaseBridge);
    static engine::Object* LastPurchaseBridge();
};

}  // namespace zentorra
