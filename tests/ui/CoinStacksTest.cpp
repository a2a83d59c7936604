// Coin stacks on a fake clock: coins per stack, the stand, the cash-out, the first arrival's
// refresh of the counters, and the destinations.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;
using engine::ui::Transform;

class CoinStacks : public testing::AppFixture {
protected:
    CoinStacks() {
        engine::log::SetEcho(false);
        destination_ = &GameObject::Create("Credits");
        destination_->SetTag(GeneralCoinStack::kDestinationTag);
        Transform::Of(*destination_).SetPosition({0, 500, 0});
        posts_ = &GameObject::Create("Listener").AddComponent<testing::StatsListener>();
    }
    ~CoinStacks() override { engine::log::SetEcho(true); }

    // A manager over `stacks` stacks side by side, awake and started.
    GeneralCoinStackManager& Manager(int stacks) {
        GameObject& row = GameObject::Create("Stacks");
        row.SetActive(false);
        auto& manager = row.AddComponent<GeneralCoinStackManager>();
        for (int i = 0; i < stacks; ++i) {
            GameObject& column = GameObject::Create("Stack");
            column.SetParent(&row);
            Transform::Of(column).SetLocalPosition({60.0F * static_cast<float>(i), 0, 0});
            manager.coinStacks.emplace_back(&column.AddComponent<GeneralCoinStack>());
        }
        row.SetActive(true);
        world.StepFrames(1);
        return manager;
    }
    static std::vector<int> Standing(const GeneralCoinStackManager& manager) {
        std::vector<int> counts;
        for (const auto& stack : manager.coinStacks) {
            counts.push_back(static_cast<int>(std::count_if(
                stack->coins.begin(), stack->coins.end(),
                [](const auto& coin) { return coin && coin->gameObject().ActiveSelf(); })));
        }
        return counts;
    }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }

    GameObject* destination_ = nullptr;
    testing::StatsListener* posts_ = nullptr;
};

TEST_F(CoinStacks, CoinCountsFollowTheAmountAndACountPastTheMostIsCutJustBelowIt) {
    struct Case {
        double amount;
        int stacks;
        int maxAmt;
        std::vector<int> counts;  // -1: a cut count, maxAmt - 5 .. maxAmt - 1
    };
    const Case cases[] = {
        {1, 5, 48, {5, 4, 3, 2, 1}},
        {625, 5, 48, {5, 4, 3, 2, 1}},
        {625, 3, 48, {5, 3, 1}},
        {1000, 5, 48, {7, 6, 4, 3, 1}},
        {10000, 5, 48, {-1, -1, 48, 32, 16}},
        {625, 5, 5, {5, 4, 3, 2, 1}},
        {0, 0, 48, {}},
    };
    for (const Case& c : cases) {
        const auto counts =
            GeneralCoinStackManager::CoinCounts(c.amount, c.stacks, 25, c.maxAmt, 5);
        ASSERT_EQ(counts.size(), c.counts.size()) << c.amount;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (c.counts[i] < 0) {
                EXPECT_GE(counts[i], c.maxAmt - 5) << c.amount << " stack " << i;
                EXPECT_LE(counts[i], c.maxAmt - 1) << c.amount << " stack " << i;
            } else {
                EXPECT_EQ(counts[i], c.counts[i]) << c.amount << " stack " << i;
            }
        }
    }
}

TEST_F(CoinStacks, AWinStandsThenCashesOutAndTheFirstArrivalRefreshesTheCountersOnce) {
    GeneralCoinStackManager& manager = Manager(5);
    manager.PlayStackAnimation(Decimal(625));
    EXPECT_EQ(Standing(manager), (std::vector<int>{5, 4, 3, 2, 1}));
    Run(1.35);
    EXPECT_TRUE(manager.coinStacks[0]->ready) << "the coins still stand";
    EXPECT_EQ(posts_->posts, 0);
    Run(0.1);
    EXPECT_FALSE(manager.coinStacks[0]->ready) << "cashed out at 1.4 s";
    Run(1.5);
    EXPECT_EQ(posts_->posts, 1);
    EXPECT_EQ(Standing(manager), (std::vector<int>{0, 0, 0, 0, 0})) << "every coin arrived";
}

TEST_F(CoinStacks, ASecondWinWhileCoinsStandReplacesTheFirstCashOut) {
    GeneralCoinStackManager& manager = Manager(3);
    manager.PlayStackAnimation(Decimal(625));
    Run(1);
    manager.PlayStackAnimation(Decimal(1000));
    Run(1.3);
    EXPECT_TRUE(manager.coinStacks[0]->ready) << "the first cash-out was cancelled";
    Run(0.2);
    EXPECT_FALSE(manager.coinStacks[0]->ready);
}

TEST_F(CoinStacks, ACashOutThatMovesNoCoinRefreshesTheCountersAtOnce) {
    GeneralCoinStackManager& manager = Manager(3);
    manager.CashOutStacks();
    EXPECT_EQ(posts_->posts, 1);
    GeneralCoinStackManager& empty = Manager(0);
    empty.CashOutStacks();
    EXPECT_EQ(posts_->posts, 2);
}

TEST_F(CoinStacks, TheDefaultPileKeepsEachStacksOwnCount) {
    GeneralCoinStackManager& manager = Manager(3);
    manager.PlayDefaultStackAnimation();
    EXPECT_EQ(Standing(manager), (std::vector<int>{15, 15, 15}));
    manager.PlayStackAnimation(Decimal(10000));
    EXPECT_EQ(Standing(manager), (std::vector<int>{15, 15, 15}));
}

TEST_F(CoinStacks, TheDestinationIsCopiedOnceAndARedirectNeverBecomesTheDefault) {
    GeneralCoinStackManager& manager = Manager(1);
    GeneralCoinStack& stack = *manager.coinStacks[0];
    const GameObject* copy = stack.myCashOutTarget.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Credits clone");
    GameObject& bar = GameObject::Create("FreeSpinBar");
    manager.ChangeCashOutTarget(&bar, false);
    stack.gameObject().SetActive(false);
    stack.gameObject().SetActive(true);
    EXPECT_EQ(engine::FindGameObjectsWithTag(GeneralCoinStack::kDestinationTag).size(), 1U);
    EXPECT_EQ(stack.myCashOutTarget.Get(), &bar);
    manager.ResetToDefaultPosition();
    EXPECT_EQ(stack.myCashOutTarget.Get(), copy);
}

TEST_F(CoinStacks, CoinsLandOnTheirDestination) {
    GeneralCoinStackManager& manager = Manager(1);
    manager.PlayStackAnimation(Decimal(625));
    // The bottom coin leaves last: 1.4 s + 1 / CashOutSpeed + up to 0.06 s, flying up to 0.9 s.
    FlyingCoin& coin = *manager.coinStacks[0]->coins[0];
    Run(2.6);
    const auto at = Transform::Of(coin.gameObject()).position();
    EXPECT_NEAR(at.x, 0, 1e-2F);
    EXPECT_NEAR(at.y, 500, 1e-2F);
}

TEST_F(CoinStacks, SoundsFollowTheStacksAndPresetsRunAtTheNextDelayedCall) {
    GeneralCoinStackManager& none = Manager(0);
    none.groundHitSound.name = "coins_land";
    none.PlayStackAnimation(Decimal(625));
    EXPECT_FALSE(none.IsInvoking("PlayGroundHitSound")) << "no stacks, nothing to hear";

    GeneralCoinStackManager& manager = Manager(2);
    manager.groundHitSound.name = "coins_land";
    manager.PlayStackAnimation(Decimal(625));
    EXPECT_TRUE(manager.IsInvoking("PlayGroundHitSound"));
    EXPECT_FLOAT_EQ(manager.coinStackGroundHitDelay, 1);

    manager.ClearStacks();
    manager.BuildStacksPreset(7);
    world.StepFrames(2);
    EXPECT_EQ(Standing(manager), (std::vector<int>{0, 0}));
    manager.BuildStacksPreset(3);
    EXPECT_EQ(Standing(manager), (std::vector<int>{0, 0})) << "not within the caller";
    world.StepFrames(1);
    EXPECT_EQ(Standing(manager), (std::vector<int>{7, 3}));
}

TEST_F(CoinStacks, RebindingCoinsPlacedInTheTemplateStaysInsideThePool) {
    GameObject& column = GameObject::Create("Placed");
    column.SetActive(false);
    for (int k = 0; k < 3; ++k) {
        GameObject& coin = GameObject::Create("Coin");
        coin.SetParent(&column);
        coin.AddComponent<FlyingCoin>();
    }
    auto& stack = column.AddComponent<GeneralCoinStack>();
    stack.coins.resize(2);
    column.SetActive(true);
    stack.CreatePool();
    ASSERT_EQ(stack.coins.size(), 2U);
    EXPECT_TRUE(stack.coins[0]);
    EXPECT_TRUE(stack.coins[1]);
}

}  // namespace
}  // namespace zentorra
