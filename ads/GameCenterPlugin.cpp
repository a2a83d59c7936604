/*
 * Logs the bridge's callbacks and runs the achievements button, which does not use the bridge: a
 * click goes straight to AchievementsManager.
 */
#include "ads/GameCenterPlugin.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "services/AchievementsManager.h"

namespace zentorra {

GameCenterPlugin& GameCenterPlugin::Instance() {
    return engine::EngineState<GameCenterPlugin>();
}

// The error goes to the log and no member changes, so hasFriends stays as it was.
void GameCenterPlugin::playerFailedToAuthenticate(const std::string& error) {
    engine::log::Info("GameCenter playerFailedToAuthenticate: " + error);
}

void GameCenterPlugin::reportScoreFinished(const std::string& category) {
    engine::log::Info("GameCenter reportScoreFinished for category: " + category);
}

void GameCenterPlugin::playerLoggedOut() {
    engine::log::Info("GameCenter playerLoggedOut");
}

void GameCenterPlugin::resetAchievmenetsFinished() {
    engine::log::Info("GameCenter resetAchievmenetsFinished");
}

void UIAchievementButton::Start() {
    // The group is optional; without one the button starts with nothing to show.
    if (buttonGroup) buttonGroup->SetActive(true);
}

void UIAchievementButton::OnClick() {
    AchievementsManager::DisplayAchievements();
}

}  // namespace zentorra
