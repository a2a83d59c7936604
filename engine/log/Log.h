#pragma once
// The platform log: every message goes to standard error and to each subscriber.
// Thread-safe: any thread may log; subscribers run on the logging thread, one message at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error, Exception };

std::string_view LevelName(Level level);

struct Message {
    Level level = Level::Info;
    std::string text;
    std::string context;  // name of the scene object the message points at, or empty
    std::string stack;    // best-effort stack text, empty when none is known
};

using Subscriber = std::function<void(const Message&)>;
using SubscriptionId = std::uint64_t;

void Write(Message message);
void Info(std::string_view text, std::string_view context = {});
void Warning(std::string_view text, std::string_view context = {});
void Error(std::string_view text, std::string_view context = {});

// A subscriber must not subscribe or unsubscribe from inside its own callback.
SubscriptionId Subscribe(Subscriber subscriber);
void Unsubscribe(SubscriptionId id);

// Turns the standard-error echo on or off (tests keep their output quiet).
void SetEcho(bool echo);

// Records every message while it lives; for tests and tools on one thread.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Message>& Messages() const { return messages_; }
    bool Contains(std::string_view text) const;
    std::size_t Count(Level level) const;
    void Clear();

private:
    std::vector<Message> messages_;
    SubscriptionId id_;
};

}  // namespace engine::log
