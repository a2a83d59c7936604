#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace engine {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(ManualClock, MovesOnlyWhenTold) {
    ManualClock clock(DateTime::UnixEpoch, hours{-5});
    EXPECT_EQ(clock.UtcNow(), DateTime::UnixEpoch);
    clock.Advance(seconds{90});
    EXPECT_EQ(clock.UtcNow(), DateTime::FromUnixSeconds(90));
    EXPECT_EQ(clock.LocalNow(), DateTime::FromUnixSeconds(90 - 5 * 3600));
    clock.SetUtcNow(DateTime::MinValue);
    clock.SetLocalOffset(hours{2});
    EXPECT_EQ(clock.UtcNow(), DateTime::MinValue);
    EXPECT_EQ(clock.LocalNow(), DateTime::MinValue + hours{2});
}

TEST(CurrentClock, IsTheSystemClockUnlessOneIsInstalled) {
    const auto before = SystemClock().UtcNow();
    EXPECT_GE(Clock::Current().UtcNow(), before);
    {
        auto manual = std::make_unique<ManualClock>(DateTime::MinValue);
        auto* raw = manual.get();
        Clock::Scoped scoped(std::move(manual));
        EXPECT_EQ(&Clock::Current(), raw);
        raw->Advance(seconds{1});
        EXPECT_EQ(Clock::Current().UtcNow(), DateTime::MinValue.AddSeconds(1));
    }
    EXPECT_GE(Clock::Current().UtcNow(), before);
}

TEST(SystemClock, GivesTheSystemTimeAndAPlausibleOffset) {
    const auto now = SystemClock().UtcNow();
    const auto system = std::chrono::system_clock::now();
    EXPECT_LE(now.ToTimePoint(), std::chrono::time_point_cast<Ticks>(system));
    EXPECT_LE(std::chrono::abs(SystemClock().LocalOffset()), hours{14});
}

}  // namespace
}  // namespace engine
