/*
 * Schedules its own completion by name and announces it through the notification center, with no
 * play in between.
 */
#include "slots/screen/StandInFeatures.h"

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"

namespace zentorra {

void StandInMiniGame::Start() {
    Answers("Complete", &StandInMiniGame::Complete);
    Invoke("Complete", kPlayTime);
}

void StandInMiniGame::Complete() {
    // Complete can be called before the timer fires, so this latch keeps the end from being posted
    // twice.
    if (completed_) return;
    completed_ = true;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnMiniGameComplete);
    }
}

void BuildStairwayMiniGameScene() {
    engine::GameObject::Create(kStairwayMiniGameScene).AddComponent<StandInMiniGame>();
}

}  // namespace zentorra
