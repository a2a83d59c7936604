/*
 * Passes each call to the registered back ends, with three pieces of state deciding whether an
 * event goes out: the device check, the cache of held events and the set of names already used by
 * trackOnce. The device check covers events and charges only; identify, the properties and the
 * increments go straight through. Held events wait until flush sends them or clearCache drops
 * them, and after flush nothing is held again.
 */
#include "app/tracking/TrackerManager.h"

#include <algorithm>

#include "app/CompanyDevices.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {
namespace {

struct Statics {
    TrackerManager manager;
};

}  // namespace

TrackerManager& TrackerManager::Instance() {
    // The engine's manager and the process-wide one are separate objects: a back end registered
    // while no engine runs is not among the trackers of the engine's manager.
    if (Statics* state = engine::StaticState<Statics>()) return state->manager;
    static TrackerManager processManager;
    return processManager;
}

void TrackerManager::addTracker(std::shared_ptr<Tracker> tracker) {
    // Pointers are compared, not contents. A back end listed twice would receive each event twice.
    if (!tracker || std::find(trackers_.begin(), trackers_.end(), tracker) != trackers_.end()) {
        return;
    }
    trackers_.push_back(std::move(tracker));
}

void TrackerManager::removeTracker(const std::shared_ptr<Tracker>& tracker) {
    std::erase(trackers_, tracker);
}

void TrackerManager::identify(const std::string& id) {
    for (const auto& tracker : trackers_) tracker->identify(id);
}

bool TrackerManager::TrackingPermitted() {
    CompanyDevices* devices = CompanyDevices::Instance();
    // Without a device list tracking is permitted. Only a registered device with TrackingAllowed
    // false is refused.
    return devices == nullptr || !devices->CompanyDevice() || CompanyDevices::TrackingAllowed;
}

void TrackerManager::track(const std::string& eventName, engine::JsonObject data, bool cacheEvent) {
    // Checked before caching, so a refused event is not held for a later flush either.
    if (!TrackingPermitted()) return;
    Log("TrackerManager: Tracking " + eventName + ". cacheEvent? " +
        (cacheEvent ? "True" : "False"));
    if (!cacheEvent || flushed_) {
        // data is this call's own copy; entries the back ends add to it do not reach the caller's
        // map.
        for (const auto& tracker : trackers_) tracker->track(eventName, data);
        return;
    }
    const auto held = std::find_if(cachedEvents_.begin(), cachedEvents_.end(),
                                   [&eventName](const auto& e) { return e.first == eventName; });
    if (held != cachedEvents_.end()) {
        // The new data takes the old place in the queue: holding A, B and then A again sends the
        // second A first and B after it.
        held->second = std::move(data);
    } else {
        cachedEvents_.emplace_back(eventName, std::move(data));
    }
}

void TrackerManager::track(const std::string& eventName, const std::string& propertyName,
                           const std::string& propertyValue) {
    track(eventName, engine::JsonObject{{propertyName, propertyValue}});
}

void TrackerManager::track(const std::string& eventName) {
    track(eventName, engine::JsonObject{});
}

bool TrackerManager::FirstOnce(const std::string& eventName) {
    // Both trackOnce forms share this set. The name is recorded before track runs, so an event
    // refused by the device check has used up its one time.
    return trackOnceEventsFired_.insert(eventName).second;
}

void TrackerManager::trackOnce(const std::string& eventName) {
    if (FirstOnce(eventName)) track(eventName);
}

void TrackerManager::trackOnce(const std::string& eventName, const std::string& propertyName,
                               const std::string& propertyValue) {
    if (FirstOnce(eventName)) track(eventName, propertyName, propertyValue);
}

void TrackerManager::peopleProperty(const std::string& name, const std::string& value) {
    Log("TrackerManager: People Property " + name);
    for (const auto& tracker : trackers_) tracker->peopleProperty(name, value);
}

void TrackerManager::superProperty(const std::string& name, const std::string& value) {
    Log("TrackerManager: Super Property " + name);
    for (const auto& tracker : trackers_) tracker->superProperty(name, value);
}

void TrackerManager::increment(const std::string& name, const std::string& value) {
    Log("TrackerManager: Increment " + name);
    for (const auto& tracker : trackers_) tracker->increment(name, value);
}

void TrackerManager::peopleIncrement(const std::string& name, const std::string& value) {
    Log("TrackerManager: People Increment " + name);
    for (const auto& tracker : trackers_) tracker->peopleIncrement(name, value);
}

void TrackerManager::trackCharge(const std::string& quantity, engine::JsonObject data) {
    if (!TrackingPermitted()) return;
    Log("TrackerManager: TrackCharge " + quantity);
    for (const auto& tracker : trackers_) tracker->trackCharge(quantity, data);
}

void TrackerManager::flush() {
    if (flushed_) return;
    Log("Flushing events!");
    // Passing false makes track send at once; with true it would put the event back in the cache,
    // as flushed_ is not yet set.
    for (auto& [name, data] : cachedEvents_) track(name, data, false);
    flushed_ = true;
}

void TrackerManager::clearCache() {
    if (flushed_) return;
    Log("Clear Cached Events!");
    // flushed_ stays false, so events cached after this are held again until the next flush or
    // clearCache.
    cachedEvents_.clear();
}

void TrackerManager::Log(const std::string& message) const {
    if (logging) engine::log::Info(message);
}

}  // namespace zentorra
