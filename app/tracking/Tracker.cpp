/*
 * Routes one back end's events. The AddEvent calls fill the lists of names and patterns and their
 * property maps, and track reads them to choose between the whole map and a single property. The
 * back end's own trackEvent does the sending, and Count then raises the counter kept under the
 * exact name or the pattern's text.
 */
#include "app/tracking/Tracker.h"

#include <algorithm>

#include "app/CompanyDevices.h"
#include "engine/log/Log.h"

namespace zentorra {

EventPattern::EventPattern(std::string text) : text_(std::move(text)) {
    try {
        regex_ = std::regex(text_);
        valid_ = true;
    } catch (const std::regex_error&) {
        engine::log::Error("Tracker: \"" + text_ + "\" is not a valid event pattern");
    }
}

bool EventPattern::FoundIn(const std::string& eventName) const {
    return valid_ && std::regex_search(eventName, regex_);
}

void Tracker::AddEvent(const std::string& eventName, const std::string& propertyName) {
    // The first registration wins: a repeat neither changes the property nor resets the counter.
    if (std::find(events_.begin(), events_.end(), eventName) != events_.end()) return;
    events_.push_back(eventName);
    eventCounter_[eventName] = 0;
    // No entry is stored for an empty property name; track takes the missing entry as the sign to
    // pass the whole map.
    if (!propertyName.empty()) eventProperties_[eventName] = propertyName;
}

void Tracker::AddEvent(const EventPattern& pattern, const std::string& propertyName) {
    const auto same = [&pattern](const EventPattern& p) { return p.Text() == pattern.Text(); };
    if (std::any_of(regexEvents_.begin(), regexEvents_.end(), same)) return;
    regexEvents_.push_back(pattern);
    eventCounter_[pattern.Text()] = 0;
    regexProperties_[pattern.Text()] = propertyName;
}

void Tracker::track(const std::string& eventName, engine::JsonObject& data) {
    const bool exact = std::find(events_.begin(), events_.end(), eventName) != events_.end();
    const auto firstPattern =
        std::find_if(regexEvents_.begin(), regexEvents_.end(),
                     [&eventName](const EventPattern& p) { return p.FoundIn(eventName); });
    if (!exact && firstPattern == regexEvents_.end()) return;

    // An exact name with a property goes first, so an event that a pattern also finds is passed on
    // once and counted under its own name.
    if (const auto property = eventProperties_.find(eventName);
        property != eventProperties_.end()) {
        PassProperty(eventName, property->second, data, eventName);
        return;
    }
    // Only an exact name without a property gets here unmatched by a pattern. If a pattern finds
    // it too, the pattern's property is sent instead of the map.
    if (firstPattern == regexEvents_.end()) {
        trackEvent(eventName, data);
        Count(eventName);
        return;
    }
    PassProperty(eventName, regexProperties_[firstPattern->Text()], data, firstPattern->Text());
}

void Tracker::PassProperty(const std::string& eventName, const std::string& propertyName,
                           const engine::JsonObject& data, const std::string& counterKey) {
    const engine::Json* value = data.Find(propertyName);
    // An event without the property is neither sent nor counted. A property whose value yields no
    // text is sent as "" and does count.
    if (value == nullptr) return;
    trackEvent(eventName, propertyName, std::string(value->Text().value_or("")));
    Count(counterKey);
}

void Tracker::Count(const std::string& counterKey) {
    CompanyDevices* devices = CompanyDevices::Instance();
    if (devices != nullptr && devices->CompanyDevice()) ++eventCounter_[counterKey];
}

void Tracker::ClearCounters() {
    for (auto& [key, count] : eventCounter_) count = 0;
}

void Tracker::Log(const std::string& message) const {
    if (logging) engine::log::Info(message);
}

}  // namespace zentorra
