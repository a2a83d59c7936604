#include "progression/bonuses/ChooseBonusReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace zentorra {

std::int32_t ChooseBonusReward::BonusIncreaseTimes() {
    const auto value = engine::Prefs::Current().GetValue(kIncreaseKey);
    if (!value) return 0;
    const std::int32_t times = engine::Prefs::Current().GetInt(kIncreaseKey, -1);
    if (times < 0) {
        engine::log::Warning(fmt::format("\"{}\" is damaged; no increase counted", kIncreaseKey));
        return 0;
    }
    return times;
}

std::int32_t ChooseBonusReward::IncreaseAmountFor(std::int32_t times) {
    const std::int64_t t = std::max(times, 0);
    const std::int64_t amount = 20 * std::min<std::int64_t>(t, 15) +
                                10 * std::min<std::int64_t>(std::max<std::int64_t>(t - 15, 0), 50) +
                                5 * std::max<std::int64_t>(t - 65, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ChooseBonusReward::BonusIncreaseAmount() {
    return IncreaseAmountFor(BonusIncreaseTimes());
}

std::int32_t ChooseBonusReward::TheoreticalBonusIncrease() {
    const std::int32_t times = BonusIncreaseTimes();
    return IncreaseAmountFor(times == std::numeric_limits<std::int32_t>::max() ? times : times + 1) -
           IncreaseAmountFor(times);
}

}  // namespace zentorra
