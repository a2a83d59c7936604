#pragma once
// The fan-out of tracking calls to every registered back end.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace zentorra {

// One tracking back end.
class Tracker {
public:
    virtual ~Tracker() = default;
    virtual void trackEvent(const std::string& eventName, const engine::JsonObject& data) = 0;
    virtual void superProperty(const std::string& propertyName,
                               const std::string& propertyValue) = 0;
};

class TrackerManager {
public:
    // The one manager, made on first use.
    static TrackerManager& Instance();

    void AddTracker(std::shared_ptr<Tracker> tracker);
    void RemoveTracker(const std::shared_ptr<Tracker>& tracker);

    void track(const std::string& eventName, const engine::JsonObject& data);
    void superProperty(const std::string& propertyName, const std::string& propertyValue);

private:
    std::vector<std::shared_ptr<Tracker>> trackers_;
};

}  // namespace zentorra
