/*
 * Runs a number up to its target in a coroutine. SetText stores the target and, while the
 * component is active, stops the running count and starts a new one. OnEnable passes the stored
 * target back to SetText, so a value set while the label was hidden is counted when it appears.
 */
#include "social/ClubsCountUpLabel.h"

#include <cmath>

#include "engine/decimal/Decimal.h"
#include "engine/loop/Time.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

void ClubsCountUpLabel::Start() {
    if (!uiLabel) uiLabel = GetComponent<engine::ui::UILabel>();
    if (!uiLabel) uiLabel = &gameObject().AddComponent<engine::ui::UILabel>();
}

void ClubsCountUpLabel::OnEnable() {
    SetText(targetValue);
}

void ClubsCountUpLabel::SetText(std::int64_t val) {
    targetValue = val;
    if (!IsActiveAndEnabled()) return;
    StopCoroutine(count_);
    count_ = StartCoroutine(Count(val));
}

engine::Routine ClubsCountUpLabel::Count(std::int64_t to) {
    if (startDelay > 0) co_await engine::WaitForSeconds{startDelay};
    const double from = static_cast<double>(startValue);
    double elapsed = 0;
    // A duration of 0 or less skips the loop, and the target appears at once.
    while (countDuration > 0 && elapsed < countDuration) {
        const float t = static_cast<float>(elapsed / countDuration);
        const double eased = engine::tween::Evaluate(easeType, t);
        Show(static_cast<std::int64_t>(
            std::llround(from + (static_cast<double>(to) - from) * eased)));
        co_await engine::WaitForFrames{};
        elapsed += engine::Time::deltaTime();
    }
    // The last eased step lies before the full duration, so the exact target is written here.
    Show(to);
}

void ClubsCountUpLabel::Show(std::int64_t value) {
    if (uiLabel)
        uiLabel->SetText(prefixString + engine::Decimal(value).Format(formatString) + suffixString);
}

}  // namespace zentorra
