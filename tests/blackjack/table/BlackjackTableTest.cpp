// The table behaviour in a headless world: scripted hands through the named calls and their
// waits on the fake clock, the balance and the saved record, and the faults it must not have.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdsInstall.h"
#include "ads/AdsManager.h"
#include "app/AppTestSupport.h"
#include "app/player/Economy.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/rules/BasicStrategy.h"
#include "blackjack/rules/HandSimulator.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableServices.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/MediationSdk.h"
#include "progression/features/FeatureLocker.h"
#include "store/OutOfCreditsFlow.h"
#include "ui/BackKeyHooks.h"

namespace zentorra::testing {
namespace {

using blackjack::CardCode;
using HR = blackjack::HandResult;

// Codes of the first deck, suit 0.
constexpr CardCode A = 0, C2 = 1, C3 = 2, C4 = 3, C5 = 4, C6 = 5, C7 = 6, C8 = 7, C9 = 8, C10 = 9,
                   Q = 11, K = 12;

// The flow's own steps; chip moves run beside them.
bool IsFlowStep(std::string_view name) {
    // The names must match exactly: a step missing from this list is left out of the recorded
    // steps, and the expected lists would no longer agree.
    for (const char* step :
         {"dealInitial", "dealBJWin", "dealAutoWin", "checkInsurance", "checkDealtBlackjacks",
          "dealNextHand", "dealerPlay", "computeHands", "setupBetButtons"}) {
        if (name == step) return true;
    }
    return false;
}

// Gives each test a loaded table scene, a level 10 player with 10,000 credits, a tracker for the
// events and a log of the flow's scheduled steps. Tests either drive whole deals through Play or
// press the buttons and move the time themselves.
class BlackjackTableTest : public AppFixture {
protected:
    BlackjackTableTest() {
        engine::log::SetEcho(false);
        // The services outlive a single test, so calls recorded by an earlier one are cleared
        // before the table is built.
        blackjack::ResetServices();
        TrackerManager::Instance().addTracker(tracker);
        // The scene has to be registered before it is loaded, and its builder sets up the app
        // before the table that relies on it.
        engine::SceneManager::RegisterScene("BlackjackTable", [] {
            BuildScoredApp<BlackjackApp>();
            engine::GameObject::Create("Table").AddComponent<Blackjack>();
        });
        engine::SceneManager::LoadScene("BlackjackTable");
        // Some components draw on the shared generator as they are set up: the seeded hands
        // come after.
        EXPECT_TRUE(world.RunUntil([] { return App::ComponentsSetUp(); }, 120));
        player().SetCredits(10000);
        player().level = 10;
        // Past the early dealer busts, with no help: scripted dealers play their own cards.
        player().PLAYER_STATS()["dealerautobust"] = 100;
        Economy::setLevel(10);
        // Runs once the player's values are in place, so what the table works out from them starts
        // from these numbers.
        table().OnDataReady();
        table().onStepScheduled = [this](std::string_view name, double wait) {
            if (IsFlowStep(name)) steps.push_back(std::string(name) + "@" + Wait(wait));
        };
    }
    ~BlackjackTableTest() override {
        // The manager is a singleton and would go on sending events to this tracker in later
        // tests.
        TrackerManager::Instance().removeTracker(tracker);
        engine::log::SetEcho(true);
    }

    static std::string Wait(double seconds) {
        char text[16];
        // This format drops trailing zeros, so a wait of 1.0 reads "1" and 0.8 reads "0.8", as the
        // expected steps are written.
        std::snprintf(text, sizeof text, "%g", seconds);
        return text;
    }
    Blackjack& table() { return *Blackjack::Instance(); }
    Player& player() { return *App::Player(); }
    static platform::MediationSdk& mediation() { return platform::MediationSdk::Current(); }

    // Plays one deal: H(it), S(tand), D(ouble), P (split), R (surrender), I(nsurance), N(o
    // insurance), pressed whenever the table waits for the player; then steps to betting again.
    void Play(const std::string& presses, int maxFrames = 2400) {
        std::deque<char> queue(presses.begin(), presses.end());
        table().dealButtonPressed();
        world.RunUntil(
            [&] {
                // The deal is over when three things hold: the phase is Betting, no hand is in
                // progress and the bet buttons are not still waiting to be set up. The phase alone
                // is not enough, as after a win the buttons follow a second later.
                const auto phase = table().round().phase();
                if (phase == blackjack::Round::Phase::Betting && !table().handInProgress() &&
                    !table().IsInvoking("setupBetButtons")) {
                    return true;
                }
                // At most one press is made per check, so the table's new phase is seen before the
                // next one. If the presses run out while the table still waits, the loop ends at
                // maxFrames without an error of its own, and the caller's checks have to catch it.
                if ((phase == blackjack::Round::Phase::Decision ||
                     phase == blackjack::Round::Phase::Insurance) &&
                    !queue.empty()) {
                    Press(queue.front());
                    queue.pop_front();
                }
                return false;
            },
            maxFrames);
    }
    void Press(char control) {
        switch (control) {
            case 'H':
                table().hitButtonPressed();
                break;
            case 'S':
                table().standButtonPressed();
                break;
            case 'D':
                table().doubleDownButtonPressed();
                break;
            case 'P':
                table().splitButtonPressed();
                break;
            case 'R':
                table().surrenderButtonPressed();
                break;
            case 'I':
                table().insuranceButtonPressed();
                break;
            case 'N':
                table().noInsuranceButtonPressed();
                break;
            // An unknown letter presses nothing, yet it has already been taken from the queue.
            default:
                break;
        }
    }
    // Looks for a line that starts with the event's name and holds the data anywhere after or
    // within it. The events of the whole test are searched, not just those of the last deal.
    bool Tracked(const std::string& event, const std::string& data) const {
        return std::any_of(tracker->events.begin(), tracker->events.end(), [&](const auto& line) {
            return line.rfind(event, 0) == 0 && line.find(data) != std::string::npos;
        });
    }

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>(
        std::vector<std::string>{Events::HAND_WIN, Events::HAND_SPEND, Events::GAMEPLAY_DEAL});
    // Filled by the table's step hook in the order of scheduling. A test that plays several deals
    // clears it between them.
    std::vector<std::string> steps;

private:
    // As a member it is built before the constructor's body runs, so the scene loads with this SDK
    // current, and it is released after the destructor's body.
    platform::MediationSdk::Scoped mediation_{platform::MediationSdk::MakeDefault()};
};

struct ScriptedHand {
    const char* name;
    // The order decides who gets what. In {C8, C7, C8, K, K, C4} the player has a pair of eights
    // and the dealer 7 and K, 17. After the split the next two cards make 18 and 12, one win and
    // one loss.
    std::vector<CardCode> cards;  // player, dealer up, player, dealer hole, then every draw
    std::int32_t bet;
    std::int32_t sideBet;
    std::string presses;
    // A hand that was never compared with the dealer's stays UNEVAL, as does the second hand when
    // there was no split.
    HR hand1;
    HR hand2;
    HR dealer;
    // What the main bet returns, the stake included: a push of 100 returns 100. Insurance and side
    // bet winnings are not part of it.
    std::int64_t r;
    // The net change over the whole deal, with all stakes taken off and all winnings added,
    // insurance and side bet included.
    std::int64_t balanceChange;
    std::vector<std::string> steps;  // empty: not checked
};

// The four opening cards need three waits between them, then comes the insurance check. Together
// the waits are 2 s before the player can act.
const std::vector<std::string> kDealt = {"dealInitial@0.4", "dealInitial@0.4", "dealInitial@0.4",
                                         "checkInsurance@0.8", "checkDealtBlackjacks@0"};

// Puts the steps shared by the deals in front of those that differ, so each case lists just what
// follows the check for blackjacks.
std::vector<std::string> After(std::vector<std::string> rest) {
    std::vector<std::string> all = kDealt;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

TEST_F(BlackjackTableTest, ScriptedHands) {
    // Odd amounts are cut down. A blackjack on 125 returns 312, not 312.5, a net 187; a surrender
    // returns 62, a net -63. Insurance on 125 costs 62 and pays 186, so the net is 186 - 125 - 62
    // = -1 although the main bet returns 0. In the side bet case 110 goes out, the push brings 100
    // back and the side bet 150, a net 140.
    const std::vector<ScriptedHand> hands = {
        {"blackjack pays 3:2 cut down",
         {A, C9, K, C8},
         125,
         0,
         "",
         HR::BJ,
         HR::UNEVAL,
         HR::LOST,
         312,
         187,
         After({"dealerPlay@1.4", "computeHands@0", "setupBetButtons@1"})},
        {"20 against 20 pushes",
         {K, K, Q, Q},
         100,
         0,
         "S",
         HR::PUSH,
         HR::UNEVAL,
         HR::PUSH,
         100,
         0,
         After({"dealNextHand@0", "dealerPlay@0.8", "computeHands@0.2", "setupBetButtons@0"})},
        {"a doubled win returns four bets",
         {C5, C6, C6, K, C9, K},
         100,
         0,
         "D",
         HR::WON,
         HR::UNEVAL,
         HR::BUST,
         400,
         200,
         After({"dealNextHand@0.8", "dealerPlay@0.8", "dealerPlay@0.8", "computeHands@0.2",
                "setupBetButtons@1"})},
        {"surrender returns half",
         {K, C9, C6, K},
         125,
         0,
         "R",
         HR::UNEVAL,
         HR::UNEVAL,
         HR::UNEVAL,
         62,
         -63,
         After({"setupBetButtons@0"})},
        {"the dealer stands on soft 17",
         {C10, A, C8, C6},
         100,
         0,
         "NS",
         HR::WON,
         HR::UNEVAL,
         HR::LOST,
         200,
         100,
         {}},
        {"a bust ends the hand and the dealer draws nothing",
         {K, C6, C6, K, K},
         100,
         0,
         "H",
         HR::BUST,
         HR::UNEVAL,
         HR::UNEVAL,
         0,
         -100,
         After({"dealNextHand@0.8", "dealerPlay@0.8", "computeHands@0", "setupBetButtons@0"})},
        {"a split wins one hand and loses the other",
         {C8, C7, C8, K, K, C4},
         100,
         0,
         "PSS",
         HR::WON,
         HR::LOST,
         HR::UNEVAL,
         200,
         0,
         {}},
        {"insurance pays 3 times against the dealer's blackjack",
         {C9, A, C7, K},
         125,
         0,
         "I",
         HR::LOST,
         HR::UNEVAL,
         HR::BJ,
         0,
         -1,
         {}},
        {"blackjack against blackjack pushes and the side bet pays",
         {A, A, K, K},
         100,
         10,
         "N",
         HR::PUSH,
         HR::UNEVAL,
         HR::PUSH,
         100,
         140,
         {}},
        {"hitting to 21 stands by itself",
         {C5, C9, C6, C8, K},
         100,
         0,
         "H",
         HR::WON,
         HR::UNEVAL,
         HR::LOST,
         200,
         100,
         After({"dealNextHand@0.8", "dealerPlay@0.8", "computeHands@0.2", "setupBetButtons@1"})},
        {"a five-card dealer stops at 13",
         {K, C2, C8, C3, C4, C2, C2},
         100,
         0,
         "S",
         HR::WON,
         HR::UNEVAL,
         HR::LOST,
         200,
         100,
         {}},
    };
    // All hands run on one table and one balance, so a hand that left something behind would upset
    // the next. The change is therefore measured from the balance just before each deal.
    for (const ScriptedHand& hand : hands) {
        SCOPED_TRACE(hand.name);
        steps.clear();
        table().ladder().bet = hand.bet;
        table().ladder().sideBet = hand.sideBet;
        // The cards must be stacked before the deal is pressed, as the table draws from the front
        // of this list.
        table().shoe().Stack(hand.cards);
        const engine::Decimal before = player().credits();
        Play(hand.presses);
        const auto& round = table().round();
        EXPECT_EQ(round.result(blackjack::PLAYER_HAND_1), hand.hand1);
        EXPECT_EQ(round.result(blackjack::PLAYER_HAND_2), hand.hand2);
        EXPECT_EQ(round.result(blackjack::DEALER_HAND), hand.dealer);
        EXPECT_EQ(table().lastReturn(), hand.r);
        EXPECT_EQ(player().credits(), before + hand.balanceChange);
        // What was saved is the balance after the deal.
        EXPECT_EQ(prefs().GetString("player_credits", ""), player().credits().ToString());
        // The quotation marks keep a return of 62 from matching inside a longer number such as
        // 162.
        EXPECT_TRUE(Tracked(Events::HAND_WIN, "\"" + std::to_string(hand.r) + "\""));
        if (!hand.steps.empty()) {
            EXPECT_EQ(steps, hand.steps);
        }
        EXPECT_FALSE(Blackjack::isPlaying());
    }
}

TEST_F(BlackjackTableTest, BackKeyAndPurchaseTrackingHearIsPlaying) {
    // Stops the test here if the hook was not installed, since the next lines call it.
    ASSERT_TRUE(GetBackKeyHooks().blackjackIsPlaying);
    table().shoe().Stack({K, C9, C8, C7});
    table().dealButtonPressed();
    EXPECT_TRUE(GetBackKeyHooks().blackjackIsPlaying());
    // The opening waits, 3 x 0.4 s and 0.8 s, add up to 2 s, after which standing is accepted.
    world.RunFor(2.0);
    table().standButtonPressed();
    // Leaves time for the dealer's play and for the bet buttons to return, which ends the playing
    // state.
    world.RunFor(3.0);
    EXPECT_FALSE(GetBackKeyHooks().blackjackIsPlaying());
}

TEST_F(BlackjackTableTest, DealWithoutTheBetOpensTheOutOfCreditsFlow) {
    // The flow is a component of the scene and is not part of the fixture's table scene, so this
    // test adds it.
    engine::GameObject::Create("OOCFlow").AddComponent<OOCFlow>();
    // One credit short of the bet: the nearest balance that must be refused.
    player().SetCredits(19);
    table().ladder().bet = 20;
    table().dealButtonPressed();
    EXPECT_FALSE(Blackjack::isPlaying());
    EXPECT_EQ(blackjack::Services().calls.back(), "outOfCredits");
    EXPECT_TRUE(OOCFlow::Showing());
    // The refusal comes before any stake is taken.
    EXPECT_EQ(player().credits(), engine::Decimal(19));
}

// A second press of a control that the first press hid does nothing: nothing is charged twice.
TEST_F(BlackjackTableTest, DoublePressesChargeOnce) {
    table().ladder().bet = 100;
    table().shoe().Stack({C5, C6, C6, K, C9, K});
    table().dealButtonPressed();
    table().dealButtonPressed();
    EXPECT_EQ(player().credits(), engine::Decimal(9900));
    world.RunFor(2.1);  // four cards 0.4 s apart, the insurance check 0.8 s after the last
    // Outside the Decision phase the presses below would be ignored for another reason and the
    // test would prove nothing.
    ASSERT_EQ(table().round().phase(), blackjack::Round::Phase::Decision);
    table().doubleDownButtonPressed();
    table().doubleDownButtonPressed();
    table().hitButtonPressed();
    table().splitButtonPressed();
    // The double takes one more stake of 100. The second double, the hit and the split find their
    // controls hidden.
    EXPECT_EQ(player().credits(), engine::Decimal(9800));
    // The two opening cards and the single card of the double; an accepted hit or second double
    // would have made it four.
    EXPECT_EQ(table().round().hand(blackjack::PLAYER_HAND_1).Count(), 3);
}

// A view that fails in every call leaves the deal to run to its end.
TEST_F(BlackjackTableTest, AFailingViewNeverStrandsASplit) {
    // The overridden calls are the ones a split goes through: showing cards, moving a card to the
    // other hand and showing chips.
    struct BrokenView : blackjack::TableView {
        void ShowCard(int, CardCode, bool) override { throw std::runtime_error("no hand view"); }
        void TransferToOtherHand() override { throw std::runtime_error("no hand view"); }
        void ShowChips(int, std::int64_t) override { throw std::runtime_error("no chip stack"); }
    };
    table().view = std::make_shared<BrokenView>();
    table().ladder().bet = 100;
    // Must exist before the deal, as it has to catch what is logged while the split runs.
    engine::log::Capture log;
    table().shoe().Stack({C8, C7, C8, K, K, C4});
    Play("PSS");
    // The table catches the view's exception and logs it, instead of letting it break off the
    // deal.
    EXPECT_TRUE(log.Contains("Split button error when setting up cards"));
    // The same cards as in the scripted split: 12 loses to 17, so the rules ran on untouched by
    // the view.
    EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_2), HR::LOST);
    EXPECT_FALSE(Blackjack::isPlaying());
    EXPECT_TRUE(table().controls().deal);
}

// After a split, the video double doubles each winning hand's own return once.
TEST_F(BlackjackTableTest, VideoDoubleAfterASplitDoublesEachWinOnce) {
    player().Properties().FirstTimeAds(false);
    // The bonus is applied before the deal, so that the doubling is pending when the hands are
    // computed.
    table().ApplyBonus();
    table().ladder().bet = 100;
    // Both split hands come to 18, and the dealer's 16 draws a K and busts, so both win.
    table().shoe().Stack({C8, C6, C8, K, K, Q, K});
    Play("PSS");
    EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_1), HR::WON);
    EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_2), HR::WON);
    // Each hand returns 200 on its stake of 100 and is doubled to 400, together 800. Doubling the
    // total once more would show as 1,600.
    EXPECT_EQ(table().lastReturn(), 800);
    // The doubling is used up by this deal and does not carry over to the next one.
    EXPECT_FALSE(table().shaping().applyWatchVideoMultiplier);
}

// With the debug switch every deal is a forced blackjack, also past the fixed sets' size.
TEST_F(BlackjackTableTest, ForcedBlackjacksStayBlackjacks) {
    // The switch is set before allowForceWin is called, so it is already on when that call runs.
    table().shaping().debugAllowWins = true;
    table().allowForceWin();
    table().ladder().bet = 20;
    for (int deal = 0; deal < 15; ++deal) {
        // No presses are needed, since a blackjack leaves the player no move to make.
        Play("");
        EXPECT_EQ(table().round().result(blackjack::PLAYER_HAND_1), HR::BJ) << "deal " << deal;
    }
}

TEST_F(BlackjackTableTest, InterstitialHoldsTheBetControlsUntilDismissed) {
    using Sdk = platform::MediationSdk;
    // The settings are stored before the advert objects are built and told that the data is ready,
    // so they are there to be read at that point.
    prefs().SetString(
        AdsManager::kKnobKey,
        R"({"android_minutes_displayAd":1,"interstitial_ads":{"on_level":{"seconds":0}}})");
    BuildAdsObjects();
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    world.StepFrames(3);
    clock().Advance(std::chrono::seconds(5));
    // Scripts the display but no dismissal, so the advert stays up until the test fires the second
    // callback.
    mediation().ScriptShow(Sdk::Format::Interstitial, {Sdk::Callback::Displayed});
    table().shoe().Stack({K, C9, C8, C7});
    table().dealButtonPressed();
    world.RunFor(2.0);
    table().standButtonPressed();
    world.RunFor(3.0);
    // The 3 s are longer than the usual wait for the bet controls; it is the open advert that
    // keeps them away.
    EXPECT_FALSE(table().controls().deal);
    // The step is still scheduled behind the advert, so the controls also have a way back that
    // does not depend on the dismissal.
    EXPECT_TRUE(table().IsInvoking("setupBetButtons"));
    mediation().Fire({Sdk::Format::Interstitial, Sdk::Callback::Hidden, ""});
    // No time passes between the callback and this check: the dismissal itself brings the controls
    // back, ahead of the pending step.
    EXPECT_TRUE(table().controls().deal);
    // Guards against a second request for an advert in the same deal.
    EXPECT_EQ(
        std::count(mediation().Calls().begin(), mediation().Calls().end(), "show interstitial "),
        1);
}

TEST_F(BlackjackTableTest, WithoutAnAcceptedInterstitialTheBetControlsComeBackAtOnce) {
    table().shoe().Stack({K, C9, C8, C7});
    Play("S");
    // The step log shows the long wait directly, so the check does not depend on how far Play ran
    // the clock.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "setupBetButtons@10"), 0)
        << "no advert objects: no interstitial, no 10 s wait";
    EXPECT_TRUE(table().controls().deal);
}

// The rank goal follows the best score; a deal returning exactly twice the goal reaches it.
TEST_F(BlackjackTableTest, RankGoalFromTheBestScore) {
    player().Properties().highScores[0] = 1200;
    // The fixture has already run this once; it runs again so that the goal is worked out from the
    // new best score. The goal is the first rung above 1,200.
    table().OnDataReady();
    EXPECT_EQ(player().Properties().rank_goal, engine::Decimal(1500))
        << "ladder 20, 200, 500, 1500";
    EXPECT_EQ(table().rankGoalThreshold(), engine::Decimal(3000));
    // Experience is set to 0 first, so what the deal itself earned drops out and the result is
    // purely what the goal paid.
    const auto collect = [this] {
        player().experience(0);
        table().rankUpCollected();
        return player().experience();
    };
    table().ladder().bet = 1499;
    // The player's 20 beats the dealer's 17, a plain win that returns twice the bet. That puts the
    // two deals at 2,998 and 3,000, one on each side of the threshold.
    table().shoe().Stack({K, C9, Q, C8});
    Play("S");
    EXPECT_EQ(table().lastReturn(), 2998);
    EXPECT_EQ(collect(), engine::Decimal(0)) << "one credit short reaches nothing";
    table().ladder().bet = 1500;
    table().shoe().Stack({K, C9, Q, C8});
    Play("S");
    EXPECT_EQ(table().lastReturn(), 3000);
    // Paid on reaching the threshold exactly, so the comparison includes it: 5 x 1,500 = 7,500.
    EXPECT_EQ(collect(), engine::Decimal(7500)) << "5 x the experience of a 1,500 stake";
}

// A bet's chips land one per stack every third frame.
TEST_F(BlackjackTableTest, ChipsLandOneEveryThirdFrame) {
    table().ladder().bet = 125;  // red, red, green, green
    table().shoe().Stack({K, C9, C8, C7});
    table().dealButtonPressed();
    // The chips are queued by the press itself, before a single frame has run.
    EXPECT_EQ(table().chipsQueued(blackjack::PLAYER_HAND_1), 4);
    // Later counts are compared with this one, so the test does not assume an empty stack at the
    // start.
    const int before = table().chipsShown(blackjack::PLAYER_HAND_1);
    world.StepFrames(2);
    EXPECT_EQ(table().chipsShown(blackjack::PLAYER_HAND_1), before);
    world.StepFrames(1);
    EXPECT_EQ(table().chipsShown(blackjack::PLAYER_HAND_1), before + 1);
    // Frames 6, 9 and 12 bring the other three chips, which empties the queue.
    world.StepFrames(9);
    EXPECT_EQ(table().chipsShown(blackjack::PLAYER_HAND_1), before + 4);
    EXPECT_EQ(table().chipsQueued(blackjack::PLAYER_HAND_1), 0);
}

TEST_F(BlackjackTableTest, TheProductMakesItsDataHandler) {
    ASSERT_NE(BlackjackApp::Data(), nullptr);
    EXPECT_FALSE(BlackjackApp::Data()->IsTournamentFree(engine::Decimal(1000)));
    player().SetCredits(12500);
    // The balance is written as plain digits, without a thousands separator.
    EXPECT_EQ(blackjack::BlackjackDataHandler::getPlayerVirtualCurrencies(), "C=12500");
}

// The scene's locker decides; its list overrides the caller's default level either way.
TEST_F(BlackjackTableTest, FeatureChecksReadTheScenesLocker) {
    // Added after the table is up, so the service has to find the locker when it is asked.
    auto& locker = engine::GameObject::Create("Locker").AddComponent<FeatureLocker>();
    LockedFeature clubs;
    clubs.featureName = "CLUBS";
    clubs.unlockLevel = 12;
    LockedFeature profile;
    profile.featureName = "UPDATE PROFILE";
    profile.unlockLevel = 4;
    locker.featureList = {clubs, profile};
    struct Case {
        const char* name;
        std::int32_t defaultLevel;
        bool unlocked;
    };
    // The player is at level 10. CLUBS stays locked by its listed 12 although the default of 8
    // would open it, and UPDATE PROFILE opens at its listed 4 despite a default of 20. DAILY GOALS
    // is not listed, so its default counts, and a level equal to it is enough.
    for (const Case& c : {Case{"CLUBS", 8, false}, Case{"UPDATE PROFILE", 20, true},
                          Case{"DAILY GOALS", 10, true}, Case{"DAILY GOALS", 11, false}}) {
        EXPECT_EQ(blackjack::Services().isFeatureUnlocked(c.name, c.defaultLevel), c.unlocked)
            << c.name << " default " << c.defaultLevel;
    }
}

// Without a player record the balance is 0, the reason is logged and no deal starts.
TEST(BlackjackTableWithoutPlayer, NoDealStarts) {
    engine::log::SetEcho(false);
    // Declared before the world, so the in-memory prefs are in place while it is built and are
    // released after it.
    engine::Prefs::Scoped prefs{engine::Prefs::InMemory()};
    engine::HeadlessWorld world;
    // The table is spawned by itself, without the app that would supply a player.
    auto& table = world.Spawn<Blackjack>("Table");
    world.StepFrames(2);
    // Started after the first frames, so the message found below comes from the balance call and
    // not from the table's startup.
    engine::log::Capture log;
    EXPECT_EQ(table.getPlayerCredits(), engine::Decimal(0));
    EXPECT_TRUE(log.Contains("player == null"));
    table.dealButtonPressed();
    world.RunFor(3.0);
    EXPECT_FALSE(Blackjack::isPlaying());
    // Not playing could also mean a finished deal; an empty hand shows that no card was dealt.
    EXPECT_TRUE(table.round().hand(blackjack::PLAYER_HAND_1).Empty());
    engine::log::SetEcho(true);
}

// A seeded table and the simulator deal the same cards and return the same.
TEST_F(BlackjackTableTest, MatchesTheSimulator) {
    constexpr int kHands = 120;
    // Large enough that no losing run over 120 hands can make a stake unaffordable, which would
    // make the table skip a deal and fall out of step.
    player().SetCredits(100'000'000);
    player().PLAYER_STATS().clear();  // a new player, as the simulator's
    table().calcBetAmounts();
    std::vector<std::int64_t> tableReturns;
    std::vector<int> tableDealerCards;
    // Seeded after the setup and right before the first deal, so that no earlier draw shifts the
    // sequence.
    RandomSet::Seed(77);
    for (int i = 0; i < kHands; ++i) {
        table().ladder().bet = 100;
        table().ladder().sideBet = 10;
        table().dealButtonPressed();
        world.RunUntil(
            [&] {
                // One move at most is made per check, as in Play, but the moves come from the
                // strategy, since the cards are not known in advance.
                const auto& round = table().round();
                if (round.phase() == blackjack::Round::Phase::Insurance) {
                    table().noInsuranceButtonPressed();
                } else if (round.phase() == blackjack::Round::Phase::Decision) {
                    // The offer is worked out from fixed numbers rather than the player's balance,
                    // so the choice of move does not change as credits rise and fall.
                    const auto offer = round.Offer(1'000'000'000, 100);
                    // Uses the hand now in play, so both hands of a split are played in turn, and
                    // the dealer's first card, the one lying face up.
                    switch (blackjack::BasicStrategy(round.hand(round.currentHand),
                                                     round.hand(blackjack::DEALER_HAND).Card(0),
                                                     offer)) {
                        case blackjack::Action::Hit:
                            table().hitButtonPressed();
                            break;
                        case blackjack::Action::Stand:
                            table().standButtonPressed();
                            break;
                        case blackjack::Action::DoubleDown:
                            table().doubleDownButtonPressed();
                            break;
                        case blackjack::Action::Split:
                            table().splitButtonPressed();
                            break;
                        case blackjack::Action::Surrender:
                            table().surrenderButtonPressed();
                            break;
                    }
                }
                return round.phase() == blackjack::Round::Phase::Betting;
            },
            2400);
        tableReturns.push_back(table().lastReturn());
        // The dealer's card count reveals a different run of draws even when the return happens to
        // be the same.
        tableDealerCards.push_back(table().round().hand(blackjack::DEALER_HAND).Count());
    }

    blackjack::SimOptions options;
    options.bet = 100;
    options.sideBet = 10;
    options.shaping = blackjack::Shaping::NewPlayer;
    // The same seed on the same shared generator, which is then handed to the simulator, puts it
    // at the point where the table began.
    RandomSet::Seed(77);
    blackjack::HandSimulator simulator(options, RandomSet::random());
    // Passes each stake the simulator reports to the secret bonus. It is set before the first
    // hand, so no stake is missed.
    simulator.onStake = [](std::int64_t stake) {
        Economy::addBetToSecretBonus(engine::Decimal(stake));
    };
    for (int i = 0; i < kHands; ++i) {
        const blackjack::HandOutcome outcome = simulator.PlayHand();
        // Stops at the first difference: from there on the two sides draw from different points of
        // the sequence, and later hands would tell nothing.
        ASSERT_EQ(outcome.returned, tableReturns[static_cast<std::size_t>(i)]) << "hand " << i;
        ASSERT_EQ(simulator.round().hand(blackjack::DEALER_HAND).Count(),
                  tableDealerCards[static_cast<std::size_t>(i)])
            << "hand " << i;
    }
}

}  // namespace
}  // namespace zentorra::testing
