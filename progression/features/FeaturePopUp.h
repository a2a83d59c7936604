#pragma once
// The window that announces a newly unlocked feature: its icon, name and info text, and, when
// the feature offers a launch, a button that goes to it, warning first when asked to.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class FeaturePopUp : public engine::Cloneable<FeaturePopUp, engine::Behaviour> {
public:
    static constexpr const char* kDefaultWarning =
        "[ffc800]Warning:[-] This will exit the machine. Any star progress will be lost.";

    // A new, inactive pop-up under the parent (top level when null).
    static FeaturePopUp& Create(engine::GameObject* parent);

    void SetUp(const std::string& featureName, const std::string& localizedName,
               const std::string& spriteName, const std::string& atlas, bool launchOptions,
               bool warningOptions, const std::string& infoText);
    void ShowOptions();
    // The go-to button: the warning first when asked for, else the launch.
    void LaunchFeature();
    // The warning's confirm button.
    void ContinueLaunchFeature();
    void DestroyPopUp();

    engine::Ref<engine::ui::UILabel> titleLabel;
    engine::Ref<engine::ui::UILabel> buttonLabel;
    engine::Ref<engine::ui::UILabel> infoLabel;
    engine::Ref<engine::ui::UISprite> featureIcon;
    engine::Ref<engine::GameObject> optionGroup;
    engine::Ref<engine::GameObject> mainMessage;
    engine::Ref<engine::GameObject> warningMessage;
    std::string fiveStarWarnring = kDefaultWarning;

    bool showGroup() const { return showGroup_; }
    bool showWarning() const { return showWarning_; }
    const std::string& featureName() const { return featureName_; }

private:
    void Launch();

    bool showGroup_ = false;
    bool showWarning_ = false;
    std::string featureName_;
};

}  // namespace zentorra
