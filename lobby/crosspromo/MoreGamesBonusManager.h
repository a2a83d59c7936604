#pragma once
// The install bonus: 5 credits for every partner app installed on the device, collectable at
// most once per 24 hours (usually with the login bonus). The manager counts the installed
// partners through the installed-apps bridge, keeps the totals for the run, gates the collect
// on the time of the last one (the player's last_more_games_bonus) and pays it. The whole
// feature follows the server knob "gameplay" ("more_games_enabled", on when absent or when the
// knob does not parse).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"

namespace zentorra {

class MoreGamesBonusManager : public engine::Behaviour {
public:
    static constexpr std::int32_t amountPerInstall = 5;
    static constexpr std::int64_t collectInterval = 86400;
    static constexpr const char* old_can_show_key = "CanShowBonusBonus";
    static constexpr const char* kButtonTag = "MoreGamesButton";

    // The manager of the loaded scenes, or none.
    static MoreGamesBonusManager* Instance();

    static bool CanShowMoreGames();
    static bool CanCollect();
    // False stamps the collect time and saves the player; true changes nothing.
    static void SetCanCollect(bool value);

    static std::int32_t TotalBonus();
    static std::int32_t GetTotalBonus() { return TotalBonus(); }
    static std::int32_t TotalPossible();
    static std::int32_t GamesInstalled();
    static std::int32_t GamesPossible();
    static std::string GamesInstalledRatio();
    static std::string BonusRatioString();
    static bool AllInstalled();
    // Raised after each recount.
    static engine::ui::Callbacks<>& refreshRatio();
    // Set by the post-load collect window's collect button.
    static bool& hasCollectLoginBonus();

    // Pays the current bonus ("more_games"); the caller stamped the collect already.
    static void AwardPlayer();
    // The collect of the more-games panel: when allowed, the stamp and the bonus in one save
    // (a crash neither loses nor repeats it). Returns the credits paid, or nothing when the
    // collect was not allowed.
    static std::optional<std::int32_t> CollectNow();

    // Recounts: the partners' installed flags, the totals, then refreshRatio.
    static void DelayedRefresh();
    void OpportuneRefresh();
    void Refresh(const std::string& messageFromNative);
    static void RefreshPackages();

    // Opens the partner popup through the scene's "MoreGamesButton"; none: nothing happens.
    static void GoIncreaseBonus(bool fromBonusPopup);
    // Opens the partner popup at priority 0 while the feature is on.
    static void ShowNetworkBonusPrompt();

    // Lets the login bonus and its windows reach the install bonus.
    static void InstallBonusServices();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnInstalledAppsResponded();
};

}  // namespace zentorra
