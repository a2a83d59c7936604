#pragma once
// One cell of a reel: a plain object at the cell's place holding the symbol's sprite, a value
// label (hidden whenever the sprite changes), an optional rank frame and, kept under it, an
// optional background tile. The cell also runs its own blink and tumble motions.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "slots/engine/ReelDisplayConfig.h"
#include "slots/engine/ReelSymbolFrame.h"

namespace zentorra {

class SlotMachine;

class ReelSymbol : public engine::Behaviour {
public:
    using Vec3 = engine::ui::Vec3;

    // A cell's sprite is this square, in UI units, before the symbol scale, when its atlas has
    // no art of the code.
    static constexpr float kSymbolSize = 140;
    static constexpr float kValueFontSize = 34;
    // Over every symbol of the reels.
    static constexpr int kLabelDepth = 40;
    // Under every symbol, over the background tiles.
    static constexpr int kFrameDepth = 1;
    static constexpr int kNoRank = 99;
    static constexpr float kBounceHeight = 20;
    static constexpr double kBounceTime = 0.32;

    engine::Ref<engine::ui::UISprite> sprite;
    engine::Ref<engine::ui::UILabel> label;
    engine::Ref<ReelSymbolFrame> reelSymbolFrame;
    engine::Ref<engine::ui::UISprite> backgroundTile;
    Vec3 targetPosition;
    Vec3 originalPosition;

    // A cell named `name` under the parent at its rest position, with its sprite ("sprite") and
    // hidden label ("label"); with a rank frame when asked.
    static ReelSymbol& Create(engine::GameObject& parent, std::string name, Vec3 rest,
                              const ReelDisplayConfig& config, bool rankFrame);
    // In the lobby always; elsewhere when the display configuration asks for them.
    static bool MakesRankFrames(bool lobbyScene, const ReelDisplayConfig& config);

    // The code and depth; sized pixel-perfect (kSymbolSize without art) and, in the machine
    // scene, scaled by the symbol scale. The frame shows the code's rank, the label hides.
    void SetSprite(const std::string& spriteName, int depth);
    void SetSprite(const std::string& spriteName);
    // Shows the value over the cell in the short metric form ("124.5 K").
    void ShowValue(const engine::Decimal& value);
    // The value label draws in a layer of its own at that panel depth, so that it reads over
    // layers that cover the reels (a win's darkening, top symbols) while the cell stays under.
    void SetLabelLayer(int panelDepth);
    // The picture alone, nothing else of the cell.
    void SetActiveSprite(bool isActive);
    // Off for `delay`, on for `delay`, `iterations` times; nothing at all for 0 or fewer.
    engine::Routine BlinkSymbolIterate(int iterations, float delay);
    // Ends a blink early: the cell's routines stop and the picture shows.
    void StopBlinking();

    // 1, 2 or 3 for the last, second-last and third-last of the machine's line symbols as text;
    // kNoRank for any other code (and without a machine).
    static int GetSymbolRank(const SlotMachine* machine, std::string_view symbol);

    // The tumble: FallFrom puts the cell rowsAbove spacings and a quarter above its rest, and
    // after `delay` it falls back there, bounces and calls `landed`. FallAway: after `delay` it
    // falls to 3 spacings and a quarter below its rest.
    void FallFrom(int rowsAbove, double delay, const ReelAnimationConfiguration& config,
                  std::function<void()> landed);
    void FallAway(double delay, const ReelAnimationConfiguration& config);
    // Back to rest, then a knock of kBounceHeight upwards over kBounceTime.
    void Bounce();
    // At rest, its motions stopped.
    void ResetPosition();
    // The tile takes the cell's world x and y and keeps its own depth.
    void ConstrainBackground();

private:
    engine::ui::Transform& Place();
    // From where it stands to the target, the tile following at every step.
    void MoveTo(Vec3 target, double duration, double delay, engine::tween::Ease ease,
                std::function<void()> done);

    float symbolScale_ = 1;
    float symbolAspectRatio_ = 1;
    float symbolSpacing_ = 0;
};

}  // namespace zentorra
