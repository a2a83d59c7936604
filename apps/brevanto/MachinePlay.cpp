#include "apps/brevanto/MachinePlay.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/ReelsManager.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"

namespace zentorra {

namespace {

constexpr int kLastMachineType = 23;

engine::Decimal Balance() {
    const Player* player = App::Player();
    return player != nullptr ? player->credits() : engine::Decimal();
}

}  // namespace

std::vector<std::string> PlayableMachineNames() {
    std::vector<std::string> names;
    for (int value = 1; value <= kLastMachineType; ++value) {
        const auto type = static_cast<MachineType>(value);
        if (SlotMachine::HasMachineClass(type)) names.push_back(MachineTypeName(type));
    }
    return names;
}

std::optional<MachineType> PlayableMachine(const std::string& name) {
    const auto type = ParseMachineType(name);
    if (!type || !SlotMachine::HasMachineClass(*type)) return std::nullopt;
    return type;
}

bool EnterMachine(MachineType type) {
    SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return false;
    BrevantoGame::levelName = MachineTypeName(type);
    if (!slots->SetMachine(type, 1)) return false;
    engine::SceneManager::RegisterScene(kSlotsGameScene, BuildSlotsGameScene);
    return engine::SceneManager::LoadScene(kSlotsGameScene);
}

void AutoplayDriver::Awake() {
    ObserveNotification(*this, notification::OnSlotsEngine_SpinStarted,
                        &AutoplayDriver::OnSpinStarted);
    ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded, &AutoplayDriver::OnSpinEnded);
    ObserveNotification(*this, notification::ShowOutOfCredits, &AutoplayDriver::OutOfCredits);
    firstBalance_ = Balance();
}

void AutoplayDriver::Update() {
    if (done_) return;
    if (inSpin_) {
        if (engine::Time::time() - spinStart_ > kLongestSpin) {
            Finish(true, fmt::format("autoplay: spin {} did not end within {} s", played_ + 1,
                                     kLongestSpin));
        }
        return;
    }
    const SlotsEngine* slots = SlotsEngine::Instance();
    ReelsManager* reels = ReelsManager::Instance();
    if (slots == nullptr || reels == nullptr || reels->ReelCount() == 0) return;
    if (slots->state != SlotsEngine::IDLE ||
        reels->GetSpinState() != ReelsManager::SpinState::Idle) {
        return;
    }
    if (pressed_ >= spins_) {
        Finish(false, fmt::format("autoplay: {} spins, balance {} -> {}", played_,
                                  firstBalance_.ToString(), Balance().ToString()));
        return;
    }
    ++pressed_;
    reels->SpinButtonPressed();
}

void AutoplayDriver::OnSpinStarted() {
    const SlotMachine* machine = SlotsEngine::Instance()->machine();
    inSpin_ = true;
    spinStart_ = engine::Time::time();
    price_ =
        machine->spinType == SpinType::NORMAL ? machine->currentPlayPrice() : engine::Decimal();
}

void AutoplayDriver::OnSpinEnded() {
    if (!inSpin_) return;
    inSpin_ = false;
    ++played_;
    const SlotMachine* machine = SlotsEngine::Instance()->machine();
    engine::log::Info(fmt::format("spin {}: bet {} win {} balance {}", played_, price_.ToString(),
                                  machine->finalCreditPayout.ToString(), Balance().ToString()));
}

void AutoplayDriver::OutOfCredits() {
    Finish(true,
           fmt::format("autoplay: no affordable bet at a balance of {}", Balance().ToString()));
}

void AutoplayDriver::Finish(bool failed, const std::string& line) {
    done_ = true;
    failed_ = failed;
    if (failed) {
        engine::log::Error(line);
    } else {
        engine::log::Info(line);
    }
}

}  // namespace zentorra
