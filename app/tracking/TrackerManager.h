#pragma once
// The fan-out of every tracking call to the registered back ends, in the order they were
// registered. Each back end acts only on the names it listens to. On the maker's registered
// devices events and charges stay home unless the debug switch allows them.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tracking/Tracker.h"
#include "engine/json/Json.h"

namespace zentorra {

class TrackerManager {
public:
    // The one manager of the running engine, made on first use (a fresh engine starts with a
    // fresh manager); a process-wide one while no engine runs.
    static TrackerManager& Instance();

    const std::vector<std::shared_ptr<Tracker>>& Trackers() const { return trackers_; }
    // A back end already registered is not added twice.
    void addTracker(std::shared_ptr<Tracker> tracker);
    void removeTracker(const std::shared_ptr<Tracker>& tracker);

    void identify(const std::string& id);
    // Every back end sees the same map, so entries one adds reach those after it. With
    // cacheEvent, and until flush, the event is held instead (one per name, the latest kept).
    void track(const std::string& eventName, engine::JsonObject data, bool cacheEvent = false);
    void track(const std::string& eventName, const std::string& propertyName,
               const std::string& propertyValue);
    void track(const std::string& eventName);
    // As track, but only the first time the name goes through trackOnce in this run.
    void trackOnce(const std::string& eventName);
    void trackOnce(const std::string& eventName, const std::string& propertyName,
                   const std::string& propertyValue);
    void peopleProperty(const std::string& name, const std::string& value);
    void superProperty(const std::string& name, const std::string& value);
    void increment(const std::string& name, const std::string& value);
    void peopleIncrement(const std::string& name, const std::string& value);
    void trackCharge(const std::string& quantity, engine::JsonObject data);

    // Once: sends the held events. Until then clearCache drops them.
    void flush();
    void clearCache();
    bool Flushed() const { return flushed_; }

    // Writes the manager's Log lines to the debug log; off unless someone debugging turns it on.
    bool logging = false;

private:
    // False on a registered device while the debug switch keeps tracking off.
    static bool TrackingPermitted();
    void Log(const std::string& message) const;
    bool FirstOnce(const std::string& eventName);

    std::vector<std::shared_ptr<Tracker>> trackers_;
    std::vector<std::pair<std::string, engine::JsonObject>> cachedEvents_;
    bool flushed_ = false;
    std::set<std::string> trackOnceEventsFired_;
};

}  // namespace zentorra
