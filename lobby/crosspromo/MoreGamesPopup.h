#pragma once
// The partner-apps popup: up to ten tiles, one per partner, with a play button for an installed
// partner and an install button for a missing one. A tile's click opens the partner (or its
// store page) through the installed-apps bridge with the tag "utm_source=networkbonus". Tiles
// show the icon the bridge prefetched; a tile without its icon yet ignores clicks.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"

namespace zentorra {

class MoreGamesItem : public engine::Behaviour {
public:
    static constexpr NotificationName kItemClick{"MoreGamesItemClick"};

    engine::Ref<engine::ui::UITexture> texture;
    engine::Ref<engine::GameObject> playButtonUI;
    engine::Ref<engine::GameObject> installButtonUI;
    engine::Ref<engine::GameObject> comingSoon;
    engine::Ref<engine::ui::UILabel> gameTitle;
    engine::ui::Color playColor{0, 1, 0, 1};
    engine::ui::Color installColor{1, 0.922F, 0.016F, 1};
    engine::Ref<engine::ui::UIWidget> radialLight;
    engine::Ref<engine::ui::UIWidget> fluorescent;
    std::string packageName;
    bool hasClicked = false;
    bool isSetUp = false;
    bool imageLoaded = false;
    std::int32_t ghostNumber = 0;

    void SetParams(const plugins::InstalledAppsPlugin::GameApp& app);
    void OnButtonClick();

private:
    void LoadIcon(const std::string& assetName);
    void SetInstalled(bool installed);
};

class MoreGamesPopup : public engine::Behaviour {
public:
    static constexpr const char* kItemTemplate = "prefabs/MoreGamesItem";

    engine::Ref<engine::ui::UIGrid> moreGamesGrid;
    std::string moreGamesItemPrefab = kItemTemplate;
    std::vector<engine::Ref<MoreGamesItem>> itemsToGenerate;
    bool showFromBonusCollect = false;
    std::int32_t moreGameSize = 10;
    // Says that no partner is installed yet (shown only then).
    engine::Ref<engine::ui::UILabel> noneInstalledLabel;

    void ClosePopup();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void MakeTiles();
    void Fill();
    void OnDataReady();
    void OnItemClick(const struct Notification& notification);
};

// The lobby's more-games button: opens the popup; its `toUpdate` shows only while the feature
// is on.
class MoreGamesButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> toUpdate;
    // Whether the login-bonus popup was up when the partner popup opens.
    static bool& bonusPopupIsShown();

    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnBonusCollectShownPreviously(const struct Notification& notification);
};

// The window template and the tile template.
void RegisterMoreGamesPopup();

}  // namespace zentorra
