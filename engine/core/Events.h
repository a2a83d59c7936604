#pragma once
// The event dispatcher keyed by name: listeners register for an event name, either on a
// dispatcher object (they hear dispatches on that object) or globally; a global dispatch
// reaches every listener of the name, wherever it registered. Synchronous.
//
// Order: higher priority first, equal priorities in the order they registered. A listener
// removed during a dispatch is not called after its removal; one added during a dispatch takes
// part from the next dispatch. Listeners whose object (or dispatcher object) is destroyed are
// skipped and dropped. A handler's exception or a refused argument is logged; the dispatch goes on.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handler.h"
#include "engine/core/Object.h"

namespace engine {

using EventHandler = Handler<>;

class EventDispatcher {
public:
    using ListenerId = std::uint64_t;

    // source empty: a global listener.
    ListenerId AddListener(Ref<Object> listener, std::string event, Ref<GameObject> source,
                           EventHandler handler, int priority = 0);
    void RemoveListener(ListenerId id);
    void RemoveListener(const Object& listener, std::string_view event);
    void RemoveListeners(const Object& listener);

    void Dispatch(const GameObject& source, std::string_view event);
    void Dispatch(const GameObject& source, std::string_view event, const std::any& arg);
    void DispatchGlobal(std::string_view event);
    void DispatchGlobal(std::string_view event, const std::any& arg);

    // Registered and not known to be dead.
    std::size_t ListenerCount(std::string_view event) const;
    void Clear() { channels_.clear(); }

private:
    struct Listener {
        ListenerId id = 0;
        Ref<Object> listener;
        Ref<GameObject> source;
        bool local = false;
        EventHandler handler;
        int priority = 0;
        bool live = true;
    };
    struct Channel {
        std::vector<Listener> listeners;
        std::vector<Listener> added;  // during a dispatch; merged after it
        int depth = 0;
    };

    void Run(std::string_view event, const GameObject* source, const std::any* arg);
    static void Insert(std::vector<Listener>& listeners, Listener listener);
    static void Settle(Channel& channel);
    template <class Match>
    void Remove(Match match);

    detail::StringMap<Channel> channels_;
    ListenerId nextId_ = 0;
};

// The running engine's dispatcher; nullptr without an engine.
EventDispatcher* Events();

}  // namespace engine
