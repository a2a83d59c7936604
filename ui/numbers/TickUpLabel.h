#pragma once
// A label that counts up to a new amount over a short time (2 s; a quarter of it for gaps
// under 100; at least 0.1 s), written with a number format or abbreviated by MetricSystem.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

enum class TickOptions : std::int32_t { TickTo = 0, TickUpOnly = 1, TickDownOnly = 2, Instant = 3 };

class TickUpLabel : public engine::Behaviour {
public:
    using Decimal = engine::Decimal;

    float countDuration = 2;
    Decimal currentValue;
    Decimal targetValue;
    std::string format = "#,##0";
    float delay = 0;
    TickOptions tickOptions = TickOptions::TickUpOnly;
    bool useMetricDisplay = false;
    std::string prefix;
    double CountUpStartTime = 0;
    double CountUpEndTime = 0;

    engine::ui::UILabel* Label();
    void TickTo(Decimal target, std::string numberFormat, TickOptions options);
    void TickTo(Decimal target, std::string numberFormat, float startDelay, TickOptions options);
    void TickTo(Decimal target, Decimal from, std::string numberFormat, float startDelay,
                TickOptions options);
    void SetText(Decimal value, std::string numberFormat);
    // The whole planned length of the running count, its delay included; 0 when idle.
    double GetCountUpTimeLeft() const { return CountUpEndTime - CountUpStartTime; }
    // The count's length for the gap between the shown value and the target.
    float ScaledTickDuration() const;
    std::string ShownText() const;
    // A copy (a window's copy of the credits display) counts on its own label, from the value
    // this one shows, and leaves this one's count running.
    std::unique_ptr<engine::Component> CloneComponent() const override;

protected:
    void OnEnable() override;

private:
    void StartCount();
    engine::Routine Count();
    void Show();
    void Finish();

    engine::Ref<engine::ui::UILabel> label_;
    engine::RoutineHandle count_{};
};

class Ordinal : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> ordinalLabel;

    static std::string AddOrdinal(std::int32_t n);
    static std::string GetOrdinalFormat(std::int32_t n);
    void SetOrdinalString(std::int32_t n);
};

}  // namespace zentorra
