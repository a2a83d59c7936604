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

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/loop/Routine.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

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
    engine::ui::Vec3 winBoxScale{182, 182, 182};
    engine::Ref<engine::ui::TweenColor> darkenBG;
    bool darkened = false;
    engine::Ref<engine::GameObject> powerUpWinBox;
    std::int32_t lightningPointsMin = 4;
    std::int32_t lightningPointsMax = 9;
    bool hideBackgroundSymbolWhenHighlighting = false;

    // Whether boxes take the line colours on the machine in play.
    static bool TintsBoxes();

    void CreateWinBoxes();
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
    engine::Routine AddWinBoxDelayed(int reel, int pos, int lineNumber, bool playFullEffect,
                                     std::uint64_t serial);
    std::uint64_t spinSerial_ = 0;
};

}  // namespace zentorra
