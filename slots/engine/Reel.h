#pragma once
// One column of the reels view. It never decides a symbol: it shows what the machine's
// GetSymbol gives for its column. A spin winds the strips up, spins a blurred ring while the
// result is written into the hidden back strip, stops at its timed stop (or a near-hit wait or a
// quick stop: whichever was set last, each replacing the pending "SpinStopped"), swaps the
// buffers so the result shows, bounces, and reports to the manager once settled.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "slots/engine/Reel2DSymbolsStrip.h"
#include "slots/engine/ReelDisplayConfig.h"

namespace zentorra {

class ReelsManager;
class SlotMachine;

class Reel : public engine::Behaviour {
public:
    enum class ReelState { idle = 0, spinning = 1, stopping = 2 };

    static constexpr const char* kBlurSuffix = " BLUR";

    static constexpr double kFreeSpinWindUp = 0.6;

    std::int32_t reelNumber = 0;

    // Staggered: each reel from the left winds up staggerTime longer, never below 0; the other
    // styles: kFreeSpinWindUp on a free spin, windUpTime otherwise.
    static double WindUpDuration(bool staggered, bool freeSpin,
                                 const ReelAnimationConfiguration& config, int reelNumber,
                                 int reels);

    // Builds the two strips and the ring for this reel of the manager's machine.
    void Init(ReelsManager& manager, const ReelAnimationConfiguration& animConfig);
    void Spin();
    void Stop();
    void SpinStopped();
    void SpinLonger(double extraTime);
    void ShowNearHitEffect();
    void SetSpinDirection(std::int32_t direction);
    // Writes rows -1 .. rows of the machine's column into the back (true) or fore strip.
    void UpdateNextSymbolStripSprites(bool setOnBackBuffer);
    void ShowMotionBlur(bool state);

    ReelState State() const { return state_; }
    std::int32_t SpinDirection() const { return spinDirection_; }
    float RotationStep() const { return rotationStep_; }
    bool NearHitEffectShown() const { return nearHitShown_; }
    Reel2DSymbolsStrip& GetSymbolStrip(bool current) const;
    engine::Ref<engine::ui::UISprite> GetSymbolObject(int row) const;
    // Local position of a row's cell in the reel's own space.
    engine::ui::Vec3 GetSymbolLocalPosition(int row) const;
    const engine::ui::UIPanel& RingPanel() const { return *ringPanel_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void WindUpComplete();
    void OnReelHasSettled();
    void SetStopCall(double seconds);
    void PlaceRing();
    void BuildRing(const SlotMachine& machine);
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
    bool nearHitShown_ = false;
    engine::RoutineHandle ringHide_;
    int backIndex_ = 0;
    engine::Ref<engine::GameObject> stripsRoot_;
    std::array<engine::Ref<Reel2DSymbolsStrip>, 2> strips_;
    engine::Ref<engine::ui::UIPanel> ringPanel_;
    std::vector<engine::Ref<engine::ui::UISprite>> ring_;
};

}  // namespace zentorra
