/*
 * Runs the store's offers, popups and purchase buttons against a started test store, with a clock
 * the tests move and billing replies they can script. A test sets the player record or a stored
 * preference first, then spawns or enables the component, steps frames so it can react, and reads
 * its labels, active flags and saved keys. Preferences, the player record and the captured log are
 * the shared state through which one component's action reaches another. Order matters throughout:
 * a price or deadline has to be in place before the component that reads it runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UILabel.h"
#include "store/Offers.h"
#include "store/OutOfCreditsWindows.h"
#include "store/StoreTestSupport.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The log member is constructed before the constructor body runs, so the capture is already in
// place when StartStore executes.
class OffersTest : public testing::StoreFixture {
protected:
    OffersTest() { StartStore(); }
    engine::log::Capture log;
};

// The deadline is written to preferences only when it replaces a stored one. With no key present
// the default of now plus two hours is returned and the key stays absent.
TEST_F(OffersTest, TheOfferDeadlineIsKeptUntilItPassesAndOnlyAPassedOneIsStored) {
    const engine::DateTime start = clock().UtcNow();
    EXPECT_EQ(LimitedTimePackage::ExpirationDeadline(), start + hours(2));
    EXPECT_FALSE(prefs().HasKey(LimitedTimePackage::kDeadlineKey)) << "the default is not stored";

    struct Case {
        const char* name;
        std::string stored;
        engine::Ticks later;  // the clock's move after storing
        bool replaced;
        // Separates the two reasons for a replacement: an expired deadline is normal and stays
        // silent, while text that does not parse logs a message.
        bool warned;
    };
    // The rows pin the boundary. The stored deadline is start + 30 min: at exactly 30 minutes it
    // still stands, at 31 it is replaced, and the new one is start + 31 min + 2 h.
    const Case cases[] = {
        {"a deadline ahead is kept", (start + minutes(30)).ToString(), minutes(10), false, false},
        {"a deadline reached is kept", (start + minutes(30)).ToString(), minutes(30), false, false},
        {"a passed deadline starts a period", (start + minutes(30)).ToString(), minutes(31), true,
         false},
        {"an unreadable deadline starts a period", "soon", minutes(0), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row has moved the clock and may have logged the warning. Both are reset so
        // that the stored text, built from start, keeps its meaning and the log check sees this
        // row alone.
        clock().SetUtcNow(start);
        log.Clear();
        prefs().SetString(LimitedTimePackage::kDeadlineKey, c.stored);
        // Flushing here leaves nothing pending, so the later pending-writes check speaks only for
        // what ExpirationDeadline itself wrote.
        prefs().Flush();
        clock().Advance(c.later);
        // Read after the clock moved, because a new period counts from the moment of the check and
        // not from the old deadline.
        const engine::DateTime now = clock().UtcNow();
        const engine::DateTime deadline = LimitedTimePackage::ExpirationDeadline();
        if (c.replaced) {
            EXPECT_EQ(deadline, now + hours(2));
            EXPECT_EQ(prefs().GetString(LimitedTimePackage::kDeadlineKey), deadline.ToString());
            EXPECT_FALSE(prefs().HasPendingWrites()) << "saved at once";
        } else {
            // Dereferencing the parse result relies on the text being readable; the "soon" row
            // goes through the other branch.
            EXPECT_EQ(deadline, *engine::DateTime::Parse(c.stored));
            EXPECT_EQ(prefs().GetString(LimitedTimePackage::kDeadlineKey), c.stored);
        }
        EXPECT_EQ(log.Contains("The stored offer deadline does not read"), c.warned);
    }
}

// CountdownText works on a duration alone, so no store or fixture is started.
TEST(OfferCountdown, TheTimeLeftReadsAsHoursMinutesAndSeconds) {
    struct Case {
        engine::Ticks left;
        const char* text;
    };
    // 61 minutes and 5 seconds is 3665 s, giving 1 h, 1 min, 5 s. Part seconds are cut rather than
    // rounded (999 ms reads as zero), hours run past 24 without becoming days, and a negative
    // duration reads as zero.
    const Case cases[] = {{hours(2), "02:00:00"},
                          {minutes(61) + std::chrono::seconds(5), "01:01:05"},
                          {std::chrono::milliseconds(999), "00:00:00"},
                          {hours(26), "26:00:00"},
                          {-minutes(1), "00:00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LimitedTimePackage::CountdownText(c.left), c.text);
    }
}

TEST_F(OffersTest, TheLimitedOfferShowsTheBundleForTheLastPriceCountsDownAndBuysIt) {
    player().LastPurchasePrice(9.99f);
    auto* window = ConnectionlessPopupManager::EnableWindow<LimitedTimePackage>(0, false);
    ASSERT_NE(window, nullptr) << "the offer's template";
    LimitedTimePackage& offer = *window;
    world.StepFrames(1);
    ASSERT_TRUE(offer.Package());
    // The lookup gets the double 9.99 while the player record was given the float 9.99f, which
    // widens to about 9.98999977. The window has to arrive at the same bundle despite that
    // difference.
    const auto expected = StoreController::GetTargetPackageToPrice(Consumable::bundles, 9.99);
    ASSERT_TRUE(expected);
    EXPECT_EQ(offer.Package()->Id, expected->Id);
    EXPECT_EQ(offer.priceLabel->text(), "$" + fmt::format("{}", expected->SalePrice));
    EXPECT_EQ(offer.creditsLabel->text(), expected->Credits().Format("#,##0"));
    EXPECT_EQ(offer.expirationTimeLabel->text(), "02:00:00");

    // Two hours and one minute puts the clock a minute past the first deadline. The label is read
    // after frameSkipper frames, by which time it must have been refreshed.
    clock().Advance(hours(2) + minutes(1));
    world.StepFrames(LimitedTimePackage::frameSkipper);
    EXPECT_EQ(offer.expirationTimeLabel->text(), "02:00:00") << "a new period after the deadline";
    EXPECT_FALSE(prefs().HasKey(LimitedTimePackage::kDeadlineKey))
        << "with none stored each period counts from its check";

    // The billing reply is queued before the event goes out, so it is ready when the purchase asks
    // for it. The frames that follow let the purchase finish before the player record is read.
    billing().ScriptNext(expected->Id, {});
    engine::Events()->DispatchGlobal("buyLimitedTimePackage");
    world.StepFrames(5);
    EXPECT_EQ(player().MaxItemPurchased(), expected->Id) << "bought through the named event";
}

TEST_F(OffersTest, TheLimitedOfferAfterABundleOffersTheNextOneUp) {
    // Each bundle's price as the player record keeps it, a float.
    const auto bundles = StoreController::TranslatePackages(Consumable::bundles);
    ASSERT_GE(bundles.size(), 2u);
    // Stops one short of the end because the last bundle has no next one. Writing i + 1 < size
    // also avoids subtracting from an unsigned size, and the size check above ensures at least one
    // pass.
    for (std::size_t i = 0; i + 1 < bundles.size(); ++i) {
        player().LastPurchasePrice(static_cast<float>(bundles[i].SalePrice));
        // A new offer is spawned for each price, after the price is set, so the package it picks
        // comes from that price and not from an earlier pass.
        auto& offer = world.Spawn<LimitedTimePackage>("LimitedTimePackage " + std::to_string(i));
        world.StepFrames(1);
        ASSERT_TRUE(offer.Package());
        EXPECT_EQ(offer.Package()->Id, bundles[i + 1].Id) << "after " << bundles[i].SalePrice;
    }
}

TEST_F(OffersTest, CyclingWalksTheBundlesAndWraps) {
    auto& offer = world.Spawn<LimitedTimePackage>("LimitedTimePackage");
    const auto bundles = StoreController::TranslatePackages(Consumable::bundles);
    ASSERT_FALSE(bundles.empty());
    // The bound is inclusive, giving one call more than there are bundles. With three bundles the
    // expected indexes are 0, 1, 2, 0: the first call lands on the first bundle and the extra one
    // proves the wrap.
    for (std::size_t i = 0; i <= bundles.size(); ++i) {
        // No frame is stepped before the check, so CycleLTO has to set the package within the
        // call.
        offer.CycleLTO();
        EXPECT_EQ(offer.Package()->Id, bundles[i % bundles.size()].Id);
    }
}

TEST_F(OffersTest, TheScaledUpsellOrdersItsPackagesByPriceOrKeepsTheControllersOrder) {
    player().LastPurchasePrice(4.99f);
    const auto controllers = StoreController::GetDisplayPurchases(Consumable::credits, 3,
                                                                  PackagePreference::LAST_PURCHASE);
    // Fatal on purpose, since the code below indexes three elements.
    ASSERT_EQ(controllers.size(), 3u);
    const auto byDefault = ScaledUpsellPackages(Consumable::credits, 3, PackageOrder::DEFAULT);
    const auto byPrice = ScaledUpsellPackages(Consumable::credits, 3, PackageOrder::PRICE);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(byDefault[i].Id, controllers[i].Id);
    EXPECT_LE(byPrice[0].SalePrice, byPrice[1].SalePrice);
    EXPECT_LE(byPrice[1].SalePrice, byPrice[2].SalePrice);
    // A strict comparison on the controller's own order. If that order were already ascending, the
    // two price checks above would pass without any sorting.
    EXPECT_GT(controllers[1].SalePrice, controllers[2].SalePrice)
        << "the controller puts the anchor last, so the orders differ";
}

TEST_F(OffersTest, TheFreeItemIsOfferedUntilTakenAndTheNextStartShowsTheNormalOne) {
    auto* window = ConnectionlessPopupManager::EnableWindow<GeneralFreeItemOffer>(0, false);
    ASSERT_NE(window, nullptr) << "the offer's template";
    GeneralFreeItemOffer& first = *window;
    world.StepFrames(1);
    EXPECT_TRUE(first.isFreeOfferAvailable());
    EXPECT_TRUE(first.ShowsFreeItem());
    EXPECT_TRUE(first.freeItem->ActiveSelf());
    EXPECT_FALSE(first.normalItem->ActiveSelf());
    // The swap is checked without stepping a frame, so the call itself must toggle both items and
    // mark the offer as spent.
    first.ActivatedFreeItem();
    EXPECT_FALSE(first.freeItem->ActiveSelf()) << "swapped at once";
    EXPECT_TRUE(first.normalItem->ActiveSelf());
    EXPECT_FALSE(first.isFreeOfferAvailable());
    EXPECT_TRUE(log.Contains("Free offer has been spent..."));
    // A second component in the same store stands for the next start. It shows the normal item
    // because the spent state is kept outside the first component.
    auto& second = world.Spawn<GeneralFreeItemOffer>("Free item again");
    world.StepFrames(1);
    EXPECT_FALSE(second.ShowsFreeItem());
}

TEST(StoreMessagePopup, ThePromptPicksTheButtons) {
    struct Case {
        PromptType prompt;
        bool ok;
        bool close;
    };
    // GeneralStoreMessage returns the text and button flags as a value, so the choice of buttons
    // is tested without any objects in a scene.
    for (const Case c : {Case{PromptType::OK, true, false}, Case{PromptType::CLOSE, false, true},
                         Case{PromptType::OK_CLOSE, true, true}}) {
        const StoreMessage shown = GeneralStoreMessage("Thanks!", c.prompt, false);
        EXPECT_EQ(shown.text, "Thanks!");
        EXPECT_EQ(shown.okShown, c.ok);
        EXPECT_EQ(shown.closeShown, c.close);
    }
}

TEST_F(OffersTest, TheMessagePopupShowsTheButtonsItsPromptAsksFor) {
    auto& popup = world.Spawn<GeneralStoreMessagePopup>("Message popup");
    // The popup is spawned bare, so its label and buttons are attached by hand before Setup uses
    // them. The buttons are labels merely to obtain game objects that can be switched on and off.
    popup.messageLabel = world.Spawn<engine::ui::UILabel>("Message");
    popup.buttonOk = world.Spawn<engine::ui::UILabel>("Ok").gameObject();
    popup.buttonClose = world.Spawn<engine::ui::UILabel>("Close").gameObject();
    popup.Setup("Thanks!", PromptType::CLOSE, false);
    EXPECT_EQ(popup.messageLabel->text(), "Thanks!");
    EXPECT_FALSE(popup.buttonOk->ActiveSelf());
    EXPECT_TRUE(popup.buttonClose->ActiveSelf());
    // The same popup is set up a second time with the opposite prompt, so Setup has to switch the
    // OK button back on as well as hide Close. The key comes back from localisation unchanged
    // here.
    popup.Setup("out_of_credits", PromptType::OK, true);
    EXPECT_EQ(popup.messageLabel->text(), "out_of_credits") << "through the localisation";
    EXPECT_TRUE(popup.buttonOk->ActiveSelf());
    EXPECT_FALSE(popup.buttonClose->ActiveSelf());
}

TEST_F(OffersTest, ALimitedSaleEmptiesTheQueueAndOpensTheOfferOtherSalesDoNothing) {
    // Another window is brought on screen first, so that the sale's effect on what is already
    // showing can be seen.
    auto* other = ConnectionlessPopupManager::EnableWindow<OOCWhaleRewardWindow>();
    ASSERT_NE(other, nullptr);
    world.StepFrames(2);
    ASSERT_TRUE(other->gameObject().ActiveSelf()) << "a window on screen";

    SaleWindowManager::Instance().SetSaleAndShow("weekend");
    world.StepFrames(2);
    EXPECT_TRUE(other->gameObject().ActiveSelf());
    // GetWindow hands back the offer's window even while it is inactive, which is what lets the
    // test check that "weekend" left it closed.
    EXPECT_FALSE(
        ConnectionlessPopupManager::GetWindow<LimitedTimePackage>()->gameObject().ActiveSelf());

    SaleWindowManager::Instance().SetSaleAndShow("limited");
    world.StepFrames(2);
    EXPECT_FALSE(other->gameObject().ActiveSelf()) << "the window on screen hidden";
    EXPECT_TRUE(
        ConnectionlessPopupManager::GetWindow<LimitedTimePackage>()->gameObject().ActiveSelf());
}

TEST_F(OffersTest, EachFixedProductButtonBuysItsProduct) {
    auto& simple = world.Spawn<SimpleInAppPurchaseButton>("Simple");
    auto& bonus = world.Spawn<SpecialPurchaseButton>("Bonus offer");
    simple.PackageName = "blackjack_credits1";
    bonus.PackageName = "blackjack_buyboth1";
    // The cast gives both list entries one pointer type, which the braced list needs. Both buttons
    // are then clicked through the base type.
    for (SimpleInAppPurchaseButton* button :
         {&simple, static_cast<SimpleInAppPurchaseButton*>(&bonus)}) {
        SCOPED_TRACE(button->PackageName);
        button->OnClick();
        world.StepFrames(2);
        // The calls pile up across the loop, so the search matches the product name as well as the
        // call's prefix; the first button's request cannot satisfy the second pass.
        const auto& calls = billing().Calls();
        const bool asked =
            std::any_of(calls.begin(), calls.end(), [button](const std::string& call) {
                return call.rfind("purchaseProduct", 0) == 0 &&
                       call.find(button->PackageName) != std::string::npos;
            });
        EXPECT_TRUE(asked);
    }
}

TEST_F(OffersTest, TheFreePackageIsGrantedOnceWithItsFlagInTheSameSave) {
    // Cleared so that entry 0 below is the receipt line of this grant and not something asked
    // while the store started.
    view().asked.clear();
    PurchaseModel freebie;
    freebie.Id = StoreController::FREE_PACKAGE_ID;
    freebie.AddReward("credits", 5000);
    const engine::Decimal before = player().credits();
    StoreController& store = *StoreController::GetInstance();
    store.RedeemFreePackage(freebie);
    EXPECT_EQ(player().credits() - before, engine::Decimal(5000));
    EXPECT_EQ(prefs().GetInt(StoreController::kGotFreeItemKey), 1);
    // With nothing pending after the call, the credits and the taken flag have gone out together,
    // leaving no state where one is saved without the other.
    EXPECT_FALSE(prefs().HasPendingWrites());
    EXPECT_EQ(view().asked.at(0), "ReceiptLine credits 5000");

    // The balance is compared with the same starting value, so a second grant would show as 10000.
    // The refusal leaves 5000 and logs a message.
    store.RedeemFreePackage(freebie);
    EXPECT_EQ(player().credits() - before, engine::Decimal(5000));
    EXPECT_TRUE(log.Contains("The free package was taken already"));
}

TEST_F(OffersTest, TheRestoreButtonRemembersARestoredAdvertRemoval) {
    auto& button = world.Spawn<ButtonRestoreTransactions>("Restore");
    world.StepFrames(1);
    EXPECT_FALSE(button.gameObject().ActiveSelf()) << "hidden from the start";
    // Shown by hand, because the button hides itself at start and the later hide must be traceable
    // to the restored product.
    button.gameObject().SetActive(true);
    // An unrelated product leaves the button visible and stores nothing; the advert removal below
    // saves its key at once and hides the button.
    button.Purchased("blackjack_credits1");
    EXPECT_TRUE(button.gameObject().ActiveSelf());
    EXPECT_FALSE(prefs().HasKey(ButtonRestoreTransactions::kRestoredKey));
    button.Purchased("blackjack_removeads1");
    EXPECT_EQ(prefs().GetInt(ButtonRestoreTransactions::kRestoredKey), 2);
    EXPECT_FALSE(prefs().HasPendingWrites());
    EXPECT_FALSE(button.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace zentorra
