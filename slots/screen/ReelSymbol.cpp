/*
 * Builds and drives one symbol cell of a reel: its picture, value label, optional rank frame and
 * movements. Create sets the rest position that the movements start from or return to, and
 * SetSprite then dresses the cell for a symbol code. Falls go through MoveTo, while Bounce runs
 * its own tween; both are bound to the cell's transform, so ResetPosition can kill whatever is
 * running. A fall in ends in a bounce, and a fall away leaves the cell below its place until it is
 * reset. Wherever the cell is moved here, ConstrainBackground follows, so that the tile behind it
 * keeps up.
 */
#include "slots/screen/ReelSymbol.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/WindowBuilder.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {

using engine::ui::Transform;

ReelSymbol& ReelSymbol::Create(engine::GameObject& parent, std::string name, Vec3 rest,
                               const ReelDisplayConfig& config, bool rankFrame) {
    engine::GameObject& cell = windows::AddChild(parent, std::move(name), rest);
    auto& made = cell.AddComponent<ReelSymbol>();
    made.originalPosition = rest;
    made.targetPosition = rest;
    made.symbolSpacing_ = config.symbolSpacing;
    made.symbolAspectRatio_ = config.symbolAspectRatio;
    // The symbols of other scenes (the lobby's) keep their own size.
    if (BrevantoGame::currentScene() == BrevantoGame::GameScenes::game) {
        made.symbolScale_ = config.symbolScale;
    }
    engine::GameObject& picture = windows::AddChild(cell, "sprite");
    made.sprite = engine::Ref<engine::ui::UISprite>(&picture.AddComponent<engine::ui::UISprite>());
    auto& value = windows::AddLabel(cell, "label", {}, kValueFontSize, 0, kLabelDepth);
    value.SetEffectStyle(engine::ui::UILabel::Effect::Outline);
    // Hidden until ShowValue gives it a text.
    value.gameObject().SetActive(false);
    made.label = engine::Ref<engine::ui::UILabel>(&value);
    if (rankFrame) {
        const float size = kSymbolSize * made.symbolScale_;
        auto& frame =
            ReelSymbolFrame::Create(cell, {size, size * made.symbolAspectRatio_}, kFrameDepth);
        // Hidden until SetSprite finds a symbol with a rank.
        frame.gameObject().SetActive(false);
        made.reelSymbolFrame = engine::Ref<ReelSymbolFrame>(&frame);
    }
    return made;
}

bool ReelSymbol::MakesRankFrames(bool lobbyScene, const ReelDisplayConfig& config) {
    return lobbyScene || config.useSymbolRankFrames;
}

void ReelSymbol::SetSprite(const std::string& spriteName, int depth) {
    if (engine::ui::UISprite* picture = sprite.Get()) {
        picture->SetSpriteName(spriteName);
        picture->SetDepth(depth);
        // A picture found in the atlas takes its own size; a name without art gets the standard
        // symbol size, so the cell still fills its place.
        if (picture->GetAtlasSprite() != nullptr) {
            picture->MakePixelPerfect();
        } else {
            picture->SetDimensions(kSymbolSize, kSymbolSize * symbolAspectRatio_);
        }
        // The size was set afresh just above, so the scale is applied once per call and doesn't
        // build up when the symbol changes again.
        const engine::ui::Vec2 size = picture->localSize();
        picture->SetDimensions(size.x * symbolScale_, size.y * symbolScale_);
    }
    if (ReelSymbolFrame* frame = reelSymbolFrame.Get()) {
        const SlotsEngine* slots = SlotsEngine::Instance();
        const int rank = GetSymbolRank(slots != nullptr ? slots->machine() : nullptr, spriteName);
        // Relies on kNoRank not being below 4, so that unranked symbols hide the frame.
        frame->gameObject().SetActive(rank < 4);
        if (rank < 4) frame->SetFrame(rank);
    }
    // A new symbol drops the old one's value, so ShowValue has to come after SetSprite.
    if (label) label->gameObject().SetActive(false);
}

void ReelSymbol::SetSprite(const std::string& spriteName) {
    SetSprite(spriteName, sprite ? sprite->depth() : 0);
}

void ReelSymbol::ShowValue(const engine::Decimal& value) {
    engine::ui::UILabel* shown = label.Get();
    if (shown == nullptr) return;
    shown->SetText(MetricSystem::ConvertCurrencyToMetric(value, 2, 0, 2, 10));
    shown->gameObject().SetActive(true);
}

void ReelSymbol::SetLabelLayer(int panelDepth) {
    // The label gets a panel of its own, made on the first call and reused later, so its depth can
    // be set apart from the picture's.
    if (label) label->gameObject().GetOrAddComponent<engine::ui::UIPanel>().SetDepth(panelDepth);
}

void ReelSymbol::SetActiveSprite(bool isActive) {
    if (sprite) sprite->SetEnabled(isActive);
}

// Each round hides the picture for one delay and shows it for one, then awaits itself with one
// round less: 3 iterations at 0.1 seconds take 0.6 seconds and end with the picture visible.
engine::Routine ReelSymbol::BlinkSymbolIterate(int iterations, float delay) {
    if (iterations <= 0) co_return;
    SetActiveSprite(false);
    co_await engine::WaitForSeconds{delay};
    SetActiveSprite(true);
    co_await engine::WaitForSeconds{delay};
    co_await BlinkSymbolIterate(iterations - 1, delay);
}

// The blink may be cut while the picture is off, hence the switch back on. This stops the
// component's other coroutines too.
void ReelSymbol::StopBlinking() {
    StopAllCoroutines();
    SetActiveSprite(true);
}

int ReelSymbol::GetSymbolRank(const SlotMachine* machine, std::string_view symbol) {
    if (machine == nullptr || !machine->IsLineSymbol(symbol)) return kNoRank;
    // The rank is one more than the number of line symbols with a greater code. With codes 01 to
    // 05, "05" has rank 1, "04" rank 2, "03" rank 3, and "02" has three above it and so none.
    // Codes compare as text, which orders numbers properly only while they have the same number of
    // digits.
    const auto above = std::count_if(machine->lineSymbols.begin(), machine->lineSymbols.end(),
                                     [symbol](const std::string& code) { return code > symbol; });
    return above < 3 ? static_cast<int>(above) + 1 : kNoRank;
}

Transform& ReelSymbol::Place() {
    return Transform::Of(gameObject());
}

// Doesn't stop a move already running, so both callers kill the old tweens first. targetPosition
// changes at once, even when the move itself waits for its delay.
void ReelSymbol::MoveTo(Vec3 target, double duration, double delay, engine::tween::Ease ease,
                        std::function<void()> done) {
    targetPosition = target;
    engine::tween::ValueTween move;
    move.timing = {duration, delay, ease, false};
    // The start is taken when the move begins, after its delay.
    auto from = std::make_shared<Vec3>();
    // The callbacks hold a Ref and test it, since the cell may be gone by the time the tween runs.
    // The start position is shared between the two callbacks through the pointer.
    move.onStart = [self = engine::Ref<ReelSymbol>(this), from] {
        if (self) *from = self->Place().localPosition();
    };
    move.onUpdate = [self = engine::Ref<ReelSymbol>(this), from, target](float t) {
        if (!self) return;
        self->Place().SetLocalPosition({from->x + (target.x - from->x) * t,
                                        from->y + (target.y - from->y) * t,
                                        from->z + (target.z - from->z) * t});
        self->ConstrainBackground();
    };
    move.onComplete = std::move(done);
    // Tied to the transform, which is what lets KillTweensOf(Place()) find this move.
    engine::tween::Value(engine::Ref<engine::Object>(&Place()), std::move(move));
}

void ReelSymbol::FallFrom(int rowsAbove, double delay, const ReelAnimationConfiguration& config,
                          std::function<void()> landed) {
    engine::tween::KillTweensOf(Place());
    // The extra quarter row starts the symbol clear of the row it falls from: 2 rows at a spacing
    // of 150 give 300 + 37.5 = 337.5 units above rest.
    const float above = static_cast<float>(rowsAbove) * symbolSpacing_ + 0.25f * symbolSpacing_;
    const Vec3 rest = originalPosition;
    // Placed up there before the tween starts, so the cell waits out its delay above and not at
    // rest.
    Place().SetLocalPosition({rest.x, rest.y + above, rest.z});
    ConstrainBackground();
    MoveTo(rest, config.tumbleInTime, delay, config.tumbleInTweenType,
           [self = engine::Ref<ReelSymbol>(this), onLanded = std::move(landed)] {
               if (!self) return;
               // The bounce starts before landed is called, so a callback that moves or resets the
               // cell has the last word.
               self->Bounce();
               if (onLanded) onLanded();
           });
}

void ReelSymbol::FallAway(double delay, const ReelAnimationConfiguration& config) {
    ResetPosition();
    const Vec3 rest = originalPosition;
    // At a spacing of 150 the cell ends 487.5 units below rest. It isn't brought back here;
    // FallFrom or ResetPosition does that.
    MoveTo({rest.x, rest.y - 3.25f * symbolSpacing_, rest.z}, config.tumbleOutTime, delay,
           config.tumbleOutTweenType, {});
}

void ReelSymbol::Bounce() {
    ResetPosition();
    engine::tween::ValueTween knock;
    knock.timing.duration = kBounceTime;
    knock.onUpdate = [self = engine::Ref<ReelSymbol>(this)](float t) {
        if (!self) return;
        // Up to kBounceHeight and back to rest.
        const float lift = std::sin(t * std::numbers::pi_v<float>) * kBounceHeight;
        // The lift is added to the rest position and not to the current one, so it can't drift
        // from frame to frame.
        const Vec3 rest = self->originalPosition;
        self->Place().SetLocalPosition({rest.x, rest.y + lift, rest.z});
        self->ConstrainBackground();
    };
    engine::tween::Value(engine::Ref<engine::Object>(&Place()), std::move(knock));
}

void ReelSymbol::ResetPosition() {
    // Killed first, or a running move would overwrite the position on its next update.
    engine::tween::KillTweensOf(Place());
    targetPosition = originalPosition;
    Place().SetLocalPosition(originalPosition);
    ConstrainBackground();
}

void ReelSymbol::ConstrainBackground() {
    engine::ui::UISprite* tile = backgroundTile.Get();
    if (tile == nullptr) return;
    Transform& place = Transform::Of(tile->gameObject());
    // Works in world positions, so the tile needn't share the cell's parent. The tile keeps its
    // own z and with it its place in depth.
    const Vec3 cell = Place().position();
    place.SetPosition({cell.x, cell.y, place.position().z});
}

}  // namespace zentorra
