#pragma once
// The rows of the features still to unlock with their levels, or "ALL FEATURES UNLOCKED!".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class TimelineItem : public engine::Cloneable<TimelineItem, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> featureLabel;
    engine::Ref<engine::ui::UILabel> levelLabel;
    engine::Ref<engine::ui::UISprite> iconSprite;

    // The name as the list holds it, the level as plain digits.
    void SetUp(const std::string& featureName, std::int32_t unlockLevel,
               const std::string& spriteName, const std::string& atlas);
};

class FeatureTimeLine : public engine::Cloneable<FeatureTimeLine, engine::Behaviour> {
public:
    static constexpr const char* kAllUnlocked = "ALL FEATURES UNLOCKED!";

    engine::Ref<engine::ui::UILabel> completeLabel;
    std::int32_t itemCount = 4;

    // Makes the rows "timeline_<i>" under this object.
    void CreateItems();
    // Fills the rows from the scene locker's coming features.
    void SetUpTimeLine();

    const std::vector<engine::Ref<TimelineItem>>& Items() const { return timeLineList_; }
    bool isReady() const { return isReady_; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<TimelineItem>> timeLineList_;
    bool isReady_ = false;
};

}  // namespace zentorra
