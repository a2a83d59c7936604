/*
 * Checks that the level-up banner, the choice window and the milestone chest credit the player
 * once however often they are pressed, and that the level-up effect shows its levels. The fixture
 * fixes today's special first, since it can change the amounts. Tests build the components by
 * hand, call the button handlers directly and compare the player's credits before and after.
 * Purchases and level marks come in through BonusServices::Current(), where a test puts its own
 * functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "progression/ProgressionInstall.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/ChooseBonusReward.h"
#include "progression/bonuses/LevelUpRewards.h"
#include "progression/bonuses/SpecialsManager.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

class LevelUpFixture : public AppFixture {
protected:
    LevelUpFixture() {
        BuildScoredApp();
        InstallProgressionHooks();
        TodaysSpecial("2x_xp");
    }

    static Player& player() { return *App::Player(); }
    // Writes the running special directly, dated with the local day, over the one set before; the
    // banner test uses this to switch from 2x_xp to the doubled level-up reward.
    void TodaysSpecial(const std::string& id) {
        const engine::DateTime today = SpecialsManager::LocalNow();
        prefs().SetString(SpecialsManager::current_happy_hour_key,
                          SpecialsManager::HappyHour{id, today}.ToJson().Write());
    }

    // A choice window on an inactive parent, shown by the test.
    ChooseBonusReward& Window() {
        auto& parent = engine::GameObject::Create("ChooseBonusRewardWindow");
        // The parent stays inactive while the fields are filled in, because activating it begins a
        // showing, and that already pays skipped levels and writes the coin label.
        parent.SetActive(false);
        auto& window = parent.AddComponent<ChooseBonusReward>();
        window.parentWindow = parent;
        window.coinRewardLabel = parent.AddComponent<engine::ui::UILabel>();
        auto& receipt = engine::GameObject::Create("Receipt");
        receipt.SetActive(false);
        window.bonusRewardReceipt = receipt.AddComponent<BothBonusRewardReceipt>();
        window.bonusRewardReceipt->creditsAmount = receipt.AddComponent<engine::ui::UILabel>();
        return window;
    }
};

TEST_F(LevelUpFixture, TheBannerCountsUpAndPaysOncePerShowing) {
    TodaysSpecial("2x_levelup_reward");
    auto& object = engine::GameObject::Create("LevelUp");
    object.SetActive(false);
    auto& panel = object.AddComponent<LevelupFrictionless>();
    panel.amountLabel = object.AddComponent<engine::ui::UILabel>();
    panel.TurnOn();
    world.RunFor(1.0);
    EXPECT_NE(panel.amountLabel->text(), "+100") << "still counting";
    world.RunFor(1.2);
    EXPECT_EQ(panel.amountLabel->text(), "+100");

    const Decimal before = player().credits();
    panel.RewardAndClose();
    panel.RewardAndClose();
    EXPECT_EQ(player().credits() - before, Decimal(100));
    EXPECT_FALSE(prefs().HasPendingWrites()) << "saved";
    // TurnOn starts a new showing and so allows one more payment. The total is still measured from
    // the same starting credits, hence 200 and not 100.
    panel.TurnOn();
    panel.RewardAndClose();
    EXPECT_EQ(player().credits() - before, Decimal(200)) << "a new showing pays its own";
}

// paidBefore is the credits due for the levels between the higher mark and the current level, both
// ends left out, at 50 each: with marks 5 and 3 at level 12, levels 6 to 11 make 6 x 50 = 300.
struct SkipCase {
    std::int32_t firstLevelOnLoad;
    std::int32_t levelOnServerLoad;
    std::int32_t level;
    std::int32_t paidBefore;
};

TEST_F(LevelUpFixture, LevelsSkippedSinceTheLoadArePaidOnceBeforeTheOffer) {
    const SkipCase cases[] = {
        {9, 0, 12, 100},  // levels 10 and 11
        {9, 11, 12, 0},   // the server's level is the last one rewarded
        {5, 3, 12, 300},  // a server mark below the load mark is ignored
        {0, 0, 12, 0},    // marks unset: nothing is known to be skipped
    };
    for (const auto& c : cases) {
        BonusServices::Current().levelMarks = [&c] {
            return BonusServices::LevelMarks{c.firstLevelOnLoad, c.levelOnServerLoad};
        };
        player().level = c.level;
        // Each case gets a new window. The third case expects pay for levels 10 and 11, which the
        // first already paid, so paid levels must not be remembered from one case to the next.
        ChooseBonusReward& window = Window();
        const Decimal before = player().credits();
        window.parentWindow->SetActive(true);
        EXPECT_EQ(player().credits() - before, Decimal(c.paidBefore))
            << c.firstLevelOnLoad << "/" << c.levelOnServerLoad;
        EXPECT_EQ(window.coinRewardLabel->text(), "50");
        window.parentWindow->SetActive(false);
        window.parentWindow->SetActive(true);
        EXPECT_EQ(player().credits() - before, Decimal(c.paidBefore)) << "each level paid once";
    }
}

TEST_F(LevelUpFixture, TheFirstPressTakesTheShowing) {
    player().level = 3;
    ChooseBonusReward& window = Window();
    window.parentWindow->SetActive(true);
    // Read after the window is shown, so anything paid on opening stays out of the difference.
    const Decimal before = player().credits();
    window.CollectReward();
    window.CollectReward();
    window.CollectIncrease();
    EXPECT_EQ(player().credits() - before, Decimal(50));
    EXPECT_EQ(ChooseBonusReward::BonusIncreaseTimes(), 0);
    world.RunFor(1.1);
    EXPECT_FALSE(window.parentWindow->ActiveSelf());

    window.parentWindow->SetActive(true);
    window.CollectIncrease();
    EXPECT_EQ(ChooseBonusReward::BonusIncreaseTimes(), 1);
    EXPECT_FALSE(prefs().HasPendingWrites());
}

TEST_F(LevelUpFixture, BuyingBothGrantsBothAndShowsTheReceipt) {
    player().level = 3;
    std::vector<std::string> bought;
    BonusServices::Current().purchase = [&bought](const std::string& id) { bought.push_back(id); };
    ChooseBonusReward& window = Window();
    window.parentWindow->SetActive(true);
    // The product id goes to the purchase service, and a press right behind it must not send
    // another. The credits and the increase are checked only after GiveBothRewards, which the test
    // calls as a finished purchase would.
    window.CollectBoth();
    window.CollectReward();
    EXPECT_EQ(bought, (std::vector<std::string>{"blackjack_buyboth1"}));

    window.SetCollidersActive(true);  // the purchase failed: the buttons come back
    const Decimal before = player().credits();
    window.CollectBoth();
    window.GiveBothRewards();
    EXPECT_EQ(player().credits() - before, Decimal(50));
    EXPECT_EQ(ChooseBonusReward::BonusIncreaseTimes(), 1);
    EXPECT_TRUE(window.bonusRewardReceipt->gameObject().ActiveSelf());
    EXPECT_EQ(window.bonusRewardReceipt->creditsAmount->text(), "50");
    EXPECT_FALSE(window.parentWindow->ActiveSelf());
}

}  // namespace
}  // namespace zentorra::testing

namespace zentorra::testing {
namespace {

TEST_F(LevelUpFixture, AMilestoneChestPaysOnceAsItGoes) {
    auto& object = engine::GameObject::Create("Chest");
    auto& chest = object.AddComponent<ChestMilestone>();
    chest.rewardLabel = object.AddComponent<engine::ui::UILabel>();
    chest.chestIcon = engine::GameObject::Create("Icon").AddComponent<engine::ui::UISprite>();
    chest.SetUp(2500);
    EXPECT_EQ(chest.rewardLabel->text(), "+2,500");
    EXPECT_EQ(chest.chestIcon->spriteName(), "gift2");
    chest.ShowOpen();
    EXPECT_EQ(chest.chestIcon->spriteName(), "sprite_store_credits_6");
    const Decimal before = player().credits();
    // Closing the chest is what pays, so the second call stands for a repeated close and must add
    // nothing: 2500 in all, not 5000.
    chest.DestroyPopUp();
    chest.DestroyPopUp();
    EXPECT_EQ(player().credits() - before, Decimal(2500));
    EXPECT_FALSE(prefs().HasPendingWrites());
}

TEST_F(LevelUpFixture, TheLevelUpEffectShowsBothLevels) {
    auto& object = engine::GameObject::Create("LevelUpEffect");
    auto& effect = object.AddComponent<LevelUpEffect>();
    effect.oldLevel = engine::GameObject::Create("Old").AddComponent<engine::ui::UILabel>();
    effect.newLevel = engine::GameObject::Create("New").AddComponent<engine::ui::UILabel>();
    // The third argument is an amount that no expectation reads back; only the two level labels
    // are checked.
    effect.SetInfo(11, 12, Decimal(50));
    EXPECT_EQ(effect.oldLevel->text(), "11");
    EXPECT_EQ(effect.newLevel->text(), "12");
}

}  // namespace
}  // namespace zentorra::testing
