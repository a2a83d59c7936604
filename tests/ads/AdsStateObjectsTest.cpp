/*
 * Checks two components that switch other objects on and off. SlotsRemoveAdsTagHandler finds
 * objects by tag and updates them when it is added and again on a notification, while
 * EarnMoreBuyMoreManager sets its two buttons when its own object becomes active.
 */
#include <gtest/gtest.h>

#include "ads/AdsStateObjects.h"
#include "app/AppTestSupport.h"

namespace zentorra {
namespace {

class AdsStateObjectsTest : public testing::AppFixture {
protected:
    // The record and the stored preference both say 1, that no removal was bought, so only a
    // purchase total can make the player a purchaser.
    AdsStateObjectsTest() : app_(testing::BuildScoredApp()) {
        prefs().SetInt("player_no_ads", 1);
        App::Player()->no_ads = 1;
    }

    App& app_;
};

TEST_F(AdsStateObjectsTest, TaggedObjectsFollowWhetherAdvertsMayShowInactiveOnesIncluded) {
    auto& root = engine::GameObject::Create("Screen");
    auto& offer = engine::GameObject::Create("RemoveAdsOffer");
    offer.SetTag(SlotsRemoveAdsTagHandler::kTag);
    offer.SetParent(&root);
    // Hidden before the handler is added, so finding it and showing it both prove that inactive
    // objects are searched.
    offer.SetActive(false);
    auto& other = engine::GameObject::Create("Title");
    other.SetParent(&root);
    auto& handler = root.AddComponent<SlotsRemoveAdsTagHandler>();
    EXPECT_EQ(handler.RemoveAdsObjects().size(), 1u);
    EXPECT_TRUE(offer.ActiveSelf()) << "a player who bought nothing may see adverts";
    App::Player()->TotalPurchase(2.99f);
    // The handler looks at the purchase again when this notification arrives.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnLevelUp);
    EXPECT_FALSE(offer.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf()) << "untagged objects are left alone";
}

TEST_F(AdsStateObjectsTest, TheEarnMoreButtonStaysHiddenAndBuyMoreFollowsItsSwitch) {
    for (const bool buyMore : {false, true}) {
        SCOPED_TRACE(buyMore);
        auto& buy = engine::GameObject::Create("BuyMore");
        auto& earn = engine::GameObject::Create("EarnMore");
        auto& object = engine::GameObject::Create("EarnMoreBuyMore");
        // Kept inactive while the buttons and the switch are assigned; activating it afterwards
        // lets the manager act with its fields filled.
        object.SetActive(false);
        auto& manager = object.AddComponent<EarnMoreBuyMoreManager>();
        manager.BuyMoreButton = &buy;
        manager.EarnMoreButton = &earn;
        manager.showBuyMoreForNonPurchasers = buyMore;
        object.SetActive(true);
        EXPECT_EQ(buy.ActiveSelf(), buyMore);
        EXPECT_FALSE(earn.ActiveSelf());
    }
}

}  // namespace
}  // namespace zentorra
