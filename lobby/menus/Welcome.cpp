/*
 * Greets the player once per run and keeps a stored count of visits that chooses the greeting. The
 * run's own count lives in engine state, so a second instance in a later scene finds it raised and
 * stays quiet. Start schedules the hiding, and the effect class plays its tweens forward when
 * enabled and backward before switching itself off.
 */
#include "lobby/menus/Welcome.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowQueueOccupier.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {
struct WelcomeState {
    int sessionPlays = 0;
};
WelcomeState& State() {
    return engine::EngineState<WelcomeState>();
}
}  // namespace

int Welcome::sessionPlays() {
    return State().sessionPlays;
}

void Welcome::Start() {
    if (!disableWelcome) IncrementVisits();
    if (particleSystem) particleSystem->Play();
    Invoke("HideWelcome", &Welcome::HideWelcome, duration);
}

void Welcome::Update() {
    // The flag works once per setting. Deleting the stored count leaves the run's count alone, so
    // no new greeting appears until the next run.
    if (!deleteKey) return;
    deleteKey = false;
    engine::Prefs::Current().DeleteKey(kVisitsKey);
}

void Welcome::IncrementVisits() {
    if (State().sessionPlays > 0) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    timesVisited = prefs.GetInt(kVisitsKey, 0);
    // The count is read before it is raised: a first visit reads 0, shows the welcome and stores
    // 1; the next run reads 1 and shows the welcome back.
    ShowWelcome(Localization::Localize(timesVisited > 0 ? welcomeBackKey : welcomeKey));
    ++State().sessionPlays;
    ++timesVisited;
    prefs.SetInt(kVisitsKey, timesVisited);
}

void Welcome::ShowWelcome(const std::string& message) {
    SetMessage(message);
    if (!welcomeObject) return;
    welcomeObject->SetActive(true);
    // The occupier is handed the message object as its proxy, which is why a missing object
    // returns earlier.
    if (auto* occupier = ConnectionlessPopupManager::GetWindow<WindowQueueOccupier>()) {
        occupier->SetProxyAndEnable(*welcomeObject);
    }
}

void Welcome::SetMessage(const std::string& message) {
    if (welcomeLabel) welcomeLabel->SetText(message);
}

void Welcome::HideWelcome() {
    if (welcomeObject) welcomeObject->SetActive(false);
}

void WeclomeEffect::OnEnable() {
    for (std::size_t i = 0; i < tweensP.size(); ++i) {
        if (!tweensP[i]) continue;
        tweensP[i]->PlayForward();
        tweensP[i]->Reset();
        // Rotations pair with positions by index, and their list may be shorter.
        if (i < tweensR.size() && tweensR[i]) {
            tweensR[i]->PlayForward();
            tweensR[i]->Reset();
        }
    }
}

void WeclomeEffect::Reverse() {
    if (tweensP.empty()) return;
    for (std::size_t i = 0; i < tweensP.size(); ++i) {
        if (tweensP[i]) tweensP[i]->PlayReverse();
        if (i < tweensR.size() && tweensR[i]) tweensR[i]->PlayReverse();
    }
    // The first position tween's duration sets the delay before the object is switched off; an
    // empty first entry gives 0.
    const double wait = tweensP.front() ? tweensP.front()->duration : 0;
    Invoke("DisableMe", &WeclomeEffect::DisableMe, wait);
}

void WeclomeEffect::DisableMe() {
    gameObject().SetActive(false);
}

}  // namespace zentorra
