#pragma once
// The game of the week: the first promotion of the partner answer, offered to players from
// level 6 in a window at most once a day until the partner is installed. Found installed after
// a showing, it pays once the credits of the store's $1.99 credit package; installed before any
// showing, it is only marked. The state per partner is kept in the player's networkPromo: the
// last showing (ISO 8601 UTC; read leniently, unreadable counts as over a day old) or
// "INSTALLED". Made on first request and kept across scenes.

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/decimal/Decimal.h"
#include "engine/json/Json.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace zentorra {

class GameOfTheWeek : public MonoSingletonSelfGenerating<GameOfTheWeek> {
public:
    static constexpr const char* INSTALLED = "INSTALLED";
    static constexpr double TARGET_PRICE_REWARD = 1.99;
    static constexpr std::int32_t LEVEL_LOCKED = 6;
    static constexpr int kWindowPriority = 129;

    std::string promoPackageName;
    engine::Decimal installedReward;
    bool checkInstallation = false;
    bool onDataInitialized = false;
    bool onInstalledAppInitialized = false;

    void init(const std::vector<engine::JsonObject>& networkPromos);
    static engine::Decimal getInstalledReward(double targetPrice);
    // Pays the reward, capped at 2,147,483,647, and shows its receipt.
    static void addInsatalledReward(const engine::Decimal& reward);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnDataReady();
    void OnInstalledAppsResponded();
};

class GameOfTheWeekWindow : public engine::Behaviour {
public:
    static constexpr const char* kInstallEvent = "installGameOfTheWeek";
    static constexpr const char* kReferrer = "utm_source=gameoftheweek";

    engine::Ref<engine::ui::UILabel> gameNameLabel;
    engine::Ref<engine::ui::UILabel> rewardLabel;
    engine::Ref<engine::ui::UILabel> bodyLabel;
    engine::Ref<engine::ui::UITexture> assetIconTexture;
    std::string assetName;
    std::string gamePackage;
    bool imageLoaded = false;
    std::int32_t ghostNumber = 0;

    void init(const std::string& gameName, const std::string& asset, const std::string& package,
              const engine::Decimal& reward);
    void OnInstallButton();
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LoadIcon();
    void OnImageLoaded(const std::optional<engine::Texture>& texture);
    std::uint64_t listener_ = 0;
};

void RegisterGameOfTheWeekWindow();

}  // namespace zentorra
