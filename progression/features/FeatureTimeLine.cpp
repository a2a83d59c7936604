/*
 * Shows the next features to unlock in a fixed number of rows. Start makes the rows once and then
 * fills them from the scene's FeatureLocker; SetUpTimeLine can run again later to refresh them,
 * reusing the same rows.
 */
#include "progression/features/FeatureTimeLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "progression/features/FeatureLocker.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

constexpr float kRowHeight = 50;

}  // namespace

void TimelineItem::SetUp(const std::string& featureName, std::int32_t unlockLevel,
                         const std::string& spriteName, const std::string& atlas) {
    if (featureLabel) featureLabel->SetText(featureName);
    if (levelLabel) levelLabel->SetText(std::to_string(unlockLevel));
    if (iconSprite)
        iconSprite->SetSpriteName(atlas.empty() ? spriteName : atlas + "/" + spriteName);
}

void FeatureTimeLine::Start() {
    CreateItems();
    SetUpTimeLine();
}

void FeatureTimeLine::CreateItems() {
    // A second call would otherwise add another set of rows.
    if (isReady_) return;
    for (std::int32_t i = 0; i < itemCount; ++i) {
        // Rows run downwards: with itemCount 4 they lie at y = 0, -50, -100 and -150.
        engine::GameObject& row = windows::AddChild(gameObject(), "timeline_" + std::to_string(i),
                                                    {0, -kRowHeight * static_cast<float>(i), 0});
        auto& item = row.AddComponent<TimelineItem>();
        item.iconSprite = windows::AddSprite(row, "Icon", {-150, 0, 0}, {44, 44});
        item.featureLabel = windows::AddLabel(row, "Feature", {10, 0, 0}, 26, 240);
        item.levelLabel = windows::AddLabel(row, "Level", {170, 0, 0}, 26, 80);
        timeLineList_.emplace_back(item);
    }
    isReady_ = true;
}

void FeatureTimeLine::SetUpTimeLine() {
    const FeatureLocker* locker = FeatureLocker::Instance();
    // The size test means that a change of itemCount after the rows exist stops further refreshes.
    if (!isReady_ || timeLineList_.size() != static_cast<std::size_t>(itemCount) ||
        locker == nullptr)
        return;
    const auto features = locker->TimelineFeatures();
    if (completeLabel) completeLabel->SetText(features.empty() ? kAllUnlocked : "");
    for (std::size_t i = 0; i < timeLineList_.size(); ++i) {
        TimelineItem* item = timeLineList_[i].Get();
        if (item == nullptr) continue;
        // With 2 features and 4 rows, the last 2 rows are hidden; with 6 features, the 2 with the
        // highest levels are left out.
        const bool shown = i < features.size();
        item->gameObject().SetActive(shown);
        if (shown)
            item->SetUp(features[i].featureName, features[i].unlockLevel, features[i].spriteName,
                        features[i].spriteAtlas);
    }
}

}  // namespace zentorra
