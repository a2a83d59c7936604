/*
 * Assembles lobby objects from child widgets and attaches the components that run them. The
 * happy-hour button passes through the same lock overlay as another feature's button would. The
 * feature locker is looked up while building, once for the lock's level text and once to hand over
 * the timeline, so it has to exist before these functions run for either to take effect.
 */
#include "lobby/menus/FeatureWidgets.h"

#include <fmt/format.h>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "progression/bonuses/HappyHourLabels.h"
#include "progression/features/FeatureCreeper.h"
#include "progression/features/FeatureLocker.h"
#include "progression/features/FeatureTimeLine.h"
#include "ui/ConnectionlessPopupButton.h"

namespace zentorra::feature_widgets {
namespace {

using engine::GameObject;
using lobby_widgets::Child;
using lobby_widgets::Label;
using lobby_widgets::Sprite;

constexpr engine::ui::Color kLock{0.17f, 0.1f, 0.08f, 1};
constexpr engine::ui::Color kGold{0.95f, 0.75f, 0.1f, 1};
constexpr engine::ui::Color kCaption{0.8f, 0.8f, 0.92f, 1};
constexpr engine::ui::Color kHappyHour{0.85f, 0.3f, 0.55f, 1};
constexpr engine::ui::Vec2 kButtonSize{230, 50};
// Above a lobby button's sprite and caption.
constexpr int kLockDepth = 30;

// The button's caption and the level that opens the feature in this scene's list.
std::string LockText(const GameObject& button, const std::string& featureName) {
    // The caption is read from the button's child "Label", so it must be written before the
    // overlay is added; without one the feature's own name stands in. A caption "HAPPY HOUR" with
    // unlockLevel 12 gives "HAPPY HOUR AT LEVEL 12"; with no locker, or a feature it does not
    // list, "HAPPY HOUR LOCKED".
    const GameObject* caption = button.FindChild("Label");
    const auto* label = caption != nullptr ? caption->GetComponent<engine::ui::UILabel>() : nullptr;
    const std::string name = label != nullptr ? label->text() : featureName;
    const FeatureLocker* locker = FeatureLocker::Instance();
    const LockedFeature* feature =
        locker != nullptr ? locker->GetFeatureFromName(featureName) : nullptr;
    return feature != nullptr ? fmt::format("{} AT LEVEL {}", name, feature->unlockLevel)
                              : name + " LOCKED";
}

}  // namespace

void AddLockOverlay(GameObject& button, const std::string& featureName, engine::ui::Vec2 size) {
    GameObject& lock = Child(button, "Lock", {0, 0, 0});
    Sprite(lock, "Cover", {}, size, kLock, kLockDepth);
    auto& text = Label(lock, "LockLevel", {}, 22, kLockDepth + 1);
    text.SetText(LockText(button, featureName));
    text.SetColor(kGold);
    engine::ui::AddWidgetCollider(lock);
    // The lock is built hidden. The creeper that receives it sits on the button, not on the lock,
    // so hiding the lock does not deactivate the creeper's own object.
    lock.SetActive(false);
    auto& creeper = button.AddComponent<FeatureCreeper>();
    creeper.featureName = featureName;
    creeper.lockObject = lock;
}

void BuildFeatureTimeLine(GameObject& parent, Place place) {
    GameObject& panel = Child(parent, "FeatureTimeLine", place.landscape);
    lobby_widgets::FollowOrientation(panel, place);
    auto& heading = Label(panel, "Heading", {0, 40, 0}, 26, 5);
    heading.SetText("COMING UP");
    heading.SetColor(kGold);
    // The rows get an object of their own, which keeps the heading and the completion label out of
    // the children of the object that carries the timeline.
    GameObject& rows = Child(panel, "Rows", {0, 0, 0});
    auto& timeline = rows.AddComponent<FeatureTimeLine>();
    timeline.itemCount = 2;
    auto& complete = Label(panel, "Complete", {0, 0, 0}, 26, 5);
    complete.SetColor(kCaption);
    timeline.completeLabel = complete;
    if (FeatureLocker* locker = FeatureLocker::Instance()) locker->featureTimeLine = timeline;
}

void BuildHappyHourButton(GameObject& parent, Place place) {
    GameObject& button = lobby_widgets::Button(parent, "HappyHourButton", "HAPPY HOUR",
                                               place.landscape, kButtonSize, kHappyHour);
    lobby_widgets::FollowOrientation(button, place);
    // The caption moves up by 9 to make room for the special's line at -14.
    if (GameObject* caption = button.FindChild("Label"))
        engine::ui::Transform::Of(*caption).SetLocalPosition({0, 9, 0});
    auto& special = Label(button, "TodaysSpecial", {0, -14, 0}, 16, 21);
    special.SetColor({1, 0.92f, 0.6f, 1});
    // 230 - 16 leaves the special 214 units of width.
    special.SetLineWidth(static_cast<int>(kButtonSize.x) - 16);
    special.SetShrinkToFit(true);
    button.AddComponent<HappyHourManager>().miniDisplay = special;
    button.AddComponent<ConnectionlessPopupButton>().windowType =
        ConnectionlessWindowType::HappyHour;
    AddLockOverlay(button, "HAPPY HOUR", kButtonSize);
}

}  // namespace zentorra::feature_widgets
