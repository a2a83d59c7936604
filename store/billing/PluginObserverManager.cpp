/*
 * Keeps a list of raw observer pointers and ties each entry to a move-only Registration that takes
 * it out again. The registry owns the list through a shared pointer and registrations hold it
 * weakly, so either side may be destroyed first. An observer must therefore keep its Registration
 * for as long as it wants to be listed, and no longer than it lives.
 */
#include "store/billing/PluginObserverManager.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace zentorra {

PluginObserverManager::Registration::Registration(Registration&& other) noexcept
    : list_(std::move(other.list_)), observer_(other.observer_) {
    other.observer_ = nullptr;
}

PluginObserverManager::Registration& PluginObserverManager::Registration::operator=(
    Registration&& other) noexcept {
    // Without this check a self-move would release the observer's own entry.
    if (this != &other) {
        Release();
        list_ = std::move(other.list_);
        observer_ = other.observer_;
        other.observer_ = nullptr;
    }
    return *this;
}

PluginObserverManager::Registration::~Registration() {
    Release();
}

void PluginObserverManager::Registration::Release() {
    // The lock fails for an empty or moved-from registration and when the registry is gone; there
    // is then nothing to erase.
    if (const std::shared_ptr<List> list = list_.lock()) std::erase(*list, observer_);
    list_.reset();
    observer_ = nullptr;
}

PluginObserverManager& PluginObserverManager::Instance() {
    return engine::EngineState<PluginObserverManager>();
}

PluginObserverManager::Registration PluginObserverManager::AddObserver(PluginObserver& observer) {
    observers_->push_back(&observer);
    return Registration(observers_, &observer);
}

std::map<std::string, std::string> PluginObserverManager::Status(
    PluginObserver::ObserverType type) const {
    using Type = PluginObserver::ObserverType;
    std::map<std::string, std::string> status;
    for (const PluginObserver* observer : *observers_) {
        const Type own = observer->getType();
        // An observer that is both matches three queries: Tracker, AdNetwork and
        // TrackerAndAdNetwork. A plain Tracker matches only the first.
        const bool both =
            own == Type::TrackerAndAdNetwork && (type == Type::Tracker || type == Type::AdNetwork);
        // Keyed by name, so of two matching observers with the same name the one registered later
        // is reported.
        if (own == type || both) status[observer->pluginName()] = observer->errorMessage();
    }
    return status;
}

}  // namespace zentorra
