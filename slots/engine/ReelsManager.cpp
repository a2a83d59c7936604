/*
 * Builds the row of reels for the machine in play and drives one spin of them from start to
 * pay-out. The engine's three notifications lead the work: spin start sets the reels moving,
 * postspin runs the features that come before the pay, and spin end shows the win and returns to
 * Idle. In between, the reels report back here, and counters turn those reports into state changes
 * and a single hand-back to the engine. Each waiting step in postspin is a routine that continues
 * the chain, which ends in PostspinFinished.
 */
#include "slots/engine/ReelsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/RatingsFlow.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/FreeSpinHooks.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/MachineScreenHooks.h"
#include "slots/engine/ReelFeatureMachines.h"
#include "slots/engine/ReelsOverrideScaleByLevelName.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/engine/SymbolEffects.h"
#include "slots/engine/WinPresentation.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/CurrentLevel.h"
#include "ui/SlotsSounds.h"
#include "ui/text/Localization.h"

namespace zentorra {

namespace {

// A big win is the moment to ask for a rating: its window waits behind the big-win window.
constexpr int kRatingsPriority = 129;

// One window serves both prompts, so it is queued once even when the two may be shown together.
void QueueRatingsPrompt() {
    if (RatingsFlow::CanShowRatingPrompt() || RatingsFlow::CanShowInviterPrompt()) {
        ConnectionlessPopupManager::EnableWindow<RatingsFlow>(kRatingsPriority, true);
    }
}

const char* StateName(ReelsManager::SpinState state) {
    switch (state) {
        case ReelsManager::SpinState::Idle:
            return "Idle";
        case ReelsManager::SpinState::Windup:
            return "Windup";
        case ReelsManager::SpinState::Spin:
            return "Spin";
        case ReelsManager::SpinState::EndOfSpin:
            return "EndOfSpin";
    }
    // Reached only by a value outside the enum, since the four named states have returned above.
    return "?";
}

}  // namespace

// Turns the level's number into a style. The check takes 0 up to Tumbler, so Tumbler must stay the
// last enumerator. An index of -1 is logged and becomes Staggered, which keeps a bad level
// playable.
ReelsManager::SpinStyle ReelsManager::StyleFromIndex(int index) {
    if (index >= 0 && index <= static_cast<int>(SpinStyle::Tumbler)) {
        return static_cast<SpinStyle>(index);
    }
    engine::log::Error(fmt::format("Spin style {} unknown, using Staggered", index));
    return SpinStyle::Staggered;
}

// Looked up afresh at each call instead of being kept, so callers follow whichever machine the
// engine holds now. Null without an engine, which callers have to check.
SlotMachine* ReelsManager::Machine() const {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

// Null unless the spin style is a tumbling one and the machine also has the TumblingReels type;
// either condition alone is not enough.
const TumblingReels* ReelsManager::TumblerMachine() const {
    return isTumbler() ? dynamic_cast<const TumblingReels*>(Machine()) : nullptr;
}

// Unlike the tumbler lookup, this depends on the machine's type alone and not on the spin style. A
// null machine gives null, as dynamic_cast passes it through.
const ExpandingWildReels* ReelsManager::ExpandingWildMachine() const {
    return dynamic_cast<const ExpandingWildReels*>(Machine());
}

// The display configuration is copied into the manager's own member, so Start can adjust it for
// this machine without changing the packed one.
void ReelsManager::InitMonoSingleton() {
    // Without the packed configuration the scene's values stay.
    if (auto packed = ReelDisplayConfig::GetReelDisplayConfig()) reelDisplayConfig = *packed;
    ObserveNotification(*this, notification::OnSlotsEngine_SpinStarted,
                        &ReelsManager::OnSlotsEngine_SpinStarted);
    ObserveNotification(*this, notification::OnSlotsEngine_Postspin,
                        &ReelsManager::OnSlotsEngine_Postspin);
    ObserveNotification(*this, notification::OnSlotsEngine_SpinEnded,
                        &ReelsManager::OnSlotsEngine_SpinEnded);
    Answers("SpinButtonPressed", &ReelsManager::SpinButtonPressed);
}

// The order matters: the style and the display configuration are settled first, because
// CreateReels and the wild handler read them while building. Without a machine it returns before
// making reels, and OnReelsInitialized is not posted.
void ReelsManager::Start() {
    if (debugLog) engine::log::Error("Debug Log is enabled for ReelsManger");
    SlotMachine* machine = Machine();
    if (machine == nullptr) {
        engine::log::Error("ReelsManager: no machine in play, no reels made");
        return;
    }
    if (const CurrentLevelInfo* level = CurrentLevel())
        spinStyle = StyleFromIndex(level->spinStyle);
    const int rows = machine->numberOfRows;
    // Other row counts get an aspect ratio from the grid's shape. With 4 rows and 5 reels, 4 / 5 *
    // 1.6666666 is about 1.333, and its inverse gives 0.75. The same formula gives about 1 for 3
    // rows and 5 reels, the neutral shape.
    if (rows != 3 && rows != 5) {
        reelDisplayConfig.symbolAspectRatio = static_cast<float>(
            1.0 / ((static_cast<double>(rows) / machine->numberOfReels) * 1.6666666));
    }
    // The factor multiplies the values already in place, so this must run once per loaded
    // configuration; a second run would scale the symbols twice. The motion blur takes the same
    // factor to stay matched to the symbols.
    if (const auto* scale = GetComponent<ReelsOverrideScaleByLevelName>()) {
        const float factor = scale->GetScaleOverride();
        reelDisplayConfig.symbolScale *= factor;
        reelDisplayConfig.motionBlurScale *= factor;
        if (debugLog) {
            engine::log::Info(
                fmt::format("reelConfig.symbolScale = {}", reelDisplayConfig.symbolScale));
        }
    }
    CreateReels();
    if (ExpandingWildMachine() != nullptr) CreateExpandingWildHandler();
    // The paylines read the cells' positions, so they come after the reels.
    if (LinesManager* lines = LinesManager::Instance()) lines->Init();
    Fade(true, kFadeInTime);
    // Posted after the reels, the wild handler and the paylines are set up, so observers can read
    // them at once.
    Post(notification::OnReelsInitialized);
    // A normal spin already waiting as the machine's next token starts without a press, after a
    // delay. It goes through the button's own handler, so the state is judged when the delay ends.
    if (machine->NextToken() == SpinType::NORMAL) {
        Invoke("SpinButtonPressed", &ReelsManager::SpinButtonPressed, kResumeDelay);
    }
}

// The grid object is made once and kept, while the reels under it are rebuilt at each call. It
// needs a machine: Machine() is dereferenced here without a check, which Start has made
// beforehand.
void ReelsManager::CreateReels() {
    if (!grid_) {
        engine::GameObject& object = engine::GameObject::Create("Reels (UIGrid)");
        object.SetParent(&gameObject());
        auto& grid = object.AddComponent<engine::ui::UIGrid>();
        grid.cellWidth = reelDisplayConfig.gridColumnWidth;
        grid.cellHeight = 1.5f;
        grid.sorted = true;
        grid_ = engine::Ref<engine::GameObject>(&object);
    }
    engine::GameObject& grid = *grid_.Get();
    ClearGrid(grid);
    const SlotMachine& machine = *Machine();
    // The old references go before new reels are added, so that an index in reels_ equals the
    // reel's number.
    reels_.clear();
    for (int i = 0; i < machine.numberOfReels; ++i) {
        engine::GameObject& object = engine::GameObject::Create(fmt::format("reel{}", i));
        object.SetParent(&grid);
        auto& reel = object.AddComponent<Reel>();
        reel.reelNumber = i;
        reel.Init(*this, animConfig);
        reels_.emplace_back(&reel);
    }
    // Laying out comes after the last reel is added, so that the grid places the complete row.
    grid.GetComponent<engine::ui::UIGrid>()->Reposition();
    // The grid lays the cells from x 0; centre the row of reels on the manager.
    const float half =
        reelDisplayConfig.gridColumnWidth * static_cast<float>(machine.numberOfReels - 1) / 2;
    // With 5 reels of width w the cells stand at 0 to 4w; half is 2w, so moving the grid by -2w
    // puts the middle reel at x 0.
    engine::ui::Transform::Of(grid).SetLocalPosition({-half, 0, 0});
    // Only the window shows: the cells above and below it and the back of the ring are cut.
    if (auto* panel = GetComponent<engine::ui::UIPanel>()) {
        panel->SetClipping(engine::ui::Clipping::AlphaClip);
        // The window is as wide as all the columns and as high as the rows. The row spacing is in
        // pixels, so it is divided by kUnitsPerCell to reach the manager's units, while the column
        // width is in those units already.
        panel->SetClipRange(
            {0, 0, reelDisplayConfig.gridColumnWidth * static_cast<float>(machine.numberOfReels),
             reelDisplayConfig.RowSpacing() * static_cast<float>(machine.numberOfRows) /
                 kUnitsPerCell});
    }
}

// Destroy is deferred to the end of the frame: a child is detached first so the loop ends.
void ReelsManager::ClearGrid(engine::GameObject& grid) {
    while (grid.ChildCount() > 0) {
        engine::GameObject& child = *grid.Children().front();
        engine::log::Warning(fmt::format("Reelsgrid not empty, deleting {}", child.Name()));
        child.Detach();
        engine::Destroy(child);
    }
}

void ReelsManager::Post(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), name);
    }
}

// The state is stored before the notification goes out, so an observer that asks for it sees the
// new one.
void ReelsManager::ChangeSpinState(SpinState state) {
    spinState_ = state;
    if (debugLog) engine::log::Error(fmt::format("ReelsManager state {}", StateName(state)));
    Post(notification::OnSpinStateChanged);
}

// One button has three meanings. While idle it asks the engine for a spin, during the wind-up it
// records a stop for later, and after that it stops the reels.
void ReelsManager::SpinButtonPressed() {
    switch (spinState_) {
        case SpinState::Spin:
        case SpinState::EndOfSpin:
            StopButtonPressed();
            return;
        case SpinState::Windup:
            stopQueued_ = true;
            return;
        case SpinState::Idle:
            if (debugLog) {
                engine::log::Error("Spin Button Pressed - telling slotsEngine to SPIN! (Idle)");
            }
            if (SlotsEngine* slots = SlotsEngine::Instance()) slots->PlayerPressSpinButton();
            return;
    }
    // The cases above all return, so this line is met only by a state value outside the enum.
    engine::log::Error(
        fmt::format("... SpinButtonPressed() {} unhandled", static_cast<int>(spinState_)));
}

// Works once per spin: the flag is cleared in OnSlotsEngine_SpinStarted, and further presses until
// then do nothing. The loop is cut here at once, where a spin that runs out has it faded by
// AllReelsStopped.
void ReelsManager::StopButtonPressed() {
    if (spinCancelled_) return;
    spinCancelled_ = true;
    spinLoop_.Stop();
    for (const engine::Ref<Reel>& reel : reels_) {
        if (reel) reel->Stop();
    }
}

void ReelsManager::Update() {
    // A press made during the wind-up waits here until the state is Spin. If the spin ends first,
    // AllReelsStopped drops the request, so it cannot stop the following spin.
    if (stopQueued_ && spinState_ == SpinState::Spin) {
        stopQueued_ = false;
        StopButtonPressed();
    }
    spinLoop_.Update(engine::Time::time());
}

// The sound manager outlives the scene: a loop left playing would go on in the next one.
void ReelsManager::OnDestroy() {
    spinLoop_.Stop();
}

// The name is recorded before the bank is looked up, so soundsPlayed holds it even when there is
// no bank to play it.
void ReelsManager::PlaySound(const std::string& name) {
    soundsPlayed.push_back(name);
    if (SlotsSounds* bank = SlotsSounds::Instance()) bank->PlayNamed(name, "UI");
}

void ReelsManager::SetSpinDirections(bool freeSpin) {
    std::vector<SpinDirectionPattern>& patterns =
        freeSpin ? spinDirectionsFreespin : spinDirectionsNormal;
    if (patterns.empty()) return;
    // One counter serves both lists. In a list of 3 it goes from 2 to 3 and wraps to 0. The range
    // check comes after the step, so an index left from a longer list also wraps: 3 becomes 4,
    // which is past a list of 2, and gives 0.
    ++currentPattern_;
    if (currentPattern_ >= static_cast<std::int32_t>(patterns.size())) currentPattern_ = 0;
    const auto& pattern = patterns[static_cast<std::size_t>(currentPattern_)].pattern;
    // The shorter length ends the loop, so reels beyond the pattern keep the direction they had.
    for (std::size_t i = 0; i < reels_.size() && i < pattern.size(); ++i) {
        reels_[i]->SetSpinDirection(pattern[i]);
    }
}

// The state, flags, boxes and counters of the previous spin are reset before a reel moves, because
// the reels may report back while they are being started.
void ReelsManager::OnSlotsEngine_SpinStarted() {
    SlotMachine* machine = Machine();
    if (machine == nullptr || reels_.empty()) return;
    ChangeSpinState(SpinState::Windup);
    spinCancelled_ = false;
    handedBack_ = false;
    // Each spin's reel stops rise from the first sound again.
    if (SlotsSounds* bank = SlotsSounds::Instance()) bank->ResetSoundSequences();
    if (LinesManager* lines = LinesManager::Instance()) lines->HideWinningLines();
    ResetWinBoxes(*machine);
    SetSpinDirections(machine->spinType == SpinType::FREESPIN);
    // Both counters restart from zero. A count left over from the previous spin would delay or
    // miss the moment when the last reel is done.
    reelsSpinning_ = 0;
    reelsWindingUp_ = 0;
    // A reel past the end of the machine's list counts as unlocked, so a short or empty list is
    // fine.
    const auto locked = [machine](std::size_t reel) {
        return reel < machine->reelsLocked.size() && machine->reelsLocked[reel] != 0;
    };
    HideExpandedWilds(*machine);
    // A tumbling machine's paid spins and respins tumble: they wind nothing up.
    const bool tumble = isTumbler() && (machine->spinType == SpinType::NORMAL ||
                                        machine->spinType == SpinType::RESPIN);
    // All counted before any starts: a wind-up of 0 ends inside Spin, and the state must stay
    // Windup until the last one ends.
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        // With 5 reels and 2 locked, this counts 3. ReelWindUpEnded brings it to 0 on the third
        // report, and that is when the state turns to Spin. Tumbling reels are left out because
        // they send no such report.
        if (!locked(i) && !tumble) ++reelsWindingUp_;
    }
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        Reel& reel = *reels_[i].Get();
        if (locked(i)) {
            // A locked reel does not move, but its pictures are still refreshed from the machine.
            reel.UpdateNextSymbolStripSprites(false);
        } else if (tumble) {
            // Tumbling skips the wind-up, so the first reel to tumble moves the state on, and the
            // check keeps the later ones from posting the same change again.
            if (spinState_ != SpinState::Spin) ChangeSpinState(SpinState::Spin);
            reel.Tumble();
        } else {
            reel.Spin();
        }
    }
    if (machine->spinType == SpinType::FREESPIN) {
        CallFreeSpinHook(&FreeSpinScreenHooks::updateFreeSpinsRemaining);
    }
    PlaySpinLoop(*machine);
    Post(notification::OnSpinStarted);
    // Every reel locked: nothing will settle, so the spin is handed back now.
    if (reelsSpinning_ <= 0) AllReelsStopped();
}

// Drawn from the view's own source, so the loop picked never moves the machine's draws.
void ReelsManager::PlaySpinLoop(const SlotMachine& machine) {
    // Tumbling machines play no loop, and neither does a free spin whose level has its own music,
    // which the loop would otherwise cover.
    if (isTumbler() || spinLoopsSounds.empty()) return;
    const bool music = machine.spinType == SpinType::FREESPIN && CurrentLevel() != nullptr &&
                       CurrentLevel()->soundSet &&
                       !CurrentLevel()->soundSet->freeSpinsMusic.empty();
    if (music) return;
    // One loop needs no draw, so a scene with one keeps the view's draws as they were.
    std::size_t pick = 0;
    if (spinLoopsSounds.size() > 1) {
        const auto count = static_cast<double>(spinLoopsSounds.size());
        // The draw is scaled to an index: with 3 loops, 0.5 gives 1.5 and so loop 1. A draw of
        // exactly 1 would give 3, and the minimum brings it back to 2.
        pick =
            std::min(spinLoopsSounds.size() - 1, static_cast<std::size_t>(NextViewDraw() * count));
    }
    soundsPlayed.push_back(spinLoopsSounds[pick]);
    spinLoop_.Play(spinLoopsSounds[pick], spinLoopVolume);
}

// The state is checked as well as the count, so a late report cannot pull a spin that has moved on
// back to Spin.
void ReelsManager::ReelWindUpEnded() {
    --reelsWindingUp_;
    if (reelsWindingUp_ <= 0 && spinState_ == SpinState::Windup) ChangeSpinState(SpinState::Spin);
}

// The first reel to slow down ends the Spin state; reports from the others find EndOfSpin and
// change nothing.
void ReelsManager::ReelBeganToStop() {
    if (spinState_ == SpinState::Spin) ChangeSpinState(SpinState::EndOfSpin);
}

// Reels report true when they start and false when they settle. With 3 running, the third false
// brings the count to 0 and hands the spin back. The count does not go below 0, so an extra false
// cannot unbalance it.
void ReelsManager::ReelChangedSpinningState(bool isAnimating) {
    if (isAnimating) {
        ++reelsSpinning_;
        return;
    }
    if (reelsSpinning_ > 0) --reelsSpinning_;
    if (reelsSpinning_ <= 0) AllReelsStopped();
}

void ReelsManager::AllReelsStopped() {
    // Once per spin: a stray report after the hand-back must not pay or chain twice.
    if (handedBack_) return;
    // Set before the engine is called, so a report that arrives from inside ReelsStopped is turned
    // away too.
    handedBack_ = true;
    spinLoop_.FadeOut(spinLoopsfadeOutTime, engine::Time::time());
    stopQueued_ = false;
    // A spin can finish without passing through EndOfSpin, for example with all reels locked. The
    // state is brought there because SpinEnded returns to Idle from EndOfSpin alone.
    if (spinState_ == SpinState::Windup || spinState_ == SpinState::Spin) {
        ChangeSpinState(SpinState::EndOfSpin);
    }
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->ReelsStopped();
}

// Runs the steps between the reels' stop and the pay: mini-game, grown wilds, prize pick, then
// feature choice. A step that has to wait starts a routine and returns, and that routine takes up
// the chain again, so PostspinFinished is reached by one path and not two.
void ReelsManager::OnSlotsEngine_Postspin() {
    const SlotMachine* machine = Machine();
    if (machine != nullptr && machine->minigameFeatureTriggered) {
        BoxCellsShowing(*machine, SlotMachine::SYMBOL_MINIGAME);
        // If the mini-game does not start, the spin continues below as though none had been won.
        if (PlayMiniGame()) {
            StartCoroutine(WaitForMiniGame());
            return;
        }
    }
    if (machine != nullptr && machine->freespinFeatureTriggered) {
        BoxCellsShowing(*machine, SlotMachine::SYMBOL_FREESPIN);
    }
    // The controls stay away while grown wilds play, and come back after a respin without any.
    const bool expanded = ExpandWilds();
    // Machines without expanding wilds are left out, so their controls are not touched here.
    if (ExpandingWildMachine() != nullptr &&
        (expanded || (machine != nullptr && machine->spinType == SpinType::RESPIN))) {
        ShowSpinControls(!expanded);
    }
    if (expanded) {
        StartCoroutine(WaitForExpandedWilds());
        return;
    }
    PickPrizeThenPay();
}

// Boxes the cells that hold the given code. The 0 stands where HighlightWinningLines passes a line
// number counted from 1, so these boxes belong to no payline.
void ReelsManager::BoxCellsShowing(const SlotMachine& machine, const char* code) {
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    if (screen == nullptr || !screen->addWinBox) return;
    for (int reel = 0; reel < machine.numberOfReels; ++reel) {
        for (int row = 0; row < machine.numberOfRows; ++row) {
            if (machine.slotResults(reel, row) == code) screen->addWinBox(reel, row, 0, false);
        }
    }
}

void ReelsManager::ShowSpinControls(bool shown) {
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    if (screen != nullptr && screen->showSpinControls) screen->showSpinControls(shown);
}

// Starts the growth and reports whether a reel grew, which tells the caller to wait. Both limits
// in the loop are needed: the machine's flags cover kReels reels, and the scene may have made
// fewer.
bool ReelsManager::ExpandWilds() {
    const ExpandingWildReels* wilds = ExpandingWildMachine();
    ExpandingWildHandler* handler = WildHandler();
    if (wilds == nullptr || handler == nullptr) return false;
    bool any = false;
    for (std::size_t reel = 0; reel < ExpandingWildReels::kReels && reel < reels_.size(); ++reel) {
        if (!wilds->reelsExpandingAndLocking()[reel]) continue;
        handler->ExpandSymbol(static_cast<int>(reel), wilds->rowToExpandFrom()[reel]);
        any = true;
    }
    return any;
}

// The grown wilds stand over the reels, which then show the wilds the machine wrote.
engine::Routine ReelsManager::WaitForExpandedWilds() {
    co_await engine::WaitForSeconds{kExpandWait};
    // The machine is looked up again after the wait, since a pointer taken before it might no
    // longer be the one in play.
    if (const ExpandingWildReels* wilds = ExpandingWildMachine()) {
        for (std::size_t reel = 0; reel < ExpandingWildReels::kReels && reel < reels_.size();
             ++reel) {
            if (wilds->reelsExpandingAndLocking()[reel]) {
                reels_[reel]->UpdateNextSymbolStripSprites(false);
            }
        }
    }
    PickPrizeThenPay();
}

// A spin that is neither a free spin nor a respin starts with no wild grown, and so does a
// respin that won free spins: their locks are gone.
void ReelsManager::HideExpandedWilds(const SlotMachine& machine) {
    ExpandingWildHandler* handler = WildHandler();
    if (handler == nullptr) return;
    // Example: a respin without a free-spin trigger keeps its wilds standing, while a normal spin
    // clears them.
    const bool held = machine.spinType == SpinType::FREESPIN ||
                      (machine.spinType == SpinType::RESPIN && !machine.freespinFeatureTriggered);
    if (!held) handler->HideAll();
}

// One grow effect per reel over the reel's column, in the manager's units; its wild pictures
// in pixels, one per row.
void ReelsManager::CreateExpandingWildHandler() {
    // Needs a machine and finished reels, as it makes one effect per entry in reels_. Start calls
    // it after CreateReels for that reason.
    const SlotMachine& machine = *Machine();
    engine::GameObject& object = engine::GameObject::Create("ExpandingWildHandler");
    object.SetParent(&gameObject());
    auto& handler = object.AddComponent<ExpandingWildHandler>();
    const float spacing = reelDisplayConfig.RowSpacing();
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
        engine::GameObject& reelObject = engine::GameObject::Create(fmt::format("Grow {}", reel));
        reelObject.SetParent(&object);
        auto& effect = reelObject.AddComponent<FullSymbolGrowEffect>();
        engine::GameObject& panelObject = engine::GameObject::Create("Panel");
        panelObject.SetParent(&reelObject);
        auto& panel = panelObject.AddComponent<engine::ui::UIPanel>();
        panel.SetDepth(3);
        panel.SetClipping(engine::ui::Clipping::AlphaClip);
        panel.SetClipRange({0, 0, reelDisplayConfig.gridColumnWidth, 1.58f});
        effect.targetPanel = &panel;
        engine::GameObject& pictures = engine::GameObject::Create("Wilds");
        pictures.SetParent(&panelObject);
        // Scaling by 1 / kUnitsPerCell lets everything under this object be placed in pixels,
        // while the panel above it stays in the manager's units.
        engine::ui::Transform::Of(pictures).SetLocalScale(
            {1 / kUnitsPerCell, 1 / kUnitsPerCell, 1});
        engine::GameObject& energy = engine::GameObject::Create("Energy");
        energy.SetParent(&pictures);
        // A plain glow behind the wilds: the sprite names no picture.
        auto& glow = energy.AddComponent<engine::ui::UISprite>();
        glow.SetColor({1, 0.8f, 0.25f, 0.6f});
        // The width is turned from units into pixels; the row spacing is in pixels already and is
        // just multiplied by the rows.
        glow.SetDimensions(reelDisplayConfig.gridColumnWidth * kUnitsPerCell,
                           spacing * static_cast<float>(machine.numberOfRows));
        glow.SetDepth(1);
        effect.energyBG = &energy;
        energy.SetActive(false);
        for (int row = 0; row < machine.numberOfRows; ++row) {
            engine::GameObject& wild = engine::GameObject::Create(fmt::format("wi {}", row));
            wild.SetParent(&pictures);
            // The strip's cell 0 lies above the window, so visible row 0 takes the place of cell
            // 1.
            engine::ui::Transform::Of(wild).SetLocalPosition(
                {0, Reel2DSymbolsStrip::CellY(row + 1, machine.numberOfRows, spacing), 0});
            auto& sprite = wild.AddComponent<engine::ui::UISprite>();
            sprite.SetSpriteName(SlotMachine::SYMBOL_WILD);
            // At one pixel square, the sprite's scale is its size in pixels, so
            // individualWildScale below can be given as the symbol's size.
            sprite.SetDimensions(1, 1);
            sprite.SetDepth(2);
            effect.wildSprites.emplace_back(&sprite);
        }
        effect.individualWildScale = {Reel2DSymbolsStrip::kSymbolSize,
                                      Reel2DSymbolsStrip::kSymbolSize, 1};
        // The panel starts switched off, so no wild covers a reel before it has grown.
        panelObject.SetActive(false);
        handler.growEffect.emplace_back(&effect);
    }
    expandingWildHandler_ = engine::Ref<ExpandingWildHandler>(&handler);
}

// Last step before the pay. A choice is offered only on this machine type and only when free spins
// were won; otherwise the engine is told to go on at once.
void ReelsManager::ChooseFeatureThenPay() {
    const SlotMachine* machine = Machine();
    if (machine != nullptr && machine->type == MachineType::BirthdayParty &&
        machine->freespinFeatureTriggered) {
        if (AskFreeSpinHook(&FreeSpinScreenHooks::showFeatureChoice)) {
            StartCoroutine(WaitForFeatureChoice());
            return;
        }
        // Nobody can answer a panel that is not up: the spin must not hang on it.
        engine::log::Warning(
            "ReelsManager - the feature choice panel cannot show; the set drawn at the trigger "
            "stays");
    }
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->PostspinFinished();
}

// The spin is paid, and its free spins queued, once the player has chosen.
engine::Routine ReelsManager::WaitForFeatureChoice() {
    // A frame passes before the first question, so that the panel has one frame to come up before
    // it is asked whether a choice is pending.
    co_await engine::WaitForFrames{1};
    while (AskFreeSpinHook(&FreeSpinScreenHooks::featureChoicePending)) {
        co_await engine::WaitForFrames{1};
    }
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->PostspinFinished();
}

// The spin is paid once the mini-game has ended, which the screen reports by clearing the flag.
engine::Routine ReelsManager::WaitForMiniGame() {
    co_await engine::WaitForFrames{1};
    while (BrevantoGame::playing_miniGame) co_await engine::WaitForFrames{1};
    co_await engine::WaitForSeconds{kMiniGameReturnDelay};
    PickPrizeThenPay();
}

// The prize pick comes before the feature choice. Both the direct path and the one through
// WaitForPrizePick go on to ChooseFeatureThenPay.
void ReelsManager::PickPrizeThenPay() {
    if (AskFreeSpinHook(&FreeSpinScreenHooks::showChoosePrize)) {
        StartCoroutine(WaitForPrizePick());
        return;
    }
    ChooseFeatureThenPay();
}

// The screen's pick reveals a prize already drawn; the spin is paid once the pick has closed.
engine::Routine ReelsManager::WaitForPrizePick() {
    while (AskFreeSpinHook(&FreeSpinScreenHooks::isChoosingPrize)) {
        co_await engine::WaitForFrames{1};
    }
    // The screen hears that the pick is over before the pay goes on, so it can finish its part
    // first.
    CallFreeSpinHook(&FreeSpinScreenHooks::prizeChosen);
    ChooseFeatureThenPay();
}

void ReelsManager::OnSlotsEngine_SpinEnded() {
    StartCoroutine(SpinEnded());
}

// Shows the result in one go, waits, then opens the way for the next spin. The machine pointer is
// read before the wait and not used after it.
engine::Routine ReelsManager::SpinEnded() {
    const SlotMachine* machine = Machine();
    const bool won = machine != nullptr && machine->finalCreditPayout > engine::Decimal();
    // Both won and freeSpin include the null check, so the lines that test them may use the
    // machine without another one.
    const bool freeSpin = machine != nullptr && machine->spinType == SpinType::FREESPIN;
    if (won) {
        const MachineScreenHooks* screen = CurrentMachineScreenHooks();
        if (screen != nullptr && screen->updateLastWin) screen->updateLastWin(machine->lastWin);
        Post(notification::OnPlayerWin);
    }
    if (won && freeSpin) CallFreeSpinHook(&FreeSpinScreenHooks::updateFreeSpinsText);
    if (LinesManager* lines = LinesManager::Instance()) lines->ShowWinningLines();
    if (machine != nullptr) HighlightWinningLines(*machine);
    // No token left after a free spin means that the round is over.
    if (freeSpin && machine->NextToken() == SpinType::NONE) {
        CallFreeSpinHook(&FreeSpinScreenHooks::endFreeSpin);
    }
    if (won) PlayWinEffects(*machine);
    if (machine != nullptr) ShowWinMessages(*machine);
    if (machine != nullptr && machine->freespinFeatureTriggered) {
        CallFreeSpinHook(&FreeSpinScreenHooks::showFreeSpinWindow);
    }
    // The glow behind the wilds goes once the last respin of a row has ended; while another respin
    // follows, it stays.
    if (ExpandingWildHandler* handler = WildHandler(); handler != nullptr && machine != nullptr &&
                                                       machine->spinType == SpinType::RESPIN &&
                                                       machine->NextToken() != SpinType::RESPIN) {
        handler->HideAllEnergyBG();
    }
    co_await engine::WaitForSeconds{kSpinEndedDelay};
    // If a new spin has begun during the delay, the state is no longer EndOfSpin and is left
    // alone. Setting Idle then would let a press ask for another spin while reels turn.
    if (spinState_ == SpinState::EndOfSpin) ChangeSpinState(SpinState::Idle);
    Post(notification::OnSpinEnded);
}

void ReelsManager::ResetWinBoxes(const SlotMachine& machine) {
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    if (screen == nullptr) return;
    const FlagGrid& held = machine.symbolsLocked;
    // Passes over the grid and calls the hook for cells whose held flag matches. With cell (2, 1)
    // held, the first pass skips it and the second locks it.
    const auto each = [&held](const std::function<void(int, int, bool)>& lock, bool heldCells) {
        for (int reel = 0; reel < held.reels(); ++reel) {
            for (int row = 0; row < held.rows(); ++row) {
                if ((held(reel, row) != 0) == heldCells) lock(reel, row, heldCells);
            }
        }
    };
    if (screen->lockSymbol) each(screen->lockSymbol, false);
    // Hiding stands between the two passes: released cells are unlocked before it, and held cells
    // are locked after it, so they end up locked whatever the hiding did to them.
    if (screen->hideWinBoxes) screen->hideWinBoxes();
    if (screen->lockSymbol) each(screen->lockSymbol, true);
}

void ReelsManager::HighlightWinningLines(const SlotMachine& machine) {
    // Ways machines blink their winning symbols instead of boxing them.
    if (machine.waysPay) {
        // The old blinking ends even when this spin won nothing, so the previous win's symbols
        // stop too.
        StopAllBlinks();
        if (machine.finalCreditPayout > engine::Decimal()) {
            waysBlink_ = StartCoroutine(BlinkSymbolSet(0, kWaysSetDelay));
        }
        return;
    }
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    if (screen == nullptr || !screen->addWinBox) return;
    // The shorter of the two lists sets the limit, so the index is valid in both.
    const std::size_t lines =
        std::min(machine.lineCreditValues.size(), machine.lineWinningSymbols.size());
    for (std::size_t line = 0; line < lines; ++line) {
        if (machine.lineCreditValues[line] <= engine::Decimal()) continue;
        const auto& rows = machine.lineWinningSymbols[line];
        for (std::size_t reel = 0; reel < rows.size(); ++reel) {
            // A negative row marks a reel that takes no part in the line's win. Lines are numbered
            // from 1 for the box: index 3 is passed as 4.
            if (rows[reel] >= 0) {
                screen->addWinBox(static_cast<int>(reel), rows[reel], static_cast<int>(line) + 1,
                                  true);
            }
        }
    }
    const FlagGrid& scatters = machine.scatterWinningSymbols;
    for (int reel = 0; reel < scatters.reels(); ++reel) {
        for (int row = 0; row < scatters.rows(); ++row) {
            if (scatters(reel, row) != 0) screen->addWinBox(reel, row, 0, true);
        }
    }
}

// Shows the winning sets in turn until StopAllBlinks ends it or there is no machine or no set
// left. The machine and its sets are read anew each round, because they can change during the
// wait.
engine::Routine ReelsManager::BlinkSymbolSet(int set, double delay) {
    while (true) {
        const SlotMachine* machine = Machine();
        if (machine == nullptr || machine->waysWinningSymbols.empty()) co_return;
        const auto& ways = machine->waysWinningSymbols;
        // Wraps after the last set: with 3 sets, 0, 1 and 2 are followed by 3, which becomes 0.
        if (set < 0 || static_cast<std::size_t>(set) >= ways.size()) set = 0;
        const FlagGrid& cells = ways[static_cast<std::size_t>(set)];
        bool marked = false;
        for (int reel = 0; reel < cells.reels() && static_cast<std::size_t>(reel) < reels_.size();
             ++reel) {
            const Reel2DSymbolsStrip& shown =
                reels_[static_cast<std::size_t>(reel)]->GetSymbolStrip(true);
            for (int row = 0; row < cells.rows(); ++row) {
                if (cells(reel, row) == 0) continue;
                marked = true;
                // Row 0 of the machine is cell 1 of the strip, as cell 0 is the one above the
                // window. A missing or inactive cell is passed over.
                if (ReelSymbol* cell = shown.GetSymbolByIndex(row + 1);
                    cell != nullptr && cell->IsActiveAndEnabled()) {
                    // A blink still running is ended first, so two routines do not switch the same
                    // picture on and off.
                    cell->StopBlinking();
                    cell->StartCoroutine(cell->BlinkSymbolIterate(kWaysBlinks, kWaysBlinkStep));
                }
            }
        }
        // A set without marked cells gets no delay, so it leaves no visible pause between the
        // others.
        co_await engine::WaitForSeconds{marked ? delay : 0.0};
        ++set;
    }
}

void ReelsManager::StopAllBlinks() {
    // The set routine stops first, or it could start new blinks. Stopping it does not end those
    // already running, because they belong to the cells, hence the loop below.
    if (waysBlink_) StopCoroutine(waysBlink_);
    waysBlink_ = {};
    for (const auto& reel : reels_) {
        if (!reel) continue;
        for (const bool shown : {true, false}) {
            const Reel2DSymbolsStrip& strip = reel->GetSymbolStrip(shown);
            // Besides the visible rows a strip has one cell above and one below: 3 rows give
            // indices 0 to 4.
            for (int index = 0; index < strip.Rows() + 2; ++index) {
                if (ReelSymbol* cell = strip.GetSymbolByIndex(index)) cell->StopBlinking();
            }
        }
    }
}

// The price of the spin that won, not the bet selected since.
void ReelsManager::PlayWinEffects(const SlotMachine& machine) {
    const engine::Decimal price = machine.PlayPriceForBetLevel(machine.spinBetLevel);
    PlaySound(WinPresentation::WinSoundSet(machine.finalCreditPayout, price, machine.bigWin));
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    // A big win without its window shows no coins.
    bool coins = true;
    if (machine.bigWin) {
        coins = screen != nullptr && screen->openBigWin && screen->openBigWin();
        // The prompt is queued for a big win whether or not its window opened.
        QueueRatingsPrompt();
    }
    if (coins && screen != nullptr && screen->playCoinStacks) {
        screen->playCoinStacks(WinPresentation::CoinStackAmount(machine.finalCreditPayout, price),
                               machine.bigWin);
    }
}

void ReelsManager::ShowWinMessages(const SlotMachine& machine) {
    // Counts the paying lines among those in use. With 20 lines and 25 stored values the first 20
    // are looked at; with fewer values than lines, the values set the limit and the iterator stays
    // in range.
    const int count =
        std::min<int>(machine.numberOfLines(), static_cast<int>(machine.lineCreditValues.size()));
    const int winning = static_cast<int>(
        std::count_if(machine.lineCreditValues.begin(), machine.lineCreditValues.begin() + count,
                      [](const engine::Decimal& value) { return value > engine::Decimal(); }));
    const MachineScreenHooks* screen = CurrentMachineScreenHooks();
    if (screen == nullptr || !screen->addWinMessage) return;
    for (const std::string& message :
         WinPresentation::WinMessages(winning, machine.creditWinningsMult,
                                      machine.finalCreditPayout, Localization::Localize("lines"))) {
        screen->addWinMessage(message);
    }
}

// World position of a cell for drawing lines. Rows -1 and the row count are accepted, one cell
// beyond the window at either end, and a reel outside the row gives a point beside the outer reel.
// Empty, with an error logged, for other rows or before reels exist.
std::optional<engine::ui::Vec3> ReelsManager::GetSymbolPosition(int reel, int row,
                                                                float extendLineDistance) const {
    if (reels_.empty()) {
        engine::log::Error(
            fmt::format("No symbol position at reel {} row {}: no reels", reel, row));
        return std::nullopt;
    }
    const int last = static_cast<int>(reels_.size()) - 1;
    const int rows = reels_.front()->GetSymbolStrip(true).Rows();
    if (row < -1 || row > rows) {
        engine::log::Error(fmt::format("No symbol position at reel {} row {}", reel, row));
        return std::nullopt;
    }
    // With 5 reels, reel -1 takes its place from reel 0 and reel 5 from reel 4; the sideways shift
    // is added further down.
    const Reel& shown = *reels_[static_cast<std::size_t>(std::clamp(reel, 0, last))].Get();
    const engine::ui::Vec3 local = shown.GetSymbolLocalPosition(row);
    const engine::ui::Affine2 toWorld = engine::ui::Transform::LocalToWorldOf(shown.gameObject());
    const engine::ui::Vec2 world = toWorld.Apply(engine::ui::Vec2{local.x, local.y});
    if (reel >= 0 && reel <= last) return engine::ui::Vec3{world.x, world.y, 0};
    // Past the outer reels, but never out of the window: what stands outside it is not reels.
    const auto [left, right] = WindowEdges();
    // The distance is added to a world x, so it is in world units.
    const float x = reel < 0 ? std::max(world.x - extendLineDistance, left)
                             : std::min(world.x + extendLineDistance, right);
    return engine::ui::Vec3{x, world.y, 0};
}

std::pair<float, float> ReelsManager::WindowEdges() const {
    // Takes in the full outer columns: 5 reels of width w reach 2.5w to each side, half a column
    // past the outer reels' centres.
    const float half = reelDisplayConfig.gridColumnWidth * static_cast<float>(reels_.size()) / 2;
    const engine::ui::Affine2 toWorld = engine::ui::Transform::LocalToWorldOf(gameObject());
    const float left = toWorld.Apply(engine::ui::Vec2{-half, 0}).x;
    const float right = toWorld.Apply(engine::ui::Vec2{half, 0}).x;
    // Sorting the two keeps left below right even when a parent's scale mirrors the row, which the
    // clamping in GetSymbolPosition depends on.
    return {std::min(left, right), std::max(left, right)};
}

// The panels fade over the duration, while the highlighters, the paylines and their darkening
// switch at once.
void ReelsManager::Fade(bool state, float duration) {
    const float alpha = state ? 1.0f : 0.0f;
    if (reelsBGPanel) engine::ui::TweenAlpha::Begin(reelsBGPanel->gameObject(), duration, alpha);
    if (highlightersPanel) highlightersPanel->gameObject().SetActive(state);
    if (LinesManager* lines = LinesManager::Instance()) {
        lines->gameObject().SetActive(state);
        if (lines->darkenBG) lines->darkenBG->gameObject().SetActive(state);
    }
    // Every strip draws in the window's panel, which fades them all together.
    if (auto* window = GetComponent<engine::ui::UIPanel>()) {
        if (gameObject().ActiveInHierarchy()) {
            engine::ui::TweenAlpha::Begin(gameObject(), duration, alpha);
        } else {
            window->SetAlpha(1);
        }
    }
}

// A reel out of range or already gone is ignored without a log entry, unlike in GetSymbolObject.
void ReelsManager::SwapSymbol(int reel, int row, const std::string& code, bool animated) {
    if (reel < 0 || static_cast<std::size_t>(reel) >= reels_.size() ||
        !reels_[static_cast<std::size_t>(reel)]) {
        return;
    }
    reels_[static_cast<std::size_t>(reel)]->GetSymbolStrip(true).SwapSymbol(row, code, animated);
}

// An empty reference is the answer for a reel out of range, so callers test it before use.
engine::Ref<engine::ui::UISprite> ReelsManager::GetSymbolObject(int reel, int row) const {
    if (reel < 0 || reel >= static_cast<int>(reels_.size())) {
        engine::log::Error(fmt::format("No symbol at reel {} row {}", reel, row));
        return {};
    }
    return reels_[static_cast<std::size_t>(reel)]->GetSymbolObject(row);
}

}  // namespace zentorra
