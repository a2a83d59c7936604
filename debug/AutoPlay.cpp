/*
 * Drives the slot machine through a chain of delayed calls and presses other controls while auto
 * play is on. Play or a wake with the playing flag set leads to Init, which schedules SpinAgain;
 * that step then reschedules itself until Stop. The flag and the totals live in the engine-wide
 * Counts, which both classes read, so a newly loaded scene picks up a run in progress.
 */
#include "debug/AutoPlay.h"

#include <fmt/format.h>

#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Memory.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra::debug {
namespace {

std::string Counted(std::int64_t value) {
    return engine::Decimal(value).Format("#,##0");
}

std::string Uptime(double seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    constexpr std::int64_t kDay = 24;
    // Hours wrap at 24: 3725.9 seconds gives 01:02:05, and 90000 seconds gives 01:00:00.
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % kDay, (whole / 60) % 60, whole % 60);
}

}  // namespace

AutoPlaySelf::Counts& AutoPlaySelf::counts() {
    return engine::EngineState<Counts>();
}

void AutoPlaySelf::AwakeOnRegisteredDevice() {
    if (infoPanel) infoPanel->SetActive(false);
    // The playing flag outlives the scene's objects, so a run started in an earlier scene resumes
    // here, and Init shows the panel again.
    if (counts().playing) Init();
}

void AutoPlaySelf::Init() {
    engine::log::Info("Auto Play");
    counts().playing = true;
    DrawSpinsLeft();
    updateInfoLabel();
    // Registers once per object; a second registration on a repeated Play could count each mini
    // game twice.
    if (!observing_) {
        observing_ = true;
        ObserveNotification(*this, notification::OnMiniGameComplete,
                            &AutoPlaySelf::OnMiniGameComplete);
    }
    if (infoPanel) infoPanel->SetActive(true);
    // Drops a step that is still pending, so that calling Init again leaves one chain of spins
    // rather than two running side by side.
    CancelInvoke("SpinAgain");
    Invoke("SpinAgain", &AutoPlaySelf::SpinAgain, kStepDelay);
}

void AutoPlaySelf::Play() {
    counts().playing = true;
    Init();
}

void AutoPlaySelf::Stop() {
    counts().playing = false;
    CancelInvoke("SpinAgain");
    if (infoPanel) infoPanel->SetActive(false);
}

void AutoPlaySelf::DrawSpinsLeft() {
    spinsLeft = engine::Random::Range(spinsMin, spinsMax);
}

void AutoPlaySelf::OnMiniGameComplete(const Notification& /*notification*/) {
    ++counts().stairwaysPlayed;
    updateInfoLabel();
}

void AutoPlaySelf::SpinAgain() {
    // Returning before the Invoke below is what ends the chain once the flag is cleared.
    if (!counts().playing) return;
    SlotsEngine* slots = engine::FindObjectOfType<SlotsEngine>();
    // A missing or busy machine costs no count: the step is simply tried again kStepDelay later.
    if (slots != nullptr && slots->state == SlotsEngine::IDLE) {
        slots->PlayerPressSpinButton();
        ++counts().spinsPlayed;
        // A draw of 7 lasts seven presses; the seventh brings the count to 0 and a new number is
        // drawn at once.
        if (--spinsLeft <= 0) DrawSpinsLeft();
        updateInfoLabel();
    }
    Invoke("SpinAgain", &AutoPlaySelf::SpinAgain, kStepDelay);
}

std::string AutoPlaySelf::InfoText() const {
    const Counts& now = counts();
    return fmt::format(
        "Total Spins: {}\nTotal Stairways: {}\nTotal Level Loads: {} (next in {} spins)\nMem: "
        "{}\nUptime: {}",
        Counted(now.spinsPlayed), Counted(now.stairwaysPlayed), Counted(now.levelsPlayed),
        Counted(spinsLeft), engine::Memory::HeapInUse(), Uptime(engine::Time::unscaledTime()));
}

void AutoPlaySelf::updateInfoLabel() {
    // Without a label nothing is logged either, since the log line is the label's text.
    if (!infoLabel) return;
    const std::string text = InfoText();
    infoLabel->SetText(text);
    engine::log::Info(text);
}

void AutoPressIfAutoPlay::AwakeOnRegisteredDevice() {}

void AutoPressIfAutoPlay::OnEnable() {
    Invoke("ClickSoon", &AutoPressIfAutoPlay::ClickSoon, kFirstLook);
}

void AutoPressIfAutoPlay::ClickSoon() {
    // The flag is read here, once per enabling and before the delay. With the default delay the
    // press comes about 0.55 seconds after OnEnable: 0.05 for this look, then 0.5.
    if (!AutoPlaySelf::counts().playing) return;
    if (randomlyPressAChild) {
        Invoke("ClickAChild", &AutoPressIfAutoPlay::ClickAChild, delay);
    } else {
        Invoke("Click", &AutoPressIfAutoPlay::Click, delay);
    }
}

void AutoPressIfAutoPlay::Click() {
    gameObject().SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
}

void AutoPressIfAutoPlay::ClickAChild() {
    const std::size_t count = gameObject().ChildCount();
    // Nothing to choose from: the press is skipped rather than aimed at a child that is not there.
    if (count == 0) return;
    engine::GameObject& child = *gameObject().Child(
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count))));
    engine::log::Info(fmt::format("Randomly chose {}", child.Name()));
    // Activated before the message goes out, so a hidden child is active when "OnClick" reaches
    // it.
    child.SetActive(true);
    if (countAsLevelLoad) ++AutoPlaySelf::counts().levelsPlayed;
    child.SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace zentorra::debug
