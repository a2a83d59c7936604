#pragma once
// A process-wide service that tests and tools can swap: the clock, the preference store, the
// outside SDKs. The interface derives from Service<Itself> and says what stands in when nothing
// was installed, through `static std::unique_ptr<T> MakeDefault()`; callers reach it as
// T::Current(). Install and uninstall on the main thread before other threads read it.

#include <memory>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

template <class T>
class Service {
public:
    // The installed service, or the default one, made on first use.
    static T& Current() {
        auto& slot = Slot();
        if (!slot) slot = T::MakeDefault();
        return *slot;
    }

    // Makes `service` current and hands back the one it replaces; nullptr goes back to the
    // default on the next use.
    static std::unique_ptr<T> Install(std::unique_ptr<T> service) {
        return std::exchange(Slot(), std::move(service));
    }

    // Installs a service for its own lifetime and restores the previous one after.
    class Scoped {
    public:
        explicit Scoped(std::unique_ptr<T> service) : previous_(Install(std::move(service))) {}
        ~Scoped() { Install(std::move(previous_)); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        std::unique_ptr<T> previous_;
    };

protected:
    Service() = default;
    ~Service() = default;

private:
    static std::unique_ptr<T>& Slot() {
        // The log is touched first so that it is built before, and so destroyed after, the
        // service kept here, whose destructor may still log (a store's failed last flush).
        static const bool logFirst = (log::Unsubscribe(0), true);
        static std::unique_ptr<T> slot;
        (void)logFirst;
        return slot;
    }
};

// The object a callback is running for (the button being clicked, the tween that finished), for
// the code it calls to ask. Set for the scope's lifetime and restored after, also when the
// callback throws, so nested callbacks each see their own.
template <class T>
class CurrentScope {
public:
    explicit CurrentScope(T* current) : saved_(std::exchange(Slot(), current)) {}
    ~CurrentScope() { Slot() = saved_; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

    // nullptr outside every scope.
    static T* Get() { return Slot(); }

private:
    static T*& Slot() {
        static T* slot = nullptr;
        return slot;
    }
    T* saved_;
};

}  // namespace engine
