#pragma once
// The app's clock: the system's UTC time, shifted by a whole number of days on one of the maker's
// registered devices (CompanyDevices) when a tester has set a day offset; on every other device
// exactly the system clock. Code that must follow the offset (daily bonuses, cooldowns, advert
// caps) reads UtcNow instead of the clock. The offset is kept in the preference
// "DebugTimeDateCheat" and read once per run; each change posts "OnDataReady" so data-driven
// screens refresh at once.

#include <string>

#include "engine/time/DateTime.h"

namespace zentorra {

class DateTimeCheat {
public:
    static constexpr const char* kPreferenceKey = "DebugTimeDateCheat";

    // The day offset in use: 0 unless this is a registered device.
    static int Days();
    // The system's UTC time plus Days() days.
    static engine::DateTime UtcNow();
    // The local date and time plus Days() days, in the app's general date-time text.
    static std::string GetSimulatedDate();

    // Reads the stored offset (0 when absent).
    static void LoadDays();
    // Adds daysCount (may be negative) to the stored offset, saturating at the int range, and
    // writes it to disk.
    static void AddDays(int daysCount, bool postNotification = true);
    // Sets the offset to 0 and removes it from the store.
    static void ResetDays();
};

}  // namespace zentorra
