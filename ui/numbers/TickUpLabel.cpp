/*
 * Moves a label's number towards a target in a coroutine, and builds English ordinal suffixes. The
 * TickTo overloads and OnEnable lead to StartCount, which starts Count or, for Instant, writes the
 * target straight away. Count raises currentValue frame by frame and hands over to Finish, which
 * lands on the exact target. currentValue, format and prefix are the shared state that Show turns
 * into text, so they must be set before it runs.
 */
#include "ui/numbers/TickUpLabel.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UILabel.h"
#include "ui/numbers/MetricSystem.h"

namespace zentorra {
namespace {

const char* OptionName(TickOptions options) {
    switch (options) {
        case TickOptions::TickTo:
            return "TickTo";
        case TickOptions::TickUpOnly:
            return "TickUpOnly";
        case TickOptions::TickDownOnly:
            return "TickDownOnly";
        case TickOptions::Instant:
            return "Instant";
    }
    return "Unknown";
}

}  // namespace

// The label reference and routine handle are cleared so that the copy looks up its own label and
// does not try to stop this one's routine. Both values are kept: if they differ, the copy's
// OnEnable starts a count of its own.
std::unique_ptr<engine::Component> TickUpLabel::CloneComponent() const {
    auto copy = std::make_unique<TickUpLabel>(*this);
    copy->label_ = {};
    copy->count_ = {};
    copy->CountUpStartTime = 0;
    copy->CountUpEndTime = 0;
    return copy;
}

engine::ui::UILabel* TickUpLabel::Label() {
    if (!label_) label_ = GetComponent<engine::ui::UILabel>();
    return label_.Get();
}

std::string TickUpLabel::ShownText() const {
    // With these limits 1,500,000 is shown as 1,500.00 K: two digits at least are wanted before
    // the point, and M would leave one.
    return prefix + (useMetricDisplay
                         ? MetricSystem::ConvertCurrencyToMetric(currentValue, 2, 2, 2, 10)
                         : currentValue.Format(format));
}

void TickUpLabel::Show() {
    if (auto* label = Label()) label->SetText(ShownText());
}

// With countDuration 2, a gap of 99 takes 0.5 s and a gap of 100 takes 2 s, in either direction. A
// gap that cannot be computed counts as large.
float TickUpLabel::ScaledTickDuration() const {
    const auto gap = Decimal::TrySubtract(targetValue, currentValue);
    const bool small = gap && gap->Abs() < Decimal(100);
    return std::max(0.1F, countDuration * (small ? 0.25F : 1.0F));
}

void TickUpLabel::TickTo(Decimal target, std::string numberFormat, TickOptions options) {
    TickTo(target, std::move(numberFormat), 0, options);
}

void TickUpLabel::TickTo(Decimal target, std::string numberFormat, float startDelay,
                         TickOptions options) {
    targetValue = target;
    format = std::move(numberFormat);
    delay = startDelay;
    tickOptions = options;
    StartCount();
}

void TickUpLabel::TickTo(Decimal target, Decimal from, std::string numberFormat, float startDelay,
                         TickOptions options) {
    currentValue = from;
    // Copied, not moved, because the call below still needs numberFormat.
    format = numberFormat;
    Show();
    TickTo(target, std::move(numberFormat), startDelay, options);
}

void TickUpLabel::SetText(Decimal value, std::string numberFormat) {
    currentValue = value;
    format = std::move(numberFormat);
    Show();
}

void TickUpLabel::OnEnable() {
    if (currentValue != targetValue) StartCount();
}

void TickUpLabel::StartCount() {
    // An inactive label just keeps the new target; OnEnable starts the count later if the values
    // still differ.
    if (!IsActiveAndEnabled()) return;
    switch (tickOptions) {
        case TickOptions::TickTo:
        case TickOptions::TickUpOnly:
            // Two counts running at once would both write currentValue.
            if (count_) StopCoroutine(count_);
            count_ = StartCoroutine(Count());
            return;
        case TickOptions::Instant:
            currentValue = targetValue;
            Show();
            return;
        case TickOptions::TickDownOnly:
            break;
    }
    engine::log::Error(std::string("TickOptions ") + OptionName(tickOptions) +
                       " not implemented yet. (" + gameObject().Path() + ")");
}

engine::Routine TickUpLabel::Count() {
    const float duration = ScaledTickDuration();
    CountUpStartTime = engine::Time::time();
    CountUpEndTime = CountUpStartTime + delay + duration;
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    // Read after the delay, since SetText may have changed currentValue meanwhile. From 0 to 1,000
    // in 2 s the rate is 500 a second, so a 0.02 s frame adds 10. If the arithmetic fails, or the
    // target is not above the current value, the loop is skipped and Finish shows the target.
    const auto gap = Decimal::TrySubtract(targetValue, currentValue);
    const auto seconds = Decimal::FromFloat(duration);
    const auto rate = gap && seconds ? Decimal::TryDivide(*gap, *seconds) : std::nullopt;
    // A count ends at its end time on the exact target, whatever the frame times were: a tiny
    // gap or a frame time of 0 would otherwise keep it going for good.
    while (rate && currentValue < targetValue && engine::Time::time() < CountUpEndTime) {
        co_await engine::WaitForFrames{};
        const auto frame = Decimal::FromDouble(engine::Time::deltaTime());
        const auto step = frame ? Decimal::TryMultiply(*rate, *frame) : std::nullopt;
        const auto next = step ? Decimal::TryAdd(currentValue, *step) : std::nullopt;
        if (!next || engine::Time::time() >= CountUpEndTime) break;
        // Keeps the last step from overshooting: 995 plus 10 gives 1,000, not 1,005.
        currentValue = std::min(*next, targetValue);
        Show();
    }
    Finish();
}

void TickUpLabel::Finish() {
    delay = 0;
    // Equal times make GetCountUpTimeLeft report 0, its idle value.
    CountUpStartTime = 0;
    CountUpEndTime = 0;
    currentValue = targetValue;
    count_ = {};
    Show();
}

std::string Ordinal::AddOrdinal(std::int32_t n) {
    if (n < 0) return "th";
    // The last two digits go first, as 11 to 13 break the last-digit rule: 112 gives "th", while
    // 21 gives "st".
    switch (n % 100) {
        case 11:
        case 12:
        case 13:
            return "th";
        default:
            break;
    }
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string Ordinal::GetOrdinalFormat(std::int32_t n) {
    return engine::Decimal(n).Format("#,##0") + AddOrdinal(n);
}

void Ordinal::SetOrdinalString(std::int32_t n) {
    if (ordinalLabel) ordinalLabel->SetText(AddOrdinal(n));
}

}  // namespace zentorra
