/*
 * Asks for confirmation and then puts the player's progress back to starting values. The panel is
 * registered on waking and drawn while active is set; "Yes" runs ResetPlayer and closes it, "No"
 * only closes it.
 */
#include "debug/DebugConfirmPopup.h"

#include <imgui.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "debug/OverlayPanel.h"
#include "engine/time/Clock.h"

namespace zentorra::debug {
namespace {

constexpr float kWidth = 300 * 0.6F;
constexpr float kHeight = 300 * 0.8F;
constexpr float kAnswerHeight = 44;
constexpr double kDailyCreditsSecondsBack = 86400;
constexpr double kMoreGamesSecondsBack = 100000;

}  // namespace

void DebugConfirmPopup::AwakeOnRegisteredDevice() {
    controls_ = {
        Label("Do you want to reset Player Data?"),
        Button(
            "Yes",
            [this] {
                ResetPlayer();
                // Closes the popup even when there was no player to reset.
                active = false;
            },
            kAnswerHeight),
        Button(
            "No", [this] { active = false; }, kAnswerHeight),
    };
    AddOverlayPanel(*this);
}

void DebugConfirmPopup::ResetPlayer() {
    Player* player = App::Player();
    if (player == nullptr) return;
    player->level = 1;
    // The level is held by Economy as well as by the player, so both are set together.
    Economy::setLevel(1);
    player->experience(engine::Decimal(0));
    PlayerProperties& properties = player->Properties();
    properties.coins = Economy::initialCoins;
    // Credits change only by differences here: a balance of 750 gets -750, then the starting
    // amount is added.
    player->AddCredits(-player->credits(), "");
    player->AddCredits(engine::Decimal(Economy::initialCredits), "");
    player->no_ads = 1;
    player->isNew = true;
    properties.highScores.fill(engine::Decimal(0));
    player->TotalPurchase(0);
    player->MaxItemPurchased(" ");
    const engine::DateTime now = engine::Clock::Current().UtcNow();
    // Backdated by exactly one day; the bonus time below goes back 100000 seconds, a little under
    // 28 hours.
    player->last_daily_credits = now.AddSeconds(-kDailyCreditsSecondsBack);
    properties.SetLastMoreGamesBonus(now.AddSeconds(-kMoreGamesSecondsBack));
    properties.FirstTimeAds(true);
    player->Save();
    // Posted after all the changes and the save, so observers read the finished reset.
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::UpdatePlayerStats);
    }
}

void DebugConfirmPopup::Draw(float screenWidth, float screenHeight) {
    if (!active) return;
    // Applies to the next window begun, so it must come before DrawWindow.
    ImGui::SetNextWindowFocus();
    DrawWindow("DebugConfirmPopup", screenWidth / 3, screenHeight / 3, kWidth, kHeight, controls_);
}

}  // namespace zentorra::debug
