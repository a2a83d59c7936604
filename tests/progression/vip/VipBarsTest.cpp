/*
 * Checks what the VIP status window, the help plates and the store preview show as a player's
 * points change. The fixture builds the app and registers the windows before a test asks for one.
 * Bought moves the player to the new totals and returns a record that still carries the old level,
 * and Show passes that record to the window and opens it. The bars move over game time, so a test
 * has to run the world before it reads the final labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppTestSupport.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/ui/UISlider.h"
#include "progression/ScreenshotSupport.h"
#include "progression/vip/VipBars.h"
#include "progression/vip/VipHandler.h"
#include "support/NetStepping.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

class VipBarsFixture : public AppFixture {
protected:
    VipBarsFixture() {
        BuildScoredApp();
        RegisterWindowTemplates();
        RegisterVipStatusWindow();
    }

    static Player& player() { return *App::Player(); }
    static VipStatusWindow& Window() {
        return *ConnectionlessPopupManager::GetWindow<VipStatusWindow>();
    }
    static VIPBarDisplay& Bar(VipStatusWindow& window) {
        return *window.lastPurchaseDisplayPreview->barDisplay;
    }

    // A purchase that earned `points` from `before`, as the VIP step records it.
    PurchaseModel Bought(std::int32_t before, std::int32_t points) {
        PurchaseModel purchase;
        purchase.Id = "blackjack_credits5";
        // The level comes from `before`, while the player is moved on to `before + points`; the
        // bar climbs across that gap. Bought(600, 1800) records level 1 and leaves the player at
        // 2400 points, which is level 3.
        purchase.VipLevel = VipHandler::GetVIPLevel(before);
        purchase.VipContribution = points;
        player().VipPonts(before + points);
        // Any total above zero makes the player a past buyer. With none, VipHandler answers with
        // the first purchase's percentage instead of the level's.
        player().TotalPurchase(19.99f);
        return purchase;
    }
    VipStatusWindow& Show(const PurchaseModel& purchase) {
        VipStatusWindow& window = Window();
        window.Setup(purchase);
        ConnectionlessPopupManager::EnableWindow<VipStatusWindow>(128, false);
        world.StepFrames(1);
        return window;
    }
};

TEST_F(VipBarsFixture, AfterAPurchaseTheBarClimbsLevelByLevelAndThePerksFollow) {
    VipStatusWindow& window = Show(Bought(600, 1800));
    EXPECT_EQ(window.vipPointsGainedRecentlyLabel->text(), "VIP points\n+1800");
    EXPECT_EQ(window.purchasePercentLabel->text(), "+0%") << "the perks of the level before";
    world.RunFor(3);
    EXPECT_EQ(Bar(window).vipLevel->text(), "3");
    // 600 + 1800 is 2400, which is 50 past the 2350 where level 3 starts; level 3 is 2100 points
    // wide.
    EXPECT_EQ(Bar(window).vipProgressLabel->text(), "50 / 2100");
    EXPECT_EQ(window.purchasePercentLabel->text(), "+20%");
    EXPECT_EQ(window.loginBonusPercentLabel->text(), "+20%");
    EXPECT_EQ(window.vipPointsPercentLabel->text(), "+10%");
    EXPECT_EQ(window.freeClubPointsLabel->text(), "15");
}

TEST_F(VipBarsFixture, APurchaseWithoutPointsHidesTheGainedLabel) {
    VipStatusWindow& window = Show(Bought(750, 0));
    EXPECT_FALSE(window.vipPointsGainedRecentlyLabel->gameObject().ActiveSelf());
}

TEST_F(VipBarsFixture, TheTopLevelReadsMaximumWithAFullPreview) {
    // Level 25 starts at exactly 2511200, so the player is at the top before and after the
    // purchase and the perks do not change.
    VipStatusWindow& window = Show(Bought(2511200, 500));
    EXPECT_EQ(window.purchasePercentLabel->text(), "+400%");
    world.RunFor(3);
    EXPECT_EQ(Bar(window).vipProgressLabel->text(), "MAXIMUM VIP!");
    EXPECT_EQ(Bar(window).vipLevel->text(), "25");
    // The level of no width shows full, not a division by zero.
    window.lastPurchaseDisplayPreview->UpdateVipWithPackage(Bought(2511200, 500), true);
    const auto* preview = window.lastPurchaseDisplayPreview->previewProgressSlider
                              ->GetComponent<engine::ui::UISlider>();
    EXPECT_FLOAT_EQ(preview->value(), 1.0f);
}

TEST_F(VipBarsFixture, TheHelpPlatesShowEachLevelsPerks) {
    auto& object = engine::GameObject::Create("Help");
    auto& help = object.AddComponent<VipHelpWindow>();
    // Plate index i stands for level i + 1, so index 24 is level 25. Init runs after the loop
    // because it fills the plates already in the list.
    for (int i = 0; i < 25; ++i) {
        auto& plate = engine::GameObject::Create("Plate").AddComponent<VipHelpLevelPlate>();
        plate.vipLevelLabel = plate.gameObject().AddComponent<engine::ui::UILabel>();
        plate.purchasePercentLabel =
            engine::GameObject::Create("P").AddComponent<engine::ui::UILabel>();
        plate.freeClubPointsLabel =
            engine::GameObject::Create("C").AddComponent<engine::ui::UILabel>();
        help.vipPlates.emplace_back(plate);
    }
    help.Init();
    EXPECT_EQ(help.vipPlates[0]->purchasePercentLabel->text(), "+0%");
    EXPECT_EQ(help.vipPlates[0]->freeClubPointsLabel->text(), "0");
    EXPECT_EQ(help.vipPlates[24]->vipLevelLabel->text(), "25");
    EXPECT_EQ(help.vipPlates[24]->purchasePercentLabel->text(), "+400%");
}

TEST_F(VipBarsFixture, AStorePreviewOfATwoLevelLiftShowsTheNewLevelThenRestoresTheBar) {
    player().VipPonts(750);
    // With a past purchase the pack earns the level 2 bonus of 5 % on its points.
    player().TotalPurchase(4.99f);
    auto& object = engine::GameObject::Create("StoreBar");
    auto& bar = object.AddComponent<VIPBarDisplay>();
    bar.vipLevel = engine::GameObject::Create("Level").AddComponent<engine::ui::UILabel>();
    bar.vipProgressLabel =
        engine::GameObject::Create("Progress").AddComponent<engine::ui::UILabel>();
    auto& preview = object.AddComponent<VipBarDisplayPreview>();
    preview.additionalPointsLabel =
        engine::GameObject::Create("Added").AddComponent<engine::ui::UILabel>();
    world.StepFrames(1);
    PurchaseModel pack;
    pack.SalePrice = 19.99;  // 1840 points, +5 %: 1932
    VipPreviewer::NewPackSelected(pack);
    EXPECT_EQ(bar.vipLevel->text(), "3");
    // The total of 2682 is past the 2350 of level 3. During the preview the label shows the bare
    // total, with no level width beside it.
    EXPECT_EQ(bar.vipProgressLabel->text(), std::to_string(750 + 1932));
    EXPECT_EQ(preview.additionalPointsLabel->text(), "+ 1932 VIP pts");
    world.RunFor(4.1);
    EXPECT_EQ(bar.vipLevel->text(), "2") << "the bar back after the preview";
    EXPECT_FALSE(preview.additionalPointsLabel->gameObject().ActiveSelf());
}

TEST_F(VipBarsFixture, Screenshot) {
    // 4600 points end in level 4, which starts at 2350 + 2100 = 4450, so the bar has to pass
    // through level 3 on the way.
    VipStatusWindow& window = Show(Bought(600, 4000));
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return Bar(window).vipLevel->text() == "3"; }, 600));
    world.RunFor(0.3);
    EXPECT_EQ(Bar(window).vipLevel->text(), "3") << "mid-climb, on its way to 4";
    SaveScreenshot(world, "vip-status-climb.png", 1);
}

}  // namespace
}  // namespace zentorra::testing
