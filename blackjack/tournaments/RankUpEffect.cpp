/*
 * Shows a reward, and on collect counts its label down to zero, emitting a star when the shown
 * whole number changes. When the count ends, a coroutine waits for the stars to die out, plays the
 * scale tween backwards and deactivates the object. The tween id in count_ is nonzero while a
 * count runs and guards against a second collect.
 */
#include "blackjack/tournaments/RankUpEffect.h"

#include <fmt/format.h>

#include <cmath>

#include "app/tracking/TrackerManager.h"
#include "blackjack/table/Blackjack.h"
#include "engine/loop/Engine.h"

namespace zentorra::blackjack {
namespace {

struct Completion {
    engine::ui::Callbacks<> event;
};

}  // namespace

// The event belongs to the class, so a listener can subscribe without holding a popup.
engine::ui::Callbacks<>& RankUpEffect::rankUpEffectComplete() {
    return engine::EngineState<Completion>().event;
}

void RankUpEffect::SetAndUpdateLabel(const engine::Decimal& amount) {
    expAmount = amount;
    if (expLabel) expLabel->SetText(fmt::format("+{}", amount.ToString()));
}

void RankUpEffect::OpenPopup() {
    gameObject().SetActive(true);
}

void RankUpEffect::OnEnable() {
    const Blackjack* table = Blackjack::Instance();
    // The popup switches itself off here, so OpenPopup needs no mode check of its own.
    if (table != nullptr && table->IsTournamentMode()) {
        gameObject().SetActive(false);
        return;
    }
    // The previous closing left the tween reversed and the button disabled, so each opening
    // rewinds the one and enables the other.
    if (tweenScale) {
        tweenScale->SetEnabled(true);
        tweenScale->Reset();
        tweenScale->PlayForward();
    }
    ButtonColliderActive(true);
}

void RankUpEffect::CountDown() {
    if (count_ != 0) return;
    ButtonColliderActive(false);
    const float start = static_cast<float>(expAmount.ToDouble());
    // Starting from the full amount means that a whole reward shown unchanged at first emits no
    // star.
    previousExp = expAmount;
    TrackerManager::Instance().track("Rank Up", engine::JsonObject{{"Amount", start}});
    engine::tween::ValueTween tween;
    tween.from = start;
    tween.to = 0;
    tween.timing.duration = duration;
    tween.timing.ease = easeType;
    tween.timing.ignoreTimeScale = ignoreTimeScale;
    tween.onUpdate = [this](float value) { UpdateExpLabel(value); };
    tween.onComplete = [this] {
        count_ = 0;
        ClosePopup();
    };
    count_ = engine::tween::Value(engine::Ref<engine::Object>(this), std::move(tween));
    // The event carries no amount; expAmount keeps the reward until ClosePopup zeroes it after the
    // count.
    rankUpEffectComplete()();
}

void RankUpEffect::UpdateExpLabel(float amount) {
    // Fractions are cut, so 12.9 shows as 12. A drop from 120 to 97 within one update emits one
    // star, not 23.
    const auto shown = static_cast<std::int64_t>(std::trunc(amount));
    if (expLabel) expLabel->SetText(std::to_string(shown));
    if (engine::Decimal(shown) != previousExp) {
        ShootStar(1);
        previousExp = engine::Decimal(shown);
    }
}

void RankUpEffect::ClosePopup() {
    expAmount = engine::Decimal(0);
    StartCoroutine(Exit());
}

bool RankUpEffect::StarsAlive() const {
    return starSystem && !starSystem->particles().empty();
}

// Without a star system the wait ends at once, and without a scale tween the object is hidden with
// no closing animation.
engine::Routine RankUpEffect::Exit() {
    while (StarsAlive()) co_await engine::WaitForFrames{};
    if (tweenScale) {
        tweenScale->PlayReverse();
        co_await engine::WaitForSeconds{tweenScale->duration};
    }
    gameObject().SetActive(false);
}

void RankUpEffect::ShootStar(int count) {
    if (starSystem) starSystem->Emit(count);
}

void RankUpEffect::ButtonColliderActive(bool isActive) {
    if (buttonCollider) buttonCollider->SetIsEnabled(isActive);
}

}  // namespace zentorra::blackjack
