/*
 * Checks that the secret gift is paid when its window closes, once for each showing, and that the
 * teaser and the gift window name the next gift level. The fixture builds a scored app, registers
 * the window templates and sets the level to 5 before any window is opened. It also records each
 * change of the gift indicator, so a test can compare the whole order of calls.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "appui/screens/WindowTemplates.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/SecretGift.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

class SecretGiftFixture : public AppFixture {
protected:
    SecretGiftFixture() {
        BuildScoredApp();
        RegisterWindowTemplates();
        RegisterSecretGiftWindows();
        Economy::setLevel(5);  // the first gift level reached: the economy moves on to the next
        BonusServices::Current().toggleGiftIndicator = [this](bool shown) {
            indicator.push_back(shown);
        };
    }
    static Player& player() { return *App::Player(); }

    std::vector<bool> indicator;
};

TEST_F(SecretGiftFixture, TheGiftPaysOnceWhenItsShowingCloses) {
    auto* gift = ConnectionlessPopupManager::EnableWindow<SecretGiftAnimation>(128, false);
    ASSERT_NE(gift, nullptr);
    // The label is read only after a frame has run with the window enabled.
    world.StepFrames(1);
    EXPECT_EQ(gift->giftLabel->text(), "  100");
    const Decimal before = player().credits();
    // Closing is the paying step, so the balance is taken just before it and compared just after.
    gift->gameObject().SetActive(false);
    EXPECT_EQ(player().credits() - before, Decimal(100));
    EXPECT_FALSE(prefs().HasPendingWrites()) << "saved";
    // The whole history is compared: the indicator goes off once and then on once, with no further
    // calls.
    EXPECT_EQ(indicator, (std::vector<bool>{false, true}));
    gift->gameObject().SetActive(true);
    gift->gameObject().SetActive(false);
    EXPECT_EQ(player().credits() - before, Decimal(200)) << "a second showing pays its own";
}

TEST_F(SecretGiftFixture, AGiftWindowNeverShownPaysNothing) {
    // GetWindow fetches the window without showing it, so no amount is armed and switching it off
    // has nothing to pay.
    auto* gift = ConnectionlessPopupManager::GetWindow<SecretGiftAnimation>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->armedAmount());
    const Decimal before = player().credits();
    gift->gameObject().SetActive(false);
    EXPECT_EQ(player().credits(), before);
}

TEST_F(SecretGiftFixture, TheTeaserAndTheWindowNameTheNextGiftLevel) {
    auto* teaser = ConnectionlessPopupManager::EnableWindow<SecretGiftTeaser>(128, false);
    auto* window = ConnectionlessPopupManager::EnableWindow<SecretGiftWindow>(128, false);
    world.StepFrames(1);
    // At level 5 both windows must give 20, the level of the next gift, not the one already
    // reached.
    EXPECT_EQ(teaser->lvlLabel->text(), "20");
    EXPECT_EQ(window->levelCounterLabel->text(), "20");
    EXPECT_NE(window->levelDetailsLabel->text().find("20"), std::string::npos);
}

}  // namespace
}  // namespace zentorra::testing
