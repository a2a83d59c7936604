/*
 * Checks the player card and VIP header on the store front: how a purchase total becomes bar fill,
 * dollar text, bonus and tier colour. The total has to be set before the front opens, since
 * showing the front fills the card and starts a tween that the tests then run out. Hiding the
 * window resets the card, which lets one test open it repeatedly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"
#include "store/StoreScreenSupport.h"
#include "store/screen/StoreFrontWindow.h"
#include "store/screen/UIPlayerCard.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

class PlayerCardTest : public testing::StoreScreenFixture {
protected:
    PlayerCardTest() { StartScreen(); }
    // The store front as it shows, its card filling.
    StoreFrontWindow& OpenFront() {
        // Opened through the controller as in play; one frame is stepped before the card is used.
        controller().ShowBuyWindow(Consumable::credits, "none");
        world.StepFrames(1);
        return *screen().storeWindow->GetComponent<StoreFrontWindow>();
    }
    static bool SameColour(const engine::ui::Color& a, const engine::ui::Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& label) { return label->text(); }
};

TEST_F(PlayerCardTest, TheFrontFillsTheCardToThePlayersTotalOnASteppedTween) {
    player().TotalPurchase(249.99F);
    UIPlayerCard& card = *OpenFront().playerCard;
    EXPECT_EQ(card.dollarsSpent, 249) << "truncated";
    ASSERT_TRUE(card.isReady);
    world.RunFor(card.sliderTime / 2);
    const float half = card.progressBar->value();
    // The full scale is 1000 dollars, so 249 fills 0.249. Exponential ease-in gives about 0.03 at
    // half time, or roughly 0.008 of the bar, which is under the 0.01 floor; the floor is
    // therefore the expected value.
    const float eased = engine::tween::Evaluate(engine::tween::Ease::InExpo, 0.5F) * 0.249F;
    EXPECT_NEAR(half, std::max(eased, 0.01F), 0.01F) << "exponential ease-in, half way";
    // Rules out a linear tween, which would stand at 0.1245 here.
    EXPECT_LT(half, 0.249F / 2);
    world.RunFor(card.sliderTime);
    EXPECT_NEAR(card.progressBar->value(), 0.249F, 1e-4F);
    EXPECT_EQ(Text(card.totalSpentLabel), "$249.99")
        << "the bar fills to the dollars, the label ends on the cents";
    EXPECT_EQ(Text(card.currentBonus), "20%");
    EXPECT_TRUE(SameColour(card.barForegroundSprite->color(), card.tierColors[1])) << "tier 1";
}

TEST_F(PlayerCardTest, TheFilledCardShowsWhatThePlayerSpentToTheCent) {
    // Whole dollars show no cents, while a fraction shows two digits, as in $1000.50. The float
    // sum of 4.99 and 14.99 must still read $19.98.
    const struct {
        float total;
        const char* shown;
    } cases[] = {{19.99F, "$19.99"},
                 {4.99F + 14.99F, "$19.98"},
                 {0.99F, "$0.99"},
                 {5, "$5"},
                 {1000.5F, "$1000.50"}};
    for (const auto& c : cases) {
        player().TotalPurchase(c.total);
        UIPlayerCard& card = *OpenFront().playerCard;
        world.RunFor(card.sliderTime + 0.5);
        EXPECT_EQ(Text(card.totalSpentLabel), c.shown) << c.total;
        // The window is hidden between cases so that the next opening fills the card again from
        // the new total.
        screen().storeWindow->SetActive(false);
        world.StepFrames(1);
    }
}

TEST_F(PlayerCardTest, ASpendAboveTheLadderFillsTheBarAndStopsTheBonusAtTheLastTier) {
    player().TotalPurchase(1500);
    UIPlayerCard& card = *OpenFront().playerCard;
    world.RunFor(card.sliderTime + 0.5);
    EXPECT_FLOAT_EQ(card.progressBar->value(), 1) << "full";
    EXPECT_EQ(Text(card.totalSpentLabel), "$1500");
    EXPECT_EQ(Text(card.currentBonus), "200%");
    EXPECT_TRUE(SameColour(card.barForegroundSprite->color(), card.tierColors[5])) << "tier 5";
    screen().storeWindow->SetActive(false);
    // Read without stepping a frame: hiding resets the bar to its floor of 0.01, not to zero.
    EXPECT_FLOAT_EQ(card.progressBar->value(), 0.01F) << "reset when hidden";
}

TEST_F(PlayerCardTest, TheCompactCardCountsTheStepSinceThePreviousSpend) {
    player().TotalPurchase(150);
    UIPlayerCard& card = *OpenFront().playerCard;
    card.isSmall = true;
    card.Init();
    // The step is 150 - 100 = 50 dollars. It fills half the bar, so the compact card runs on a
    // scale of 100.
    card.TweenSlider(150, 100);
    world.RunFor(card.sliderTime + 0.5);
    EXPECT_FLOAT_EQ(card.progressBar->value(), 0.5F);
    EXPECT_EQ(Text(card.totalSpentLabel), "$50");
    EXPECT_EQ(Text(card.currentBonus), "75%") << "index 5 of the ladder";
}

TEST_F(PlayerCardTest, TheLadderShowsAsManyLabelsAsValues) {
    engine::GameObject& root = engine::GameObject::Create("Ladder");
    std::vector<engine::Ref<engine::ui::UILabel>> labels;
    // Thirteen labels against eleven values, so two are left over and must be hidden; the first
    // call passes nine to cover the opposite case.
    for (int i = 0; i < 13; ++i) {
        labels.emplace_back(windows::AddLabel(root, "Label" + std::to_string(i), {}, 20));
    }
    const std::vector<std::int32_t> values{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    const std::vector<engine::Ref<engine::ui::UILabel>> nine(labels.begin(), labels.begin() + 9);
    UIPlayerCard::UpdateLabels(nine, values, false);
    EXPECT_EQ(labels[8]->text(), "$800");
    EXPECT_FALSE(labels[9]->gameObject().ActiveSelf() && !labels[9]->text().empty());
    UIPlayerCard::UpdateLabels(labels, values, true);
    EXPECT_EQ(labels[10]->text(), "1000%");
    EXPECT_FALSE(labels[11]->gameObject().ActiveSelf());
    EXPECT_FALSE(labels[12]->gameObject().ActiveSelf());
    labels[3].Reset();
    UIPlayerCard::UpdateLabels(labels, {7, 7, 7, 7, 7}, true);
    // Label 4 keeps "400%" from the call before. Had the walk skipped the missing label 3 and gone
    // on, it would read "7%".
    EXPECT_EQ(labels[4]->text(), "400%") << "the walk stops at the first missing label";
}

TEST_F(PlayerCardTest, TheVipHeaderReadsTheFirstPurchaseOfferThenTheAllPurchasesOne) {
    StoreFrontWindow& front = OpenFront();
    EXPECT_EQ(Text(front.VipLevelLabel), "1");
    EXPECT_EQ(Text(front.VipBonusLabel), "+200% ON FIRST PURCHASE");
    screen().storeWindow->SetActive(false);
    player().TotalPurchase(19.99F);
    // No frame is stepped after showing the window again, so the header has to be refilled as it
    // becomes active.
    screen().storeWindow->SetActive(true);
    EXPECT_EQ(Text(front.VipBonusLabel), "+0% ON ALL PURCHASES") << "refilled each time it shows";
}

}  // namespace
}  // namespace zentorra
