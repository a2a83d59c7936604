/*
 * Hands requests and purchases to the installed page, each under a random thread name that a scene
 * object also bears, so the answer can be addressed to that object. The page and the last purchase
 * bridge share one state record. Both calls check availability first, and a refusal leaves the
 * record and the scene as they were, so a page has to be set before either can succeed.
 */
#include "app/web/TarvoBridge.h"

#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"

namespace zentorra {

namespace {
class UnavailablePage final : public WebHostPage {
public:
    bool Available() const override { return false; }
    void Send(const std::string&, const std::string&, const std::string&,
              const std::string&) override {}
    void Purchase(const std::string&, const std::string&) override {}
};

struct BridgeState {
    std::shared_ptr<WebHostPage> page;
    engine::Ref<engine::Object> purchaseBridge;
};

BridgeState* State() {
    return engine::StaticState<BridgeState>();
}

WebHostPage& Page() {
    static UnavailablePage unavailable;
    BridgeState* state = State();
    return state != nullptr && state->page ? *state->page : unavailable;
}

constexpr std::string_view kThreadCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
}  // namespace

void TarvoBridge::SetPage(std::shared_ptr<WebHostPage> page) {
    if (BridgeState* state = State()) state->page = std::move(page);
}

bool TarvoBridge::IsAvailable() {
    return Page().Available();
}

std::string TarvoBridge::NewThreadName() {
    std::string name = "nthread_";
    for (std::size_t i = 0; i < kThreadNameLength; ++i) {
        // The index relies on Range leaving out its upper bound: with 36 characters the picks must
        // run from 0 to 35.
        const int pick = engine::Random::Range(0, static_cast<int>(kThreadCharacters.size()));
        name += kThreadCharacters[static_cast<std::size_t>(pick)];
    }
    return name;
}

bool TarvoBridge::Send(const std::string& url, const std::string& requestType,
                       const engine::Json& data, engine::GameObject& threadHandler,
                       bool logRequest) {
    if (!IsAvailable()) {
        engine::log::Warning("The web host bridge is not available in this build");
        return false;
    }
    const std::string json = data.Write();
    const std::string thread = NewThreadName();
    // Renamed before the page gets the request, so an answer addressed to the thread name can find
    // its object; any earlier name is lost.
    threadHandler.SetName(thread);
    // Request bodies carry the player's identifiers: only developer builds show them.
#ifdef BREVANTO_DEBUG_TOOLS
    if (logRequest) engine::log::Info("SEND(" + requestType + "). Json sent is: " + json);
#else
    if (logRequest) engine::log::Info("SEND(" + requestType + ") " + url);
#endif
    Page().Send(url, requestType, json, thread);
    return true;
}

engine::GameObject* TarvoBridge::Purchase(const std::string& packageTag,
                                          engine::Ref<engine::Object> fbPurchaseBridge) {
    if (!IsAvailable()) {
        engine::log::Warning("The web host bridge is not available in this build");
        return nullptr;
    }
    // Replaces the bridge of the previous purchase, so LastPurchaseBridge() tells nothing about
    // older purchases still awaiting an answer.
    if (BridgeState* state = State()) state->purchaseBridge = std::move(fbPurchaseBridge);
    const std::string thread = NewThreadName();
    engine::GameObject& handler = engine::GameObject::Create(thread);
    Page().Purchase(packageTag, thread);
    return &handler;
}

engine::Object* TarvoBridge::LastPurchaseBridge() {
    const BridgeState* state = State();
    return state != nullptr ? state->purchaseBridge.Get() : nullptr;
}

}  // namespace zentorra
