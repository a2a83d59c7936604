/*
 * Runs short visual effects from the engine's callbacks, mainly as objects are switched on and
 * off, so that one object can be shown many times. CoinStarEffect records its path in Awake, flies
 * it on each OnEnable, fades when the flight completes, and is put back in its starting state by
 * OnDisable. FlyingRubiesSequence hides its objects and then reveals them from a coroutine.
 * MakeEffect only sets a flag when an effect is wanted and builds it in the next Update.
 * References set from outside are tested before use, so empty ones are skipped.
 */
#include "ui/motion/EffectBehaviours.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/fx/Animation.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIChildren.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

using engine::ui::Transform;

void AnimateIntermittently::Start() {
    // An interval of zero or less means no animation at all. Otherwise the first play comes after
    // one full interval: with 5, at 5, 10 and 15 seconds.
    if (intermittentTime > 0) {
        InvokeRepeating("Animate", &AnimateIntermittently::Animate, intermittentTime,
                        intermittentTime);
    }
}

void AnimateIntermittently::Animate() {
    if (auto* animation = GetComponent<engine::fx::Animation>()) animation->Play();
}

void ClearParticlesOnDisable::Awake() {
    system_ = GetComponent<engine::ui::ParticleSystem>();
}

// The clearing is done on enabling, so particles left from the last show are gone as the next one
// begins.
void ClearParticlesOnDisable::OnEnable() {
    if (system_) system_->Clear();
}

void OnDisableDestroyParticles::OnDisable() {
    for (const auto& system : particleSystems) {
        if (system) system->Clear();
    }
}

void CoinStarEffect::Awake() {
    Answers("ShutOff", &CoinStarEffect::ShutOff);
    path_.clear();
    // Positions are copied once, so points that move later do not bend the path. Empty entries are
    // skipped, which can make an index in path_ differ from the one in pathPoints.
    for (const auto& point : pathPoints) {
        if (point) path_.push_back(Transform::PositionOf(*point));
    }
}

void CoinStarEffect::OnEnable() {
    // Comes before the path check, so an effect without a path still bursts.
    if (burst) burst->Emit(1);
    if (path_.empty()) return;
    engine::tween::PathTween flight;
    flight.points = path_;
    flight.timing.duration = time;
    flight.timing.delay = delay;
    flight.timing.ease = easeType;
    // The tween can outlive this component, so the callback holds a Ref and tests it instead of
    // capturing this.
    const engine::Ref<CoinStarEffect> self(this);
    flight.onComplete = [self] {
        if (self && self->tweenAlpha) self->tweenAlpha->PlayForward();
    };
    flight_ = engine::tween::MovePath(engine::Ref<Transform>(Transform::Of(gameObject())),
                                      std::move(flight));
}

void CoinStarEffect::OnDisable() {
    if (flight_ != 0) engine::tween::Kill(flight_);
    flight_ = 0;
    // Ready for the next show at the path's second point; a shorter path has none to go to.
    if (path_.size() >= 2) Transform::Of(gameObject()).SetPosition(path_[1]);
    // The fade is left disabled because it has to wait for the end of the flight, while the scale
    // tweens below are left enabled so that they run as soon as the object is shown again.
    if (tweenAlpha) {
        tweenAlpha->Reset();
        tweenAlpha->SetEnabled(false);
    }
    for (const auto& scale : {tweenScale1, tweenScale2}) {
        if (!scale) continue;
        scale->Reset();
        scale->SetEnabled(true);
    }
}

void FlyingRubiesSequence::OnEnable() {
    for (const auto& object : gameObjects) {
        if (object) object->SetActive(false);
    }
    if (lastGameObject) lastGameObject->SetActive(false);
    // Stops a sequence still under way, so that two of them never reveal the same objects at once.
    StopAllCoroutines();
    StartCoroutine(Sequence());
}

void FlyingRubiesSequence::OnDisable() {
    for (const auto& object : gameObjects) {
        if (object) object->SetActive(false);
    }
}

engine::Routine FlyingRubiesSequence::Sequence() {
    // With seven objects the first five are shown and the others stay hidden; with three, only
    // three are shown. An empty slot still costs its interval, so the rhythm is kept.
    const std::size_t shown = std::min(kShown, gameObjects.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (gameObjects[i]) gameObjects[i]->SetActive(true);
        co_await engine::WaitForSeconds{interval};
    }
    if (lastGameObject) lastGameObject->SetActive(true);
    // Switching off this object also runs OnDisable, which hides the objects just shown.
    if (deactivateSelfWhenFinished) gameObject().SetActive(false);
}

void MakeEffect::Update() {
    if (!pending_) return;
    // Cleared before the checks below, so a missing place or template name is not tried again
    // every frame.
    pending_ = false;
    if (effect_) engine::Destroy(*effect_);
    if (!effectPos || effectPrefab.empty()) return;
    effect_ = engine::ui::AddTemplateChild(*effectPos, effectPrefab);
}

// Doubles as a restart: the flag set at the end makes the next Update build a fresh effect.
void MakeEffect::DestroyEffect() {
    engine::log::Info("destroy effect");
    if (effect_) engine::Destroy(*effect_);
    effect_.Reset();
    pending_ = true;
}

void SpriteChange::SetSprite(const std::string& name) {
    if (!sprite) return;
    const auto& atlas = sprite->atlas();
    // On a missing atlas or an unknown name nothing is changed, so the old sprite stays on screen.
    if (!atlas || !atlas->HasSprite(name)) {
        engine::log::Warning("Sprite " + name + " does not exist in atlas " +
                             (atlas ? atlas->name() : std::string()) +
                             " Check to see if the correct atlas is being used");
        return;
    }
    sprite->gameObject().SetName(name);
    sprite->SetSpriteName(name);
    // Has to follow the new sprite name, since the size is fitted to the sprite then in use.
    if (makePixelPerfect) sprite->MakePixelPerfect();
}

// When both change, call this before SetSprite, which checks the name against the atlas held at
// that moment.
void SpriteChange::SetAtlas(std::shared_ptr<engine::ui::UIAtlas> atlas) {
    if (sprite) sprite->SetAtlas(std::move(atlas));
}

void SpriteChange::Toggle2X(bool state) {
    if (label) label->SetActive(state);
}

}  // namespace zentorra
