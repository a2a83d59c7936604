/*
 * Shows the upsell window in a started store and checks its row of package buttons, its count of
 * showings and what a click does. Each test gets the window from ShowUpsell and, where needed, its
 * row from Row. Hiding and showing the same window again tests that setup is repeated without
 * adding anything twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Prefs.h"
#include "engine/ui/UIButton.h"
#include "store/StoreTestSupport.h"
#include "store/screen/StoreTabs.h"
#include "store/screen/Upsells.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

class UpsellsTest : public testing::StoreFixture {
protected:
    UpsellsTest() {
        StartStore();
        // The last price is fixed before any upsell is shown, so each test starts from the same
        // purchase history.
        player().LastPurchasePrice(4.99f);
    }

    Upsell& ShowUpsell() {
        Upsell* upsell = ConnectionlessPopupManager::EnableWindow<Upsell>(0, false);
        EXPECT_NE(upsell, nullptr) << "the upsell's template";
        // One frame is run before the window is handed out, so the tests look at it after it has
        // come up.
        world.StepFrames(1);
        return *upsell;
    }

    static ScaledUpsell& Row(Upsell& upsell) {
        return *upsell.gameObject().GetComponentsInChildren<ScaledUpsell>(true).front();
    }
};

TEST_F(UpsellsTest, TheRowShowsTheNearestPackagesCheapestFirst) {
    Upsell& upsell = ShowUpsell();
    ScaledUpsell& row = Row(upsell);
    ASSERT_EQ(row.actualButtons.size(), 3u);
    // The expected ids come from the same package function, so this pins the row's order and
    // number and not particular packages.
    const auto expected = ScaledUpsellPackages(Consumable::credits, 3, PackageOrder::PRICE);
    ASSERT_EQ(expected.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(row.actualButtons[i]);
        EXPECT_EQ(row.actualButtons[i]->packageId, expected[i].Id) << "button " << i;
    }

    // Shown again: the same buttons, set up again, none added.
    upsell.gameObject().SetActive(false);
    upsell.gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(row.actualButtons.size(), 3u);
}

TEST_F(UpsellsTest, EachShowingIsCountedAndTheVideosGroupStaysHiddenWithoutVideos) {
    engine::Prefs::Current().SetInt(Upsell::kTimesLookedKey, 4);
    Upsell& upsell = ShowUpsell();
    // TimesOpened gives the count from before this showing: 4 was stored, 4 is reported and 5 is
    // written back.
    EXPECT_EQ(upsell.TimesOpened(), 4);
    EXPECT_EQ(engine::Prefs::Current().GetInt(Upsell::kTimesLookedKey, 0), 5);
    ASSERT_TRUE(upsell.OmniPurchaseGroup);
    EXPECT_TRUE(upsell.OmniPurchaseGroup->ActiveSelf());
    ASSERT_TRUE(upsell.EarnMoreVideosGroup) << "made from its template at the first wake";
    EXPECT_FALSE(upsell.EarnMoreVideosGroup->ActiveSelf());

    upsell.HandleSocialReceiptInviteSucceeded();
    upsell.gameObject().SetActive(false);
    upsell.gameObject().SetActive(true);
    // The invite handler and the second showing together take the stored count from 5 to 7.
    EXPECT_EQ(engine::Prefs::Current().GetInt(Upsell::kTimesLookedKey, 0), 7);
    EXPECT_EQ(upsell.gameObject().GetComponentsInChildren<ScalePurchaseOnShow>(true).size(), 1u);
}

TEST_F(UpsellsTest, AClickIsReportedAndHidesOnlyAnIndependentRow) {
    for (const bool independent : {false, true}) {
        SCOPED_TRACE(independent ? "independent" : "inside the upsell");
        Upsell& upsell = ShowUpsell();
        ScaledUpsell& row = Row(upsell);
        row.isIndependentWindow = independent;
        int clicks = 0;
        const auto id = row.PurchaseClicked.Add([&clicks](ScaledUpsell&) { ++clicks; });
        ASSERT_FALSE(row.actualButtons.empty());
        auto buttons =
            row.actualButtons.front()->gameObject().GetComponentsInChildren<engine::ui::UIButton>();
        ASSERT_FALSE(buttons.empty());
        buttons.front()->onClick();
        world.StepFrames(5);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(row.gameObject().ActiveSelf(), !independent);
        // The handler refers to this pass's own clicks, so it is removed before that variable goes
        // away.
        row.PurchaseClicked.Remove(id);
        // The independent case has hidden the row, so it is switched on again before the window is
        // put away.
        row.gameObject().SetActive(true);
        upsell.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace zentorra
