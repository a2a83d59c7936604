#pragma once
// The screens of the VIP programme: the bar (level, progress, its climb one level at a time),
// the preview over it (what a selected package would do, or the bar as it was before the last
// purchase), the status window shown after a purchase and the help window with every level's
// perks.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/Notification.h"
#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/SmoothUISlider.h"

namespace zentorra {

class VIPBarDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> vipLevel;
    engine::Ref<engine::ui::UILabel> vipProgressLabel;
    engine::Ref<SmoothUISlider> progressSlider;
    engine::Ref<engine::GameObject> helpButton;
    engine::Ref<engine::GameObject> vipLevelUpGlow;
    bool showLevelSpecificProgress = false;
    bool PostUpdateVIPStatsNotifications = false;
    std::int32_t vipLevelPrevious = 0;
    std::int32_t vipLevelValue = 0;
    bool initialized = false;

    void Initialize();
    void Refresh();
    static std::int32_t GetVIPLevel();
    static float GetVIPProgress();
    std::string GetVIPProgressInfo() const;
    void PostUpdateVIPStats();
    float GetDisplayedPercent() const;
    void ShowSlider(bool shown);
    void UpdatePlayerVIPBar();
    void OnMaxUpReached();
    void OnProgressTweenComplete();

protected:
    void Awake() override;
    void OnEnable() override;
};

class VipBarDisplayPreview : public engine::Behaviour {
public:
    engine::Ref<VIPBarDisplay> barDisplay;
    engine::Ref<engine::ui::UILabel> additionalPointsLabel;
    engine::Ref<SmoothUISlider> previewProgressSlider;
    engine::Ref<engine::GameObject> previewVipLevelUpGlow;
    bool previewSelection = true;
    engine::ui::Color textPreviewColor{1, 0, 1, 1};
    engine::ui::Color textEffectPreviewColor{1, 0, 1, 1};
    float previewSeconds = 4;
    engine::ui::Color vipLevelLabelColor{1, 0, 1, 1};
    engine::ui::Color vipLevelLabelEffectColor{1, 0, 1, 1};
    engine::ui::Color vipProgressLabelColor{1, 0, 1, 1};

    void Initialize();
    void Init();
    void UpdateVipPreview();
    void UpdateVipWithPackage(const PurchaseModel& package, bool wasPurchased);
    void ResetBar();
    void LocalReset();
    void OnMaxUpReached();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    bool captured_ = false;
};

// The store package last selected, which the store's preview shows.
class VipPreviewer {
public:
    static void NewPackSelected(const PurchaseModel& pack);
    static const std::optional<PurchaseModel>& LastSelectedPack();
};

class VipStatusWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> purchasePercentLabel;
    engine::Ref<engine::ui::UILabel> loginBonusPercentLabel;
    engine::Ref<engine::ui::UILabel> vipPointsPercentLabel;
    engine::Ref<engine::ui::UILabel> freeClubPointsLabel;
    engine::Ref<engine::ui::UILabel> vipPointsGainedRecentlyLabel;
    engine::Ref<VipBarDisplayPreview> lastPurchaseDisplayPreview;

    void Setup(const PurchaseModel& lastPurchase);
    void RefreshStats(const PurchaseModel* lastPurchase);
    void UpdateVIPStats(const Notification& notification);
    void DisplayStatsByLevel(std::int32_t level);
    void Close();

protected:
    void Awake() override;
};

class VipHelpLevelPlate : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> vipLevelLabel;
    engine::Ref<engine::ui::UILabel> purchasePercentLabel;
    engine::Ref<engine::ui::UILabel> loginBonusPercentLabel;
    engine::Ref<engine::ui::UILabel> vipPointsPercentLabel;
    engine::Ref<engine::ui::UILabel> freeClubPointsLabel;

    void RefreshStatsForLevel(std::int32_t level);
};

class VipHelpWindow : public engine::Behaviour {
public:
    std::vector<engine::Ref<VipHelpLevelPlate>> vipPlates;

    void Init();
};

// Registers the status window's template under "VipStatusWindow".
void RegisterVipStatusWindow();

// The store's bar with its package preview and help button, and the help window with a plate
// per level.
inline constexpr const char* kStoreVipBarTemplate = "prefabs/Store/VipBar";
inline constexpr const char* kVipHelpWindowTemplate = "prefabs/Store/VipHelpWindow";
void RegisterVipStoreTemplates();

}  // namespace zentorra
