#include "app/tracking/TrackerManager.h"

#include <algorithm>

namespace zentorra {

TrackerManager& TrackerManager::Instance() {
    static TrackerManager manager;
    return manager;
}

void TrackerManager::AddTracker(std::shared_ptr<Tracker> tracker) {
    trackers_.push_back(std::move(tracker));
}

void TrackerManager::RemoveTracker(const std::shared_ptr<Tracker>& tracker) {
    std::erase(trackers_, tracker);
}

void TrackerManager::track(const std::string& eventName, const engine::JsonObject& data) {
    for (const auto& tracker : trackers_) tracker->trackEvent(eventName, data);
}

void TrackerManager::superProperty(const std::string& propertyName,
                                   const std::string& propertyValue) {
    for (const auto& tracker : trackers_) tracker->superProperty(propertyName, propertyValue);
}

}  // namespace zentorra
