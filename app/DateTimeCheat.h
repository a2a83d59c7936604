#pragma once
// The app's clock: the system's UTC time, shifted by a whole number of days on one of the maker's
// registered devices (CompanyDevices) when a tester has set a day offset; on every other device
// exactly the system clock. Code that must follow the offset (daily bonuses, cooldowns, advert
// caps) reads UtcNow instead of the clock. The offset is kept in the preference
// "DebugTimeDateCheat" and read once per run; each change posts "OnDataReady" so data-driven
// screens refresh at once.
//
// The same class is the behaviour of the clock's debug panel: its labels show the simulated date
// and the shift, its buttons move the offset, reset it, or restart the game at the first scene.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

namespace engine::ui {
class UIButton;
class UILabel;
class UIRoot;
}  // namespace engine::ui

namespace zentorra {

class DateTimeCheat : public engine::Cloneable<DateTimeCheat, engine::Behaviour> {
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
    // writes it to disk; "OnDataReady" names the sender given.
    static void AddDays(int daysCount, bool postNotification = true,
                        engine::Ref<engine::Component> sender = {});
    // Sets the offset to 0 and removes it from the store.
    static void ResetDays(engine::Ref<engine::Component> sender = {});

    // --- the debug panel (any of these may be left empty) ---
    engine::Ref<engine::ui::UILabel> dateLabel;
    engine::Ref<engine::ui::UILabel> daysShiftLabel;
    // Shows the simulated date elsewhere on screen; its parent is shown only while shifted.
    engine::Ref<engine::ui::UILabel> dateCheatLabelIndicator;
    engine::Ref<engine::ui::UIButton> add1DayButton;
    engine::Ref<engine::ui::UIButton> add14DaysButton;
    engine::Ref<engine::ui::UIButton> add21DaysButton;
    engine::Ref<engine::ui::UIButton> sub1DayButton;
    engine::Ref<engine::ui::UIButton> sub14DaysButton;
    engine::Ref<engine::ui::UIButton> sub21DaysButton;
    engine::Ref<engine::ui::UIButton> resetToZeroButton;
    engine::Ref<engine::ui::UIButton> restartGameButton;

    // Click handlers. A day button moves the offset by its step (+1, +14, +21, -1, -14, -21);
    // any other sender changes nothing.
    void DaysButtonClicked(engine::GameObject& sender);
    void ResetDays(engine::GameObject& sender);
    // Loads the first scene of the build list.
    void RestartGame(engine::GameObject& sender);

protected:
    void Start() override;

private:
    using Handler = void (DateTimeCheat::*)(engine::GameObject&);
    void Attach(const engine::Ref<engine::ui::UIButton>& button, Handler handler);
    void RefreshLabels();
};

// Builds the clock's debug panel under a root: the date and shift labels, the day, reset and
// restart buttons, and the indicator (beside the panel, so it stays while the panel is closed).
DateTimeCheat& BuildDateTimeCheatPanel(engine::ui::UIRoot& root);

}  // namespace zentorra
