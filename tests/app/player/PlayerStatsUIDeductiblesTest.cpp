/*
 * Checks the amounts that displays hold back from the player's real credits and keys. Adding and
 * removing change shared totals, and reading a total compares it with what App::Player() holds and
 * resets it when it is larger. A player must therefore be reachable through App before the totals
 * are read.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

using engine::Decimal;

class DeductiblesTest : public testing::AppFixture {
protected:
    DeductiblesTest() {
        // Player is added first so that App can be given a pointer to it, which is what
        // App::Player() is used to reach.
        auto& object = engine::GameObject::Create("App");
        auto& player = object.AddComponent<Player>();
        object.AddComponent<App>().playerData = &player;
    }
    Player& player() { return *App::Player(); }
};

TEST_F(DeductiblesTest, RemovalsFloorAtZero) {
    PlayerStatsUIDeductibles::AddCreditsDeduction(500);
    // Taking 800 from 500 gives 0, not -300.
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(800);
    EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(0));
    PlayerStatsUIDeductibles::AddKeysDeduction(3);
    PlayerStatsUIDeductibles::RemoveKeysDeduction(5);
    EXPECT_EQ(PlayerStatsUIDeductibles::keys(), 0);
}

TEST_F(DeductiblesTest, NegativeAmountsAreRefused) {
    engine::log::Capture log;
    PlayerStatsUIDeductibles::AddCreditsDeduction(Decimal(100));
    PlayerStatsUIDeductibles::AddCreditsDeduction(-5);
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(-5);
    PlayerStatsUIDeductibles::AddKeysDeduction(-1);
    PlayerStatsUIDeductibles::RemoveKeysDeduction(-1);
    // The 100 has to stay within the player's balance, or this read would reset it to 0 and hide
    // whether the negative calls changed it.
    EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(100));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 4u);
    EXPECT_TRUE(log.Contains("Cannot add negative here."));
    EXPECT_TRUE(log.Contains("Cannot remove negative here."));
}

TEST_F(DeductiblesTest, MoreHeldBackThanHeldIsZeroedOut) {
    auto& listener = world.Spawn<testing::StatsListener>("Listener");
    player().SetCredits(600);
    PlayerStatsUIDeductibles::AddCreditsDeduction(1000);
    PlayerStatsUIDeductibles::AddKeysDeduction(2);
    engine::log::Capture log;
    // Reading is what triggers the check: 1000 held back against 600 owned is impossible, so the
    // total is reset. The keys then read 0 as well, and both reads together post only once.
    EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(0));
    EXPECT_EQ(PlayerStatsUIDeductibles::keys(), 0);
    EXPECT_EQ(listener.posts, 1);
    EXPECT_TRUE(
        log.Contains("GUI Display Update: UI Deductible credits (1000) > Player Credits "
                     "(600)! Something probably messed up. Resetting Deductible."));
}

TEST_F(DeductiblesTest, KeysAreCheckedAgainstTheProperties) {
    player().Properties().keys = 1;
    PlayerStatsUIDeductibles::AddKeysDeduction(4);
    engine::log::Capture log;
    // 4 keys held back against 1 owned: the reset follows the same rule as for credits and logs
    // one error.
    EXPECT_EQ(PlayerStatsUIDeductibles::keys(), 0);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

}  // namespace
}  // namespace zentorra
