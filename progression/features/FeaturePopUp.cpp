/*
 * Builds the unlock window in code and runs it from first display to launch or close. Create lays
 * out the parts and keeps a Ref to those that change later, SetUp fills them for one feature, and
 * the buttons call back into the class. The go-to button reaches Launch directly or by way of the
 * warning's Continue button. Launch hands the feature name to FeatureLocker and then removes the
 * window.
 */
#include "progression/features/FeaturePopUp.h"

#include "appui/screens/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "progression/features/FeatureLocker.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::ui::Vec2;

constexpr Vec2 kSize{760, 560};
constexpr engine::ui::Color kFrameColour{0.14F, 0.2F, 0.32F, 1};
constexpr engine::ui::Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr engine::ui::Color kIconColour{0.35F, 0.75F, 0.45F, 1};

}  // namespace

FeaturePopUp& FeaturePopUp::Create(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::Create("FeaturePopUp");
    if (parent != nullptr) root.SetParent(parent);
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& popUp = root.AddComponent<FeaturePopUp>();
    // Offsets come from kSize: the title sits at y = 560 / 2 - 60 = 220 and may be 760 - 80 = 680
    // wide.
    popUp.titleLabel = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 60, 0}, 48,
                                         static_cast<int>(kSize.x) - 80);
    popUp.titleLabel->SetColor(kTitleColour);
    popUp.featureIcon = windows::AddSprite(root, "Icon", {0, 110, 0}, {140, 140}, kIconColour, 1);

    engine::GameObject& main = windows::AddChild(root, "MainMessage", {0, -40, 0});
    popUp.infoLabel = windows::AddLabel(main, "Info", {}, 32, static_cast<int>(kSize.x) - 100);
    popUp.mainMessage = main;

    engine::GameObject& warning = windows::AddChild(root, "WarningMessage", {0, -40, 0});
    auto& warningLabel =
        windows::AddLabel(warning, "Warning", {0, 30, 0}, 32, static_cast<int>(kSize.x) - 100);
    // The warning text is read once, here; SetUp does not write it again, so a later change to
    // fiveStarWarnring leaves the label as it is.
    warningLabel.SetText(popUp.fiveStarWarnring);
    // The button callbacks capture this Ref and test it, so a click that comes after the pop-up is
    // gone does nothing.
    const engine::Ref<FeaturePopUp> self(popUp);
    windows::AddButton(warning, "ContinueButton", {0, -110, 0}, {300, 80},
                       LocalizedText("continue", "Continue"), [self] {
                           if (self) self->ContinueLaunchFeature();
                       });
    popUp.warningMessage = warning;

    engine::GameObject& options = windows::AddChild(root, "OptionGroup", {0, -200, 0});
    auto& goTo = windows::AddButton(options, "GoToButton", {}, {420, 90}, "", [self] {
        if (self) self->LaunchFeature();
    });
    // The button is made with an empty text because SetUp writes it. Its label is found by the
    // child name "Caption"; if that name does not match, buttonLabel stays null and SetUp skips
    // it.
    engine::GameObject* caption = goTo.gameObject().Parent()->FindChild("Caption");
    popUp.buttonLabel = caption != nullptr ? caption->GetComponent<engine::ui::UILabel>() : nullptr;
    popUp.optionGroup = options;
    windows::AddButton(root, "CloseButton", {kSize.x / 2 - 50, kSize.y / 2 - 50, 0}, {70, 70}, "X",
                       [self] {
                           if (self) self->DestroyPopUp();
                       });
    return popUp;
}

void FeaturePopUp::SetUp(const std::string& featureName, const std::string& localizedName,
                         const std::string& spriteName, const std::string& atlas,
                         bool launchOptions, bool warningOptions, const std::string& infoText) {
    // Back to the main message first, so a window that was showing its warning can be set up
    // again.
    if (optionGroup) optionGroup->SetActive(false);
    if (warningMessage) warningMessage->SetActive(false);
    if (mainMessage) mainMessage->SetActive(true);
    showGroup_ = launchOptions;
    featureName_ = featureName;
    if (titleLabel) titleLabel->SetText(localizedName.empty() ? featureName : localizedName);
    if (featureIcon) {
        // Art comes from the named atlas once atlases are packed; the name marks the icon
        // meanwhile.
        featureIcon->SetSpriteName(atlas.empty() ? spriteName : atlas + "/" + spriteName);
    }
    const std::string shownName = localizedName.empty() ? featureName : localizedName;
    if (buttonLabel) buttonLabel->SetText(LocalizedText("go_to", "") + " " + shownName);
    if (infoLabel) infoLabel->SetText(infoText);
    showWarning_ = warningOptions;
    ShowOptions();
}

void FeaturePopUp::ShowOptions() {
    if (optionGroup) optionGroup->SetActive(showGroup_);
}

// showWarning_ stays set, so the way on from the warning is ContinueLaunchFeature, which does not
// test it.
void FeaturePopUp::LaunchFeature() {
    if (showWarning_) {
        if (mainMessage) mainMessage->SetActive(false);
        if (warningMessage) warningMessage->SetActive(true);
        if (optionGroup) optionGroup->SetActive(false);
        return;
    }
    Launch();
}

void FeaturePopUp::ContinueLaunchFeature() {
    Launch();
}

void FeaturePopUp::Launch() {
    engine::log::Info("[LAUNCHING FEATURE, " + featureName_ + "]");
    if (FeatureLocker* locker = FeatureLocker::Instance()) {
        locker->LaunchingFeature(featureName_);
    } else {
        // Without a locker the name is left as the pending launch.
        FeatureLocker::SetFeatureToLaunch(featureName_);
    }
    DestroyPopUp();
}

void FeaturePopUp::DestroyPopUp() {
    // Deactivated first, so the window is hidden whenever Destroy takes effect.
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace zentorra
