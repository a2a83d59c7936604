#include "app/DateTimeCheat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/core/NotificationCenter.h"
#include "debug/CompanyDevices.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

namespace zentorra {
namespace {

struct Statics {
    int mDays = 0;
    bool initialized = false;
};

// Without a running engine nothing is kept, and every read goes to the store.
int Offset() {
    Statics* state = engine::StaticState<Statics>();
    if (state == nullptr) {
        return engine::Prefs::Current().GetInt(DateTimeCheat::kPreferenceKey, 0);
    }
    if (!state->initialized) DateTimeCheat::LoadDays();
    return state->mDays;
}

void Keep(int days) {
    if (Statics* state = engine::StaticState<Statics>()) {
        state->mDays = days;
        state->initialized = true;
    }
}

void PostDataReady() {
    if (NotificationCenter* centre = NotificationCenter::DefaultCenter()) {
        centre->PostNotification(nullptr, "OnDataReady");
    }
}

}  // namespace

int DateTimeCheat::Days() {
    CompanyDevices* devices = CompanyDevices::Instance();
    if (devices == nullptr || !devices->CompanyDevice()) return 0;
    return Offset();
}

engine::DateTime DateTimeCheat::UtcNow() {
    return engine::Clock::Current().UtcNow().AddDays(Days());
}

std::string DateTimeCheat::GetSimulatedDate() {
    return engine::Clock::Current().LocalNow().AddDays(Days()).ToString();
}

void DateTimeCheat::LoadDays() {
    Keep(engine::Prefs::Current().GetInt(kPreferenceKey, 0));
}

void DateTimeCheat::AddDays(int daysCount, bool postNotification) {
    const std::int64_t sum = static_cast<std::int64_t>(Offset()) + daysCount;
    const int days = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
    Keep(days);
    auto& prefs = engine::Prefs::Current();
    prefs.SetInt(kPreferenceKey, days);
    prefs.Flush();
    if (postNotification) PostDataReady();
}

void DateTimeCheat::ResetDays() {
    Keep(0);
    auto& prefs = engine::Prefs::Current();
    prefs.DeleteKey(kPreferenceKey);
    prefs.Flush();
    PostDataReady();
}

}  // namespace zentorra
