/*
 * Checks how credits move around a spin: the prompts for a player running short, and the mini-game
 * that can stand between the reels stopping and the payout. A forced spin takes the bet, raises
 * BrevantoGame::playing_miniGame, waits for its window in the queue, loads the scene and is paid
 * once the game has ended. The tests step the world until each of these states appears, then
 * compare balances or the engine's SPINNING bit. Two signals are kept apart: playing_miniGame is
 * up as soon as the game is due, while the HUD's MiniGameRunning turns true once its window has
 * had its turn.
 */
#include <gtest/gtest.h>

#include "app/player/CurrencyMode.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "slots/SlotTestSupport.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/MiniGameHolds.h"
#include "slots/screen/StandInFeatures.h"
#include "store/OfferWindowTemplates.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/OtherWindowsManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;

class CreditsAndMiniGameTest : public testing::MachineScreenFixture {
protected:
    // Templates are registered before Monolith::Instance and the machine is set before
    // BuildScreen, so each step finds what it builds on. playing_miniGame is static and is lowered
    // here and in the destructor, so that a test that stops halfway cannot leave it up for the
    // next one.
    CreditsAndMiniGameTest() {
        RegisterMonolithTemplates();
        RegisterOfferWindowTemplates();
        Monolith::Instance();
        queue = OtherWindowsManager::Instance();
        engine::SceneManager::RegisterScene(kStairwayMiniGameScene, BuildStairwayMiniGameScene);
        BrevantoGame::playing_miniGame = false;
        // A machine priced by its lines, with mini-game symbols.
        slots().SetMachine(SlotMachine::Make<testing::FixtureMachine>(), 1);
        BuildScreen();
    }
    ~CreditsAndMiniGameTest() override { BrevantoGame::playing_miniGame = false; }

    void UseLadder(const std::vector<int>& rungs) {
        std::vector<Decimal> ladder;
        for (const int rung : rungs) ladder.emplace_back(rung);
        BrevantoConstants::UseLadder(std::move(ladder));
    }
    // Occupies the window queue: the mini-game's wait window cannot open until the caller
    // deactivates the returned window.
    engine::GameObject& BlockingWindow() {
        engine::GameObject& window = windows::AddChild(queue->gameObject(), "Blocking");
        window.SetActive(false);
        window.AddComponent<QueuedWindow>();
        queue->ShowWindow(window, 1);
        world.StepFrames(2);
        return window;
    }
    // Spins once with the mini-game forced, until the reels have stopped.
    void SpinIntoMiniGame() {
        // Forced only around the press, so that a later spin is not forced too. An ASSERT that
        // fails in this helper returns from the helper alone, and the calling test carries on.
        slots().debugForceMinigame = true;
        slots().PlayerPressSpinButton();
        slots().debugForceMinigame = false;
        ASSERT_TRUE(machine().minigameFeatureTriggered);
        ASSERT_TRUE(world.RunUntil([] { return BrevantoGame::playing_miniGame; }, 1200));
    }
    OtherWindowsManager* queue = nullptr;
};

TEST_F(CreditsAndMiniGameTest, TheLowCreditsThresholdIsTenUsualSpinsAtMostHalfTheTopRung) {
    machine().SetLineLevel(20);
    struct Case {
        std::vector<int> ladder;
        int threshold;
    };
    // Nothing recorded: the usual bet is the lowest rung.
    for (const Case& c : {Case{{100, 1000, 40000}, 20000}, Case{{100, 1000, 30000}, 15000}}) {
        // Zero means not worked out yet, so clearing the field forces a new calculation.
        hud().lowCreditsNormalThreshold = Decimal();
        UseLadder(c.ladder);
        EXPECT_EQ(hud().lowCreditsThreshold(), Decimal(c.threshold)) << c.ladder.back();
        // Fresh figures from this ladder would give at most 50, half of its top rung, so the
        // unchanged result shows the stored value in use.
        UseLadder({50, 100});
        EXPECT_EQ(hud().lowCreditsThreshold(), Decimal(c.threshold)) << "cached at the first use";
    }
    for (int i = 0; i < 5; ++i) CurrencyMode::makeCreditBet(100);
    const Decimal usual = CurrencyMode::getCreditBetMode();
    // Must exceed the lowest rung of 50, or the check below could not tell the recorded bet from
    // the fallback.
    ASSERT_GT(usual, Decimal(50));
    hud().lowCreditsNormalThreshold = Decimal();
    UseLadder({50, 1000, 1000000});
    EXPECT_EQ(hud().lowCreditsThreshold(), usual * Decimal(200)) << "ten spins at the usual bet";
    hud().lowCreditsNormalThreshold = Decimal();
    UseLadder({});
    EXPECT_EQ(hud().lowCreditsThreshold(), Decimal());
    EXPECT_EQ(hud().lowCreditsNormalThreshold, Decimal()) << "an empty ladder caches nothing";
}

TEST_F(CreditsAndMiniGameTest, TheLowCreditsPromptShowsAtTheThresholdAboveLevelSeven) {
    // Set directly, so the ladder plays no part. The limit is inclusive, 5,000 shows and 5,001
    // does not, and level 7 is still too low however few credits remain.
    hud().lowCreditsNormalThreshold = 5000;
    struct Case {
        int level;
        int credits;
        bool shown;
    };
    for (const Case c :
         {Case{8, 5000, true}, Case{8, 5001, false}, Case{7, 100, false}, Case{20, 0, true}}) {
        hud().lowCreditsSlideDownPrompt->SetActive(false);
        App::Player()->level = c.level;
        App::Player()->SetCredits(c.credits);
        hud().CheckLowCredits();
        EXPECT_EQ(hud().lowCreditsSlideDownPrompt->ActiveSelf(), c.shown)
            << "level " << c.level << " credits " << c.credits;
    }
}

TEST_F(CreditsAndMiniGameTest, TheMaxBetPromptShowsOnceAndTheNextPressClosesIt) {
    UseLadder({10, 100});
    machine().SetLineLevel(machine().numberOfLines());
    App::Player()->SetCredits(1000);  // the top rung costs 2,500
    engine::GameObject& prompt = *hud().notCreditsMaxBetPrompt;
    // The result tells whether this call opened the prompt. The second call closes it, and the
    // third finds it used up, though 1,000 credits are still below 2,500.
    EXPECT_TRUE(hud().ShowNotCreditsMaxBetPrompt());
    EXPECT_TRUE(prompt.ActiveSelf());
    EXPECT_FALSE(hud().ShowNotCreditsMaxBetPrompt());
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_FALSE(hud().ShowNotCreditsMaxBetPrompt());
    EXPECT_FALSE(prompt.ActiveSelf()) << "never again, even when still short";
}

TEST_F(CreditsAndMiniGameTest, AnUnpaidSpinStopsAutoSpinAndQueuesTheOutOfCreditsMessage) {
    App::Player()->SetCredits(0);
    autoSpin().StartAutoSpin();
    world.StepFrames(3);
    EXPECT_FALSE(autoSpin().autoSpinActive);
    EXPECT_FALSE(slots().HasState(SlotsEngine::AUTOSPIN));
    auto* message = ConnectionlessPopupManager::GetWindow<OutOfCreditsMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->gameObject().ActiveSelf());
}

// The wait window is queued behind another window: the spin is paid only after the mini-game.
TEST_F(CreditsAndMiniGameTest, ASpinIsPaidOnlyAfterItsMiniGameEvenWhenItsWindowWaits) {
    const Decimal charged = App::Player()->credits();
    slots().debugForceMinigame = true;
    slots().PlayerPressSpinButton();
    slots().debugForceMinigame = false;
    ASSERT_TRUE(machine().minigameFeatureTriggered);
    engine::GameObject& blocking = BlockingWindow();  // opened while the reels turn
    ASSERT_TRUE(world.RunUntil([] { return BrevantoGame::playing_miniGame; }, 1200));
    // The bet is taken before the mini-game, so later gains are measured from this balance and not
    // from charged.
    const Decimal afterBet = App::Player()->credits();
    EXPECT_LT(afterBet, charged);
    world.RunFor(20);
    EXPECT_TRUE(slots().HasState(SlotsEngine::SPINNING)) << "not paid while the window waits";
    EXPECT_FALSE(hud().MiniGameRunning());

    // Deactivating the blocking window gives the queue's next window its turn, and only then does
    // the mini-game run.
    blocking.SetActive(false);
    ASSERT_TRUE(world.RunUntil([this] { return hud().MiniGameRunning(); }, 120));
    world.RunFor(2.1);
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(kStairwayMiniGameScene));
    EXPECT_TRUE(slots().HasState(SlotsEngine::SPINNING));
    ASSERT_TRUE(world.RunUntil([this] { return posts->miniGameEnds == 1; }, 400));
    EXPECT_FALSE(BrevantoGame::playing_miniGame);
    ASSERT_TRUE(world.RunUntil([this] { return !slots().HasState(SlotsEngine::SPINNING); }, 60));
    EXPECT_EQ(App::Player()->credits(), afterBet + machine().finalCreditPayout);
    EXPECT_GT(machine().finalCreditPayout, Decimal()) << "the mini-game symbols pay";

    const Decimal paid = App::Player()->credits();
    NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                          notification::OnMiniGameComplete);
    world.RunFor(2);
    EXPECT_EQ(App::Player()->credits(), paid) << "a second post does nothing";
    EXPECT_FALSE(BrevantoGame::playing_miniGame);
}

TEST_F(CreditsAndMiniGameTest, AMiniGameSilentFor120SecondsIsTakenAsEnded) {
    // The scene builds nothing, so no completion is posted and the 120 s limit has to end the
    // game.
    engine::SceneManager::RegisterScene("MiniGame_Silent", [] {});
    hud().miniGameLevelName = "MiniGame_Silent";
    SpinIntoMiniGame();
    ASSERT_TRUE(world.RunUntil([this] { return hud().MiniGameRunning(); }, 120));
    const double started = engine::Time::time();
    engine::log::Capture log;
    // The cap lies beyond the limit: 130 s at 60 frames a second.
    ASSERT_TRUE(world.RunUntil([] { return !BrevantoGame::playing_miniGame; }, 60 * 130));
    EXPECT_NEAR(engine::Time::time() - started, 120, 0.1);
    EXPECT_TRUE(log.Contains("did not end within 120 s"));
    EXPECT_TRUE(world.RunUntil([this] { return !slots().HasState(SlotsEngine::SPINNING); }, 60));
}

TEST_F(CreditsAndMiniGameTest, AnUnregisteredMiniGameEndsAtOnce) {
    hud().miniGameLevelName = "MiniGame_Nowhere";
    engine::log::Capture log;
    SpinIntoMiniGame();
    ASSERT_TRUE(world.RunUntil([this] { return hud().MiniGameRunning(); }, 120));
    world.RunFor(2.1);
    EXPECT_FALSE(BrevantoGame::playing_miniGame);
    EXPECT_TRUE(log.Contains("MiniGame_Nowhere"));
    EXPECT_TRUE(world.RunUntil([this] { return !slots().HasState(SlotsEngine::SPINNING); }, 60));
}

TEST_F(CreditsAndMiniGameTest, AMiniGamePlayedOutsideASpinPaysItsValueAfterItEnds) {
    machine().minigameCreditValue = Decimal(777);
    const Decimal before = App::Player()->credits();
    hud().PlayMiniGame(Decimal(), true);
    ASSERT_TRUE(world.RunUntil([this] { return posts->miniGameEnds == 1; }, 60 * 8));
    EXPECT_EQ(App::Player()->credits(), before + Decimal(777)) << "its display follows 1.3 s later";
    // A repeated completion must not pay again: the balance stays at before + 777 instead of
    // reaching before + 1,554.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                          notification::OnMiniGameComplete);
    EXPECT_EQ(App::Player()->credits(), before + Decimal(777)) << "paid once";
    EXPECT_FALSE(hud().playingMinigameOutsideSpin);
}

TEST_F(CreditsAndMiniGameTest, AMiniGameBeforeFreeSpinsKeepsTheControlsHidden) {
    // The waiting free spins are what keep the controls away: the tween factor starts at 1 and is
    // 0 after the mini-game has ended.
    machine().InsertToken(SpinType::FREESPIN, 1, 3);
    const float shown = hud().hideSpinControlsTweens[1]->tween->tweenFactor();
    ASSERT_EQ(shown, 1.0f);
    hud().PlayMiniGame(Decimal(), false);
    ASSERT_TRUE(world.RunUntil([this] { return posts->miniGameEnds == 1; }, 60 * 8));
    world.RunFor(0.5);
    EXPECT_FALSE(hud().playingMinigameMusic) << "no mini-game music before free spins";
    EXPECT_EQ(hud().hideSpinControlsTweens[1]->tween->tweenFactor(), 0.0f)
        << "the free spins follow";
    machine().ClearTokens();
}

TEST_F(CreditsAndMiniGameTest, ASpinCompleteObjectHidesWhenTheSpinEnds) {
    auto& waiting = world.Spawn<WaitForSpinComplete>("Waiting");
    world.StepFrames(1);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnSpinEnded);
    EXPECT_FALSE(waiting.gameObject().ActiveSelf());
}

TEST_F(CreditsAndMiniGameTest, MiniGameAttributesAreFoundByTheirExactName) {
    const MinigameHolder holder;
    // The result points into the holder itself, so it is good only as long as the holder lives.
    // Case matters, and an unknown name gives null.
    EXPECT_EQ(holder.GetAttributeFromName("Stairway"), &holder.Stairway);
    EXPECT_EQ(holder.GetAttributeFromName("Luck"), &holder.Luck);
    EXPECT_EQ(holder.GetAttributeFromName("stairway"), nullptr);
    EXPECT_EQ(holder.GetAttributeFromName("Bingo"), nullptr);
}

TEST_F(CreditsAndMiniGameTest, AHaltDestroyedWhileEnabledDropsOnlyItsOwnHold) {
    const int held = slots().overlayCount;
    auto& first = world.Spawn<HaltNextSpinWhileActive>("HaltA");
    auto& second = world.Spawn<HaltNextSpinWhileActive>("HaltB");
    EXPECT_EQ(slots().overlayCount, held + 2);
    // The count goes from held + 2 to held + 3 here, so losing one hold when the first object is
    // destroyed brings it back to held + 2.
    slots().AddOverlay();  // another holder
    engine::Destroy(first.gameObject());
    world.StepFrames(1);
    EXPECT_EQ(slots().overlayCount, held + 2);
    second.gameObject().SetActive(false);
    // The repeated deactivation must not release a second hold: the count drops by one, and the
    // hold added by AddOverlay keeps OVERLAY set.
    second.gameObject().SetActive(false);
    EXPECT_EQ(slots().overlayCount, held + 1);
    EXPECT_TRUE(slots().HasState(SlotsEngine::OVERLAY));
    slots().RemoveOverlay();
}

}  // namespace
}  // namespace zentorra
