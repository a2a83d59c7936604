#pragma once
// The happy-hour window: today's special and this week's calendar. It opens by its class through
// the popup manager (the popup buttons' window type HappyHour).

#include "engine/core/Behaviour.h"

namespace zentorra {

class HappyHourPopup : public engine::Behaviour {
public:
    // The day-cell template the window's calendar copies.
    static constexpr const char* kDayTemplate = "prefabs/HappyHour/CalendarDay";

    void Close();
};

// Registers the window template under "HappyHourPopup" and its day-cell template.
void RegisterHappyHourPopup();

}  // namespace zentorra
