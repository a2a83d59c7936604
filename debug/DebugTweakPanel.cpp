/*
 * Changes the running game's state from widget callbacks. A credit control works out a new balance
 * and SetBalance writes it, saves the player and posts UpdatePlayerStats; the level controls keep
 * the same order of write, save, announce. AdjustCredits takes its amount from the sender's name
 * and needs a PlayerScore. Showing, centring and parking the window are left to a WindowPlacement
 * built afresh from the panel's fields. The instantiator creates the panel as its own child, which
 * is how DontShow can remove it later.
 */
#include "debug/DebugTweakPanel.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "debug/AuditTracker.h"
#include "debug/DebugBackend.h"
#include "debug/Hierarchy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "store/screen/StoreViewUI.h"

namespace zentorra::debug {
namespace {

using engine::Decimal;

// Held as a Ref so that a panel that is gone tests as empty and Instance() searches again instead
// of returning a dangling pointer.
struct PanelInstance {
    engine::Ref<DebugTweakPanel> instance;
};

// Kept in engine state and not in the instantiator, so the choice outlives the scene object it was
// made through.
struct DontShowSwitch {
    bool set = false;
};

// Does nothing when there is no default centre, so callers can announce without checking first.
void Announce(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, name);
    }
}

std::string Hundredths(double value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

DebugTweakPanel* DebugTweakPanel::Instance() {
    PanelInstance& state = engine::EngineState<PanelInstance>();
    if (!state.instance) state.instance = engine::FindObjectOfType<DebugTweakPanel>(true);
    return state.instance.Get();
}

void DebugTweakPanel::AwakeOnRegisteredDevice() {
    if (levelSelector) levelSelector->SetActive(false);
    if (cancelBG) {
        cancelBG->SetActive(false);
        // The listener captures a Ref, not a bare this: a click that arrives after the panel is
        // gone finds the Ref empty and is ignored.
        const engine::Ref<DebugTweakPanel> self(this);
        engine::ui::UIEventListener::Get(*cancelBG).onClick.Add([self](engine::GameObject&) {
            if (self) self->ResetWindowPosition();
        });
    }
}

// The default position is read before the auto-show calls, because Window() copies it into each
// placement; a placement made earlier would carry the field's initial value.
void DebugTweakPanel::Start() {
    if (draggableRoot) {
        draggableDefaultPosition = engine::ui::Transform::Of(*draggableRoot).localPosition();
    }
    if (timeScaleSlider) {
        // Inverse of the mapping in TimeScaleSliderChange, so the slider starts where the current
        // scale lies. With the default range of 0.1 to 10, a scale of 1 gives 0.9 / 9.9, about
        // 0.091. The two limits must differ, or this divides by zero.
        timeScaleSlider->SetValue(static_cast<float>((engine::Time::timeScale() - minTimeScale) /
                                                     (maxTimeScale - minTimeScale)));
    }
    const BrevantoGame::GameScenes scene = BrevantoGame::currentScene();
    if (autoShowInLobby) ShowDebugTweakPanel(scene == BrevantoGame::GameScenes::mainMenu);
    if (autoShowInGame) ShowDebugTweakPanel(scene == BrevantoGame::GameScenes::game);
}

void DebugTweakPanel::OnDestroy() {
    PanelInstance& state = engine::EngineState<PanelInstance>();
    // Clears the kept panel only if it is this one, so a panel destroyed late cannot drop the
    // reference to its successor.
    if (state.instance.Get() == this) state.instance = nullptr;
}

WindowPlacement DebugTweakPanel::Window() const {
    return {draggableRoot, camera, cancelBG, draggableDefaultPosition};
}

void DebugTweakPanel::ShowDebugTweakPanel(bool state) {
    if (state) {
        Window().Show();
    } else {
        ResetWindowPosition();
    }
}

void DebugTweakPanel::CenterWindowPosition() {
    Window().Centre(draggableCenterPositionX);
}

void DebugTweakPanel::ResetWindowPosition() {
    Window().Park();
}

// Showing also switches the camera on; hiding the selector leaves the camera as it is.
void DebugTweakPanel::ShowLevelSelector(bool state) {
    if (state && camera) camera->SetActive(true);
    if (levelSelector) levelSelector->SetActive(state);
}

void DebugTweakPanel::ShowLanguageSelector(bool state) {
    if (DebugLanguageSelector) DebugLanguageSelector->SetActive(state);
}

void DebugTweakPanel::OnResetPlayerButtonClicked() {
    ResetWindowPosition();
}

// The store's tabs are refreshed last, after the pref is 0 and the player is saved, so they are
// not rebuilt from the earlier state. Without a player the pref is still reset.
void DebugTweakPanel::OnResetFreePurchaseButtonClicked() {
    engine::Prefs::Current().SetInt(kFreeItemKey, 0);
    if (Player* player = App::Player()) {
        player->TotalPurchase(0);
        player->Save();
    }
    if (StoreViewUI* store = StoreViewUI::GetInstance()) store->RefreshTabs();
}

// A step that would go below level 1 returns before anything is written, saved or announced: at
// level 1, -1 would give 0 and is dropped, while at level 2 it gives 1.
void DebugTweakPanel::ChangeLevel(int by) {
    Player* player = App::Player();
    if (player == nullptr) return;
    // The economy starts at level 1: there is no level 0 to go down to.
    if (player->level + by < 1) return;
    player->level += by;
    player->Save();
    Announce(notification::UpdatePlayerStats);
}

void DebugTweakPanel::OnLevelDownButtonClicked() {
    ChangeLevel(-1);
}

void DebugTweakPanel::OnLevelUpButtonClicked() {
    ChangeLevel(1);
}

std::optional<Decimal> DebugTweakPanel::InFirstBets(const Decimal& credits) {
    const Decimal bet = BrevantoConstants::getBet(0);
    if (BrevantoConstants::getBetCount() == 0 || bet <= Decimal(0)) {
        engine::log::Warning("The credits cheat needs a bet ladder with a first bet above 0");
        return std::nullopt;
    }
    // Truncating the quotient drops the part of a bet that is left over: 500 credits with a first
    // bet of 30 give 16.67, cut to 16, so 480. A balance smaller than one first bet becomes 0.
    return (credits / bet).Truncate() * bet;
}

// A PlayerScore, when there is one, takes the new balance; the player is written directly only in
// its absence. The save follows the write so that it stores the new amount, and the announcement
// comes last so that listeners read the finished state.
void DebugTweakPanel::SetBalance(const Decimal& credits) {
    if (PlayerScore* score = PlayerScore::Instance()) {
        score->SetCredits(credits);
    } else if (Player* player = App::Player()) {
        player->SetCredits(credits);
    }
    if (Player* player = App::Player()) player->Save();
    Announce(notification::UpdatePlayerStats);
}

void DebugTweakPanel::OnMinus50PercentButtonClicked() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    // Half the balance, then rounded down: 1000 credits with a first bet of 30 become 480. When
    // InFirstBets gives none, the balance stays untouched and nothing is saved.
    if (const auto credits = InFirstBets(player->credits() / Decimal(2))) SetBalance(*credits);
}

void DebugTweakPanel::OnPlus50PercentButtonClicked() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    const auto half = Decimal::Parse("1.5");
    // The factor is parsed from text to stay an exact decimal. 1000 credits become 1500, which a
    // first bet of 30 divides evenly, so nothing is cut off.
    if (const auto credits = InFirstBets(player->credits() * *half)) SetBalance(*credits);
}

// The starting amount is set as it stands, without rounding to first bets.
void DebugTweakPanel::OnSetInitCreditsButtonClicked() {
    SetBalance(Decimal(Economy::initialCredits));
}

// Zero when the scene has no SlotsEngine or the engine has no machine yet. The bet buttons then
// write the same balance back instead of failing, though they still save and announce.
Decimal DebugTweakPanel::PlayPrice() const {
    const SlotsEngine* slots = engine::FindObjectOfType<SlotsEngine>();
    return slots != nullptr && slots->machine() != nullptr ? slots->machine()->currentPlayPrice()
                                                           : Decimal();
}

void DebugTweakPanel::OnIncCurrentBetCreditsButtonClicked() {
    if (const Player* player = App::Player()) SetBalance(player->credits() + PlayPrice());
}

void DebugTweakPanel::OnIncCurrentBetX10CreditsButtonClicked() {
    if (const Player* player = App::Player()) {
        SetBalance(player->credits() + PlayPrice() * Decimal(10));
    }
}

void DebugTweakPanel::OnDecCurrentBetCreditsButtonClicked() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    const Decimal left = player->credits() - PlayPrice();
    // The balance stops at 0: with 50 credits and a play price of 80, left is -30 and 0 is set.
    SetBalance(left < Decimal(0) ? Decimal(0) : left);
}

// from_chars accepts a leading minus but no plus and skips no spaces, so "-500" gives -500 while
// "+500" and " 500" give none. The check that it stopped at the end rejects "500x", and a number
// too large for 64 bits comes back as an error.
std::optional<Decimal> DebugTweakPanel::AmountOf(const std::string& name) {
    std::int64_t value = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, value);
    if (error != std::errc() || stop != end || name.empty()) return std::nullopt;
    return Decimal(value);
}

// One handler serves many buttons, because the amount is the button's object name; renaming such
// an object changes what it does. A name that is no number is logged and changes nothing.
void DebugTweakPanel::AdjustCredits(engine::GameObject& sender) {
    const std::string& name = sender.Name();
    engine::log::Info(fmt::format("AdjustCredits: {}", name));
    const std::optional<Decimal> amount = AmountOf(name);
    if (!amount) {
        engine::log::Warning(
            fmt::format("AdjustCredits: \"{}\" is no whole amount of credits", name));
        return;
    }
    PlayerScore* score = PlayerScore::Instance();
    // Unlike SetBalance there is no fallback to the player: without a PlayerScore, or for an
    // amount of 0, this ends before the save and the announcement.
    if (score == nullptr || amount->IsZero()) return;
    if (amount->IsNegative()) {
        // RemoveCredits is given the size of the amount, so the sign is turned: a control named
        // "-500" removes 500.
        score->RemoveCredits(-*amount);
    } else {
        score->AddCredits(*amount, 0, false, true);
    }
    if (Player* player = App::Player()) player->Save();
    Announce(notification::UpdatePlayerStats);
}

void DebugTweakPanel::ReelSpeedSliderChange() {
    if (!reelSpeedSlider) return;
    const double speed =
        minReelSpinSpeed + (maxReelSpinSpeed - minReelSpinSpeed) * reelSpeedSlider->value();
    if (reelSpeedLabel) reelSpeedLabel->SetText(Hundredths(speed));
    engine::log::Error("TODO: Set reel speed in 2.0");
}

void DebugTweakPanel::TimeScaleSliderChange() {
    if (!timeScaleSlider) return;
    double scale = minTimeScale + (maxTimeScale - minTimeScale) * timeScaleSlider->value();
    // The bounds themselves do not snap. With the default range a slider at 0.095 gives 0.1 + 9.9
    // * 0.095, about 1.04, so the scale becomes 1 and the slider moves to about 0.091. The label
    // and the engine are set afterwards, so both get the snapped value.
    if (scale > kSnapLow && scale < kSnapHigh) {
        scale = 1;
        timeScaleSlider->SetValue((1 - minTimeScale) / (maxTimeScale - minTimeScale));
    }
    if (timeScaleLabel) timeScaleLabel->SetText(Hundredths(scale));
    engine::Time::SetTimeScale(scale);
}

// While doubleUpBool is unset a press only sets it; the presses after that reach CheatToggle.
void DebugTweakPanel::ToggleDoubleUpCheat() {
    if (!doubleUpBool) {
        doubleUpBool = true;
        return;
    }
    BrevantoGame::DubZilch::CheatToggle();
}

// Reuses a DebugBackend found in the scene and adds one to the panel's own object only if none is
// found, so repeated presses do not pile up components. The type needs its debug:: prefix here
// because this method's name hides it.
void DebugTweakPanel::DebugBackend() {
    engine::log::Info("Debug Backend (SlotsApp)");
    auto* backend = engine::FindObjectOfType<debug::DebugBackend>(true);
    if (backend == nullptr) backend = &gameObject().AddComponent<debug::DebugBackend>();
    backend->activate = true;
}

// As in DebugBackend, but a new tracker gets an object of its own, so it is not tied to the
// panel's lifetime.
void DebugTweakPanel::DebugEvents() {
    engine::log::Info("Debug Events");
    auto* audit = engine::FindObjectOfType<AuditTracker>(true);
    if (audit == nullptr) {
        audit = &engine::GameObject::Create("AuditTracker").AddComponent<AuditTracker>();
    }
    audit->activate = true;
}

void DebugTweakPanel::OnLevelSelectButtonClicked() {
    ShowLevelSelector(true);
    ResetWindowPosition();
}

void DebugTweakPanel::OnLanguageSelectButtonClicked() {
    ShowLanguageSelector(true);
    ResetWindowPosition();
}

void DebugTweakPanel::OnDebugTweakPanelDontShowClicked() {
    if (auto* instantiator = engine::FindObjectOfType<DebugTweakPanelInstantiator>()) {
        instantiator->DontShow(true);
    }
}

bool& DebugTweakPanelInstantiator::dontShow() {
    return engine::EngineState<DontShowSwitch>().set;
}

// Reads the switch when a scene's instantiator starts, so a choice made in an earlier scene still
// holds; the loader object then removes itself.
void DebugTweakPanelInstantiator::Start() {
    if (dontShow()) {
        engine::Destroy(gameObject());
        return;
    }
    engine::Instantiate(panelTemplate, &gameObject());
}

void DebugTweakPanelInstantiator::DontShow(bool state) {
    dontShow() = state;
    if (!state) return;
    // The panel is a child of this object, and the button that leads here sits on the panel.
    // Destroying waits for the frame's end, so the handler can still return through a living
    // panel.
    DestroyChildren(gameObject());
}

}  // namespace zentorra::debug
