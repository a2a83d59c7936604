#pragma once
// Two effects that change what a cell shows once the reels have stopped. AnimatedSwapReelSymbol
// flips a cell's picture to another code: edge-on, changed, and back (free-spin symbols turning
// wild, a wild reel, the win boxes' top symbols); the machine's result is not changed by it.
// ExpandingWildHandler grows a wild from one cell over its whole reel through one
// FullSymbolGrowEffect per reel (expanding and locking wilds of free spins and respins).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class Reel2DSymbolsStrip;

class AnimatedSwapReelSymbol : public engine::Cloneable<AnimatedSwapReelSymbol, engine::Behaviour> {
public:
    enum class AnimatedSwapStyle : std::int32_t { AnimatedFlipX = 0 };

    static constexpr double kStartDelay = 0.25;
    static constexpr double kTurnOut = 0.2;
    static constexpr double kTurnBack = 0.35;

    // The picture; the effect's own sprite when none is set.
    engine::Ref<engine::ui::UISprite> symbolSprite;
    std::string swapSymbolTo;
    engine::ui::Vec3 originalRotation;
    AnimatedSwapStyle specialSymbolType = AnimatedSwapStyle::AnimatedFlipX;
    std::int32_t reelPosX = 0;
    std::int32_t reelPosY = 0;
    bool isTopSymbol = false;

    // A flip to the code, 0.25 s from now; a second call before then shows only its own code.
    void Play(const std::string& newSymbol);
    void SetupReelPos(int posX, int posY, bool topSymbol);
    // The strip cell this flip belongs to: its mid-turn then shows the code through the strip
    // (the code it records, the depth of its kind, the value label hidden), so what the strip
    // reports is what the cell shows. Without one the mid-turn renames the picture alone.
    void SetupCell(Reel2DSymbolsStrip& strip, int row);
    bool IsFlipping() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AnimateSymbolSwapStart();
    void AnimateSymbolSwapMidPoint();
    void AnimateSymbolSwapFinished();
    void Turn(engine::ui::Vec3 to, double seconds, engine::tween::Ease ease, bool thenMidPoint);

    engine::tween::TweenId turn_ = 0;
    // The picture's scale upright, which the flip narrows and gives back.
    engine::ui::Vec3 restScale_{1, 1, 1};
    engine::Ref<Reel2DSymbolsStrip> cellStrip_;
    int cellRow_ = 0;
};

class FullSymbolGrowEffect : public engine::Cloneable<FullSymbolGrowEffect, engine::Behaviour> {
public:
    using Vec3 = engine::ui::Vec3;

    // Shows the wild; activating it starts the growth.
    engine::Ref<engine::ui::UIPanel> targetPanel;
    // The picture moved up as the wild grows.
    engine::Ref<engine::GameObject> targetPicture;
    engine::tween::Ease easeType = engine::tween::Ease::OutQuad;
    float duration = 1;
    float tweenStartValue = -40;
    float clipStartValue = -0.48F;
    std::int32_t desiredIndex = 0;
    float animatiionHeight = 300;
    Vec3 expandingFullBodyScale{200, 600, 1};
    Vec3 individualWildScale{200, 200, 1};
    std::vector<engine::Ref<engine::ui::UISprite>> wildSprites;
    engine::Ref<engine::GameObject> energyBG;
    std::array<float, 3> tweenSpritePosition{300, 100, -100};
    std::array<float, 3> tweenClipPosition{0.48F, 0.01F, -0.48F};
    float animDelta = 0;

    // On: the energy background and the panel (which starts the growth) unless already shown.
    void Activate(bool isActive);
    void SetActiveEnergyBG(bool isActive);
    // "wi_ex" over the reel when the wild's atlas has it, else one "wi" per picture.
    void DetectAvailableSprite();
    // Starts the growth from desiredIndex (the panel's enabling calls it).
    void Grow();

private:
    void Step(float t);
};

class ExpandingWildHandler : public engine::Cloneable<ExpandingWildHandler, engine::Behaviour> {
public:
    std::vector<engine::Ref<FullSymbolGrowEffect>> growEffect;

    void ExpandSymbol(int reel, int pos);
    void HideAll();
    void HideAllEnergyBG();

protected:
    // Picks each reel's wild pictures and stands each effect over its reel's middle cell.
    void Start() override;
};

}  // namespace zentorra
