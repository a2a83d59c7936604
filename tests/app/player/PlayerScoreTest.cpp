/*
 * Runs PlayerScore inside a loaded scene and checks how credits and experience move from the
 * player's record to the displays. A grant changes the record at once, while a delayed one is also
 * entered in PlayerStatsUIDeductibles until its time is up, so that displays can lag behind. The
 * fixture loads the scene, listens for stats posts and records tracker output; the tests then
 * advance the world's clock to reach each delay. Player, PlayerStatsUIDeductibles and the current
 * engine are shared state, so order within a test matters.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "app/tracking/TrackerManager.h"
#include "blackjack/BlackjackApp.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::Decimal;

void BuildMachineScene() {
    testing::BuildScoredApp<BlackjackApp>();
}

class PlayerScoreTest : public testing::AppFixture {
protected:
    PlayerScoreTest() {
        // Scenes must be registered before LoadScene can build them. The listener is marked to
        // outlive scene changes, and one frame is run so that posts made while the scene starts
        // are over before the count goes back to 0.
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::RegisterScene("Lobby", [] {});
        engine::SceneManager::LoadScene("Machine");
        listener = &world.Spawn<testing::StatsListener>("Listener");
        engine::DontDestroyOnLoad(listener->gameObject());
        TrackerManager::Instance().addTracker(tracker);
        world.StepFrames(1);
        listener->posts = 0;
    }
    ~PlayerScoreTest() override { TrackerManager::Instance().removeTracker(tracker); }

    // Looks the instance up on each call. The score leaves with its scene, so a reference kept
    // across LoadScene would dangle.
    PlayerScore& score() { return *PlayerScore::Instance(); }
    Player& player() { return *App::Player(); }

    testing::StatsListener* listener = nullptr;
    std::shared_ptr<testing::RecordingTracker> tracker =
        std::make_shared<testing::RecordingTracker>();
};

TEST_F(PlayerScoreTest, AnImmediateGrant) {
    score().AddCredits(500, 0, false, true);
    // A new player starts with 500 credits, so 500 more makes 1000.
    EXPECT_EQ(player().credits(), Decimal(1000));
    EXPECT_EQ(listener->posts, 1);
    EXPECT_EQ(tracker->properties.back(), "Current Credits=1000");
}

TEST_F(PlayerScoreTest, ADelayedGrantIsInTheRecordAtOnceAndShownLater) {
    score().AddCredits(1000, 1.5, false, true);
    EXPECT_EQ(player().credits(), Decimal(1500)) << "the record has the win at once";
    EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(1000)) << "the displays hold it back";
    // The delay is 1.5 seconds: at 1.45 nothing has been posted, and at 1.55 the held-back amount
    // is released with a single post.
    world.RunFor(1.45);
    EXPECT_EQ(listener->posts, 0);
    world.RunFor(0.1);
    EXPECT_EQ(listener->posts, 1);
    EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(0));
    EXPECT_EQ(score().PendingDisplayCredits(), Decimal(0));
}

TEST_F(PlayerScoreTest, ADelayedGrantSurvivesASceneChangeAndARestart) {
    engine::test::TempDir folder;
    {
        engine::Prefs::Scoped fileStore(engine::Prefs::Open(folder / "prefs.db"));
        // Puts the starting 500 in the file. There is no explicit save after the grant, so the
        // 750.50 read later shows that the new balance is written without one.
        player().SaveState();
        score().AddCredits(Decimal::Parse("250.50").value(), 0.5, false, true);
        engine::SceneManager::LoadScene("Lobby");
        world.StepFrames(1);
        EXPECT_EQ(PlayerStatsUIDeductibles::credits(), Decimal(0))
            << "the score left with the scene and released what it held back";
    }
    {
        engine::Prefs::Scoped reopened(engine::Prefs::Open(folder / "prefs.db"));
        engine::HeadlessWorld restarted;
        engine::SceneManager::RegisterScene("Machine", BuildMachineScene);
        engine::SceneManager::LoadScene("Machine");
        EXPECT_EQ(App::Player()->credits().ToString(), "750.50");
    }
}

TEST_F(PlayerScoreTest, RemovingCredits) {
    player().SetCredits(60);
    score().RemoveCredits(100);
    EXPECT_EQ(player().credits(), Decimal(0));
    EXPECT_EQ(listener->posts, 1);
    ASSERT_FALSE(tracker->events.empty());
    // The balance stops at 0, yet the event reports the 100 asked for, not the 60 that were there.
    EXPECT_EQ(tracker->events.back(),
              R"(credits_value {"Consumable Used":"Credits","Count":"100"})");
}

TEST_F(PlayerScoreTest, TheLowCreditsPromptClosesOnlyAboveTheThreshold) {
    auto& screen = world.Spawn<GameControlUI>("GameControlUI");
    auto& prompt = engine::GameObject::Create("LowCredits");
    screen.lowCreditsSlideDownPrompt = &prompt;
    screen.lowCreditsNormalThreshold = 1000;
    player().level = 8;  // the prompt is for players above level 7
    // The threshold needs a bet ladder, which the machine in play sets.
    ASSERT_TRUE(SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 1));
    world.RunFor(2.1);  // the close asked for by the display's own start has run
    struct Case {
        int balance;
        bool closes;
    };
    // Closing takes about two seconds, so the prompt is checked at 1.9 and again at 2.1. A balance
    // equal to the threshold of 1000 leaves it open and 1001 closes it. The wait also lets one
    // case's delayed check finish before the next case opens the prompt again.
    for (const Case c : {Case{1000, false}, Case{1001, true}}) {
        prompt.SetActive(true);
        score().SetCredits(c.balance);
        world.RunFor(1.9);
        EXPECT_TRUE(prompt.ActiveSelf());
        world.RunFor(0.2);
        EXPECT_EQ(!prompt.ActiveSelf(), c.closes) << c.balance;
    }
}

TEST_F(PlayerScoreTest, TheExperienceBar) {
    auto& screen = world.Spawn<GameControlUI>("GameControlUI");
    // The label and slider members are dereferenced below, so they are given values first; the
    // coroutine then has something to write to.
    screen.expLabel = "";
    screen.levelLabel = "";
    screen.expSlider = 0.0f;
    player().experience(40);
    score().displayExp = 0;
    score().StartCoroutine(score().UpdateExperienceUI(0));
    world.RunFor(0.5);
    EXPECT_NEAR(score().displayExp.ToDouble(), 20, 1.0) << "40 points a second";
    world.RunFor(0.6);
    EXPECT_GE(score().displayExp, Decimal(40));
    EXPECT_EQ(*screen.levelLabel, "1");
    // The last frame's step may overshoot a little; the bar is not pulled back.
    EXPECT_EQ(screen.expLabel->substr(0, 3), "40.");
    // 40 points fill 0.4 of the bar, so the first level takes 100 points.
    EXPECT_NEAR(*screen.expSlider, 0.4f, 0.01f);
}

TEST_F(PlayerScoreTest, TheExperienceLabelNeverPassesAHundred) {
    auto& screen = world.Spawn<GameControlUI>("GameControlUI");
    screen.expLabel = "";
    // 500 points are far more than the 100 of the first level; the label stops at 100 percent
    // instead of showing 500.
    player().experience(500);
    score().displayExp = 0;
    score().StartCoroutine(score().UpdateExperienceUI(0));
    world.RunFor(1.2);
    EXPECT_EQ(*screen.expLabel, "100.00%");
}

TEST_F(PlayerScoreTest, BetFromAShareOfTheBalance) {
    struct Case {
        int balance;
        const char* percent;
        int bet;
    };
    // The balance is first raised to the lower limit of 3000: 1000 counts as 3000, and 2 percent
    // of that is 60, not 20. Larger results are rounded down: 61700 gives 1234, which becomes
    // 1200. The 33 from 3000 at 1.1 percent stays as it is.
    for (const Case c : {Case{1'000'000, "0.02", 20000}, Case{1000, "0.02", 60},
                         Case{61'700, "0.02", 1200}, Case{3000, "0.011", 33}}) {
        player().SetCredits(c.balance);
        EXPECT_EQ(score().GetBetFromPercentage(*Decimal::Parse(c.percent), 3000, 100'000'000),
                  Decimal(c.bet))
            << c.balance;
    }
    EXPECT_EQ(score().GetBetFromPercentage(1, 0, 100, 0), Decimal(0)) << "no base multiplier";
}

TEST_F(PlayerScoreTest, ExperiencePercentWithoutAnEconomyIsZero) {
    // Fetched before the second engine becomes current, so that Instance() is not asked again
    // under an engine that has no score of its own.
    PlayerScore& shown = score();
    shown.displayExp = 50;
    const engine::Engine withoutEconomy;  // current while it lives; its economy was never set up
    EXPECT_EQ(shown.ExperiencePercent(), 0.0f);
}

}  // namespace
}  // namespace zentorra
