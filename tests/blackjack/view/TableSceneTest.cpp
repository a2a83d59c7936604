// The table's scene as a player meets it: every control reached by a tap on its place on the
// screen, and pictures of the table in both layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "blackjack/BlackjackScenes.h"
#include "blackjack/PointerTap.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/view/ResourceManager.h"
#include "blackjack/view/TableScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "platform/MediationSdk.h"
#include "progression/features/FeatureCreeper.h"
#include "social/ClubsLevelUpFrictionless.h"
#include "ui/WindowBuilder.h"

namespace zentorra::testing {
namespace {

using blackjack::CardCode;
using HR = blackjack::HandResult;

// Codes count ranks from zero, starting at the ace, so a number card sits one below its face: the
// 4 is code 3, the 8 is code 7, and the king is 12. All five stay below 13 and so share one suit,
// which plays no part in the results checked here.
constexpr CardCode A = 0, C4 = 3, C7 = 6, C8 = 7, K = 12;

class TableSceneTest : public AppFixture {
protected:
    // The order matters. Scenes are registered before one is loaded, and the frames after
    // LoadScene let the table come up before table() is used. Credits and level are written ahead
    // of OnDataReady so that the table starts from them. Level 10 also opens the clubs, which
    // unlock at level 8.
    TableSceneTest() {
        engine::log::SetEcho(false);
        blackjack::ResetServices();
        BlackjackScenes::Register();
        engine::SceneManager::LoadScene(BlackjackScenes::kTable);
        world.StepFrames(3);
        App::Player()->SetCredits(100000);
        App::Player()->level = 10;
        App::Player()->PLAYER_STATS()["dealerautobust"] = 100;
        Economy::setLevel(10);
        table().OnDataReady();
        world.StepFrames(2);
    }
    ~TableSceneTest() override { engine::log::SetEcho(true); }

    // This and screen() dereference what they look up, so they hold only once the table scene is
    // loaded, as the constructor sees to. They search again at each call and keep no pointer
    // across a scene change.
    static Blackjack& table() { return *Blackjack::Instance(); }
    static blackjack::TableScreen& screen() {
        return *engine::FindObjectOfType<blackjack::TableScreen>();
    }
    // Paths start below the screen's root object, with a slash between levels. A path that leads
    // nowhere gives null, which Shown reads as not shown.
    static engine::GameObject* Find(const std::string& path) {
        return screen().root->gameObject().FindChild(path);
    }

    // A tap at the control's place on screen, as a player's pointer would make it.
    void Tap(const std::string& path) { TapButton(world, Find(path), path); }
    // Steps until the table waits for the player or has settled the deal.
    void RunUntilDecision() {
        world.RunUntil(
            [] {
                const auto phase = table().round().phase();
                // The betting phase counts only with no hand in progress, so a deal still being
                // played out or paid does not pass for a finished one. With that branch the wait
                // also ends when the hand is over without another choice.
                return phase == blackjack::Round::Phase::Decision ||
                       phase == blackjack::Round::Phase::Insurance ||
                       (phase == blackjack::Round::Phase::Betting && !table().handInProgress());
            },
            2400);
        world.StepFrames(2);
    }
    void RunUntilSettled() {
        world.RunUntil(
            [] {
                // Stricter than the wait for a decision: the pending setupBetButtons call must
                // have run too. A caller can then expect the Deal button back and tap it for the
                // next deal.
                return table().round().phase() == blackjack::Round::Phase::Betting &&
                       !table().handInProgress() && !table().IsInvoking("setupBetButtons");
            },
            2400);
    }
    bool Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        // The whole chain of parents must be active, so an item inside a closed flyout is not
        // shown even if its own flag is on.
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Writes the table as the game draws it and checks the picture holds more than the felt.
    void Picture(const std::string& name, int width, int height) {
        engine::ui::Screen::SetSize(width, height);
        const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
            engine::ui::FillDrawList(frame);
        };
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its next step after a bad picture.
        ASSERT_TRUE(
            engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 2, width, height}));
        // The file is read back from disk and decoded, so the checks below cover what was written
        // and not just what was drawn in memory.
        const auto bytes = engine::Files::ReadBytes(file);
        ASSERT_TRUE(bytes.has_value());
        engine::Texture picture;
        ASSERT_TRUE(picture.LoadImage(*bytes));
        ASSERT_EQ(picture.Width(), width);
        ASSERT_EQ(picture.Height(), height);
        const auto pixels = picture.Pixels();
        // The felt's own colour, as the picture holds it.
        const int felt[3] = {13, 92, 51};
        int drawn = 0;
        // Pixels take four bytes each and the fourth is not looked at. The bound i + 3 keeps the
        // last read inside the data.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const int distance = std::abs(pixels[i] - felt[0]) + std::abs(pixels[i + 1] - felt[1]) +
                                 std::abs(pixels[i + 2] - felt[2]);
            // The distance adds up the three channel differences. Pure white is 242 + 163 + 204 =
            // 609 away from the felt and black 156, so both count as drawn, while slight shades of
            // the felt stay under 60.
            if (distance > 60) ++drawn;
        }
        // At 1280 by 720 more than 115,200 pixels must differ from the felt; the portrait size has
        // the same area and so the same limit.
        EXPECT_GT(drawn, width * height / 8)
            << name << ": cards, chips, panels and texts stand out of the felt";
    }

private:
    // A member is built before the constructor's body runs, so this is in place when the table
    // scene loads there. It goes away before the base fixture that holds the world.
    platform::MediationSdk::Scoped mediation_{platform::MediationSdk::MakeDefault()};
};

// Stacked cards go player, dealer, player, dealer, and then to whoever draws next. The dealer's
// first card lies face up and the second is the hole card, which is why an ace in second place
// brings the offer of insurance.
TEST_F(TableSceneTest, ThePlayerBetsAndPlaysEveryDecisionWithThePointer) {
    struct Case {
        const char* name;
        std::vector<CardCode> cards;
        std::vector<std::string> presses;  // after the deal, in order
        HR hand1;
        HR hand2;
        bool dealerRevealed = true;  // a surrender leaves the hole card down
    };
    // Hit: 8 + 8 + 4 = 20 beats 7 + K = 17. Double: 4 + 7 + K = 21 beats 17. Split: the first 8
    // gets the king for 18 and wins, the second gets the 4 for 12 and loses to 17. Insurance: the
    // dealer's A + 4 is 15, the first king keeps it at 15 with the ace as 1, and the second busts
    // it at 25.
    const Case cases[] = {
        {"hit then stand",
         {C8, C7, C8, K, C4},
         {"Controls/Hit", "Controls/Stand"},
         HR::WON,
         HR::UNEVAL},
        {"double down", {C4, C7, C7, K, K}, {"Controls/DoubleDown"}, HR::WON, HR::UNEVAL},
        {"surrender", {C8, C7, C8, K}, {"Controls/Surrender"}, HR::UNEVAL, HR::UNEVAL, false},
        {"split, stand twice",
         {C8, C7, C8, K, K, C4},
         {"Controls/Split", "Controls/Stand", "Controls/Stand"},
         HR::WON,
         HR::LOST},
        {"insurance bought",
         {C8, A, C8, C4, K, K},
         {"Controls/Insurance", "Controls/Stand"},
         HR::WON,
         HR::UNEVAL},
        {"insurance refused",
         {C8, A, C8, C4, K, K},
         {"Controls/NoInsurance", "Controls/Stand"},
         HR::WON,
         HR::UNEVAL},
    };
    // The cases share one table, so each starts from what the last one left. Every list holds just
    // the cards its deal uses up, and the deal is settled before the next list is stacked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table().shoe().Stack(c.cards);
        Tap("Controls/Deal");
        for (const std::string& press : c.presses) {
            RunUntilDecision();
            Tap(press);
        }
        RunUntilSettled();
        world.StepFrames(1);
        EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_1), c.hand1);
        EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_2), c.hand2);
        EXPECT_TRUE(Shown("Controls/Deal"));
        EXPECT_FALSE(Shown("Controls/Hit"));
        // Every card drawn lies on the table, under its hand's total.
        for (int hand :
             {blackjack::PLAYER_HAND_1, blackjack::PLAYER_HAND_2, blackjack::DEALER_HAND}) {
            const blackjack::Hand& cards = table().round().hand(hand);
            const blackjack::HandLayout& layout = *screen().hands[static_cast<std::size_t>(hand)];
            EXPECT_EQ(static_cast<int>(layout.handCards.size()), cards.Count()) << hand;
            // An empty second hand has only its card count compared. After a surrender the
            // dealer's score is skipped, because the hole card is still down and the label need
            // not match the full total.
            if (cards.Count() > 0 && (hand != blackjack::DEALER_HAND || c.dealerRevealed)) {
                EXPECT_EQ(layout.handScore->text(), std::to_string(cards.Total())) << hand;
            }
        }
    }
}

// Insurance against the dealer's blackjack shows its win with the amount paid.
TEST_F(TableSceneTest, AnInsuranceWinShowsItsEffect) {
    const std::int32_t bet = table().ladder().bet;
    // The dealer holds A + K, a blackjack under the ace that is showing, so the insurance is sure
    // to win.
    table().shoe().Stack({C8, A, C8, K});
    Tap("Controls/Deal");
    RunUntilDecision();
    Tap("Controls/Insurance");
    world.RunFor(1.1);  // the dealt blackjacks are checked a second after the stake flies out
    const auto& hud = *engine::FindObjectOfType<blackjack::ResourceManager>();
    ASSERT_TRUE(hud.insuranceWinEffectPanel);
    EXPECT_TRUE(hud.insuranceWinEffectPanel->ActiveSelf());
    // The stake is half the bet, rounded down by integer division, and the amount shown is the
    // stake plus twice the stake. A bet of 100 gives 3 * 50 = 150; a bet of 25 would give 3 * 12 =
    // 36.
    EXPECT_EQ(hud.insuranceWinEffectLabel->text(), blackjack::Amount(3 * (bet / 2)));
}

TEST_F(TableSceneTest, TheClubSlideCountsThePointsAndLeaves) {
    ClubsLevelUpFrictionless* slide = ClubsLevelUpFrictionless::Instance();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->gameObject().ActiveSelf());
    slide->SetUp(50);
    EXPECT_TRUE(slide->gameObject().ActiveSelf()) << "a level 10 player has the clubs";
    // At 2.2 seconds the count has reached its end and the slide is still up; at 4.2 seconds in
    // all it has hidden itself.
    world.RunFor(2.2);
    EXPECT_EQ(slide->clubPointsLabel->text(), "+50");
    EXPECT_TRUE(slide->gameObject().ActiveSelf()) << "the points stay readable";
    world.RunFor(2.0);
    EXPECT_FALSE(slide->gameObject().ActiveSelf());
}

TEST_F(TableSceneTest, TheFlyoutsChooseTheBetAndTheSideBet) {
    Tap("Controls/BetGroup/Bet");
    ASSERT_TRUE(Shown("Controls/BetFlyout"));
    // Item numbers start at zero, so Item2 is the third rung and matches betInfos[2]. The amount
    // is read before the tap, to compare with what the ladder holds afterwards.
    const std::int32_t third = table().ladder().betInfos[2].betAmount;
    Tap("Controls/BetFlyout/Item2");
    EXPECT_FALSE(Shown("Controls/BetFlyout"));
    EXPECT_EQ(table().ladder().bet, third);
    EXPECT_EQ(Find("Controls/BetGroup/Bet/Caption")->GetComponent<engine::ui::UILabel>()->text(),
              blackjack::Amount(third));

    EXPECT_EQ(Find("Controls/SideBet/Caption")->GetComponent<engine::ui::UILabel>()->text(),
              "NONE");
    Tap("Controls/SideBet");
    Tap("Controls/SideBetFlyout/Extra/MaxSideBet");
    EXPECT_GT(table().ladder().sideBet, 0);
    // The side bet panel comes up on a later frame than the tap that asks for it, so frames must
    // pass before it is looked for.
    world.StepFrames(2);
    EXPECT_TRUE(Shown("SideBetPanel"));
    EXPECT_EQ(Find("Controls/SideBet/Caption")->GetComponent<engine::ui::UILabel>()->text(),
              blackjack::Amount(table().ladder().sideBet));
}

TEST_F(TableSceneTest, PicturesOfBettingAndOfASplitInBothLayouts) {
    struct Layout {
        const char* name;
        int width;
        int height;
    };
    for (const Layout& layout : {Layout{"landscape", 1280, 720}, Layout{"portrait", 720, 1280}}) {
        SCOPED_TRACE(layout.name);
        // Taps go to a control's place on the screen, so the new size needs its frames to lay the
        // controls out before the first tap.
        engine::ui::Screen::SetSize(layout.width, layout.height);
        world.StepFrames(2);
        Tap("Controls/SideBet");
        Tap("Controls/SideBetFlyout/Item3");
        world.StepFrames(90);
        // The flyout is left open for the betting picture, and choosing Item3 afterwards closes it
        // again before the deal.
        Tap("Controls/BetGroup/Bet");
        Picture(std::string("betting-") + layout.name, layout.width, layout.height);
        Tap("Controls/BetFlyout/Item3");

        table().shoe().Stack({C8, C7, C8, K, K, C4});
        Tap("Controls/Deal");
        RunUntilDecision();
        Tap("Controls/Split");
        RunUntilDecision();
        Tap("Controls/Stand");
        RunUntilDecision();
        Tap("Controls/Stand");
        // This waits only for the second hand's result and not for the table to settle, so the
        // picture is taken soon after the outcome is known.
        world.RunUntil(
            [] { return table().round().result(blackjack::PLAYER_HAND_2) != HR::UNEVAL; }, 2400);
        world.StepFrames(20);
        Picture(std::string("split-") + layout.name, layout.width, layout.height);
        RunUntilSettled();
    }
}

TEST_F(TableSceneTest, TheProfilePromptIsOfferedOncePerRunToAPlayerWithTheDefaultName) {
    auto& hud = *blackjack::ResourceManager::Instance();
    const auto prompts = [] {
        const auto& calls = blackjack::Services().calls;
        return std::count(calls.begin(), calls.end(), "window UpdateProfilePopup 130");
    };
    App::Player()->Properties().profile_name("Player");
    // Three level-ups in a row, 10 to 11 up to 12 to 13, must leave a single window request in the
    // recorded service calls.
    for (int level = 10; level < 13; ++level) hud.ShowLevelUp(level, level + 1, 0);
    EXPECT_EQ(prompts(), 1);
    EXPECT_FALSE(blackjack::ResourceManager::ShouldShowUpdateProfilePrompt());
}

// A deal sounds through the scene's clips: the cards as they land and as the dealer's turns,
// the chips of the bet and of the payout; every clip ships with the game.
TEST_F(TableSceneTest, ADealSoundsItsCardsAndChips) {
    engine::audio::RecordingAudio& heard = *engine::audio::SoundManager::Instance().recording();
    table().ladder().bet = 100;
    table().shoe().Stack({K, C7, K, C8});
    Tap("Controls/Deal");
    RunUntilDecision();
    Tap("Controls/Stand");
    RunUntilSettled();
    std::vector<std::string> clips;
    for (const auto& effect : heard.effects()) clips.push_back(effect.clip);
    const auto count = [&clips](const std::string& clip) {
        return std::count(clips.begin(), clips.end(), clip);
    };
    const Blackjack::Sounds& sounds = table().sounds;
    int dealt = 0;
    // The number of cards is not fixed: the dealer's stacked cards make 7 + 8 = 15, and further
    // draws come from the rest of the shoe. The expected thumps are therefore counted from the
    // three hands.
    for (int hand = 0; hand < 3; ++hand) dealt += table().round().hand(hand).Count();
    EXPECT_EQ(count(sounds.cardThump.name), dealt) << "each card dealt";
    EXPECT_EQ(count(sounds.cardFlip.name), 1) << "the hole card";
    EXPECT_GE(count(sounds.chipStackSound.name), 2) << "the bet's chips and the payout's";
    for (const auto& clip :
         {sounds.cardThump, sounds.cardFlip, sounds.chipSound, sounds.chipStackSound}) {
        EXPECT_TRUE(
            std::filesystem::exists(engine::Resources::Root() / "sounds" / (clip.name + ".wav")))
            << clip.name;
    }
}

// While a hand is on the cloth the way home and the tournaments give way; after it, the home
// button leads to the game lobby.
TEST_F(TableSceneTest, HomeAndTournamentsGiveWayDuringAHand) {
    bool lobbyLoaded = false;
    // This loader takes the place of the lobby that the fixture registered, so tapping Home sets
    // the flag without building the real scene.
    engine::SceneManager::RegisterScene(BlackjackScenes::kLobby,
                                        [&lobbyLoaded] { lobbyLoaded = true; });
    const std::vector<std::string> givingWay = {"Home", "TournamentsButton"};
    for (const std::string& path : givingWay) EXPECT_TRUE(Shown(path)) << path << " before";
    table().shoe().Stack({K, C7, K, C8});
    Tap("Controls/Deal");
    RunUntilDecision();
    for (const std::string& path : givingWay) EXPECT_FALSE(Shown(path)) << path << " in the hand";
    Tap("Controls/Stand");
    RunUntilSettled();
    world.StepFrames(2);
    for (const std::string& path : givingWay) EXPECT_TRUE(Shown(path)) << path << " after";
    Tap("Home");
    world.StepFrames(2);
    EXPECT_TRUE(lobbyLoaded);
}

TEST_F(TableSceneTest, DataReadyShowsThePlayersLevelAndKeepsIt) {
    App::Player()->level = 12;
    auto& hud = *blackjack::ResourceManager::Instance();
    hud.OnDataReady();
    EXPECT_EQ(blackjack::ResourceManager::firstLevelOnLoad(), 12);
    EXPECT_EQ(hud.expLevel->text(), "12");
}

TEST_F(TableSceneTest, AHandHidesWhatGivesWayAndALockedFeatureEndsTheWalk) {
    auto& hud = *blackjack::ResourceManager::Instance();
    engine::GameObject& first = windows::AddChild(hud.gameObject(), "First");
    engine::GameObject& clubs = windows::AddChild(hud.gameObject(), "Clubs");
    engine::GameObject& last = windows::AddChild(hud.gameObject(), "Last");
    // The list is walked in order, so the feature sits in the middle: one object before it shows
    // that the walk began, one after it that it stopped.
    clubs.AddComponent<FeatureCreeper>().featureName = "CLUBS";  // unlocked at level 8
    world.StepFrames(2);
    hud.disableWhilePlaying = {&first, &clubs, &last};

    App::Player()->level = 7;
    // Switched off by hand, or it would still be active from its creation and could not show that
    // the walk never reached it.
    last.SetActive(false);
    hud.HandleHand(false);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(clubs.ActiveSelf()) << "a locked feature stays hidden after the hand";
    EXPECT_FALSE(last.ActiveSelf()) << "the walk stopped at the locked feature";

    App::Player()->level = 10;
    hud.HandleHand(true);
    for (const engine::GameObject* object : {&first, &clubs, &last}) {
        EXPECT_FALSE(object->ActiveSelf()) << object->Name();
    }
    hud.HandleHand(false);
    for (const engine::GameObject* object : {&first, &clubs, &last}) {
        EXPECT_TRUE(object->ActiveSelf()) << object->Name();
    }
}

TEST_F(TableSceneTest, AGiftCountsUpInRealTimeAndSettlesOnTheBalanceLessWhatIsHeldBack) {
    auto& hud = *blackjack::ResourceManager::Instance();
    // The count lasts one second. The second gift comes 0.5 seconds in and starts it over, so 0.9
    // seconds later it is still running, and 0.2 more takes it past the end. On the table's
    // quarter-speed time those 1.1 seconds would be only 0.275.
    hud.progressMaxDelta = 1;
    hud.previousAmount = engine::Decimal(100000);
    PlayerStatsUIDeductibles::AddCreditsDeduction(500);
    engine::Time::SetTimeScale(0.25);
    table().GiveGiftMoney();
    EXPECT_EQ(App::Player()->credits(), engine::Decimal(102000));
    world.RunFor(0.5);
    table().GiveGiftMoney();  // a second gift restarts the count
    world.RunFor(0.9);
    EXPECT_TRUE(hud.IsCountingUp());
    EXPECT_EQ(hud.previousAmount, engine::Decimal(100000));
    world.RunFor(0.2);
    EXPECT_FALSE(hud.IsCountingUp()) << "the count runs on real time, not the table's";
    // Two gifts of 2,000 bring the balance to 104,000, and the 500 held back leaves 103,500. Until
    // the count ends, previousAmount keeps the 100,000 it started from.
    EXPECT_EQ(hud.previousAmount, engine::Decimal(103500));
    // The time scale and the deduction are set through static calls and do not belong to this
    // test's objects, so both are put back.
    engine::Time::SetTimeScale(1);
    PlayerStatsUIDeductibles::RemoveCreditsDeduction(500);
}

// Entered from the lobby with no server to answer, the table gets no new data: it still shows
// the rank goal of the player's record, not 0.
class TableEnteredOfflineTest : public AppFixture {
protected:
    TableEnteredOfflineTest() { engine::log::SetEcho(false); }
    ~TableEnteredOfflineTest() override { engine::log::SetEcho(true); }

private:
    platform::MediationSdk::Scoped mediation_{platform::MediationSdk::MakeDefault()};
};

// Unlike the other fixture, this one never calls OnDataReady on the table, so the goal has to come
// from the player's record as the scene is built and run.
TEST_F(TableEnteredOfflineTest, ShowsTheRankGoalOfTheRecord) {
    BlackjackScenes::Register();
    engine::SceneManager::LoadScene(BlackjackScenes::kLobby);
    world.StepFrames(5);
    engine::SceneManager::LoadScene(BlackjackScenes::kTable);
    world.StepFrames(5);
    const auto* screen = engine::FindObjectOfType<blackjack::TableScreen>();
    ASSERT_NE(screen, nullptr);
    const engine::GameObject* rank = screen->root->gameObject().FindChild("TopBar/RankNextWin");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->GetComponent<engine::ui::UILabel>()->text(), "40")
        << "twice the first rung, 20, for a new player";
}

}  // namespace
}  // namespace zentorra::testing
