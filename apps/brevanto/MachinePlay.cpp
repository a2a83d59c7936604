/*
 * Plays slot machines by tapping window pixels as a pointer would. AutoplayDriver looks at the
 * screen in Update and taps at most one thing per call, while its notification handlers count the
 * spins and add up the wins; the two sides share inPress_, pressed_ and tapping_. LobbyRoundTrip
 * works a level above: it opens a machine from the lobby, adds an AutoplayDriver, waits until that
 * is done and goes back. Both end through ScriptedRun::Finish, after which Done turns their Update
 * into a no-op.
 */
#include "apps/brevanto/MachinePlay.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/random/SlotRandom.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "lobby/LevelManager.h"
#include "lobby/LobbyScenes.h"
#include "lobby/QMRWrapper.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BirthdayPartyChoiceSelection.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/ChooseABonus.h"
#include "slots/screen/FreeSpinWindows.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "slots/screen/SpinButton.h"
#include "slots/screen/UIBattleArena.h"
#include "slots/screen/ZarovoduCityResults.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {

namespace {

// The window pixel (from the top left) under the centre of an object's widget.
engine::ui::Vec2 WindowPointOf(const engine::GameObject& object) {
    const engine::ui::Vec3 world = engine::ui::Transform::PositionOf(object);
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(object);
    // An object without a camera yields the point (0, 0).
    if (camera == nullptr) return {};
    const engine::ui::Vec3 screen = camera->WorldToScreenPoint(world);
    // The camera counts y from the bottom, the window from the top: with a height of 720, a screen
    // y of 200 becomes 520.
    return {screen.x, static_cast<float>(engine::ui::Screen::height()) - screen.y};
}

engine::Decimal Balance() {
    const Player* player = App::Player();
    // Without a player the balance is a default Decimal, so the log lines can still be written.
    return player != nullptr ? player->credits() : engine::Decimal();
}

}  // namespace

std::vector<std::string> ListedMachineNames() {
    std::vector<std::string> names;
    // Without a level manager the list is empty, not an error.
    if (const LevelManager* manager = LevelManager::Instance()) {
        for (const auto& level : manager->levels) names.push_back(level->levelName);
    }
    return names;
}

bool IsListedMachine(const std::string& name) {
    const LevelManager* manager = LevelManager::Instance();
    return manager != nullptr &&
           LevelManager::FindLevelDefInArray(name, manager->levels) != nullptr;
}

void SeedSpins(std::uint64_t seed) {
    SlotRandom::SeedAll(seed);
    // The engine's general generator takes a 32-bit seed, so it gets the low 32 bits of a value
    // derived from the same seed. One number thus sets up both generators.
    engine::Random::InitState(
        static_cast<std::uint32_t>(SlotRandom::DeriveSeed(seed, 0, SlotRandom::Source::Unit)));
}

bool EnterMachine(const std::string& name) {
    LevelManager* manager = LevelManager::Instance();
    // The order matters: the name is checked before SetCurrentLevel, and the scene is loaded below
    // only after the level was accepted, so a refused name leaves the current scene in place.
    if (manager == nullptr || !IsListedMachine(name) || !manager->SetCurrentLevel(name, true)) {
        return false;
    }
    QMRWrapper::LoadLevel(LobbyScenes::kMachineScene);
    return true;
}

void AutoplayDriver::Awake() {
    ObserveNotification(*this, notification::OnSlotsEngine_SpinStarted,
                        &AutoplayDriver::OnSpinStarted);
    ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded, &AutoplayDriver::OnSpinEnded);
    ObserveNotification(*this, notification::ShowOutOfCredits, &AutoplayDriver::OutOfCredits);
    // Kept for the closing line, which reports the balance before and after the run.
    firstBalance_ = Balance();
    // The stall clock starts here; otherwise the time that passed before this object existed could
    // count as standstill.
    lastProgress_ = engine::Time::time();
}

namespace {

// The first closed chest of the pick's stage on show; none while the stage is being opened.
UIArenaChest* FirstClosedChest() {
    auto* arena = engine::FindObjectOfType<UIBattleArena>();
    if (arena == nullptr) return nullptr;
    // Prize chests come first, then spins, then odds. A chest counts as closed while its collider
    // is active and enabled, so a stage whose chests cannot be pressed yet is passed over.
    for (const auto* stage : {&arena->prizeChests, &arena->spinChests, &arena->oddsChests}) {
        for (const auto& chest : *stage) {
            if (chest && chest->buttonCollider && chest->buttonCollider->IsActiveAndEnabled()) {
                return chest.Get();
            }
        }
    }
    return nullptr;
}

// The first face-down button of choose-a-bonus, before the pick.
engine::GameObject* FirstBonusChoice() {
    auto* screen = engine::FindObjectOfType<ChooseABonus>();
    if (screen == nullptr || screen->chooseButtons.empty()) return nullptr;
    auto& first = screen->chooseButtons.front();
    // A disabled first button means there is nothing to choose now, and the others are not tried.
    if (!first || !first->button || !first->button->isEnabled()) return nullptr;
    return &first->button->gameObject();
}

}  // namespace

void AutoplayDriver::TapObject(engine::GameObject& object) {
    // Only a tap on a different object counts as progress. A button that is tapped again and again
    // without effect therefore lets the stall clock run on, and Update gives up in the end;
    // repeated taps on the spin button get their progress from the spin notifications instead.
    if (lastTapped_.Get() != &object) NoteProgress();
    lastTapped_ = engine::Ref<engine::GameObject>(&object);
    engine::ui::UIInput::Tap(WindowPointOf(object));
}

void AutoplayDriver::NoteProgress() {
    lastProgress_ = engine::Time::time();
}

// The buttons of a free-spin run as a player presses them: the start, the first chest of each
// stage of a prize pick (its value logged, so a run shows the machine's prizes were picked), the
// first choice of choose-a-bonus, the Birthday feature's random pick, the Zarovodu results'
// continue, the results' continue.
bool AutoplayDriver::TapFreeSpinButton() {
    // True means something was tapped, and Update then leaves the rest of its work to a later
    // call, so two taps do not fall into one.
    if (UIArenaChest* chest = FirstClosedChest()) {
        TapObject(chest->gameObject());
        if (chest->numberLabel) engine::log::Info("pick: " + chest->numberLabel->text());
        return true;
    }
    if (engine::GameObject* choice = FirstBonusChoice()) {
        TapObject(*choice);
        return true;
    }
    if (auto* choice = engine::FindObjectOfType<BirthdayPartyChoiceSelection>();
        choice != nullptr && choice->Pending() && choice->randomPick) {
        TapObject(choice->randomPick->gameObject());
        return true;
    }
    if (auto* city = engine::FindObjectOfType<ZarovoduCityResults>();
        city != nullptr && city->continueButton && city->continueButton->isEnabled()) {
        TapObject(city->continueButton->gameObject());
        return true;
    }
    if (auto* start = engine::FindObjectOfType<FreeSpinSpinEmButton>()) {
        const auto* button = start->GetComponent<engine::ui::UIButton>();
        // A start object without a UIButton is taken as pressable; one that has the component must
        // be enabled.
        if (button == nullptr || button->isEnabled()) {
            TapObject(start->gameObject());
            return true;
        }
    }
    const auto* results = engine::FindObjectOfType<FreeSpinResults>();
    if (results != nullptr && results->continueButton && results->continueButton->isEnabled()) {
        TapObject(results->continueButton->gameObject());
        return true;
    }
    return false;
}

void AutoplayDriver::Update() {
    if (Done()) return;
    const double now = engine::Time::time();
    // Checked before any tapping, so a run that keeps pressing a dead button still ends here.
    if (now - lastProgress_ > kLongestStall) return GiveUp();
    if (TapFreeSpinButton()) return;
    // This limit runs from the start of the press and is separate from the stall clock: a press
    // that keeps making progress, such as an endless chain of respins, is caught here.
    if (inPress_ && now - pressStart_ > kLongestPress) {
        return Finish(
            true, fmt::format("autoplay: {} did not end within {} s", PressName(), kLongestPress));
    }
    const SlotsEngine* slots = SlotsEngine::Instance();
    ReelsManager* reels = ReelsManager::Instance();
    SpinButton* spin = engine::FindObjectOfType<SpinButton>();
    // These are absent while the machine's scene is still coming up; the stall limit covers the
    // case where they do not appear.
    if (slots == nullptr || reels == nullptr || spin == nullptr || !spin->button) return;
    if (slots->state != SlotsEngine::IDLE ||
        reels->GetSpinState() != ReelsManager::SpinState::Idle) {
        return;
    }
    // Spins still due are played out first, so neither a new paid tap nor the closing line comes
    // while one is left.
    if (slots->machine()->NextToken() != SpinType::NONE) {
        // The spin button refuses queued free spins, and the screen announces only those it
        // saw won: what was queued when the machine opened would wait for ever.
        if (now - lastProgress_ > kQueuedStandstill) reels->SpinButtonPressed();
        return;
    }
    if (inPress_ || !spin->button->isEnabled()) return;
    // pressed_ is raised in OnSpinStarted and not at the tap, so a tap that starts no spin is not
    // counted and is tried again. The inPress_ test above makes sure the last press has ended,
    // which keeps its win in the final balance.
    if (pressed_ >= spins_) {
        return Finish(false, fmt::format("autoplay: {} spins, balance {} -> {}", pressed_,
                                         firstBalance_.ToString(), Balance().ToString()));
    }
    // The engine charges for the spin and starts it within the tap.
    tapping_ = true;
    TapObject(spin->gameObject());
    tapping_ = false;
}

void AutoplayDriver::GiveUp() {
    std::string line = fmt::format(
        "autoplay: gave up, nothing moved for {} s of game time (at {:.1f} s) after {} of {} "
        "spins",
        kLongestStall, engine::Time::time(), pressed_, spins_);
    // The line names the press and the open window when there are any, as these tell where the run
    // got stuck.
    if (inPress_) line += fmt::format(", in {}", PressName());
    if (const engine::GameObject* window = OpenWindow()) {
        line += ", with the window " + window->Name() + " open";
    }
    Finish(true, line);
}

std::string AutoplayDriver::PressName() const {
    // press_ is 0 for a press that began with queued spins, which have no number of their own.
    return press_ > 0 ? fmt::format("spin {}", press_) : std::string("the queued spins");
}

// A press starts with the spin a tap paid for, or with a queued spin when none is in play, and
// ends with the last spin it won (free spins, respins).
void AutoplayDriver::OnSpinStarted() {
    NoteProgress();
    const SlotMachine* machine = SlotsEngine::Instance()->machine();
    // A spin that starts inside a press belongs to it: respins are counted, and other spins just
    // refresh the stall clock above.
    if (inPress_) {
        if (machine->spinType == SpinType::RESPIN) ++respins_;
        return;
    }
    inPress_ = true;
    // Queued spins may begin with a respin.
    respins_ = machine->spinType == SpinType::RESPIN ? 1 : 0;
    pressStart_ = engine::Time::time();
    win_ = engine::Decimal();
    // tapping_ is true only while Update is inside its tap on the spin button, and that tells a
    // paid spin from a queued one. A queued press is logged with a bet of zero.
    charged_ = tapping_ ? machine->currentPlayPrice() : engine::Decimal();
    // Queued presses do not use up a number: after spins 1 and 2 a queued press gets 0, and the
    // next tap is still spin 3.
    press_ = tapping_ ? ++pressed_ : 0;
}

void AutoplayDriver::OnSpinEnded() {
    NoteProgress();
    if (!inPress_) return;
    const SlotMachine* machine = SlotsEngine::Instance()->machine();
    // Wins are summed over the whole press. A paid spin that wins 50 and brings two free spins
    // paying 20 and 30 gives one line with a win of 100 and the bet counted once.
    win_ += machine->finalCreditPayout;
    // The press stays open while the machine has another spin due, and the next OnSpinStarted then
    // joins it.
    if (machine->NextToken() != SpinType::NONE) return;
    inPress_ = false;
    if (respins_ > 0) engine::log::Info(fmt::format("respins: {} played", respins_));
    const std::string name = press_ > 0 ? fmt::format("spin {}", press_) : std::string("queued");
    engine::log::Info(fmt::format("{}: bet {} win {} balance {}", name, charged_.ToString(),
                                  win_.ToString(), Balance().ToString()));
}

void AutoplayDriver::OutOfCredits() {
    Finish(true,
           fmt::format("autoplay: no affordable bet at a balance of {}", Balance().ToString()));
}

void ScriptedRun::Finish(bool failed, const std::string& line) {
    // Done is set for both outcomes; failed_ alone tells them apart, and it also picks the log
    // level.
    done_ = true;
    failed_ = failed;
    if (failed) {
        engine::log::Error(line);
    } else {
        engine::log::Info(line);
    }
}

void ScriptedRun::GameQuit() {
    // A quit after the run has finished changes nothing, so an earlier result stands.
    if (!Done()) Finish(true, "the game quit before the run was done");
}

void LobbyRoundTrip::Fail(const std::string& why) {
    Finish(true, "lobby autoplay: " + why);
}

// Walks through four steps, at most one per call. The three that wait for a scene give up after
// kLongestStep from stepStart_; Play has no limit here, because AutoplayDriver brings its own.
void LobbyRoundTrip::Update() {
    if (Done()) return;
    const double now = engine::Time::time();
    const std::string scene = engine::SceneManager::ActiveSceneName();
    switch (step_) {
        case Step::TapTile:
            if (scene != LobbyScenes::kMainMenu) {
                if (now - stepStart_ > kLongestStep) Fail("no slot lobby to start from");
                return;
            }
            // The wheel's front tile stands in the middle of the screen.
            engine::ui::UIInput::Tap({static_cast<float>(engine::ui::Screen::width()) / 2,
                                      static_cast<float>(engine::ui::Screen::height()) / 2});
            step_ = Step::WaitMachine;
            stepStart_ = now;
            return;
        case Step::WaitMachine:
            if (scene == LobbyScenes::kMachineScene) {
                // The driver is created once the machine's scene is active, on an object kept
                // across scene loads, so this run can still read its result.
                auto& object = engine::GameObject::Create("Autoplay");
                engine::DontDestroyOnLoad(object);
                autoplay_ = &object.AddComponent<AutoplayDriver>(spins_);
                step_ = Step::Play;
            } else if (now - stepStart_ > kLongestStep) {
                Fail("the tapped tile opened no machine");
            }
            return;
        case Step::Play:
            if (!autoplay_ || !autoplay_->Done()) return;
            // The driver has already logged the details; this ends the outer run as failed too.
            if (autoplay_->Failed()) return Fail("the machine's spins failed");
            // The click is sent to the button as a message, not as a tap on a pixel. If no button
            // is found the step still moves on, and WaitLobby reports the failure when its time is
            // up.
            if (auto* back = engine::FindObjectOfType<ButtonBackToMenu>()) {
                back->ReceiveMessage("OnClick", nullptr);
            }
            step_ = Step::WaitLobby;
            // Restarted because the spins may have taken longer than kLongestStep, in which case
            // the wait for the lobby would fail on its first check.
            stepStart_ = now;
            return;
        case Step::WaitLobby:
            if (scene == LobbyScenes::kMainMenu) {
                Finish(false,
                       fmt::format("lobby autoplay: entered {}, played {} spins and came back",
                                   LevelManager::previousLevelPlayed(), spins_));
            } else if (now - stepStart_ > kLongestStep) {
                Fail("the back button did not return to the lobby");
            }
            return;
    }
}

}  // namespace zentorra
