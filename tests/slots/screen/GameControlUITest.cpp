/*
 * Checks when the low-credits prompt closes. A posted statistics update schedules a close two
 * seconds ahead, a later post replaces it, and the prompt goes only if the credits are above the
 * threshold. The cases change the credits, post or leave out the notification, and look at the
 * prompt just before and just after the close is due.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::Decimal;

// The HUD's low-credits prompt follows every "UpdatePlayerStats", whoever posts it.
class GameControlUITest : public testing::AppFixture {
protected:
    GameControlUITest() {
        engine::SceneManager::RegisterScene("Machine", [] { testing::BuildScoredApp(); });
        engine::SceneManager::LoadScene("Machine");
        screen = &world.Spawn<GameControlUI>("GameControlUI");
        prompt = &engine::GameObject::Create("LowCredits");
        screen->lowCreditsSlideDownPrompt = prompt;
        screen->lowCreditsNormalThreshold = 1000;
        App::Player()->level = 8;  // the prompt is for players above level 7
        // The threshold needs a bet ladder, which the machine in play sets.
        SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1);
        world.RunFor(2.1);  // the close asked for by the display's own start has run
        prompt->SetActive(true);
    }

    // Moves time on before it looks, so calls add up: 1.9 and then 0.2 read the prompt at 1.9 s
    // and 2.1 s.
    bool PromptOpenAfter(double seconds) {
        world.RunFor(seconds);
        return prompt->ActiveSelf();
    }

    GameControlUI* screen = nullptr;
    engine::GameObject* prompt = nullptr;
};

TEST_F(GameControlUITest, AGrantAboveTheThresholdClosesThePromptTwoSecondsLater) {
    // The player begins with 500, so the grant leads to 1100, just over the threshold of 1000. The
    // last argument decides whether the update is posted.
    PlayerScore::Instance()->AddCredits(600, 0, false, true);
    ASSERT_EQ(App::Player()->credits(), Decimal(1100));
    EXPECT_TRUE(PromptOpenAfter(1.9));
    EXPECT_FALSE(PromptOpenAfter(0.2));
}

TEST_F(GameControlUITest, ThePromptStaysWithoutANotificationOrAtTheThreshold) {
    PlayerScore::Instance()->AddCredits(600, 0, false, false);
    EXPECT_TRUE(PromptOpenAfter(2.5)) << "nothing was posted";
    // Exactly the threshold: the comparison is strict, so 1000 does not close the prompt.
    App::Player()->SetCredits(1000);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::UpdatePlayerStats);
    EXPECT_TRUE(PromptOpenAfter(2.5)) << "at the threshold the player is still low";
}

TEST_F(GameControlUITest, EachPostReplacesThePendingClose) {
    App::Player()->SetCredits(5000);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::UpdatePlayerStats);
    // The posts come at 0 s and 1.5 s. The first close would fall at 2 s, but the prompt is still
    // open at 3.4 s and closed at 3.6 s, which fits only the second one, due at 3.5 s.
    world.RunFor(1.5);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::UpdatePlayerStats);
    EXPECT_TRUE(PromptOpenAfter(1.9));
    EXPECT_FALSE(PromptOpenAfter(0.2));
}

}  // namespace
}  // namespace zentorra
