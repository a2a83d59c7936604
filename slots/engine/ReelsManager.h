#pragma once
// The reels view of a machine scene: one Reel per machine reel side by side in a grid, the
// view's spin state machine, the hand-back of a stopped spin to the engine and the end of every
// spin ("OnSpinEnded"). The outcome never comes from here: the engine has charged and the
// machine has rolled before the reels start.
//
// Posts, with the manager as sender: "OnReelsInitialized", "OnSpinStateChanged",
// "OnSpinStarted", "OnPlayerWin", "OnSpinEnded".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/core/NotificationNames.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/ui/UIPanel.h"
#include "slots/engine/Reel.h"
#include "slots/engine/ReelDisplayConfig.h"
#include "slots/engine/SpinLoopPlayer.h"
#include "slots/engine/SymbolEffects.h"

namespace zentorra {

class SlotMachine;
class TumblingReels;
class ExpandingWildReels;

class ReelsManager : public MonoSingleton<ReelsManager> {
public:
    enum class SpinState { Idle = 0, Windup = 1, Spin = 2, EndOfSpin = 3 };
    enum class SpinStyle { Classic = 0, Staggered = 1, Tumbler = 2 };
    struct SpinDirectionPattern {
        std::array<std::int32_t, 5> pattern{1, 1, 1, 1, 1};
    };

    // UI units per unit of the reels grid: the manager's object is scaled by it so the grid's
    // column width (0.48) is 172.8 pixels, and each reel's content is scaled back by its inverse.
    static constexpr float kUnitsPerCell = 360;
    static constexpr double kSpinEndedDelay = 0.2;
    static constexpr double kResumeDelay = 0.8;
    // After a mini-game has ended, before its spin is paid.
    static constexpr double kMiniGameReturnDelay = 0.5;
    static constexpr float kFadeInTime = 0.5f;

    bool debugLog = false;
    // Shows the reels' debug overlay (builds with the debug tools place one).
    bool debugReelDisplay = false;
    SpinStyle spinStyle = SpinStyle::Staggered;
    ReelDisplayConfig reelDisplayConfig;
    ReelAnimationConfiguration animConfig;
    std::vector<SpinDirectionPattern> spinDirectionsNormal{2};
    std::vector<SpinDirectionPattern> spinDirectionsFreespin{4};
    // The sounds asked for, by name, in order: a record for tests. Each plays through the
    // scene's sound bank, the spin loop on the view's own player.
    std::vector<std::string> soundsPlayed;
    // The spin loops, one drawn per spin that spins (none in the tumble style; an empty list
    // plays none), looping at spinLoopVolume until the reels stop.
    std::vector<std::string> spinLoopsSounds;
    float spinLoopVolume = 1;
    float spinLoopsfadeOutTime = 0.25f;
    // The reels' background and the win highlighters' layer, when the scene has them.
    engine::Ref<engine::ui::UIPanel> reelsBGPanel;
    engine::Ref<engine::ui::UIPanel> highlightersPanel;
    // Copied behind every cell of the strips when set (a sprite's object).
    engine::Ref<engine::GameObject> symbolBackgroundTemplate;
    // The template path of the near-hit border effect each reel keeps a copy of (none when empty):
    // it answers "StartEffectBonus" and "StopEffect".
    std::string borderTracerEffect;

    // The ways wins' blink: each way's cells blink kWaysBlinks times, kWaysBlinkStep off and on,
    // and the next way follows kWaysSetDelay later, round and round.
    static constexpr int kWaysBlinks = 2;
    static constexpr float kWaysBlinkStep = 0.4f;
    static constexpr double kWaysSetDelay = 2;

    // Reseeds the view's own draws (speed offsets), so a seed's run never depends on frames.
    void SeedView(std::int32_t seed) { viewRandom_ = SubtractiveRandom(seed); }
    double NextViewDraw() { return viewRandom_.nextDouble(); }

    // Takes an out-of-range style as the default, with a log line.
    static SpinStyle StyleFromIndex(int index);

    void SpinButtonPressed();
    void StopButtonPressed();
    SpinState GetSpinState() const { return spinState_; }
    bool isTumbler() const { return spinStyle == SpinStyle::Tumbler; }
    void ReelChangedSpinningState(bool isAnimating);
    void ChangeSpinState(SpinState state);
    void ReelWindUpEnded();
    // The first reel that begins to stop turns Spin into EndOfSpin.
    void ReelBeganToStop();
    // On the "UI" channel, by the name the bank knows it under (SlotsSounds::PlayNamed).
    void PlaySound(const std::string& name);

    // World position of a cell's symbol; a reel left of the first or right of the last gives
    // the outer cell moved out by extendLineDistance along x, no further than the window's
    // edge. Rows outside the view, or no reels, give none and a log line.
    std::optional<engine::ui::Vec3> GetSymbolPosition(int reel, int row,
                                                      float extendLineDistance = 0) const;
    // The world x of the window's left and right edges.
    std::pair<float, float> WindowEdges() const;
    // Fades the reels view in or out: the background and the reels by alpha over the time, the
    // highlighters, the paylines and their darkening layer shown or hidden at once.
    void Fade(bool state, float duration);
    engine::Ref<engine::ui::UISprite> GetSymbolObject(int reel, int row) const;
    // The cycle of the winning ways from `set` on, until StopAllBlinks.
    engine::Routine BlinkSymbolSet(int set, double delay);
    // Ends the cycle: every cell of the reels stops blinking and shows its picture.
    void StopAllBlinks();
    // The shown strip's cell changes code, with the flip when animated; the result is unchanged.
    void SwapSymbol(int reel, int row, const std::string& code, bool animated);
    std::size_t ReelCount() const { return reels_.size(); }
    Reel& GetReel(std::size_t index) const { return *reels_[index].Get(); }
    SlotMachine* Machine() const;
    // The machine in play seen as a tumbling one, in the tumble style only; else null.
    const TumblingReels* TumblerMachine() const;
    // The machine in play seen as one whose wilds expand, or null.
    const ExpandingWildReels* ExpandingWildMachine() const;
    // The expanding wilds' effects over the reels (made for such a machine only), or null.
    ExpandingWildHandler* WildHandler() const { return expandingWildHandler_.Get(); }
    // After the expansion starts, before the expanded reels are redrawn.
    static constexpr double kExpandWait = 1.1;
    std::int32_t ReelsSpinning() const { return reelsSpinning_; }

    void InitMonoSingleton() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateReels();
    void CreateExpandingWildHandler();
    // Plays the expansions of the spin that has stopped; whether any reel expanded.
    bool ExpandWilds();
    void ClearGrid(engine::GameObject& grid);
    void SetSpinDirections(bool freeSpin);
    void PlaySpinLoop(const SlotMachine& machine);
    void AllReelsStopped();
    void OnSlotsEngine_SpinStarted();
    void OnSlotsEngine_Postspin();
    engine::Routine WaitForMiniGame();
    engine::Routine WaitForExpandedWilds();
    void HideExpandedWilds(const SlotMachine& machine);
    // Before the spin is paid: the prize pick the screen opens for it, if any.
    void PickPrizeThenPay();
    engine::Routine WaitForPrizePick();
    // Every visible cell showing the code gets a win box (a feature's symbols).
    void BoxCellsShowing(const SlotMachine& machine, const char* code);
    void ShowSpinControls(bool shown);
    // After the pick, before the spin is paid: the feature choice the screen shows for it, if any.
    void ChooseFeatureThenPay();
    engine::Routine WaitForFeatureChoice();
    void OnSlotsEngine_SpinEnded();
    engine::Routine SpinEnded();
    // The paying lines' cells and the scatter cells get their win boxes (payline machines).
    void HighlightWinningLines(const SlotMachine& machine);
    void PlayWinEffects(const SlotMachine& machine);
    void ShowWinMessages(const SlotMachine& machine);
    // At a spin's start: the win boxes hidden, the held cells keeping their top symbols.
    void ResetWinBoxes(const SlotMachine& machine);
    void Post(NotificationName name);

    SpinState spinState_ = SpinState::Idle;
    std::vector<engine::Ref<Reel>> reels_;
    engine::Ref<engine::GameObject> grid_;
    engine::Ref<ExpandingWildHandler> expandingWildHandler_;
    std::int32_t reelsSpinning_ = 0;
    std::int32_t reelsWindingUp_ = 0;
    std::int32_t currentPattern_ = 0;
    bool stopQueued_ = false;
    bool spinCancelled_ = false;
    bool handedBack_ = true;
    engine::RoutineHandle waysBlink_;
    SubtractiveRandom viewRandom_{0};
    SpinLoopPlayer spinLoop_;
};

}  // namespace zentorra
