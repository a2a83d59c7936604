#pragma once
// Number labels that move what they show towards a target: CountUpLabel counts a decimal amount
// up linearly, one step a frame (the free-spin total, the choose-a-bonus total, the double-up
// stake); CountUpFormatLabel counts through an eased tween with a number format of its own
// (placed in screen templates, counting when enabled); CountingLabel steps a whole number by one
// towards its end at fixed intervals.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Easing.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

// What both count-up labels are set with.
struct CountUpFields {
    using Decimal = engine::Decimal;

    // Counts to targetValue when enabled; otherwise shows it at once.
    bool countUpOnEnable = true;
    // The object's own label (added when it has none) unless set.
    engine::Ref<engine::ui::UILabel> uiLabel;
    float countDuration = 2;
    float startDelay = 0;
    // Where the next count starts; while a count runs, the value shown.
    Decimal startValue;
    Decimal targetValue;
    std::string prefixString;
    std::string suffixString;
};

class CountUpLabel : public engine::Cloneable<CountUpLabel, engine::Behaviour>,
                     public CountUpFields {
public:
    // Restarts the count to the target from the value shown, after startDelay. Refused with a
    // warning while the object itself is inactive.
    void SetText(const Decimal& target);
    // Shows the start at once, then counts from it to the target after startDelay.
    void SetText(const Decimal& target, const Decimal& countFromValue);
    // The amount in the number format, without prefix or suffix; the count goes on.
    void SetTextInstant(const Decimal& amount);
    void UpdateCoinLabel(const Decimal& value);
    // A count to the target at once, beside any running one.
    void LabelScoreCounter(const Decimal& target);
    bool IsCounting() const { return counts_ > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override { counts_ = 0; }  // the object's routines stop with it

private:
    bool CheckActive();
    void StartCount(const Decimal& target, float delay);
    engine::Routine Count(Decimal target, float delay);
    engine::ui::UILabel& Label();

    int counts_ = 0;
};

class CountUpFormatLabel : public engine::Cloneable<CountUpFormatLabel, engine::Behaviour>,
                           public CountUpFields {
public:
    // A number format of Decimal::Format ("#,##0.00", "N2").
    std::string formatString;
    engine::tween::Ease easeType = engine::tween::Ease::InOutExpo;

    // Instant: the value in the format alone. Otherwise a count after startDelay, beside any
    // running one.
    void SetText(const Decimal& value, bool instant);
    // Stops the label's counts and every tween on its object, shows the new start and counts
    // from it after startDelay.
    void SetText(const Decimal& target, const Decimal& newStartValue);
    void UpdateCoinLabel(double value);
    void LabelScoreCounter(const Decimal& target);

protected:
    void OnEnable() override;

private:
    engine::Routine Count(Decimal target, float delay);
    void StartTween(const Decimal& target);
    std::string Formatted(double value) const;
    engine::ui::UILabel& Label();
};

class CountingLabel : public engine::Cloneable<CountingLabel, engine::Behaviour> {
public:
    std::int32_t start = 0;
    std::int32_t end = 0;
    float delay = 0;
    float delayBetweenChange = 0;
    engine::Ref<engine::ui::UILabel> label;
    std::int32_t amount = 0;

    // One step by one towards `end`; at `end` the steps stop.
    void updateLabel();

protected:
    void Awake() override;
    void Start() override;

private:
    void Show();
};

}  // namespace zentorra
