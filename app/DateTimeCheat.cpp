/*
 * Gives the app its time as the system clock plus a day offset, and builds and runs the panel that
 * changes the offset. The offset lives in the preference store, with a copy in the engine's static
 * state; AddDays and ResetDays update both before any notification goes out. Days() lets the
 * offset through only on a registered device, and UtcNow and GetSimulatedDate both read it there.
 * A click on a day or reset button reaches a handler that calls these static methods and then
 * redraws the labels.
 */
#include "app/DateTimeCheat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/CompanyDevices.h"
#include "app/core/NotificationCenter.h"
#include "app/scenes/SceneSwitch.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace zentorra {
namespace {

// mDays counts only once initialized is true; the flag tells a loaded 0 from an offset that has
// not been read yet.
struct Statics {
    int mDays = 0;
    bool initialized = false;
};

// Without a running engine nothing is kept, and every read goes to the store.
int Offset() {
    Statics* state = engine::StaticState<Statics>();
    if (state == nullptr) {
        return engine::Prefs::Current().GetInt(DateTimeCheat::kPreferenceKey, 0);
    }
    // LoadDays stores through Keep into this same state, so the next line returns the value just
    // read.
    if (!state->initialized) DateTimeCheat::LoadDays();
    return state->mDays;
}

// Does nothing without a running engine, so callers that change the offset must also write the
// store themselves.
void Keep(int days) {
    if (Statics* state = engine::StaticState<Statics>()) {
        state->mDays = days;
        state->initialized = true;
    }
}

void PostDataReady(engine::Ref<engine::Component> sender) {
    if (NotificationCenter* centre = NotificationCenter::DefaultCenter()) {
        centre->PostNotification(std::move(sender), notification::OnDataReady);
    }
}

// The plus in the format forces a sign: 14 gives "+14 Days" and -1 gives "-1 Days".
std::string DaysShiftText(int days) {
    if (days == 0) return "(Off)";
    return fmt::format("{:+} Days", days);
}

void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The device test comes first, so a stored offset has no effect on an unregistered device. AddDays
// works from Offset() instead and changes the stored value on any device.
int DateTimeCheat::Days() {
    CompanyDevices* devices = CompanyDevices::Instance();
    if (devices == nullptr || !devices->CompanyDevice()) return 0;
    return Offset();
}

engine::DateTime DateTimeCheat::UtcNow() {
    return engine::Clock::Current().UtcNow().AddDays(Days());
}

// Starts from local time, so near midnight its date can differ from the one UtcNow gives.
std::string DateTimeCheat::GetSimulatedDate() {
    return engine::Clock::Current().LocalNow().AddDays(Days()).ToString();
}

void DateTimeCheat::LoadDays() {
    Keep(engine::Prefs::Current().GetInt(kPreferenceKey, 0));
}

void DateTimeCheat::AddDays(int daysCount, bool postNotification,
                            engine::Ref<engine::Component> sender) {
    // Summed in 64 bits because int could overflow: 2147483647 + 1 becomes 2147483648 here and is
    // clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(Offset()) + daysCount;
    const int days = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
    Keep(days);
    auto& prefs = engine::Prefs::Current();
    prefs.SetInt(kPreferenceKey, days);
    prefs.Flush();
    // Posted last, so a listener that reads the clock in response already gets the new offset.
    if (postNotification) PostDataReady(std::move(sender));
}

void DateTimeCheat::ResetDays(engine::Ref<engine::Component> sender) {
    // Keeps a known 0 instead of clearing the flag, so no later read has to go to the store. The
    // deleted key reads as 0 at the next start.
    Keep(0);
    auto& prefs = engine::Prefs::Current();
    prefs.DeleteKey(kPreferenceKey);
    prefs.Flush();
    PostDataReady(std::move(sender));
}

void DateTimeCheat::Start() {
    for (const auto* button : {&add1DayButton, &add14DaysButton, &add21DaysButton, &sub1DayButton,
                               &sub14DaysButton, &sub21DaysButton}) {
        Attach(*button, &DateTimeCheat::DaysButtonClicked);
    }
    // ResetDays is overloaded; the Handler parameter type picks the one taking a GameObject.
    Attach(resetToZeroButton, &DateTimeCheat::ResetDays);
    Attach(restartGameButton, &DateTimeCheat::RestartGame);
    // Reading the offset loads it on first use.
    RefreshLabels();
}

void DateTimeCheat::Attach(const engine::Ref<engine::ui::UIButton>& button, Handler handler) {
    if (!button) return;
    // The panel may go before its buttons: a click after that reaches nothing.
    engine::ui::UIEventListener::Get(button->gameObject())
        .onClick.Add(
            [panel = engine::Ref<DateTimeCheat>(this), handler](engine::GameObject& sender) {
                if (panel) (panel.Get()->*handler)(sender);
            });
}

void DateTimeCheat::DaysButtonClicked(engine::GameObject& sender) {
    // The table holds references to the panel's own button fields, so it must not outlive this
    // call.
    const struct {
        const engine::Ref<engine::ui::UIButton>& button;
        int step;
    } steps[] = {
        {add1DayButton, 1},  {add14DaysButton, 14},  {add21DaysButton, 21},
        {sub1DayButton, -1}, {sub14DaysButton, -14}, {sub21DaysButton, -21},
    };
    for (const auto& entry : steps) {
        // Buttons are told apart by the address of their scene object, not by name; a field left
        // empty is passed over.
        if (entry.button && &entry.button->gameObject() == &sender) {
            AddDays(entry.step, true, Self());
            RefreshLabels();
            return;
        }
    }
}

void DateTimeCheat::ResetDays(engine::GameObject& /*sender*/) {
    ResetDays(Self());
    RefreshLabels();
}

// Leaves the offset alone, so the first scene starts under the same shift.
void DateTimeCheat::RestartGame(engine::GameObject& /*sender*/) {
    SwitchScene(0);
}

void DateTimeCheat::RefreshLabels() {
    const std::string date = GetSimulatedDate();
    const int days = Days();
    SetText(dateLabel, date);
    SetText(dateCheatLabelIndicator, date);
    SetText(daysShiftLabel, DaysShiftText(days));
    // The label's parent is switched, not the label itself, so whatever else sits under that
    // parent shows and hides with it. With a shift of 0, which includes every unregistered device,
    // it is hidden.
    if (dateCheatLabelIndicator) {
        if (engine::GameObject* holder = dateCheatLabelIndicator->gameObject().Parent()) {
            holder->SetActive(days != 0);
        }
    }
}

namespace {

using engine::GameObject;
using engine::ui::Vec3;

constexpr float kFontSize = 24;
constexpr float kButtonWidth = 110;
constexpr float kButtonHeight = 48;
constexpr float kRowHeight = 60;

GameObject& Child(GameObject& parent, std::string name, Vec3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetParent(&parent);
    engine::ui::Transform::Of(object).SetLocalPosition(position);
    return object;
}

// The text size is set through the object's scale, {24, 24, 1}, not through the label.
engine::ui::UILabel& AddLabel(GameObject& parent, std::string name, Vec3 position, int depth) {
    GameObject& object = Child(parent, std::move(name), position);
    engine::ui::Transform::Of(object).SetLocalScale({kFontSize, kFontSize, 1});
    auto& label = object.AddComponent<engine::ui::UILabel>();
    label.SetDepth(depth);
    return label;
}

// A button object with the collider, a background sprite and a caption below it.
engine::ui::UIButton& AddButton(GameObject& parent, std::string name, std::string caption,
                                Vec3 position) {
    GameObject& object = Child(parent, std::move(name), position);
    GameObject& background = Child(object, "Background", {});
    auto& sprite = background.AddComponent<engine::ui::UISprite>();
    sprite.SetSpriteName("Button");
    sprite.SetDimensions(kButtonWidth, kButtonHeight);
    sprite.SetDepth(1);
    // Depth 2 against the background's 1 keeps the caption in front of the sprite.
    AddLabel(object, "Label", {}, 2).SetText(std::move(caption));
    engine::ui::AddWidgetCollider(object);
    auto& button = object.AddComponent<engine::ui::UIButton>();
    button.tweenTarget = &background;
    return button;
}

}  // namespace

// The fields must be filled before the panel's Start runs, because Attach skips an empty button
// and would leave it without a handler. The labels get no text here; Start writes it.
DateTimeCheat& BuildDateTimeCheatPanel(engine::ui::UIRoot& root) {
    GameObject& rootObject = root.gameObject();
    // The cast comes before the division, so an odd height keeps its half. An active height of 720
    // gives y = 360 - 24 = 336.
    GameObject& indicator = Child(rootObject, "DateCheatIndicator",
                                  {0, static_cast<float>(root.activeHeight()) / 2 - kFontSize, 0});
    GameObject& panelObject = Child(rootObject, "DateTimeCheat", {});
    auto& panel = panelObject.AddComponent<DateTimeCheat>();
    panel.dateCheatLabelIndicator = AddLabel(indicator, "DateLabel", {}, 2);
    panel.dateLabel = AddLabel(panelObject, "DateLabel", {0, 2 * kRowHeight, 0}, 2);
    panel.daysShiftLabel = AddLabel(panelObject, "DaysShiftLabel", {0, kRowHeight, 0}, 2);

    // Columns are 120 apart, which leaves a gap of 10 between buttons 110 wide; rows 60 apart
    // leave 12 between buttons 48 high.
    const float column = kButtonWidth + 10;
    panel.sub21DaysButton = AddButton(panelObject, "Sub21DaysButton", "-21", {-column, 0, 0});
    panel.sub14DaysButton = AddButton(panelObject, "Sub14DaysButton", "-14", {0, 0, 0});
    panel.sub1DayButton = AddButton(panelObject, "Sub1DayButton", "-1", {column, 0, 0});
    panel.add1DayButton = AddButton(panelObject, "Add1DayButton", "+1", {-column, -kRowHeight, 0});
    panel.add14DaysButton = AddButton(panelObject, "Add14DaysButton", "+14", {0, -kRowHeight, 0});
    panel.add21DaysButton =
        AddButton(panelObject, "Add21DaysButton", "+21", {column, -kRowHeight, 0});
    // Two buttons share the last row at x = -60 and 60, one column apart and centred under the
    // three columns above.
    panel.resetToZeroButton =
        AddButton(panelObject, "ResetToZeroButton", "Reset", {-column / 2, -2 * kRowHeight, 0});
    panel.restartGameButton =
        AddButton(panelObject, "RestartGameButton", "Restart", {column / 2, -2 * kRowHeight, 0});
    return panel;
}

}  // namespace zentorra
