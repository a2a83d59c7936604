/*
 * Turns the partners' installed flags into a bonus and pays it out at most once per interval.
 * DelayedRefresh is the centre: a server reply, a return from pause, a native message and the
 * bonus services all lead to it, and it rebuilds the totals in BonusState and then raises
 * refreshRatio for the views. Collecting uses the totals of the last recount and does not count
 * again. Counting and collecting are static and work with no manager in the scene; the object
 * itself is what reacts to notifications and pauses.
 */
#include "lobby/crosspromo/MoreGamesBonusManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "lobby/crosspromo/GameOfTheWeek.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "lobby/crosspromo/MoreGamesPopup.h"
#include "progression/bonuses/BonusServices.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using plugins::InstalledAppsPlugin;

struct BonusState {
    std::int32_t totalBonus = 0;
    std::int32_t totalPossible = 0;
    std::int32_t gamesInstalled = 0;
    std::int32_t gamesPossible = 0;
    engine::ui::Callbacks<> refreshRatio;
    bool hasCollectLoginBonus = false;
};

BonusState& State() {
    return engine::EngineState<BonusState>();
}

// Removes a preference whose value nothing here reads; the time of the last collect, kept with the
// player, decides instead.
void DropLegacyKey() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(MoreGamesBonusManager::old_can_show_key)) {
        prefs.DeleteKey(MoreGamesBonusManager::old_can_show_key);
    }
}

}  // namespace

MoreGamesBonusManager* MoreGamesBonusManager::Instance() {
    return engine::FindObjectOfType<MoreGamesBonusManager>();
}

// The preference is parsed on every call, so a changed knob takes effect at once. A value that
// does not read as a boolean counts as on.
bool MoreGamesBonusManager::CanShowMoreGames() {
    const auto knob = engine::Json::Parse(engine::Prefs::Current().GetString("gameplay", "{}"));
    const engine::Json* enabled = knob ? knob->Find("more_games_enabled") : nullptr;
    return enabled == nullptr || enabled->AsBool().value_or(true);
}

bool MoreGamesBonusManager::CanCollect() {
    DropLegacyKey();
    const Player* player = App::Player();
    if (!CanShowMoreGames() || player == nullptr) return false;
    const engine::DateTime last = player->Properties().lastMoreGamesBonus();
    // The comparison is strict: after a collect at 10:00:00 the next is refused up to and
    // including 10:00:00 the following day. A stamp later than the current time also refuses.
    return engine::Clock::Current().UtcNow() - last >
           std::chrono::duration_cast<engine::Ticks>(std::chrono::seconds(collectInterval));
}

void MoreGamesBonusManager::SetCanCollect(bool value) {
    DropLegacyKey();
    if (value) return;
    Player* player = App::Player();
    if (player == nullptr) return;
    player->Properties().SetLastMoreGamesBonus(engine::Clock::Current().UtcNow());
    player->SaveState();
}

std::int32_t MoreGamesBonusManager::TotalBonus() {
    return State().totalBonus;
}
std::int32_t MoreGamesBonusManager::TotalPossible() {
    return State().totalPossible;
}
std::int32_t MoreGamesBonusManager::GamesInstalled() {
    return State().gamesInstalled;
}
std::int32_t MoreGamesBonusManager::GamesPossible() {
    return State().gamesPossible;
}

std::string MoreGamesBonusManager::GamesInstalledRatio() {
    return fmt::format("{} / {}", State().gamesInstalled, State().gamesPossible);
}

std::string MoreGamesBonusManager::BonusRatioString() {
    return fmt::format("${} / ${}", State().totalBonus, State().totalPossible);
}

bool MoreGamesBonusManager::AllInstalled() {
    const auto& apps = InstalledAppsPlugin::PackagesToCheck();
    // std::all_of is true for an empty range, so without this line an empty list would count as
    // complete and the panel would hide its increase button.
    if (apps.empty()) return false;
    return std::all_of(apps.begin(), apps.end(), [](const auto& app) { return app.isInstalled; });
}

engine::ui::Callbacks<>& MoreGamesBonusManager::refreshRatio() {
    return State().refreshRatio;
}

bool& MoreGamesBonusManager::hasCollectLoginBonus() {
    return State().hasCollectLoginBonus;
}

// Pays the total of the last recount and checks neither the interval nor the knob. It does not
// call SaveState, which CollectNow does after it.
void MoreGamesBonusManager::AwardPlayer() {
    const BonusState& state = State();
    engine::log::Info(fmt::format("Awarding player {} credits for {} installations.",
                                  state.totalBonus, state.gamesInstalled));
    if (Player* player = App::Player()) player->AddCredits(state.totalBonus, "more_games");
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::UpdatePlayerStats);
    }
}

std::optional<std::int32_t> MoreGamesBonusManager::CollectNow() {
    Player* player = App::Player();
    if (!CanCollect() || player == nullptr) return std::nullopt;
    const std::int32_t bonus = TotalBonus();
    player->Properties().SetLastMoreGamesBonus(engine::Clock::Current().UtcNow());
    // A bonus of 0 still uses up the interval: the stamp is saved and 0 is returned, which callers
    // can tell from the empty result of a refused collect.
    if (bonus > 0) {
        AwardPlayer();
    }
    player->SaveState();
    return bonus;
}

// Runs at once, despite its name. With 4 partners of which 3 are installed, it gives 3 of 4 games
// and 15 of 20 credits.
void MoreGamesBonusManager::DelayedRefresh() {
    // Comes first because the loop below only reads the flags. Before the request has answered or
    // failed, this leaves them unchanged.
    RefreshPackages();
    BonusState& state = State();
    const auto& apps = InstalledAppsPlugin::PackagesToCheck();
    const auto count = static_cast<std::int32_t>(apps.size());
    state.gamesInstalled = 0;
    state.totalBonus = 0;
    state.totalPossible = count * amountPerInstall;
    state.gamesPossible = count;
    for (const auto& app : apps) {
        if (!app.isInstalled) continue;
        ++state.gamesInstalled;
        state.totalBonus += amountPerInstall;
    }
    // Raised last, since the views read the totals from inside this call.
    state.refreshRatio();
}

void MoreGamesBonusManager::OpportuneRefresh() {
    // Stops the coroutines running on this component before counting directly.
    StopAllCoroutines();
    DelayedRefresh();
}

void MoreGamesBonusManager::Refresh(const std::string& messageFromNative) {
    // The text only decides whether a line is logged; the recount runs either way.
    if (!messageFromNative.empty()) engine::log::Info("NETWORKBONUSMANAGER REFRESH FROM NATIVE!");
    DelayedRefresh();
}

void MoreGamesBonusManager::RefreshPackages() {
    InstalledAppsPlugin::UpdateInstalledApps();
}

void MoreGamesBonusManager::GoIncreaseBonus(bool /*fromBonusPopup*/) {
    if (engine::GameObject* button = engine::FindWithTag(kButtonTag)) {
        // Sent as a click so that the button's own handler does the opening; a button without such
        // a handler is no error.
        button->SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    }
}

void MoreGamesBonusManager::ShowNetworkBonusPrompt() {
    if (CanShowMoreGames()) ConnectionlessPopupManager::EnableWindow<MoreGamesPopup>(0);
}

void MoreGamesBonusManager::Start() {
    // Asking for the instance is enough to create it, so this line also starts the game of the
    // week.
    if (GameOfTheWeek::Instance() == nullptr) {
        engine::log::Error(
            "MoreGamesBonusManager: Cannot create a GameOfTheWeek monosiglenton self-created");
    }
    ObserveNotification(*this, InstalledAppsPlugin::ON_INSTALLEDAPPS_RESPONDED,
                        &MoreGamesBonusManager::OnInstalledAppsResponded);
}

void MoreGamesBonusManager::OnApplicationPause(bool paused) {
    // Coming back to the game is when a partner may just have been installed or removed.
    if (!paused) DelayedRefresh();
}

void MoreGamesBonusManager::OnInstalledAppsResponded() {
    OpportuneRefresh();
}

void MoreGamesBonusManager::InstallBonusServices() {
    BonusServices::MoreGames& moreGames = BonusServices::Current().moreGames;
    moreGames.canCollect = [] { return CanCollect(); };
    moreGames.totalBonus = [] { return TotalBonus(); };
    moreGames.installedRatio = [] { return GamesInstalledRatio(); };
    // Only stamps the time and saves the player. It adds no credits; those come from AwardPlayer.
    moreGames.collect = [] { SetCanCollect(false); };
    moreGames.recount = [] { DelayedRefresh(); };
    moreGames.goIncreaseBonus = [] { GoIncreaseBonus(true); };
}

}  // namespace zentorra
