#pragma once
// The health of the app's native plugins: each registers itself and answers whether it works.

#include <map>
#include <string>
#include <vector>

namespace zentorra {

class PluginObserver {
public:
    enum class ObserverType { Tracker = 0, AdNetwork = 1, TrackerAndAdNetwork = 2, PurchaseBridge = 3 };
    virtual ~PluginObserver() = default;
    virtual ObserverType getType() const = 0;
    virtual std::string pluginName() const = 0;
    virtual std::string errorMessage() const = 0;
    virtual bool isWorking() const = 0;
    virtual bool isInitialized() const = 0;
};

class PluginObserverManager {
public:
    // The running engine's registry.
    static PluginObserverManager& Instance();

    void AddObserver(PluginObserver& observer) { observers_.push_back(&observer); }
    void RemoveObserver(const PluginObserver& observer);
    const std::vector<PluginObserver*>& Observers() const { return observers_; }
    // Name to error message of every observer of that type (trackers and ad networks also
    // count the observers that are both).
    std::map<std::string, std::string> Status(PluginObserver::ObserverType type) const;

private:
    std::vector<PluginObserver*> observers_;  // not owned: each removes itself when it goes
};

}  // namespace zentorra
