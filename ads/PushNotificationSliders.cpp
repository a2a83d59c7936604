/*
 * Builds a list of notification switches and keeps them in step with LocalNotificationsPlugin. The
 * list makes one switch per type from the template; each switch's first report makes the list show
 * the stored states, and later reports, such as those from a press, change the plugin. While a
 * state is only being shown, showing_ blocks that write.
 */
#include "ads/PushNotificationSliders.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using PushType = UIPushSlider::UI_PUSH_TYPE;

struct Entry {
    const char* label;
    NotificationType controls;
};

// Indexed by the value of UI_PUSH_TYPE, so the rows must stand in the order of that enum;
// BuildPushNotificationSliders also makes one switch per row.
constexpr std::array<Entry, 7> kEntries{{{"All", NotificationType::ALL},
                                         {"Bonus Chips", NotificationType::BONUS_CREDITS},
                                         {"Bribe Cycle", NotificationType::BRIBE_CYCLE},
                                         {"Coupon Expiration", NotificationType::COUPON_EXPIRATION},
                                         {"Eggs", NotificationType::EGG_HATCH},
                                         {"Scrapbook", NotificationType::NEW_SCRAPBOOK},
                                         {"Happy Hour", NotificationType::HAPPY_HOUR}}};

const Entry* Find(PushType type) {
    // A negative value turns into a huge index, so the one upper test covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kEntries.size() ? &kEntries[index] : nullptr;
}

}  // namespace

const char* UIPushSlider::Label(UI_PUSH_TYPE type) {
    const Entry* entry = Find(type);
    return entry != nullptr ? entry->label : "";
}

NotificationType UIPushSlider::Controls(UI_PUSH_TYPE type) {
    const Entry* entry = Find(type);
    return entry != nullptr ? entry->controls : NotificationType::BONUS_CREDITS;
}

void UIPushSlider::Start() {
    if (!slider) return;
    const engine::Ref<UIPushSlider> self(this);
    slider->onValueChange.Add([self](float value) {
        if (self) self->OnSliderChange(value);
    });
    // Sends the starting value through the same path; this call marks the switch ready and has the
    // list load the stored states instead of writing to the plugin.
    OnSliderChange(slider->value());
}

void UIPushSlider::Press() {
    // Goes through the slider, whose change handler does the rest: 0 becomes 1 and switches on, 1
    // becomes 0 and switches off.
    if (slider) slider->SetValue(slider->value() < 1 ? 1.0F : 0.0F);
}

void UIPushSlider::Show(bool on) {
    // Marks the change as display only, so OnSliderChange stops before the plugin calls. The old
    // value is put back at the end so that a nested Show does not end the outer one early.
    const bool wasShowing = std::exchange(showing_, true);
    if (slider) slider->SetValue(on ? 1.0F : 0.0F);
    // Set directly as well, because a switch shown before its Start has no handler yet.
    if (light) light->SetActive(on);
    showing_ = wasShowing;
}

void UIPushSlider::OnSliderChange(float value) {
    const bool on = value >= 1;
    if (light) light->SetActive(on);
    if (showing_) return;
    if (!isReady) {
        isReady = true;
        if (PNS) PNS->ShowCurrentStates();
        return;
    }
    if (type == UI_PUSH_TYPE::ALL) {
        if (on) {
            LocalNotificationsPlugin::EnableNotifications();
        } else {
            LocalNotificationsPlugin::DisableNotifications();
        }
        // The plugin has been told already; this only moves the switches, the "All" one included.
        if (PNS) PNS->ShowAll(on);
    } else if (on) {
        LocalNotificationsPlugin::EnableNotification(Controls(type));
    } else {
        LocalNotificationsPlugin::DisableNotification(Controls(type));
    }
}

void PushNotificationSliders::Start() {
    if (!grid) return;
    for (const PushType entry : pushList) {
        engine::GameObject* copy = engine::Instantiate(switchTemplate, &grid->gameObject());
        UIPushSlider* item = copy != nullptr ? copy->GetComponent<UIPushSlider>() : nullptr;
        if (item == nullptr) continue;
        copy->SetName(UIPushSlider::Label(entry));
        // The type and PNS must be in place before the switch's Start, whose first report calls
        // back into this list.
        item->type = entry;
        item->PNS = this;
        if (item->name) item->name->SetText(UIPushSlider::Label(entry));
        sliderList.emplace_back(item);
    }
    grid->Reposition();
}

void PushNotificationSliders::ShowCurrentStates() {
    for (const auto& item : sliderList) {
        if (item)
            item->Show(LocalNotificationsPlugin::IsNotificationEnabled(
                UIPushSlider::Controls(item->type)));
    }
}

void PushNotificationSliders::ShowAll(bool on) {
    for (const auto& item : sliderList) {
        if (item) item->Show(on);
    }
}

namespace {

void BuildSwitch(engine::GameObject& root) {
    auto& item = root.AddComponent<UIPushSlider>();
    // The whole row takes the press, its name as well as its track; the slider only shows the
    // value.
    auto& row = windows::AddSprite(root, "Row", {40, 0, 0}, {690, 58}, {1, 1, 1, 0.05F});
    engine::ui::AddWidgetCollider(row.gameObject());
    const engine::Ref<UIPushSlider> self(item);
    row.gameObject().AddComponent<engine::ui::UIButton>().onClick.Add([self] {
        if (self) self->Press();
    });
    item.name = &windows::AddLabel(root, "Name", {-150, 0, 0}, 32, 300);
    auto& track = windows::AddChild(root, "Slider", {170, 0, 0});
    windows::AddSprite(track, "Track", {}, {120, 44}, {0.25F, 0.25F, 0.30F, 1}, 1);
    auto& knob =
        windows::AddSprite(track, "Foreground", {}, {120, 44}, {0.30F, 0.75F, 0.35F, 1}, 2);
    auto& slider = track.AddComponent<engine::ui::UISlider>();
    slider.foreground = &knob.gameObject();
    // Two steps leave only 0 and 1, the two values that Press sets and OnSliderChange tells apart.
    slider.numberOfSteps = 2;
    item.slider = &slider;
    item.light = &windows::AddSprite(root, "Light", {260, 0, 0}, {24, 24}, {1, 0.9F, 0.3F, 1}, 1)
                      .gameObject();
}

}  // namespace

void RegisterPushSwitchTemplate() {
    engine::RegisterTemplate(PushNotificationSliders::kSwitchTemplate, BuildSwitch);
}

PushNotificationSliders& BuildPushNotificationSliders(engine::GameObject& parent) {
    auto& root = windows::AddChild(parent, "PushNotificationSliders");
    // Inactive until the grid and pushList are filled: Start makes no switches without them.
    root.SetActive(false);
    auto& list = root.AddComponent<PushNotificationSliders>();
    auto& gridObject = windows::AddChild(root, "Grid", {0, 180, 0});
    auto& grid = gridObject.AddComponent<engine::ui::UIGrid>();
    grid.arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    grid.cellHeight = 64;
    list.grid = &grid;
    for (int entry = 0; entry < static_cast<int>(kEntries.size()); ++entry) {
        list.pushList.push_back(static_cast<PushType>(entry));
    }
    root.SetActive(true);
    return list;
}

}  // namespace zentorra
