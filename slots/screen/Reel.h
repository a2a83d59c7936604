#pragma once
// One column of the reels view. It never decides a symbol: it shows what the machine's
// GetSymbol gives for its column. A spin winds the strips up, spins a blurred ring while the
// result is written into the hidden back strip, stops at its timed stop (or a near-hit wait or a
// quick stop: whichever was set last, each replacing the pending "SpinStopped"), swaps the
// buffers so the result shows, bounces, and reports to the manager once settled.
//
// In the tumble style a paid spin or a respin does not spin: the old symbols fall away (or the
// winning ones burst, on a respin), the new ones fall in row by row from the bottom, each
// landing with a bounce, and "OnTumbleHasSettled" reports 0.2 s after the last has landed.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "slots/screen/Reel2DSymbolsStrip.h"
#include "slots/screen/ReelDisplayConfig.h"

namespace zentorra {

class ReelsManager;
class SlotMachine;

class Reel : public engine::Behaviour {
public:
    enum class ReelState { idle = 0, spinning = 1, stopping = 2 };

    static constexpr const char* kBlurSuffix = " BLUR";
    // The picture of a ring tile, behind each ring sprite when the reels have a tile template.
    static constexpr const char* kRingTileSprite = "Background_Tile BLUR";

    static constexpr double kFreeSpinWindUp = 0.6;
    // The settle call comes this long after the last falling symbol has landed.
    static constexpr double kTumbleSettleDelay = 0.2;
    // Draws of the tumble: the start of the falls within kTumbleStartSpread, each burst within
    // kBurstSpread.
    static constexpr double kTumbleStartSpread = 0.1;
    static constexpr double kBurstSpread = 0.12;
    static constexpr int kBurstParticles = 24;

    std::int32_t reelNumber = 0;
    // Of every cell, and of every background tile, in a strip.
    engine::ui::Vec3 foregroundOffset{};
    engine::ui::Vec3 backgroundOffset{0, 0, 10};

    // Staggered: each reel from the left winds up staggerTime longer, never below 0; the other
    // styles: kFreeSpinWindUp on a free spin, windUpTime otherwise.
    static double WindUpDuration(bool staggered, bool freeSpin,
                                 const ReelAnimationConfiguration& config, int reelNumber,
                                 int reels);

    // Builds the two strips and the ring for this reel of the manager's machine.
    void Init(ReelsManager& manager, const ReelAnimationConfiguration& animConfig);
    void Spin();
    // The tumble of a paid spin or a respin in the tumble style, in place of Spin.
    void Tumble();
    void Stop();
    void SpinStopped();
    void SpinLonger(double extraTime);
    void ShowNearHitEffect();
    void SetSpinDirection(std::int32_t direction);
    // Writes rows -1 .. rows of the machine's column into the back (true) or fore strip.
    void UpdateNextSymbolStripSprites(bool setOnBackBuffer);
    void ShowMotionBlur(bool state);
    // The ring's sprites renamed, and its tiles re-tinted, from the machine's column as it is now:
    // a machine whose symbols change between spins shows the coming ones in the blur.
    void RefreshMotionBlurSymbols();

    ReelState State() const { return state_; }
    std::int32_t SpinDirection() const { return spinDirection_; }
    float RotationStep() const { return rotationStep_; }
    int BackBufferIndex() const { return backIndex_; }
    bool NearHitEffectShown() const { return nearHitShown_; }
    // The reel's copy of the near-hit border effect, kept inactive until a near hit; or null.
    engine::GameObject* BorderEffect() const { return borderEffect_.Get(); }
    Reel2DSymbolsStrip& GetSymbolStrip(bool current) const;
    engine::Ref<engine::ui::UISprite> GetSymbolObject(int row) const;
    // Local position of a row's cell in the reel's own space.
    engine::ui::Vec3 GetSymbolLocalPosition(int row) const;
    const engine::ui::UIPanel& RingPanel() const { return *ringPanel_.Get(); }
    // Ring sprite k and the tile behind it (null without a tile template).
    engine::ui::UISprite* RingSprite(std::size_t k) const;
    engine::ui::UISprite* RingTile(std::size_t k) const;
    // The particle burst of a row (tumble style), or null.
    engine::ui::ParticleSystem* Burst(int row) const;
    // The delays the last tumble gave: each row's fall away (old symbols) and fall in (new
    // symbols; negative where the symbol stayed), top row first, and the settle call's.
    const std::vector<double>& FallAwayDelays() const { return fallAwayDelays_; }
    const std::vector<double>& FallInDelays() const { return fallInDelays_; }
    double TumbleSettleDelay() const { return tumbleSettleDelay_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void WindUpComplete();
    void OnReelHasSettled();
    void OnTumbleHasSettled();
    // What the symbols that landed in this column launch once it rests.
    void ShowFlyingSymbolEffects();
    void BuildBursts(int rows);
    void BuildBorderEffect(const std::string& path);
    void FallAway(Reel2DSymbolsStrip& strip);
    void BurstWinners(const SlotMachine& machine);
    // The new symbols fall in; the longest delay given.
    double FallIn(Reel2DSymbolsStrip& strip, const SlotMachine& machine);
    void SetStopCall(double seconds);
    void PlaceRing();
    void BuildRing(const SlotMachine& machine);
    void BuildRingTile(engine::GameObject& ringObject, int k);
    void SkinRing(std::size_t k, const std::string& code);
    void MoveStripsRoot(float y);
    int ForeIndex() const { return (backIndex_ + 1) % 2; }

    engine::Ref<ReelsManager> manager_;
    ReelAnimationConfiguration animConfig_;
    ReelState state_ = ReelState::idle;
    std::int32_t spinDirection_ = 1;
    float spinSpeedRandomize_ = 0.2f;
    float rotationStep_ = 0;
    float ringAngle_ = 0;
    float ringRadius_ = 0;
    float ringWidth_ = 0;
    float ringHeight_ = 0;
    float ringTileWidth_ = 0;
    float ringTileHeight_ = 0;
    std::string ringSuffix_;
    bool nearHitShown_ = false;
    // A tumble has no stop: a quick stop leaves it to land.
    bool tumbling_ = false;
    engine::RoutineHandle ringHide_;
    int backIndex_ = 0;
    engine::Ref<engine::GameObject> stripsRoot_;
    std::array<engine::Ref<Reel2DSymbolsStrip>, 2> strips_;
    engine::Ref<engine::ui::UIPanel> ringPanel_;
    engine::Ref<engine::GameObject> borderEffect_;
    std::vector<engine::Ref<engine::ui::UISprite>> ring_;
    std::vector<engine::Ref<engine::ui::UISprite>> ringTiles_;
    engine::Ref<SymbolColorSet> symbolColorSet_;
    std::vector<engine::Ref<engine::ui::ParticleSystem>> bursts_;
    std::vector<double> fallAwayDelays_;
    std::vector<double> fallInDelays_;
    double tumbleSettleDelay_ = 0;
};

}  // namespace zentorra
