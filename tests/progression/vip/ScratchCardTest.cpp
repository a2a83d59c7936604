/*
 * Covers scratch cards from the prize draw to the payment, along with the coating that is
 * scratched away. A purchase draws a card and stores it in a pending list; the window takes cards
 * from that list, and collecting one pays it and removes it in one save. A card closed without
 * payment stays listed and is offered again. Window tests must advance the headless world, because
 * opening, revealing and closing take frames or seconds. The layer tests work on pixels alone and
 * need no application.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITexture.h"
#include "progression/ScreenshotSupport.h"
#include "progression/vip/ScratchCard.h"
#include "progression/vip/ScratchCardHandler.h"
#include "progression/vip/ScratchLayer.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

// The defaults describe a paid credit package, the kind that earns a card. Tests change one
// argument at a time to lose that right.
PurchaseModel CreditsPackage(std::int64_t credits, double price = 4.99,
                             Consumable kind = Consumable::credits) {
    PurchaseModel purchase({{"credits", credits}});
    purchase.Id = "blackjack_credits3";
    purchase.PurchaseType = kind;
    purchase.SalePrice = price;
    return purchase;
}

struct AmountCase {
    ScratchCardType type;
    std::int64_t credits;
    const char* amount;
};

TEST(ScratchCardPrize, IsAShareOfThePackageOrTheJackpot) {
    // Shares come out as whole credits with the fraction gone: 25 % of 12345 is 3086.25 and gives
    // 3086. The jackpot ignores the package size. In the last row half of 2^40 is about 550
    // billion, far past the 32-bit limit, so the prize stops at 2147483647.
    const AmountCase cases[] = {
        {ScratchCardType::FREE_CREDITS_10, 12345, "1234"},
        {ScratchCardType::FREE_CREDITS_25, 12345, "3086"},
        {ScratchCardType::FREE_CREDITS_50, 12345, "6172"},
        {ScratchCardType::JACKPOT, 12345, "4500000"},
        {ScratchCardType::JACKPOT, 1, "4500000"},
        {ScratchCardType::NONE, 12345, "0"},
        {ScratchCardType::INSTANT_BONUS_UPSELL, 12345, "0"},
        // Credits beyond 32 bits: the prize saturates.
        {ScratchCardType::FREE_CREDITS_50, std::int64_t{1} << 40, "2147483647"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScratchCardAmount(c.type, Decimal(c.credits)).ToString(), c.amount)
            << static_cast<int>(c.type);
    }
}

class ScratchFixture : public AppFixture {
protected:
    // The card's window is registered before any test asks the popup manager for it by type.
    ScratchFixture() {
        BuildScoredApp();
        RegisterWindowTemplates();
        RegisterScratchCard();
    }

    static Player& player() { return *App::Player(); }
    static ScratchCardHandler& handler() { return ScratchCardHandler::Instance(); }
    // A purchase as the purchase chain runs it: the card drawn, then the one save.
    PurchaseModel Purchase(PurchaseModel purchase) {
        // The handler writes the card type, the prize and any extra credits into the purchase it
        // is given. Working on a by-value parameter and returning it lets tests inspect the result
        // without changing their own package.
        handler().ProcessPurchase(purchase, grants.Reward());
        player().SaveState();
        return purchase;
    }
    // Dereferences the lookup directly, so it suits only tests where the window is known to exist.
    ScratchCard& Window() { return *ConnectionlessPopupManager::GetWindow<ScratchCard>(); }

    // Stands in for the function that pays the player, noting each grant as text such as "credits
    // 2500". The returned function holds a pointer to this object, so it must not be called after
    // the fixture is gone.
    struct Grants {
        std::vector<std::string> lines;
        VipHandler::RewardPlayer Reward() {
            return [this](Consumable kind, std::int64_t amount) {
                lines.push_back(std::string(ConsumableName(kind)) + " " + std::to_string(amount));
            };
        }
    } grants;
};

TEST_F(ScratchFixture, OnlyPaidCreditPackagesGetACard) {
    // Each package fails on one point alone: the first two have a price but aren't plain credits,
    // and the last two are credits with a price of zero or below.
    const PurchaseModel none[] = {CreditsPackage(1000, 4.99, Consumable::keys),
                                  CreditsPackage(1000, 4.99, Consumable::bundles),
                                  CreditsPackage(1000, 0), CreditsPackage(1000, -1)};
    for (const auto& package : none) {
        const PurchaseModel purchase = Purchase(package);
        EXPECT_EQ(purchase.TypeOfScratchcard, ScratchCardType::NONE);
        EXPECT_EQ(purchase.ScratchCardAmount, Decimal());
    }
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
    const PurchaseModel paid = Purchase(CreditsPackage(1000));
    EXPECT_NE(paid.TypeOfScratchcard, ScratchCardType::NONE);
    EXPECT_GT(paid.ScratchCardAmount, Decimal());
    ASSERT_EQ(ScratchCardHandler::PendingCards().size(), 1u);
    // The prize is fixed at purchase time, so the stored card must carry the same amount as the
    // purchase.
    EXPECT_EQ(ScratchCardHandler::PendingCards()[0].amount, paid.ScratchCardAmount);
}

TEST_F(ScratchFixture, TheDebugCycleGoesThroughEveryPrizeAndNone) {
    // Replaces the random draw with a fixed order, and five purchases make one full round of it.
    ScratchCardHandler::toggleIter(true);
    std::vector<ScratchCardType> types;
    for (int i = 0; i < 5; ++i) types.push_back(Purchase(CreditsPackage(1000)).TypeOfScratchcard);
    EXPECT_EQ(types, (std::vector<ScratchCardType>{
                         ScratchCardType::FREE_CREDITS_10, ScratchCardType::FREE_CREDITS_25,
                         ScratchCardType::FREE_CREDITS_50, ScratchCardType::JACKPOT,
                         ScratchCardType::NONE}));
}

TEST_F(ScratchFixture, TheDrawFollowsTheWeights) {
    std::map<ScratchCardType, int> counts;
    // Enough draws to make the limits tight. At 50 % the standard deviation is the root of 100000
    // × 0.5 × 0.5, about 158, and four of them come to about 632, hence the 640 below.
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++counts[handler().GetTypeOfScratchcard()];
    // Four standard deviations around 50 %, 30 % and 19.98 %.
    EXPECT_NEAR(counts[ScratchCardType::FREE_CREDITS_10], 50000, 640);
    EXPECT_NEAR(counts[ScratchCardType::FREE_CREDITS_25], 30000, 590);
    EXPECT_NEAR(counts[ScratchCardType::FREE_CREDITS_50], 19980, 510);
    // The remaining 0.02 % means about 20 jackpots in 100000 draws, with a deviation near 4.5, so
    // 60 leaves ample room. Only an upper limit is set because so rare a prize has a wide relative
    // spread.
    EXPECT_LE(counts[ScratchCardType::JACKPOT], 60);
    EXPECT_EQ(counts[ScratchCardType::NONE], 0);
}

TEST_F(ScratchFixture, APendingUpsellIsPaidWithTheNextPurchaseInsteadOfACard) {
    handler().currentUpsellId = "blackjack_credits3";
    // The fraction is left out of the payment: 2500.7 pays 2500, and with the package's 1000 the
    // purchase reports 3500.
    handler().currentExtraAmount = *Decimal::Parse("2500.7");
    const PurchaseModel purchase = Purchase(CreditsPackage(1000));
    EXPECT_EQ(purchase.TypeOfScratchcard, ScratchCardType::NONE);
    EXPECT_EQ(purchase.Credits(), Decimal(3500));
    EXPECT_EQ(grants.lines, (std::vector<std::string>{"credits 2500"}));
    // Clearing the id is what keeps the next purchase from paying the same upsell again.
    EXPECT_TRUE(handler().currentUpsellId.empty());
}

TEST_F(ScratchFixture, CardsOfSeveralPurchasesAreOfferedInTurnEachPaidOnce) {
    ScratchCardHandler::toggleIter(true);  // 10 %, then 25 %
    Purchase(CreditsPackage(10000));
    Purchase(CreditsPackage(10000));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    // The window needs a frame after being shown before its state and labels are read.
    world.StepFrames(1);
    ScratchCard& card = Window();
    EXPECT_TRUE(card.gameObject().ActiveSelf());
    EXPECT_EQ(card.rewardLabel->text(), "+1,000");

    const Decimal before = player().credits();
    card.OnClickScratchButton();
    // The close button appears only once the reveal has played out, which takes about three
    // seconds.
    world.RunFor(3.1);
    EXPECT_TRUE(card.closeButton->ActiveSelf());
    card.RewardAnimateOut();
    // The second call imitates a double tap. The card must pay 1000 once, not 2000.
    card.RewardAnimateOut();
    EXPECT_EQ(player().credits() - before, Decimal(1000));
    EXPECT_FALSE(prefs().HasPendingWrites()) << "the payment and the list in one save";
    // Long enough for the closing animation to end and for the window to come back with the next
    // pending card.
    world.RunFor(0.6);
    EXPECT_TRUE(card.gameObject().ActiveSelf()) << "the next card follows";
    EXPECT_EQ(card.rewardLabel->text(), "+2,500");
    card.OnClickScratchButton();
    world.RunFor(3.1);
    card.RewardAnimateOut();
    world.RunFor(0.6);
    // Both prizes together, 1000 from the 10 % card and 2500 from the 25 % card, measured from the
    // balance before the first.
    EXPECT_EQ(player().credits() - before, Decimal(3500));
    EXPECT_FALSE(card.gameObject().ActiveSelf());
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
    EXPECT_FALSE(ScratchCard::ShowNextPendingCard());
}

TEST_F(ScratchFixture, ACardClosedUnpaidIsOfferedAgain) {
    Purchase(CreditsPackage(10000));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    world.StepFrames(1);
    // Closes by the path that pays nothing, so the card must still be in the list when the window
    // looks for the next one.
    Window().NoRewardAnimateOut();
    world.RunFor(0.6);
    EXPECT_TRUE(Window().gameObject().ActiveSelf());
    EXPECT_EQ(ScratchCardHandler::PendingCards().size(), 1u);
}

TEST_F(ScratchFixture, AnUpsellCardPaysNothingWhenCollected) {
    ASSERT_TRUE(ConnectionlessPopupManager::GetWindow<ScratchCard>());
    // Set up directly, without a purchase or a pending entry, because this type of card isn't
    // drawn in the tests above. For an amount of 500 the label reads 1,000, twice the amount.
    Window().SetUpScratcher({"x", ScratchCardType::INSTANT_BONUS_UPSELL, Decimal(500), 1.99},
                            MakeSilverLayer(64, 32));
    EXPECT_EQ(Window().amountLabel->text(), "1,000");
    EXPECT_EQ(Window().closeButtonLabel->text(), "Continue");
    EXPECT_FALSE(Window().instantUpsellButton->ActiveSelf()) << "hidden without an upsell package";
    const Decimal before = player().credits();
    Window().RewardAnimateOut();
    EXPECT_EQ(player().credits(), before);
}

TEST_F(ScratchFixture, DamagedPendingCardsAreDroppedWithALogLine) {
    // The warnings are expected here, so they are kept out of the test output and counted through
    // the capture instead. Echo is a global setting and has to be turned back on at the end.
    engine::log::SetEcho(false);
    engine::log::Capture log;
    // Three entries are bad in one way each: a type of 9, a negative amount and no id. Each costs
    // one warning, and none of them takes the good entry "c" down with it.
    prefs().SetString(ScratchCardHandler::kPendingKey,
                      R"([{"id":"a","type":9,"amount":"5"},{"id":"b","type":2,"amount":"-5"},)"
                      R"({"type":2,"amount":"5"},{"id":"c","type":3,"amount":"250"}])");
    const auto cards = ScratchCardHandler::PendingCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].purchaseId, "c");
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 3u);
    // Text that isn't JSON at all gives an empty list rather than an error.
    prefs().SetString(ScratchCardHandler::kPendingKey, "{oops");
    EXPECT_TRUE(ScratchCardHandler::PendingCards().empty());
    engine::log::SetEcho(true);
}

TEST_F(ScratchFixture, ACardShownUnpreparedClosesItself) {
    engine::log::SetEcho(false);
    engine::log::Capture log;
    // Opens the window without SetUpScratcher, so it has no card to show. It must log an error and
    // be gone after one frame rather than stay on screen empty.
    ScratchCard* card =
        ConnectionlessPopupManager::EnableWindow<ScratchCard>(ScratchCard::kPriority, false);
    ASSERT_NE(card, nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(card->gameObject().ActiveSelf());
    EXPECT_GE(log.Count(engine::log::Level::Error), 1u);
    engine::log::SetEcho(true);
}

TEST(ScratchLayerTest, RevealsAtNinetyPercentCountingEachPixelOnce) {
    ScratchLayer layer(MakeSilverLayer(40, 20));
    // 90 % of the 40 × 20 = 800 pixels is 720.
    EXPECT_EQ(layer.scratchRevealThreshold, 720);
    const int first = layer.ScratchPoint(20, 10);
    EXPECT_GT(first, 0);
    // Only pixels that were still coated count, so going over the same place cannot push the card
    // towards its reveal.
    EXPECT_EQ(layer.ScratchPoint(20, 10), 0) << "the same spot twice counts once";
    EXPECT_EQ(layer.revealScratchCount, first);
    // Steps of 4 sweep the whole layer, and the threshold test ends the sweep as soon as enough is
    // cleared.
    for (int y = 0; y < 20 && !layer.ReachedThreshold(); y += 4) {
        for (int x = 0; x < 40; x += 4) layer.ScratchPoint(x, y);
    }
    EXPECT_TRUE(layer.ReachedThreshold());
    layer.Reset();
    EXPECT_EQ(layer.revealScratchCount, 0);
    // Each pixel takes four bytes with alpha last, so index 3 is the opacity of the first pixel. A
    // reset must bring back the coating as well as the count.
    EXPECT_EQ(layer.texture()->Pixels()[3], 255);
}

TEST(ScratchLayerTest, EdgesAreClearedWithoutReachingOutside) {
    ScratchLayer layer(MakeSilverLayer(64, 32));
    const auto uploads = layer.uploads();
    // Both points lie outside the 64 × 32 layer, the second far beyond it. Each is still expected
    // to clear the corner nearest to it.
    layer.ScratchPoint(-10, -10);
    layer.ScratchPoint(1000, 1000);
    EXPECT_EQ(layer.uploads(), uploads + 2) << "one upload a sample";
    const auto pixels = layer.texture()->Pixels();
    EXPECT_EQ(pixels[3], 0) << "the top-left corner";
    EXPECT_EQ(pixels[pixels.size() - 1], 0) << "the bottom-right corner";
    // The pixel at column 32 of row 16 has its alpha at (16 × 64 + 32) × 4 + 3 = 4227.
    EXPECT_EQ(pixels[(16 * 64 + 32) * 4 + 3], 255) << "the middle untouched";
}

TEST_F(ScratchFixture, ScratchSoundsComeAtMostEvery042Seconds) {
    Purchase(CreditsPackage(10000));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    world.StepFrames(1);
    ScratchCard& card = Window();
    // One sample a frame along a line for a second.
    for (int frame = 0; frame < 60; ++frame) {
        // Moves from 0.05 to 0.935 across at a fixed height. A single line clears too little to
        // reach the threshold, so the reveal cannot interfere with the sounds being counted.
        card.ScratchAt(0.05F + 0.015F * static_cast<float>(frame), 0.5F);
        world.StepFrames(1);
    }
    const auto* recording = engine::audio::SoundManager::Instance().recording();
    ASSERT_NE(recording, nullptr);
    // The next sound would be due at 1.26 s, after the sampling has ended.
    EXPECT_EQ(recording->effects().size(), 3u) << "at 0, after 0.42 and after 0.84 s";
    EXPECT_FALSE(card.isRevealed());
}

TEST_F(ScratchFixture, AFingerScratchesWhereItTouchesTheCard) {
    Purchase(CreditsPackage(10000));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    world.StepFrames(2);
    ScratchCard& card = Window();
    engine::GameObject& area = card.uiTexture->gameObject();
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(area);
    ASSERT_NE(camera, nullptr);
    const engine::ui::Rect rect = card.uiTexture->LocalRect();
    // Where a point of the card (0-1 across, 0-1 down) is on the window.
    const auto window = [&](float u, float v) {
        // v is measured downwards while the local rectangle's y grows upwards, hence 1 - v: a v of
        // 0 lands on the top edge, at rect.y + rect.height.
        const engine::ui::Vec2 local{rect.x + u * rect.width, rect.y + (1 - v) * rect.height};
        return camera->windowMap().ToWindow(
            engine::ui::Transform::LocalToWorldOf(area).Apply(local));
    };
    // Reads the opacity of the coating at a card position. Texture rows run from the top, so v is
    // used here without the flip made above. Both u and v must stay below 1, or the index would
    // leave its row or the texture.
    const auto alpha = [&card](float u, float v) {
        const int width = card.layer()->scratchWidth();
        const int x = static_cast<int>(u * static_cast<float>(width));
        const int y = static_cast<int>(v * static_cast<float>(card.layer()->scratchHeight()));
        const std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)) *
                                      4 +
                                  3;
        return card.layer()->texture()->Pixels()[index];
    };
    // The spots are spread apart and away from the middle. Each must still be fully coated before
    // its own touch, which shows that earlier touches cleared nothing there.
    const struct { float u, v; } touches[] = {{0.15F, 0.25F}, {0.8F, 0.7F}, {0.3F, 0.8F}};
    for (const auto& t : touches) {
        ASSERT_EQ(alpha(t.u, t.v), 255) << t.u << "," << t.v;
        // The press goes through the real input path in window coordinates, and the frames in
        // between let the interface pick it up. Lifting the finger before moving on makes each
        // touch a press of its own.
        engine::ui::UIInput::PointerDown(window(t.u, t.v));
        world.StepFrames(2);
        engine::ui::UIInput::PointerUp(window(t.u, t.v));
        world.StepFrames(1);
        EXPECT_EQ(alpha(t.u, t.v), 0) << "cleared under the finger at " << t.u << "," << t.v;
    }
    EXPECT_EQ(alpha(0.5F, 0.5F), 255) << "the middle, never touched, keeps its coating";
}

TEST_F(ScratchFixture, ScratchingPastTheThresholdReveals) {
    Purchase(CreditsPackage(10000));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    world.StepFrames(1);
    ScratchCard& card = Window();
    // Rows are 0.05 apart and samples 0.02 apart. The reveal is tested only between rows, so the
    // rest of a row is still scratched after the threshold is passed.
    for (float v = 0; v <= 1.0F && !card.isRevealed(); v += 0.05F) {
        for (float u = 0; u <= 1.0F; u += 0.02F) card.ScratchAt(u, v);
    }
    EXPECT_TRUE(card.isRevealed());
    EXPECT_GE(card.layer()->revealScratchCount, card.layer()->scratchRevealThreshold);
    world.RunFor(3.1);
    EXPECT_TRUE(card.closeButton->ActiveSelf());
    EXPECT_TRUE(card.newCardButton->ActiveSelf());
}

TEST_F(ScratchFixture, Screenshot) {
    ScratchCardHandler::toggleIter(true);
    // Set after the cycle is switched on, to pick the starting place within it. The prize is then
    // the same on each run: 25 % of 12345, or 3086.
    handler().iter = 2;  // the 25 % card
    Purchase(CreditsPackage(12345));
    ASSERT_TRUE(ScratchCard::ShowNextPendingCard());
    world.StepFrames(1);
    ScratchCard& card = Window();
    // Six strokes from 0.1 to 0.9 across and 0.2 to 0.7 down leave a coated border, so the picture
    // shows scratched and untouched areas together.
    for (int row = 0; row < 6; ++row) {
        for (int step = 0; step <= 40; ++step)
            card.ScratchAt(0.1F + 0.02F * static_cast<float>(step),
                           0.2F + 0.1F * static_cast<float>(row));
    }
    SaveScreenshot(world, "scratch-card-half.png", 2);
}

}  // namespace
}  // namespace zentorra::testing
