#pragma once
// The win highlights on the reel grid. WinBoxes owns one WinBoxHighlighter per visible cell,
// each with a copy of the cell's symbol drawn above the reels (the top symbol) and a particle
// frame; the reels view asks it to show a cell's box for a winning line (reel by reel,
// highlightDelay apart), to hold a cell's top symbol while the machine keeps the cell, to hide
// everything and to darken the reels. While winning lines take turns ("OnWinningLineColorChange")
// each box lights in the flashing line's colour or dims.
//
// A spin's hide also drops the boxes still waiting for their reel's turn, so the last spin's win
// never shows on the next.
//
// It also flies small effects from a cell to a point on the screen: a free-spin star, or a burst
// of sparks along lightning paths. Each flyer is a new copy of its template under the flyer
// parent; the templates remove their copies on arrival.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/SymbolEffects.h"

namespace zentorra {

class FlyToTarget;

class WinBoxParticleEffect : public engine::Cloneable<WinBoxParticleEffect, engine::Behaviour> {
public:
    bool useColor = false;
    engine::ui::Color color{1, 1, 1, 1};
    std::vector<engine::Ref<engine::ui::ParticleSystem>> particleSystems;

    void OnWinningLineColorChange();

protected:
    void Awake() override;
};

class WinBoxHighlighter : public engine::Cloneable<WinBoxHighlighter, engine::Behaviour> {
public:
    std::int32_t reelPosX = 0;
    std::int32_t reelPosY = 0;
    // The 1-based winning lines shown on this box, repeats kept.
    std::vector<std::int32_t> lineConnections;
    bool showing = false;
    // The colour the box last took at a line change; kept through Hide.
    engine::ui::Color color{0, 0, 0, 0};
    float unlitAlpha = 0.5F;
    engine::Ref<engine::GameObject> topSymbol;
    engine::Ref<engine::ui::UISprite> topSymbolSprite;
    engine::Ref<engine::ui::TweenScale> topSymbolTweener;
    engine::Ref<engine::ui::ParticleSystem> specialParticles;
    engine::Ref<engine::ui::ParticleSystem> specialParticlesBurst;
    // The top symbol's flip, which turns Rara Ruva's free-spin symbol into a wild.
    engine::Ref<AnimatedSwapReelSymbol> swapReelSymbol;
    // The template path of the particle frame.
    std::string boxEffectPrefab;
    engine::Ref<WinBoxParticleEffect> winBoxParticleEffect;
    std::string lastItem;
    bool locked = false;

    void CreateTopSymbol(int posX, int posY);
    void ConnectLineToWinBox(int line) { lineConnections.push_back(line); }
    void ActivateTopSymbol(const std::string& item, bool playStartEffect, int reel, int pos,
                           bool playFullEffect);
    void SetTopSprite(const std::string& spriteName);
    void DisableTopSymbol();
    void UpdateColors();
    void OnWinningLineColorChange() { UpdateColors(); }
    void Hide();
    // Starts the box's tint towards a colour (its sprite); FierySevens keeps its boxes untinted.
    void TintTo(const engine::ui::Color& target, float seconds);

protected:
    void Awake() override;

private:
    void SetParticleFrame(bool on);
};

class WinBoxes : public MonoSingleton<WinBoxes> {
public:
    static constexpr const char* kPowerUpWinBoxTag = "PowerUpWinBox";
    static constexpr std::int32_t kUntintedMachineType = 4;  // FierySevens

    std::vector<std::vector<engine::Ref<WinBoxHighlighter>>> reelWinBoxes;
    // Template paths of a box (a sprite with its WinBoxHighlighter) and of a top symbol (a
    // sprite with its pop tween and a "Particle System" child, optionally "Particle Burst").
    std::string winBoxPrefab;
    engine::Ref<engine::GameObject> winBoxesRoot;
    std::string topSymbolPrefab;
    engine::Ref<engine::GameObject> topSymbolRoot;
    float highlightDelay = 0.05F;
    // A box's size at symbol scale 1: it follows the machine's symbol scale, and its height
    // the symbol aspect ratio with 8 more for the frame.
    engine::ui::Vec3 winBoxScale{182, 182, 182};
    engine::Ref<engine::ui::TweenColor> darkenBG;
    bool darkened = false;
    engine::Ref<engine::GameObject> powerUpWinBox;
    // Template paths of the flying star and of one spark; each carries a FlyToTarget.
    std::string flyingStarPrefab;
    // Parent of every flyer and the anchor of a star's bend; the free-spin screen's flying-stars
    // panel when unset.
    engine::Ref<engine::GameObject> flyingStarParent;
    engine::Ref<engine::GameObject> flyingStarMidPoint;
    std::int32_t powerUpEffectCount = 3;
    std::string flyingPowerUpPrefab;
    std::int32_t lightningPointsMin = 4;
    std::int32_t lightningPointsMax = 9;
    float flyDelay = 0;
    // A spark's flight time, from x to y seconds.
    engine::ui::Vec2 flyTime{0.03F, 0.16F};
    engine::tween::Ease easeType = engine::tween::Ease::Linear;
    // What the free-spin message shows at each refresh after a flight, until the next star sets it.
    std::string specialShowAmmount;
    bool hideBackgroundSymbolWhenHighlighting = false;

    static constexpr float kVerdaneFlyTime = 0.4F;
    static constexpr float kPopAndWaitTime = 0.75F;
    // The pop swells a generic flyer towards this many times the manager's own scale.
    static constexpr float kPopScale = 1.5F;

    // Whether boxes take the line colours on the machine in play.
    static bool TintsBoxes();

    void CreateWinBoxes();
    // The local scale of every box on the reels in play.
    engine::ui::Vec3 BoxScale() const;
    // Returns at once; a line box appears after highlightDelay x reel seconds.
    void AddWinBox(int reel, int pos, int lineNumber, bool playFullEffect);
    void AddWinBoxLightning(int reel, int pos);
    void LockSymbol(int reel, int row, bool lockSymbol);
    void HideAll();
    void DarkenReels();
    void Undarken();
    void DarkenReelsTimed(float time);
    void ActivateTopSymbolPreview(int reel, int pos, const std::string& item);
    WinBoxHighlighter* GetWinBoxHighlighter(int reel, int num) const;

    engine::GameObject* FlyingStarParentObject();
    // The world point a star's path bends towards; none without an anchor.
    std::optional<engine::ui::Vec3> FlyingStarMidPoint();
    // One star from the cell to a world point, straight or bent towards the mid point; the
    // free-spin counts refresh when it lands, with showAmmount in the free-spin message.
    void CreateFlyingStarEffect(int reel, int pos, engine::ui::Vec3 flyToPos,
                                const std::string& showAmmount,
                                engine::GameObject* sendReachedEventTo, float starFlyTime,
                                bool useMidPoint, engine::tween::Ease starEase);
    // powerUpEffectCount sparks along lightning paths, each of its own flight time.
    void CreateFlyingPowerUpEffect(int reel, int pos, engine::ui::Vec3 flyTo,
                                   engine::GameObject* sendReachedEventTo);
    // The same sparks, each flying kVerdaneFlyTime, reporting to nobody.
    void CreateFlyingVerdaneEffect(int reel, int pos, engine::ui::Vec3 flyTo);
    // A copy of any template from the cell to a world point, straight or bent towards the mid
    // point: it pops for kPopAndWaitTime where it stands, then flies. A copy that cannot fly
    // stays at the cell.
    void CreateFlyingGenericEffect(const std::string& flyingPrefab, int reel, int pos,
                                   engine::ui::Vec3 flyToPos, const std::string& showAmmount,
                                   engine::GameObject* sendReachedEventTo, bool useMidPoint,
                                   float genericFlyTime, engine::tween::Ease genericEase);
    void UpdateFreeSpinsText();
    // A jagged path from start to end for a spark; its end points doubled so that the flight's
    // spline passes through both. Inner points from the shared game generator's count.
    static std::vector<engine::ui::Vec3> CreateLightningPath(engine::ui::Vec3 start,
                                                             engine::ui::Vec3 end, int minPoints,
                                                             int maxPoints);
    static std::vector<engine::ui::Vec3> StartAndEndPath(engine::ui::Vec3 start,
                                                         engine::ui::Vec3 end,
                                                         const std::vector<engine::ui::Vec3>& path);

protected:
    // Builds the grid once the reels view has made its reels.
    void Awake() override;

private:
    // The screen's mini-game start effect, played at the cell.
    static void PlayMiniGameStart(int reel, int pos);
    // A copy of the template under the flyer parent, at the cell; none, with an error, when
    // either is missing or the copy cannot fly.
    FlyToTarget* LaunchFlyer(const std::string& prefab, int reel, int pos);
    // The copy alone, whether or not it can fly; none, with an error, without a box, parent or
    // template.
    engine::GameObject* PlaceFlyer(const std::string& prefab, int reel, int pos);
    // The cell's path to the point: through the mid point when asked and there is one.
    std::vector<engine::ui::Vec3> StarPath(engine::ui::Vec3 from, engine::ui::Vec3 to,
                                           bool useMidPoint);
    engine::Routine WaitAndFly(engine::Ref<FlyToTarget> flyToTarget,
                               std::vector<engine::ui::Vec3> path,
                               engine::Ref<engine::GameObject> sendReachedEventTo,
                               float popAndWaitTime);
    void FlySparks(int reel, int pos, engine::ui::Vec3 flyTo,
                   engine::GameObject* sendReachedEventTo, std::optional<float> fixedTime);
    engine::Routine AddWinBoxDelayed(int reel, int pos, int lineNumber, bool playFullEffect,
                                     std::uint64_t serial);
    std::uint64_t spinSerial_ = 0;
};

}  // namespace zentorra
