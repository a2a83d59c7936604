/*
 * Checks the VIP and scratch card windows around a store purchase: the help window's levels, the
 * bonus shown before buying, the points preview on the bar, and the order in which receipt, VIP
 * status and card appear. The purchase steps are installed along with the screen, so a purchase
 * through billing leaves a pending card. The windows come one at a time: collecting the receipt
 * brings the VIP status, and closing that brings the card. Each step is followed by Settle,
 * because the next window needs time to appear. Credits are read after buying and again after the
 * card, so the difference is the prize alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/UILabel.h"
#include "progression/vip/ScratchCard.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/VipBars.h"
#include "progression/vip/VipHandler.h"
#include "store/ProgressionPurchaseSteps.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/StoreFrontWindow.h"
#include "store/screen/StoreTabs.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

// The store as the game puts it together: the VIP windows and the scratch card in it, and the
// purchase chain drawing each paid package's card.
class StoreVipWindowsTest : public testing::StoreScreenFixture {
protected:
    StoreVipWindowsTest() {
        // Installed before StartScreen, so the app starts with the steps already in place.
        InstallProgressionPurchaseSteps();
        StartScreen();
    }
    // Waits as well as opens, so callers can press buttons at once.
    void OpenCredits() {
        controller().ShowBuyWindow(Consumable::credits, "none");
        Settle();
    }
    // Looked up on each call and thrown for when absent, so a missing bar ends the test with a
    // message.
    static VIPBarDisplay& StoreBar() {
        auto* bar = screen().storeWindow->GetComponentInChildren<VIPBarDisplay>(true);
        if (bar == nullptr) throw std::runtime_error("no VIP bar in the store");
        return *bar;
    }
    static StoreTabContentsRadio& CreditsRadio() {
        for (auto* radio :
             screen().storeTabs->tabContentsRoot->GetComponentsInChildren<StoreTabContentsRadio>(
                 true)) {
            if (radio->TabType == Consumable::credits) return *radio;
        }
        throw std::runtime_error("no credits tab");
    }
    // An unset label gives a text that matches no expected value, so the check fails readably
    // instead of using a null reference.
    static std::string Text(const engine::Ref<engine::ui::UILabel>& label) {
        return label ? label->text() : "(none)";
    }
};

TEST_F(StoreVipWindowsTest, TheBarsHelpListsEveryLevelsPerks) {
    OpenCredits();
    Press(StoreBar().gameObject(), "VipHelpButton");
    Settle();
    ASSERT_TRUE(Up(screen().vipHelpWindow)) << "the bar's ? opens the help window";
    const auto& plates = screen().vipHelpWindow->GetComponent<VipHelpWindow>()->vipPlates;
    ASSERT_EQ(static_cast<std::int32_t>(plates.size()), VipHandler::GetMaxVIPLevel())
        << "a plate per level";
    // Plates count from 0 and levels from 1, so plate 24 is level 25. The first two levels and a
    // high one are sampled.
    const struct {
        std::size_t plate;
        const char* level;
        const char* purchase;
        const char* club;
    } cases[] = {{0, "1", "+0%", "0"}, {1, "2", "+10%", "10"}, {24, "25", "+400%", "800"}};
    for (const auto& c : cases) {
        const VipHelpLevelPlate& plate = *plates[c.plate];
        EXPECT_EQ(Text(plate.vipLevelLabel), c.level);
        EXPECT_EQ(Text(plate.purchasePercentLabel), c.purchase) << c.level;
        EXPECT_EQ(Text(plate.freeClubPointsLabel), c.club) << c.level;
    }
    EXPECT_EQ(Text(plates[0]->loginBonusPercentLabel), "+0%");
    EXPECT_EQ(Text(plates[0]->vipPointsPercentLabel), "+0%");
}

// Sets the money spent and the VIP points separately, since the first decides whether the
// first-purchase bonus applies and the second decides the level's own.
TEST_F(StoreVipWindowsTest, TheStoreShowsTheVipBonusAPurchaseWillBeGranted) {
    // A first purchase gets the first-purchase bonus; after it, the VIP level's own.
    const struct {
        // With nothing spent the bonus is 200% whatever the level. After that the percentages
        // agree with the help window: 1,840 points give the 10% of level 2, and ten million give
        // the 400% of level 25.
        float spent;
        std::int32_t points;
        const char* header;
        const char* row;
    } cases[] = {{0, 0, "+200% ON FIRST PURCHASE", "+ 200% ="},
                 {19.99F, 1840, "+10% ON ALL PURCHASES", "+ 10% ="},
                 {5000, 10000000, "+400% ON ALL PURCHASES", "+ 400% ="}};
    for (const auto& c : cases) {
        player().TotalPurchase(c.spent);
        player().VipPonts(c.points);
        OpenCredits();
        screen().RefreshTabs();  // as after a purchase
        world.StepFrames(1);
        // Used only in the failure messages, to show which level the points led to.
        const std::int32_t level = VipHandler::GetVIPLevel(-1);
        EXPECT_EQ(Text(screen().storeWindow->GetComponent<StoreFrontWindow>()->VipBonusLabel),
                  c.header)
            << "VIP level " << level;
        EXPECT_EQ(Text(CreditsRadio().radioButtons[0]->purchasePercentLabel), c.row)
            << "VIP level " << level;
        // Closes the store so that the next case opens it afresh with its own player.
        screen().CloseStore();
        Settle();
    }
}

TEST_F(StoreVipWindowsTest, AnotherPackageSelectedPreviewsItsPointsOnTheBarForAWhile) {
    OpenCredits();
    StoreTabContentsRadio& radio = CreditsRadio();
    ASSERT_GE(radio.radioButtons.size(), 2u);
    // Two selections in a row: the preview must show the points of the last one, row 0, not those
    // of row 1 or the sum of both.
    radio.Selected(*radio.radioButtons[1]);
    radio.Selected(*radio.radioButtons[0]);
    world.StepFrames(1);
    const auto* preview = StoreBar().GetComponent<VipBarDisplayPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->additionalPointsLabel);
    const PurchaseModel& picked = radio.radioButtons[0]->package;
    // The label shows the points the purchase would add, so the player's present total is taken
    // off the total after it.
    const std::int32_t gained =
        VipHandler::HypothesizeTotalVIPPointsFromPurchase(picked) - VipHandler::TotalPlayerPoints();
    EXPECT_TRUE(preview->additionalPointsLabel->gameObject().ActiveInHierarchy());
    EXPECT_EQ(preview->additionalPointsLabel->text(), "+ " + std::to_string(gained) + " VIP pts");
    // Half a second more than the preview lasts, so the label must be gone by then.
    world.RunFor(preview->previewSeconds + 0.5);
    EXPECT_FALSE(preview->additionalPointsLabel->gameObject().ActiveInHierarchy())
        << "the bar comes back";
}

TEST_F(StoreVipWindowsTest, APurchaseShowsTheVipStatusThenItsScratchCardWhichPaysOnce) {
    ScratchCardHandler::toggleIter(true);  // the first card of the cycle: 10 %
    OpenCredits();
    // Leaves the receipt on screen and the card pending; the card has to wait until both the
    // receipt and the VIP status are closed.
    Buy("blackjack_credits1");
    Settle();
    Press(screen().storeReceiptQueue->storeReceiptDisplay->gameObject(), "CollectButton");
    Settle();
    ASSERT_TRUE(Up(screen().vipStatusWindow)) << "the VIP status after the receipt";
    const auto& status = *screen().vipStatusWindow->GetComponent<VipStatusWindow>();
    EXPECT_NE(Text(status.vipPointsGainedRecentlyLabel).find('+'), std::string::npos);
    EXPECT_FALSE(Up(screen().scratchCard)) << "one window at a time";

    Press(*screen().vipStatusWindow, "CloseButton");
    Settle();
    ASSERT_TRUE(Up(screen().scratchCard)) << "the card after the VIP status";
    auto& card = *screen().scratchCard->GetComponent<ScratchCard>();
    EXPECT_EQ(card.scratchCardType, ScratchCardType::FREE_CREDITS_10);
    // Copied before the card is paid, so the later comparison does not depend on what the card
    // holds afterwards.
    const engine::Decimal prize = card.reward;
    EXPECT_GT(prize, engine::Decimal());
    EXPECT_EQ(Text(card.rewardLabel), "+" + prize.Format("#,##0"));
    EXPECT_FALSE(card.isRevealed());

    // Read after the purchase has been credited, so that only the card's prize can change the
    // balance.
    const engine::Decimal before = player().credits();
    card.OnClickScratchButton();
    world.RunFor(3.5);
    card.RewardAnimateOut();
    // The second call stands for a repeated press: the first has paid the card and taken it off
    // the pending list, so this one must add nothing.
    card.RewardAnimateOut();
    Settle();
    EXPECT_EQ(player().credits() - before, prize) << "paid once";
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
    EXPECT_FALSE(Up(screen().scratchCard));
    EXPECT_FALSE(ScratchCard::scratchCardSetup());
}

TEST_F(StoreVipWindowsTest, TwoPurchasesCardsAreOfferedOneAfterTheOtherEachPaidOnce) {
    ScratchCardHandler::toggleIter(true);  // 10 %, then 25 %
    OpenCredits();
    Buy("blackjack_credits1");
    Buy("blackjack_credits1");
    Settle();
    // A copy, so both amounts stay readable as cards are paid and leave the pending list.
    const auto cards = ScratchCardHandler::PendingCards();
    ASSERT_EQ(cards.size(), 2u);
    const engine::Decimal before = player().credits();
    // Each purchase has its own receipt to collect. A VIP status may follow it and would hold up
    // what comes next, so it is closed whenever it is up.
    for (int receipt = 0; receipt < 2; ++receipt) {
        Press(screen().storeReceiptQueue->storeReceiptDisplay->gameObject(), "CollectButton");
        Settle();
        if (Up(screen().vipStatusWindow)) Press(*screen().vipStatusWindow, "CloseButton");
        Settle();
    }
    ASSERT_TRUE(Up(screen().scratchCard));
    auto& card = *screen().scratchCard->GetComponent<ScratchCard>();
    EXPECT_EQ(card.reward, cards[0].amount) << "the card that waited longest first";
    card.OnClickScratchButton();
    world.RunFor(3.5);
    card.RewardAnimateOut();
    Settle();
    // Goes on closing any VIP status still waiting, and after each round checks that the store has
    // not brought the paid card back.
    for (int window = 0; window < 3; ++window) {
        if (Up(screen().vipStatusWindow)) Press(*screen().vipStatusWindow, "CloseButton");
        Settle();
        EXPECT_FALSE(Up(screen().scratchCard)) << "the store does not show the paid card again";
    }
    ASSERT_EQ(ScratchCardHandler::PendingCards().size(), 1u);
    ASSERT_TRUE(ScratchCard::scratchCardSetup()) << "the second card is offered next";
    // The second card is fetched from the popup manager, not from the store screen, where the
    // first one was shown.
    ScratchCard* next = ConnectionlessPopupManager::GetWindow<ScratchCard>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->reward, cards[1].amount);
    // Paid without scratching: this call alone grants the prize and removes the card from the
    // pending list.
    next->RewardAnimateOut();
    Settle();
    // The balance was read before either card was paid, so a card paid twice or not at all would
    // break the sum.
    EXPECT_EQ(player().credits() - before, cards[0].amount + cards[1].amount) << "each paid once";
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
}

}  // namespace
}  // namespace zentorra
