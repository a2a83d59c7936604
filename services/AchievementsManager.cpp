/*
 * Static calls that pass straight on to the platform's current game services; nothing is stored or
 * checked here.
 */
#include "services/AchievementsManager.h"

#include "platform/GameServices.h"

namespace zentorra {

void AchievementsManager::UnlockAchievement(const std::string& id) {
    platform::GameServices::Current().UnlockAchievement(id);
}

void AchievementsManager::DisplayAchievements() {
    platform::GameServices::Current().DisplayAchievements();
}

}  // namespace zentorra
