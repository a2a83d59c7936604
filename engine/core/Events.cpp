/*
 * Delivers named events synchronously to listeners kept in one channel per event name, ordered by
 * priority. The dispatch calls all end in Run, which walks the channel and calls the listeners
 * that match the source. Handlers may add or remove listeners meanwhile, so while a channel is
 * being walked additions wait in a side list and removals only clear a flag. Settle then drops the
 * dead entries and merges the waiting ones, and it runs only when no dispatch of that channel is
 * in progress.
 */
#include "engine/core/Events.h"

#include <algorithm>
#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

void LogFailure(std::string_view event, std::string_view what) {
    log::Write({log::Level::Exception,
                "Exception in a listener of event " + std::string(event) + ": " + std::string(what),
                {},
                {}});
}

}  // namespace

EventDispatcher::ListenerId EventDispatcher::AddListener(Ref<Object> listener, std::string event,
                                                         Ref<GameObject> source,
                                                         EventHandler handler, int priority) {
    // Remembered separately because a source that is destroyed later reads as empty, just like one
    // never given. Without the flag, such a listener would pass for a global one.
    const bool local = static_cast<bool>(source);
    Listener entry{++nextId_, std::move(listener), std::move(source),
                   local,     std::move(handler),  priority,
                   true};
    Channel& channel = channels_[std::move(event)];
    // Inserting now could move the entries Run is walking and invalidate its reference to the
    // current listener.
    if (channel.depth > 0) {
        channel.added.push_back(std::move(entry));
    } else {
        Insert(channel.listeners, std::move(entry));
    }
    return nextId_;
}

void EventDispatcher::Insert(std::vector<Listener>& listeners, Listener listener) {
    // Stops at the first strictly lower priority, so equals keep their order: with 5, 0, 0 in the
    // list, a new 0 goes last and a new 3 goes right after the 5.
    const auto at = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& other) {
        return other.priority < listener.priority;
    });
    listeners.insert(at, std::move(listener));
}

void EventDispatcher::Settle(Channel& channel) {
    std::erase_if(channel.listeners, [](const Listener& l) { return !l.live; });
    for (auto& listener : channel.added) {
        // A listener both added and removed during the same dispatch never reaches the main list.
        if (listener.live) Insert(channel.listeners, std::move(listener));
    }
    channel.added.clear();
}

template <class Match>
void EventDispatcher::Remove(Match match) {
    for (auto& [name, channel] : channels_) {
        for (auto* list : {&channel.listeners, &channel.added}) {
            for (auto& listener : *list) {
                // Only marked here, since this may be called from a handler while Run is walking
                // the list.
                if (listener.live && match(listener)) listener.live = false;
            }
        }
        if (channel.depth == 0) Settle(channel);
    }
}

void EventDispatcher::RemoveListener(ListenerId id) {
    Remove([id](const Listener& l) { return l.id == id; });
}

void EventDispatcher::RemoveListener(const Object& listener, std::string_view event) {
    const auto found = channels_.find(event);
    if (found == channels_.end()) return;
    Channel& channel = found->second;
    for (auto* list : {&channel.listeners, &channel.added}) {
        for (auto& entry : *list) {
            if (entry.listener.Get() == &listener) entry.live = false;
        }
    }
    if (channel.depth == 0) Settle(channel);
}

void EventDispatcher::RemoveListeners(const Object& listener) {
    Remove([&listener](const Listener& l) { return l.listener.Get() == &listener; });
}

void EventDispatcher::Dispatch(const GameObject& source, std::string_view event) {
    Run(event, &source, nullptr);
}

void EventDispatcher::Dispatch(const GameObject& source, std::string_view event,
                               const std::any& arg) {
    Run(event, &source, &arg);
}

void EventDispatcher::DispatchGlobal(std::string_view event) {
    Run(event, nullptr, nullptr);
}

void EventDispatcher::DispatchGlobal(std::string_view event, const std::any& arg) {
    Run(event, nullptr, &arg);
}

void EventDispatcher::Run(std::string_view event, const GameObject* source, const std::any* arg) {
    const auto found = channels_.find(event);
    if (found == channels_.end()) return;
    Channel& channel = found->second;  // map nodes stay put while others are added
    // Counts nested dispatches of the same event. If a handler dispatches it again, depth goes to
    // 2 and back to 1, and the list is left alone until the outer walk ends too.
    ++channel.depth;
    for (std::size_t i = 0; i < channel.listeners.size(); ++i) {
        Listener& listener = channel.listeners[i];
        if (!listener.live) continue;
        if (!listener.listener || (listener.local && !listener.source)) {
            listener.live = false;
            continue;
        }
        // A null source marks a global dispatch, which skips nobody here. A dispatch on an object
        // passes over global listeners as well as those of other objects.
        if (source != nullptr && (!listener.local || listener.source.Get() != source)) continue;
        // The try sits inside the loop so that the listeners after a failing one are still called
        // and depth is lowered again.
        try {
            const CallResult result = listener.handler(arg);
            if (result != CallResult::Done) {
                log::Error("Event " + std::string(event) + ": " + std::string(Describe(result)));
            }
        } catch (const std::exception& error) {
            LogFailure(event, error.what());
        } catch (...) {
            LogFailure(event, "unknown exception");
        }
    }
    if (--channel.depth == 0) Settle(channel);
}

std::size_t EventDispatcher::ListenerCount(std::string_view event) const {
    const auto found = channels_.find(event);
    if (found == channels_.end()) return 0;
    const auto counted = [](const std::vector<Listener>& list) {
        return std::count_if(list.begin(), list.end(), [](const Listener& l) {
            // Entries whose object has died may still be in the list until a dispatch or removal
            // sweeps them, so they are filtered out here.
            return l.live && l.listener && (!l.local || l.source);
        });
    };
    return static_cast<std::size_t>(counted(found->second.listeners) +
                                    counted(found->second.added));
}

EventDispatcher* Events() {
    World* engine = World::Current();
    return engine != nullptr ? &engine->Events() : nullptr;
}

}  // namespace engine
