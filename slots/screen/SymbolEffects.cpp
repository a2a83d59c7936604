/*
 * Drives two symbol effects by tweens. A swap waits a short delay, turns the picture edge-on,
 * changes the symbol there and turns it back; for a win box's top symbol it also updates the reel
 * strip beneath. An expanding wild opens a clip window from the landing row to the full reel while
 * its picture rises. ExpandingWildHandler holds one grow effect per reel, prepares them in Start
 * and sets the row before it activates one.
 */
#include "slots/screen/SymbolEffects.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "slots/screen/Reel2DSymbolsStrip.h"
#include "slots/screen/ReelsManager.h"

namespace zentorra {
namespace {

using engine::ui::Transform;
using engine::ui::Vec3;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// A flat picture turned about x or y, as the flat view shows it: squeezed along the other axis.
float Foreshortened(float degrees) {
    // At 60 degrees the scale is 0.5 and at 90 nearly 0; the absolute value keeps it from going
    // negative beyond that.
    return std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180.0F));
}

}  // namespace

// --- AnimatedSwapReelSymbol ---

void AnimatedSwapReelSymbol::Awake() {
    if (!symbolSprite) symbolSprite = gameObject().GetComponent<engine::ui::UISprite>();
    if (symbolSprite)
        originalRotation = Transform::Of(symbolSprite->gameObject()).localEulerAngles();
    Answers("AnimateSymbolSwapStart", &AnimatedSwapReelSymbol::AnimateSymbolSwapStart);
}

void AnimatedSwapReelSymbol::OnEnable() {
    // Drops a swap still waiting from before, so an object enabled again does not start an old
    // flip.
    CancelInvoke();
}

void AnimatedSwapReelSymbol::SetupReelPos(int posX, int posY, bool topSymbol) {
    reelPosX = posX;
    reelPosY = posY;
    isTopSymbol = topSymbol;
}

void AnimatedSwapReelSymbol::SetupCell(Reel2DSymbolsStrip& strip, int row) {
    cellStrip_ = &strip;
    cellRow_ = row;
}

void AnimatedSwapReelSymbol::Play(const std::string& newSymbol) {
    // Read before the tween is killed and its id cleared, since IsFlipping depends on both that id
    // and the pending call.
    const bool flipping = IsFlipping();
    engine::tween::Kill(turn_);
    turn_ = 0;
    if (symbolSprite) {
        Transform& picture = Transform::Of(symbolSprite->gameObject());
        // A flip cut short has left the picture narrowed: the scale it had upright stays.
        if (!flipping) restScale_ = picture.localScale();
        picture.SetLocalEulerAngles(originalRotation);
        picture.SetLocalScale(restScale_);
    }
    swapSymbolTo = newSymbol;
    CancelInvoke();
    Invoke("AnimateSymbolSwapStart", kStartDelay);
}

// Covers the start delay as well as the turn itself; an id of 0 means no turn is running.
bool AnimatedSwapReelSymbol::IsFlipping() const {
    return IsInvoking("AnimateSymbolSwapStart") || (turn_ != 0 && engine::tween::IsTweening(turn_));
}

void AnimatedSwapReelSymbol::Turn(Vec3 to, double seconds, engine::tween::Ease ease,
                                  bool thenMidPoint) {
    if (!symbolSprite) return;
    engine::Ref<Transform> picture = &Transform::Of(symbolSprite->gameObject());
    const Vec3 from = picture->localEulerAngles();
    engine::tween::ValueTween turn;
    // restScale_ and originalRotation are copied into the callback, so the turn keeps the values
    // it began with.
    turn.timing = {seconds, 0, ease, false};
    // The view draws no turn about x or y: the picture narrows instead, so the flip is seen.
    turn.onUpdate = [picture, from, to, rest = restScale_, upright = originalRotation](float t) {
        if (!picture) return;
        const Vec3 euler{Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
        picture->SetLocalEulerAngles(euler);
        // Angles are measured from the upright rotation, so a picture that rests at a tilt still
        // has full size at rest. A turn about y narrows the width, one about x the height.
        picture->SetLocalScale({rest.x * Foreshortened(euler.y - upright.y),
                                rest.y * Foreshortened(euler.x - upright.x), rest.z});
    };
    if (thenMidPoint) {
        turn.onComplete = [this] {
            // Cleared before the midpoint runs, because the midpoint starts the second turn and
            // stores its id; clearing afterwards would lose it.
            turn_ = 0;
            AnimateSymbolSwapMidPoint();
        };
    }
    turn_ = engine::tween::Value(this, std::move(turn));
}

void AnimatedSwapReelSymbol::AnimateSymbolSwapStart() {
    // At 90 degrees from upright the width is almost 0, which hides the change of picture.
    const Vec3 edgeOn{originalRotation.x, originalRotation.y + 90, originalRotation.z};
    Turn(edgeOn, kTurnOut, engine::tween::Ease::InQuad, true);
}

void AnimatedSwapReelSymbol::AnimateSymbolSwapMidPoint() {
    // With a strip set, the strip draws the new code for its row; otherwise the code itself is
    // used as the sprite name.
    if (Reel2DSymbolsStrip* strip = cellStrip_.Get()) {
        strip->ShowCode(cellRow_, swapSymbolTo);
    } else if (symbolSprite) {
        symbolSprite->SetSpriteName(swapSymbolTo);
    }
    Turn(originalRotation, kTurnBack, engine::tween::Ease::InBounce, false);
    // Runs as the turn back begins, not when it ends, so the reel strip changes while the picture
    // is still unfolding.
    AnimateSymbolSwapFinished();
}

void AnimatedSwapReelSymbol::AnimateSymbolSwapFinished() {
    if (!isTopSymbol) return;
    // The cell under a win box's top symbol is the one on screen: its strip now shows the code.
    ReelsManager* reels = ReelsManager::Instance();
    if (reels == nullptr || reelPosX < 0 ||
        static_cast<std::size_t>(reelPosX) >= reels->ReelCount()) {
        return;
    }
    reels->GetReel(static_cast<std::size_t>(reelPosX))
        .GetSymbolStrip(true)
        .SwapSymbol(reelPosY, swapSymbolTo, false);
}

// --- FullSymbolGrowEffect ---

void FullSymbolGrowEffect::Activate(bool isActive) {
    if (!targetPanel) return;
    engine::GameObject& panel = targetPanel->gameObject();
    // Only the panel is switched off here; the energy background has its own switch in
    // SetActiveEnergyBG.
    if (!isActive) {
        panel.SetActive(false);
        return;
    }
    // A panel already showing is not grown again; it must be deactivated before the effect can
    // replay.
    if (panel.ActiveSelf()) return;
    SetActiveEnergyBG(true);
    panel.SetActive(true);
    Grow();
}

void FullSymbolGrowEffect::SetActiveEnergyBG(bool isActive) {
    if (energyBG) energyBG->SetActive(isActive);
}

void FullSymbolGrowEffect::DetectAvailableSprite() {
    if (wildSprites.empty() || !wildSprites.front()) return;
    const auto& atlas = wildSprites.front()->atlas();
    // The first sprite's atlas decides for the whole list. With a reel-tall picture the first
    // sprite alone stays active, otherwise each sprite shows its own single wild.
    const bool reelTall = atlas != nullptr && atlas->GetSprite("wi_ex") != nullptr;
    for (std::size_t i = 0; i < wildSprites.size(); ++i) {
        engine::ui::UISprite* sprite = wildSprites[i].Get();
        if (sprite == nullptr) continue;
        engine::GameObject& picture = sprite->gameObject();
        if (reelTall) {
            picture.SetActive(i == 0);
            if (i != 0) continue;
            sprite->SetSpriteName("wi_ex");
            Transform::Of(picture).SetLocalScale(expandingFullBodyScale);
        } else {
            picture.SetActive(true);
            sprite->SetSpriteName("wi");
            Transform::Of(picture).SetLocalScale(individualWildScale);
        }
    }
}

void FullSymbolGrowEffect::Grow() {
    // A row outside 0 to 2 uses the nearest entry, so 5 reads entry 2.
    const auto row = static_cast<std::size_t>(std::clamp(desiredIndex, 0, 2));
    clipStartValue = tweenClipPosition[row];
    tweenStartValue = tweenSpritePosition[row];
    animDelta = 0;
    // The panel is already active, so the starting clip is set now without waiting for the tween's
    // first update.
    Step(0);
    engine::tween::ValueTween grow;
    grow.timing = {duration, 0, easeType, false};
    grow.onUpdate = [this](float t) { Step(t); };
    engine::tween::Value(this, std::move(grow));
    if (targetPicture) {
        Transform& picture = Transform::Of(*targetPicture);
        const Vec3 at = picture.localPosition();
        picture.SetLocalPosition({at.x, tweenStartValue, at.z});
        engine::tween::MoveTween rise;
        rise.to = {at.x, animatiionHeight, at.z};
        // The rise is linear while the clip follows easeType; both last the same duration.
        rise.timing = {duration, 0, engine::tween::Ease::Linear, false};
        engine::tween::Move(&picture, std::move(rise));
    }
}

void FullSymbolGrowEffect::Step(float t) {
    animDelta = t;
    if (!targetPanel) return;
    engine::ui::ClipRange clip = targetPanel->clipRange();
    // The window's offset closes to 0 as its height grows. Halfway, at t 0.5, the offset is half
    // its start value and the height 1.11.
    clip.y = Lerp(clipStartValue, 0, t);
    clip.height = Lerp(0.64F, 1.58F, t);
    targetPanel->SetClipRange(clip);
}

// --- ExpandingWildHandler ---

void ExpandingWildHandler::Start() {
    ReelsManager* reels = ReelsManager::Instance();
    for (std::size_t reel = 0; reel < growEffect.size(); ++reel) {
        FullSymbolGrowEffect* effect = growEffect[reel].Get();
        if (effect == nullptr) continue;
        // Done before the check for the reels manager, so the pictures are prepared even without
        // one.
        effect->DetectAvailableSprite();
        if (reels == nullptr) continue;
        if (const auto middle = reels->GetSymbolPosition(static_cast<int>(reel), 1, 2)) {
            Transform& placed = Transform::Of(effect->gameObject());
            const Vec3 at = placed.position();
            // Only x comes from the reel; height and depth stay as placed in the scene.
            placed.SetPosition({middle->x, at.y, at.z});
        }
    }
}

void ExpandingWildHandler::ExpandSymbol(int reel, int pos) {
    engine::log::Info(fmt::format("ExpandSymbol({}, {})", reel, pos));
    if (reel < 0 || static_cast<std::size_t>(reel) >= growEffect.size()) return;
    FullSymbolGrowEffect* effect = growEffect[static_cast<std::size_t>(reel)].Get();
    if (effect == nullptr) return;
    // Must come before Activate, which reads the row at once when it starts the growth.
    effect->desiredIndex = pos;
    effect->Activate(true);
}

void ExpandingWildHandler::HideAll() {
    for (const auto& effect : growEffect) {
        if (effect) effect->Activate(false);
    }
}

// Turns off the backgrounds while leaving the grown wilds on screen.
void ExpandingWildHandler::HideAllEnergyBG() {
    for (const auto& effect : growEffect) {
        if (effect) effect->SetActiveEnergyBG(false);
    }
}

}  // namespace zentorra
