/*
 * Keeps a process-wide list of subscribers and hands each message to standard error, when the echo
 * is on, and then to them. The level helpers build a message and pass it to Write, which copies
 * the list under the lock and calls the subscribers after releasing it. Capture is itself a
 * subscriber that stores what it receives until its destructor removes it.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::log {
namespace {

// The mutex guards the list and the id counter; the echo flag is atomic, so it is read and set
// without the lock.
struct Registry {
    std::mutex mutex;
    // Held by shared_ptr so a message can be delivered without holding the lock.
    std::vector<std::pair<SubscriptionId, std::shared_ptr<Subscriber>>> subscribers;
    // Ids start at 1 and only count up, so a removed subscriber's id is not handed to a later one.
    SubscriptionId next = 1;
    std::atomic<bool> echo{true};
};

// Built on first use, so logging also works during the static initialisation of other files.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "Info";
        case Level::Warning:
            return "Warning";
        case Level::Error:
            return "Error";
        case Level::Exception:
            return "Exception";
    }
    return "Info";
}

void Write(Message message) {
    auto& reg = registry();
    if (reg.echo.load(std::memory_order_relaxed)) {
        // The views carry no terminating null, so each is printed with an explicit length. A
        // message with context "Door" ends in " @Door"; without context the separator is dropped
        // too.
        std::fprintf(stderr, "[%.*s] %.*s%s%.*s\n",
                     static_cast<int>(LevelName(message.level).size()),
                     LevelName(message.level).data(), static_cast<int>(message.text.size()),
                     message.text.data(), message.context.empty() ? "" : " @",
                     static_cast<int>(message.context.size()), message.context.data());
    }
    // The copied pointers keep each callback alive through its call, even if its entry leaves the
    // list meanwhile. With the lock released, a callback may log again without deadlocking on the
    // mutex.
    std::vector<std::shared_ptr<Subscriber>> targets;
    {
        std::lock_guard lock(reg.mutex);
        targets.reserve(reg.subscribers.size());
        for (auto& [id, subscriber] : reg.subscribers) targets.push_back(subscriber);
    }
    for (auto& subscriber : targets) (*subscriber)(message);
}

void Info(std::string_view text, std::string_view context) {
    Write({Level::Info, std::string(text), std::string(context), {}});
}
void Warning(std::string_view text, std::string_view context) {
    Write({Level::Warning, std::string(text), std::string(context), {}});
}
void Error(std::string_view text, std::string_view context) {
    Write({Level::Error, std::string(text), std::string(context), {}});
}

SubscriptionId Subscribe(Subscriber subscriber) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    const auto id = reg.next++;
    reg.subscribers.emplace_back(id, std::make_shared<Subscriber>(std::move(subscriber)));
    return id;
}

void Unsubscribe(SubscriptionId id) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(reg.subscribers, [id](const auto& entry) { return entry.first == id; });
}

void SetEcho(bool echo) {
    registry().echo.store(echo, std::memory_order_relaxed);
}

// The callback holds this object's address, which is why Capture cannot be copied.
Capture::Capture()
    : id_(Subscribe([this](const Message& message) { messages_.push_back(message); })) {}

Capture::~Capture() {
    Unsubscribe(id_);
}

bool Capture::Contains(std::string_view text) const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [text](const Message& m) { return m.text.find(text) != std::string::npos; });
}

std::size_t Capture::Count(Level level) const {
    return static_cast<std::size_t>(
        std::count_if(messages_.begin(), messages_.end(),
                      [level](const Message& m) { return m.level == level; }));
}

void Capture::Clear() {
    messages_.clear();
}

}  // namespace engine::log
