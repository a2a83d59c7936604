#pragma once
// A lobby machine tile: the button through which the player enters one machine. It draws the
// machine's name, price and colours; decides from the player's level, the release date, the
// download state and a bought unlock whether the machine is coming soon, locked, new or ready;
// and on a tap of a ready tile selects the machine and plays the launch into its scene. A tap on
// a locked tile shakes the lock (harder over the first seven taps), says why, and may offer the
// unlock dialog.
//
// Tile references may be absent; every step that uses an absent one is skipped.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "lobby/catalogue/LevelDefinition.h"

namespace zentorra {

class LevelManager;
class UICarousel;
class UnlockLocationDialog;

class ButtonLevelLoader : public engine::Behaviour {
public:
    static constexpr std::size_t kDebugLines = 30;
    static constexpr int kMostLockTaps = 7;
    static constexpr double kShakeSeconds = 0.5;
    // The price every tile shows while high-roller mode is on.
    static constexpr const char* kHighRollerPriceText = "100 NO LIMIT";

    // True from the moment any tile launches a machine until the next lobby's tiles wake.
    static bool levelIsLoading();
    static void SetLevelIsLoading(bool loading);
    // The shake of the lock on the n-th tap (1-based; from the seventh on it stays).
    static float LockShakeMagnitude(int lockedTest) {
        return static_cast<float>(lockedTest) * 5.00265f + 2;
    }
    // The tile's price text: "0.00" below the threshold, grouped digits without decimals at or
    // above it.
    static std::string PriceText(float price, float hideDecimalsInPriceIfAbove);

    engine::Ref<LevelManager> levelManager;
    std::shared_ptr<LevelDefinition> levelDef;
    std::int32_t machineLevelIndex = -1;
    bool locked = true;
    std::int32_t lockedTest = 1;
    std::int32_t unlockLevel = 0;
    engine::Ref<engine::GameObject> lockRoot;
    engine::Ref<engine::GameObject> levelNeededRoot;
    engine::Ref<engine::GameObject> comingSoonRoot;
    engine::Ref<engine::GameObject> comingSoonDateRoot;
    engine::Ref<engine::GameObject> newRoot;
    engine::Ref<engine::ui::UILabel> comingSoonDateLabel;
    engine::Ref<engine::ui::UILabel> unlockLevelLabel;
    // The machine's logo: its name drawn over its colour.
    engine::Ref<engine::ui::UIWidget> levelTexture;
    engine::Ref<engine::ui::UISprite> reelsBG;
    engine::Ref<engine::ui::UISprite> machineScreenSprite;
    engine::Ref<engine::ui::UISprite> priceBG;
    engine::Ref<engine::ui::UIWidget> levelTitle;
    engine::Ref<engine::ui::UILabel> priceLabel;
    engine::Ref<engine::GameObject> jackPot;
    engine::Ref<engine::GameObject> totalWinningsRoot;
    engine::Ref<engine::ui::UISprite> highlightGlow;
    std::vector<engine::Ref<engine::ui::UIWidget>> darkenSpritesOnLock;
    engine::ui::Color lockedColor{1, 1, 1, 1};
    std::vector<engine::Ref<engine::ui::UIWidget>> colorizeSpritesWhenUnavailable;
    engine::ui::Color unAvailableColor{0.45f, 0.45f, 0.5f, 1};
    engine::Ref<UICarousel> menuCarousel;
    // Where a launching tile's logo flies, and the panel that holds it in flight.
    engine::Ref<engine::GameObject> logoTransformPanel;
    engine::Ref<engine::GameObject> logoTransformTweenTo;
    bool hideOriginalLogoOnTransition = false;
    bool pushOthersAwayOnClick = false;
    engine::audio::AudioClip levelSelectSound;
    // Frame pieces named after the machine.
    std::vector<engine::Ref<engine::ui::UISprite>> tileBorder;
    engine::ui::Vec2 draggedAmountSincePressed;
    float accidentalDragMagnitude = 16;
    bool clicked = false;
    engine::Ref<UnlockLocationDialog> unlockLocationDialog;
    std::vector<engine::Ref<engine::ui::UITweener>> unlockTweens;
    engine::Ref<engine::GameObject> unlockedEffect;
    float hideDecimalsInPriceIfAbove = 1;
    engine::Ref<engine::GameObject> backEffect;
    bool initialized = false;
    engine::ui::Vec3 lockOriginalRootPosition;
    bool stayDarkUntilUnlockTweensPlay = false;

    void Setup(std::shared_ptr<LevelDefinition> definition, std::int32_t index);
    void InitLock();
    void Initialize();
    void HandleLock();
    bool HasDownloaded() const;
    bool IsComingSoon() const;
    void RefreshFromDownload();
    void UnlockNow(double delay = 0);
    void UnlockNowWithoutAnim();
    void ResetRevealAnimation();
    void ShowTotalWinnings();
    void HideTotalWinnings();
    void DarkenSprite(bool darken);
    // The launched tile grows; the others fly off outwards, the farther ones later, and fade.
    void pushOthersAway();
    // Charges a tournament's buy-in and launches that machine's tile in tournament mode;
    // nothing without a tile of that machine in the scene.
    static void LaunchTournamentSlot(const std::string& levelName, const engine::Decimal& price,
                                     bool isFree);
    std::string GetLevelName() const { return levelDef ? levelDef->levelName : std::string(); }
    std::int32_t GetIndex() const { return machineLevelIndex; }
    std::string GetDebugLog() const;
    // Keeps the tile's debug overlay (it shows what it is given), shows the log in it and
    // refreshes the lock state.
    using DebugView = std::function<void(const std::string& log)>;
    void AttachToButtonDebugger(DebugView debugger);
    // The magnitude of the shake running now, 0 when the lock stands still.
    float ShakeMagnitude() const { return shakeMagnitude_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void OnDataReady();
    void OnHighRollerChange();
    void WritePrice();
    void OnPress(bool pressed);
    void OnDrag(engine::ui::Vec2 delta);
    void OnClick();
    void LaunchLevel();
    void FlyLogo(float seconds);
    static ButtonLevelLoader* GetTournamentSlot(const std::string& levelName);
    void DownloadMachine();
    void SendNotification();
    void ShakeLock();
    void SetLogoColor(const engine::ui::Color& color);
    engine::Routine Reveal(double delay);
    void DebugLog(const std::string& message, bool bold = false);

    std::deque<std::string> debugLog_;
    DebugView debugger_;
    float shakeMagnitude_ = 0;
    double shakeEnds_ = 0;
    std::uint32_t shakeStep_ = 0;
};

}  // namespace zentorra
