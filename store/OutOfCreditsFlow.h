#pragma once
// The run of offers shown when the player can no longer afford a bet: the out-of-credits
// banner, the consolation gift for big spenders, a rewarded-video offer, the store's credits tab
// and, when the player still bought nothing, an interstitial or the more-games popup. The windows
// it opens call back into it when they close.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class OOCFlow : public engine::Behaviour {
public:
    static constexpr int priority_OutOfCreditsMessage = 10;
    static constexpr int priority_StoreQueuePlaceHolder = 12;
    static constexpr int priority_MoreGames = 0;

    // Every static entry does nothing when the scene has no flow.
    static void Show();
    static bool Showing();
    static void OnRewardedVideoClose();
    static void OnInterstitialClose();
    // The banner found that no video can be offered: the run goes on to the store.
    static void OnVideoUnavailable();

    void CancelFlow();
    bool WaitingForStoreClose() const { return OOCFlowWaitingForStoreClose; }

    bool logDebug = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static OOCFlow* Instance();
    void StartRun();
    void OpenStorePlaceholder();
    void OnStoreClose();
    void OnSalesClosed();
    // The player bought or won credits since the run started.
    bool CreditsRose() const;
    void ShowMoreGamesIfAllowed();
    void Log(const std::string& line) const;

    bool showing = false;
    bool OOCFlowWaitingForStoreClose = false;
    engine::Decimal initialPlayerAmount;
};

// The banner window. Its start step runs once each time it is shown: it offers the video while
// a run is in progress, then fades the banner out after `timeToDisableSelf`.
class OutOfCreditsMessage : public engine::Behaviour {
public:
    static constexpr double timeToDisableSelf = 4.3;

    // The header's text: the localised key, "out_of_credits" for an empty one.
    void Setup(const std::string& messageKey);
    const std::string& Header() const { return header; }

    engine::Ref<engine::ui::UILabel> headerLabel;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void StartStep();
    void HideStep();

    std::string header;
    bool reset = false;
    bool isQuitting = false;
};

// The big-spender reward window's label: "+" and the amount of the first credit package.
std::string WhaleRewardLabel();

}  // namespace zentorra
