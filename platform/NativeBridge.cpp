/*
 * Keeps the running engine's plugins by class name and a queue of callbacks addressed to game
 * objects by name. SendCallback only queues; the pump's Update later calls DeliverCallbacks, which
 * sends what was queued in earlier frames. The state is obtained from the engine at each call, and
 * when there is none the methods do nothing or answer null or zero.
 */
#include "platform/NativeBridge.h"

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "platform/DesktopDevicePlugins.h"

namespace platform {
namespace {

struct Callback {
    std::string objectName;
    std::string method;
    std::string payload;
    std::int64_t frame = 0;  // the frame in which it was sent
};

// Runs the deliveries once a frame; made with the first callback, kept across scenes.
class NativeCallbackPump : public engine::Behaviour {
protected:
    void Update() override { NativeBridge::DeliverCallbacks(); }
};

// Every engine starts with the device's plugins, as a phone has them installed.
struct BridgeState {
    BridgeState() {
        for (auto& [className, plugin] : DesktopDevicePlugins())
            plugins.emplace(className, std::move(plugin));
    }
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<NativePlugin>, std::less<>> plugins;
    std::vector<Callback> queue;
    engine::Ref<NativeCallbackPump> pump;
};

BridgeState* State() {
    return engine::StaticState<BridgeState>();
}

void EnsurePump(BridgeState& state) {
    if (state.pump) return;
    auto& object = engine::GameObject::Create("NativeCallbackPump");
    engine::DontDestroyOnLoad(object);
    state.pump = &object.AddComponent<NativeCallbackPump>();
}

}  // namespace

// The pointer is borrowed from the registry: replacing or unregistering the class may destroy the
// plugin behind it.
NativePlugin* NativeBridge::Instance(std::string_view className) {
    BridgeState* state = State();
    if (state == nullptr) return nullptr;
    const auto found = state->plugins.find(className);
    return found != state->plugins.end() ? found->second.get() : nullptr;
}

void NativeBridge::Register(std::string className, std::shared_ptr<NativePlugin> plugin) {
    // Replaces a plugin already held under the name. Without engine state the plugin is not
    // stored.
    if (BridgeState* state = State()) state->plugins[std::move(className)] = std::move(plugin);
}

void NativeBridge::Unregister(std::string_view className) {
    BridgeState* state = State();
    if (state == nullptr) return;
    const auto found = state->plugins.find(className);
    if (found != state->plugins.end()) state->plugins.erase(found);
}

void NativeBridge::SendCallback(std::string objectName, std::string method, std::string payload) {
    BridgeState* state = State();
    if (state == nullptr) return;
    // The pump must exist before anything waits in the queue, or nothing would deliver it.
    EnsurePump(*state);
    state->queue.push_back(
        {std::move(objectName), std::move(method), std::move(payload), engine::Time::frameCount()});
}

void NativeBridge::DeliverCallbacks() {
    BridgeState* state = State();
    if (state == nullptr) return;
    const std::int64_t frame = engine::Time::frameCount();
    // A callback sent in frame 10 is held back during frame 10 (10 < 10 is false) and goes out in
    // frame 11. Both lists keep the sending order.
    std::vector<Callback> due;
    std::vector<Callback> later;
    for (Callback& callback : state->queue) {
        (callback.frame < frame ? due : later).push_back(std::move(callback));
    }
    // Put back before delivery, so a receiver that sends a new callback adds to the live queue;
    // its stamp is the current frame, so it waits for a later one.
    state->queue = std::move(later);
    for (const Callback& callback : due) {
        // The name is resolved at delivery, not at sending, so an object created in between can
        // still receive. A missing one costs only its own callback.
        engine::GameObject* receiver = engine::Find(callback.objectName);
        if (receiver == nullptr) {
            engine::log::Warning("Native callback " + callback.method + " lost: no object " +
                                 callback.objectName);
            continue;
        }
        // The payload travels as a std::string inside the std::any, which is the type a receiver
        // has to take out.
        receiver->SendMessage(callback.method, std::any(callback.payload),
                              engine::SendMessageOptions::DontRequireReceiver);
    }
}

std::size_t NativeBridge::PendingCallbacks() {
    BridgeState* state = State();
    return state != nullptr ? state->queue.size() : 0;
}

}  // namespace platform
