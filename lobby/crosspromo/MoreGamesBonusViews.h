#pragma once
// What shows the install bonus: the more-games panel (totals, collect and increase buttons),
// the bonus label and a partner row. The panel and the label follow every recount.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

namespace zentorra {

class UIMoreGamesBonus : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::ui::UILabel> installedLabel;
    engine::Ref<engine::ui::UIButton> collectButton;
    engine::Ref<engine::ui::UIButton> increaseButton;
    engine::Ref<engine::GameObject> coinAnimaion;
    engine::Ref<engine::ui::UITweener> tweenScale;
    engine::Ref<engine::ui::UITweener> tweenAlpha;

    void Refresh();
    // Pays and stamps in one save, then plays the coins and closes.
    void CollectButtonClick();
    void IncreaseBonusButtonClick();
    void CloseObject();
    void ShutOff();
    // Offers the stand-alone watch-videos popup to a player who never paid, once the feature
    // is unlocked.
    static void TryShowWatchVideos();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool registeredEvent = false;
    engine::ui::Callbacks<>::Id refreshId_{};
};

class UIMoreGamesBonusMiniLabel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> bonusLabel;
    engine::Ref<engine::ui::UILabel> installedLabel;
    engine::Ref<engine::ui::UILabel> infoLabel;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::ui::Callbacks<>::Id refreshId_{};
};

class UIGameTitle : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> gameName;
    engine::Ref<engine::ui::UILabel> amount;
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::GameObject> installButton;
    std::int32_t gameIndex = 0;
    std::string marketURL;

    bool IsInstalled() const { return isInstalled; }
    void SetParams(std::int32_t index, const std::string& name, std::int32_t reward, bool installed,
                   const std::string& url);
    void Refresh();
    void InstallGame();

private:
    bool isInstalled = false;
};

}  // namespace zentorra
