#pragma once
// One tracking back end. It decides itself which events it hears (by exact name or by a pattern
// found anywhere in the name), may pass a heard event on as just one of its properties, counts
// what it passed on, and turns the calls into those of one outside service.

#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace zentorra {

// A pattern searched for anywhere in an event name, kept with its text (the text is its key).
class EventPattern {
public:
    // Nothing matches a text that is not a valid pattern; that is logged as an error.
    explicit EventPattern(std::string text);

    const std::string& Text() const { return text_; }
    bool FoundIn(const std::string& eventName) const;

private:
    std::string text_;
    std::regex regex_;
    bool valid_ = false;
};

class Tracker {
public:
    virtual ~Tracker() = default;

    virtual void identify(const std::string& id) = 0;
    // Event data map property names to values of any kind. A back end may add entries to the
    // map: the manager hands the same map to the back ends after it.
    virtual void trackEvent(const std::string& eventName, engine::JsonObject& data) = 0;
    virtual void trackEvent(const std::string& eventName, const std::string& propertyName,
                            const std::string& propertyValue) = 0;
    virtual void increment(const std::string& eventName, const std::string& eventValue) = 0;
    virtual void peopleIncrement(const std::string& eventName, const std::string& eventValue) = 0;
    virtual void peopleProperty(const std::string& propertyName,
                                const std::string& propertyValue) = 0;
    virtual void superProperty(const std::string& propertyName,
                               const std::string& propertyValue) = 0;
    // quantity: the amount as text.
    virtual void trackCharge(const std::string& quantity, engine::JsonObject& data) = 0;

    // Listens to that exact name (a name already heard is ignored). With a property name the
    // event is passed on as that one property's value, else with its whole map.
    void AddEvent(const std::string& eventName, const std::string& propertyName = "");
    // Listens to every name in which the pattern is found, passed on as that property's value;
    // a pattern whose text is already heard is ignored.
    void AddEvent(const EventPattern& pattern, const std::string& propertyName);

    // The manager's entry: matching, dispatch and counting. Counters grow only on the maker's
    // registered devices.
    void track(const std::string& eventName, engine::JsonObject& data);

    void ClearCounters();
    const std::vector<std::string>& StaticEvents() const { return events_; }
    const std::vector<EventPattern>& DynamicEvents() const { return regexEvents_; }
    // By exact name or by pattern text.
    const std::map<std::string, std::int32_t>& EventCounter() const { return eventCounter_; }

    // Set once the back end has passed an event or a charge on to its service.
    bool IsEventTrackingWorking() const { return isEventTrackingWorking_; }
    void IsEventTrackingWorking(bool working) { isEventTrackingWorking_ = working; }

    // Writes Log lines to the debug log; off unless someone debugging turns it on.
    bool logging = false;

protected:
    void Log(const std::string& message) const;

private:
    void PassProperty(const std::string& eventName, const std::string& propertyName,
                      const engine::JsonObject& data, const std::string& counterKey);
    void Count(const std::string& counterKey);

    std::vector<std::string> events_;
    std::vector<EventPattern> regexEvents_;
    std::map<std::string, std::string> eventProperties_;
    std::map<std::string, std::string> regexProperties_;
    std::map<std::string, std::int32_t> eventCounter_;
    bool isEventTrackingWorking_ = false;
};

}  // namespace zentorra
