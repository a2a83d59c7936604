#pragma once
// The tracking audit: per tracker of the fan-out, its type name, a "Clear" button for its
// counters and one row per counted event with the count. Trackers count only on registered
// devices. Drawn while `activate` is set; "X" clears it.

#include <memory>
#include <string>

#include "debug/DebugBehaviour.h"
#include "debug/DebugControls.h"

namespace zentorra {
class Tracker;
}

namespace zentorra::debug {

class AuditTracker : public DebugBehaviour {
public:
    bool activate = false;

    // Made anew from the trackers at each call: trackers and counts change while it shows.
    DebugControls Controls();
    void Draw(float screenWidth, float screenHeight);

    // The tracker's type name, without the game's namespace.
    static std::string TrackerName(const Tracker& tracker);
    // One line per counted event: its name and its count.
    static std::string CounterLines(const Tracker& tracker);

protected:
    void AwakeOnRegisteredDevice() override;
};

}  // namespace zentorra::debug
