#pragma once
// Small behaviours of the machine screen around the paylines: LineRacer sends a glowing racer
// along a path of points (the near-hit border of a reel); LineHelpFactory and LineHelpBlock build
// the help page of the paylines, a small grid per line lit in the line's colour; ShowOnWin shows
// an element once a spin ends with a win; ShownLineCaption names the number of the line on show.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace zentorra {

class LineRacer : public engine::Cloneable<LineRacer, engine::Behaviour> {
public:
    engine::Ref<engine::GameObject> racerObject;
    std::vector<engine::Ref<engine::ui::Transform>> pathPoints;
    std::int32_t currentPoint = 0;
    std::int32_t previousPoint = 0;
    // Seconds of travel per unit of distance.
    float time = 0.5F;
    // A closed path; an open one pauses 2 s at its end and starts over.
    bool loop = false;
    engine::Ref<engine::ui::ParticleSystem> particles;
    engine::Ref<engine::GameObject> bonusSprite;
    engine::Ref<engine::GameObject> scatterSprite;
    bool playAutomatically = false;

    void StartEffectBonus();
    void StartEffectScatter();
    void StartEffect();
    void StopEffect();
    void Deactivate();
    engine::Routine travelToNextPoint();

protected:
    void Awake() override;
    void Start() override;

private:
    void NextLeg();
    engine::tween::TweenId leg_ = 0;
};

class LineHelpBlock : public engine::Cloneable<LineHelpBlock, engine::Behaviour> {
public:
    // Lights the child "square<reel><row>" of each cell on the line.
    void Init(const std::vector<std::int32_t>& line, const engine::ui::Color& color);
};

class LineHelpFactory : public engine::Cloneable<LineHelpFactory, engine::Behaviour> {
public:
    // The template path of a block (a LineHelpBlock with its "square" children).
    std::string lineBlockPrefab;
    std::int32_t startLine = 0;
    std::int32_t maxLines = 120;

protected:
    void Start() override;
};

class ShowOnWin : public engine::Cloneable<ShowOnWin, engine::Behaviour> {
public:
    enum class ShowType : std::int32_t { ShowByAlpha = 0, ShowByActive = 1, ShowByFadeAlpha = 2 };

    engine::Ref<engine::GameObject> target;
    ShowType showType = ShowType::ShowByAlpha;
    float fadeTime = 1;
    engine::Ref<engine::ui::UIWidget> widget;
    engine::Ref<engine::ui::UIPanel> panel;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool state);
    void OnSpinEnded();

protected:
    void Awake() override;
};

// The caption of the number the paylines write while a line shows ("LINE" before "29"): shown
// exactly while the number is, so that neither stands alone over the reels. A ways machine,
// whose wins are no lines, shows neither.
class ShownLineCaption : public engine::Cloneable<ShownLineCaption, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> number;
    engine::Ref<engine::GameObject> caption;

protected:
    void LateUpdate() override;
};

}  // namespace zentorra
