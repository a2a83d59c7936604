/*
 * Checks the hooks through which progression answers the core's questions about VIP level and
 * active specials. The tests compare the answers with no hooks installed, with hooks installed and
 * after a new engine has started; the economy's periodic interval shows the effect on a caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/core/ProgressionHooks.h"
#include "app/player/Economy.h"
#include "engine/loop/HeadlessWorld.h"

namespace zentorra {
namespace {

class ProgressionHooksTest : public ::testing::Test {
protected:
    engine::HeadlessWorld world;  // a new economy, which lives with the engine
};

TEST_F(ProgressionHooksTest, WithoutProgressionTheCoreGetsTheAnswersOfAnAbsentService) {
    EXPECT_EQ(VipLevel(), 1);
    EXPECT_EQ(VipLevel(250000), 1);
    EXPECT_FALSE(IsSpecialActive("bonus_each_2_hours"));
    Economy::setLevel(1);
    EXPECT_EQ(Economy::getPeriodicIntervalSeconds(), 14400);
}

TEST_F(ProgressionHooksTest, InstalledAnswersReachTheCore) {
    std::string asked;
    SetProgressionHooks({[](std::int32_t fromPoints) { return fromPoints < 0 ? 7 : 3; },
                         [&asked](std::string_view hhId) {
                             asked = hhId;
                             return hhId == "bonus_each_2_hours";
                         }});
    EXPECT_EQ(VipLevel(), 7) << "-1 stands for the player's own points";
    EXPECT_EQ(VipLevel(500), 3);
    Economy::setLevel(1);
    // The special halves the wait: 14400 / 2 = 7200 seconds.
    EXPECT_EQ(Economy::getPeriodicIntervalSeconds(), 7200) << "the doubled bonus of the special";
    // Shows which id the economy asked for. It has to stand before the next call, which overwrites
    // it with "3x_xp".
    EXPECT_EQ(asked, "bonus_each_2_hours");
    EXPECT_FALSE(IsSpecialActive("3x_xp"));
}

TEST_F(ProgressionHooksTest, EachEngineStartsWithoutThem) {
    SetProgressionHooks({[](std::int32_t) { return 9; }, [](std::string_view) { return true; }});
    // Hooks belong to an engine, so the new one answers with the defaults again.
    engine::HeadlessWorld next;
    EXPECT_EQ(VipLevel(), 1);
    EXPECT_FALSE(IsSpecialActive("bonus_each_2_hours"));
}

}  // namespace
}  // namespace zentorra
