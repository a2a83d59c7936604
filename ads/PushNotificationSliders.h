#pragma once
// The settings list of notification switches: one switch per entry, each turning its type on
// or off; the "All" switch turns every type and moves every switch of the list with it.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra {

class PushNotificationSliders;

class UIPushSlider : public engine::Behaviour {
public:
    // The list's own numbering.
    enum class UI_PUSH_TYPE {
        ALL = 0,
        BONUS_CREDITS = 1,
        BRIBE_CYCLE = 2,
        COUPON_EXPIRATION = 3,
        EGG_HATCH = 4,
        NEW_SCRAPBOOK = 5,
        HAPPY_HOUR = 6,
    };
    // "All", "Bonus Chips", ...; "" for a value outside the list.
    static const char* Label(UI_PUSH_TYPE type);
    // The type a switch controls; BONUS_CREDITS for a value outside the list.
    static NotificationType Controls(UI_PUSH_TYPE type);

    engine::Ref<engine::ui::UILabel> name;
    engine::Ref<engine::ui::UISlider> slider;
    engine::Ref<engine::GameObject> light;
    UI_PUSH_TYPE type = UI_PUSH_TYPE::ALL;
    engine::Ref<PushNotificationSliders> PNS;
    bool isReady = false;

    // A press flips the switch between on (1) and off (0).
    void Press();
    // The slider's change: the first one only makes the list ready and shows every switch as
    // its type stands; later ones switch the type (or every type) on or off.
    void OnSliderChange(float value);
    // Shows the switch on or off without switching anything.
    void Show(bool on);

protected:
    void Start() override;

private:
    bool showing_ = false;
};

class PushNotificationSliders : public engine::Behaviour {
public:
    static constexpr const char* kSwitchTemplate = "prefabs/Settings/PushSwitch";

    engine::Ref<engine::ui::UIGrid> grid;
    std::vector<UIPushSlider::UI_PUSH_TYPE> pushList;
    // The template of a switch (it carries a UIPushSlider), made once for each entry.
    std::string switchTemplate{kSwitchTemplate};
    std::vector<engine::Ref<UIPushSlider>> sliderList;

    // Every switch as its type stands now.
    void ShowCurrentStates();
    // Every switch shown on or off.
    void ShowAll(bool on);

protected:
    void Start() override;
};

// The switch template, registered once per engine.
void RegisterPushSwitchTemplate();
// A settings list under `parent` with a switch for each of the seven entries.
PushNotificationSliders& BuildPushNotificationSliders(engine::GameObject& parent);

}  // namespace zentorra
