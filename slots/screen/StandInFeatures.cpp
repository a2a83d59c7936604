#include "slots/screen/StandInFeatures.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "slots/engine/SlotsEngine.h"

namespace zentorra {

void StandInMiniGame::Start() {
    Answers("Complete", &StandInMiniGame::Complete);
    Invoke("Complete", kPlayTime);
}

void StandInMiniGame::Complete() {
    if (completed_) return;
    completed_ = true;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnMiniGameComplete);
    }
}

void BuildStairwayMiniGameScene() {
    engine::GameObject::Create(kStairwayMiniGameScene).AddComponent<StandInMiniGame>();
}

void StandInFreeSpins::Awake() {
    ObserveNotification(*this, notification::OnSpinEnded, &StandInFreeSpins::OnSpinEnded);
}

void StandInFreeSpins::OnSpinEnded() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr || !machine->freespinFeatureTriggered ||
        machine->NextToken() != SpinType::FREESPIN) {
        return;
    }
    engine::log::Info(
        fmt::format("free spins: {} won, played now", machine->GetTokenCount(SpinType::FREESPIN)));
    slots->state |= SlotsEngine::RESPIN;
    slots->Spin();
}

}  // namespace zentorra
