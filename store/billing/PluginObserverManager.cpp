#include "store/billing/PluginObserverManager.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace zentorra {

PluginObserverManager& PluginObserverManager::Instance() {
    return engine::EngineState<PluginObserverManager>();
}

void PluginObserverManager::RemoveObserver(const PluginObserver& observer) {
    std::erase(observers_, &observer);
}

std::map<std::string, std::string> PluginObserverManager::Status(
    PluginObserver::ObserverType type) const {
    using Type = PluginObserver::ObserverType;
    std::map<std::string, std::string> status;
    for (const PluginObserver* observer : observers_) {
        const Type own = observer->getType();
        const bool both = own == Type::TrackerAndAdNetwork &&
                          (type == Type::Tracker || type == Type::AdNetwork);
        if (own == type || both) status[observer->pluginName()] = observer->errorMessage();
    }
    return status;
}

}  // namespace zentorra
