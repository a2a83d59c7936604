/*
 * Moves the number on a label towards a target over time, by three separate mechanisms.
 * CountUpLabel runs a coroutine that adds to startValue on each frame, so a count that is cut
 * short leaves startValue where it stopped and the next one goes on from there. CountUpFormatLabel
 * uses its coroutine for the delay alone and hands the movement to a tween. CountingLabel
 * schedules its own next step by name until it reaches its end.
 */
#include "slots/screen/CountUpLabels.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "slots/screen/BrevantoGame.h"

namespace zentorra {
namespace {

using engine::Decimal;

engine::ui::UILabel& LabelOf(engine::Ref<engine::ui::UILabel>& label, engine::GameObject& object) {
    if (!label) label = &object.GetOrAddComponent<engine::ui::UILabel>();
    return *label;
}

// A number of seconds that has no decimal form becomes zero.
Decimal FromSeconds(double seconds) {
    return Decimal::FromDouble(seconds).value_or(Decimal());
}

}  // namespace

// --- CountUpLabel ---

engine::ui::UILabel& CountUpLabel::Label() {
    return LabelOf(uiLabel, gameObject());
}

void CountUpLabel::OnEnable() {
    if (countUpOnEnable) {
        StopAllCoroutines();
        // A stopped routine never reaches the decrement at the end of Count, so the tally is
        // cleared by hand wherever the routines are stopped; otherwise IsCounting would stay true.
        counts_ = 0;
        StartCount(targetValue, startDelay);
    } else {
        UpdateCoinLabel(targetValue);
    }
}

bool CountUpLabel::CheckActive() {
    // Only the label object's own flag is read, so a label under a hidden parent still passes.
    if (Label().gameObject().ActiveSelf()) return true;
    engine::log::Warning(fmt::format("CountUpLabel on {}: its label is inactive, nothing counted",
                                     gameObject().Name()));
    return false;
}

void CountUpLabel::SetText(const Decimal& target) {
    if (!CheckActive()) return;
    StopAllCoroutines();
    counts_ = 0;
    StartCount(target, startDelay);
}

void CountUpLabel::SetText(const Decimal& target, const Decimal& countFromValue) {
    if (!CheckActive()) return;
    StopAllCoroutines();
    counts_ = 0;
    UpdateCoinLabel(countFromValue);
    startValue = countFromValue;
    StartCount(target, startDelay);
}

void CountUpLabel::SetTextInstant(const Decimal& amount) {
    Label().SetText(amount.Format(BrevantoGame::numberFormat));
}

void CountUpLabel::UpdateCoinLabel(const Decimal& value) {
    Label().SetText(prefixString + value.Format(BrevantoGame::numberFormat) + suffixString);
}

void CountUpLabel::LabelScoreCounter(const Decimal& target) {
    StartCount(target, 0);
}

void CountUpLabel::StartCount(const Decimal& target, float delay) {
    ++counts_;
    StartCoroutine(Count(target, delay));
}

engine::Routine CountUpLabel::Count(Decimal target, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    // A count of no length has nothing to step through: it shows its target.
    if (countDuration > 0) {
        // The rate per second, fixed once when the count begins: from 100 to 300 in 2 seconds it
        // is 100, and a frame of 0.02 seconds adds 2.
        const Decimal step = (target - startValue) / FromSeconds(countDuration);
        // A target at or below the start skips the loop, so a lower amount is shown at once
        // instead of counted down to.
        while (startValue < target) {
            startValue += step * FromSeconds(engine::Time::deltaTime());
            UpdateCoinLabel(startValue);
            co_await engine::WaitForFrames{};
        }
    }
    // The last step may pass the target, so the exact value is set and shown again here.
    startValue = target;
    UpdateCoinLabel(startValue);
    --counts_;
}

// --- CountUpFormatLabel ---

engine::ui::UILabel& CountUpFormatLabel::Label() {
    return LabelOf(uiLabel, gameObject());
}

void CountUpFormatLabel::OnEnable() {
    if (countUpOnEnable) {
        StartCoroutine(Count(targetValue, startDelay));
    } else {
        UpdateCoinLabel(targetValue.ToDouble());
    }
}

std::string CountUpFormatLabel::Formatted(double value) const {
    return Decimal::FromDouble(value).value_or(Decimal()).Format(formatString);
}

void CountUpFormatLabel::SetText(const Decimal& value, bool instant) {
    if (instant) {
        Label().SetText(Formatted(value.ToDouble()));
        return;
    }
    StartCoroutine(Count(value, startDelay));
}

void CountUpFormatLabel::SetText(const Decimal& target, const Decimal& newStartValue) {
    StopAllCoroutines();
    // Stopping the coroutines ends only counts still waiting out their delay; one already moving
    // is a tween and has to be killed separately, or it would keep writing over the new start.
    engine::tween::KillTweensOf(*this);
    engine::tween::KillTweensOf(gameObject());
    UpdateCoinLabel(newStartValue.ToDouble());
    startValue = newStartValue;
    StartCoroutine(Count(target, startDelay));
}

void CountUpFormatLabel::UpdateCoinLabel(double value) {
    Label().SetText(prefixString + Formatted(value) + suffixString);
}

void CountUpFormatLabel::LabelScoreCounter(const Decimal& target) {
    StartTween(target);
}

engine::Routine CountUpFormatLabel::Count(Decimal target, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    StartTween(target);
}

void CountUpFormatLabel::StartTween(const Decimal& target) {
    engine::tween::ValueTween count;
    count.from = static_cast<float>(startValue.ToDouble());
    count.to = static_cast<float>(target.ToDouble());
    count.timing = {countDuration, 0, easeType, false};
    count.onUpdate = [this](float value) { UpdateCoinLabel(value); };
    // Unlike in CountUpLabel, startValue becomes the target as soon as the tween starts, so the
    // next count begins there even if this one is still moving. It must come after count.from has
    // been read.
    startValue = target;
    engine::tween::Value(this, std::move(count));
}

// --- CountingLabel ---

void CountingLabel::Awake() {
    // Ties the name to the method, because Start and updateLabel schedule the step by that name.
    Answers("updateLabel", &CountingLabel::updateLabel);
}

void CountingLabel::Start() {
    label = gameObject().GetComponent<engine::ui::UILabel>();
    amount = start;
    Show();
    Invoke("updateLabel", delay);
}

// With start 3 and end 5 the label shows 3, then 4, then 5; one more call finds nothing to change
// and schedules no other.
void CountingLabel::updateLabel() {
    if (amount < end) {
        ++amount;
    } else if (amount > end) {
        --amount;
    } else {
        return;
    }
    Show();
    Invoke("updateLabel", delayBetweenChange);
}

void CountingLabel::Show() {
    if (label) label->SetText(std::to_string(amount));
}

}  // namespace zentorra
