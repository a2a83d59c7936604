/*
 * Follows club points from the places where they are earned to the server, and club bonuses from
 * the server to the player's credits. Points enter through a contribution or a purchase, pass the
 * level gates and travel with a club PUT; the tests read them back as the deliveries the server
 * saw. In the other direction a test sets scores, bonuses or thanks on the server, syncs, and only
 * then asks the model or collects a plate. ClubManager and the stored keys are shared by all these
 * steps, so the marks and the level have to be set before the call that depends on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "app/tracking/TrackingHandler.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UILabel.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/features/FeatureLocker.h"
#include "social/ClubGates.h"
#include "social/ClubManager.h"
#include "social/ClubRewards.h"
#include "social/ClubScoreNotificationManager.h"
#include "social/ClubTestSupport.h"
#include "social/ClubsBonusHandler.h"
#include "social/ClubsLevelUpFrictionless.h"
#include "social/SocialInstall.h"
#include "store/StoreServices.h"

namespace zentorra {
namespace {

using engine::GameObject;

// --- the "CLUBS" gates ---

enum class Locker { None, Unlisted, ListedAt5 };

// None creates no locker at all, Unlisted creates one without a "CLUBS" entry, and ListedAt5
// creates one whose entry opens at level 5. The four flags are the expected answers of the gates
// at the given level.
struct GateCase {
    Locker locker;
    std::int32_t level;
    bool contribute, meets, awards, purchases;
};

class ClubGatesTest : public testing::AppFixture, public ::testing::WithParamInterface<GateCase> {
protected:
    // The test body needs App::Player(), so the scene that builds the app is registered, loaded
    // and run for a frame here.
    ClubGatesTest() {
        engine::SceneManager::RegisterScene("Gates", [] { testing::BuildScoredApp<App>(); });
        engine::SceneManager::LoadScene("Gates");
        world.StepFrames(1);
    }
};

TEST_P(ClubGatesTest, EachGateFallsBackToItsOwnLevel) {
    const GateCase& c = GetParam();
    if (c.locker != Locker::None) {
        auto& locker = GameObject::Create("Locker").AddComponent<FeatureLocker>();
        // For Unlisted the locker stays as created, with no entry for the clubs, which is what
        // sends each gate to its own level.
        if (c.locker == Locker::ListedAt5) {
            LockedFeature clubs;
            clubs.featureName = "CLUBS";
            clubs.unlockLevel = 5;
            locker.featureList.push_back(clubs);
        }
    }
    App::Player()->level = c.level;
    EXPECT_EQ(ClubGates::ContributeUnlocked(), c.contribute);
    EXPECT_EQ(ClubGates::UserMeetsClubRequirements(), c.meets);
    EXPECT_EQ(ClubGates::AwardsUnlocked(), c.awards);
    EXPECT_EQ(ClubGates::PurchasesUnlocked(), c.purchases);
}

// Without an entry the gates open one by one: awards between 7 and 8, the club requirements by 11
// and contributing between 13 and 14, while purchases stay shut even at 14. With no locker, awards
// stay shut at 14 too. A listed level replaces all of these, so 4 shuts every gate and 5 opens
// every one.
INSTANTIATE_TEST_SUITE_P(
    Levels, ClubGatesTest,
    ::testing::Values(GateCase{Locker::None, 7, false, false, false, false},
                      GateCase{Locker::None, 14, true, true, false, false},
                      GateCase{Locker::Unlisted, 7, false, false, false, false},
                      GateCase{Locker::Unlisted, 8, false, false, true, false},
                      GateCase{Locker::Unlisted, 11, false, true, true, false},
                      GateCase{Locker::Unlisted, 13, false, true, true, false},
                      GateCase{Locker::Unlisted, 14, true, true, true, false},
                      GateCase{Locker::ListedAt5, 4, false, false, false, false},
                      GateCase{Locker::ListedAt5, 5, true, true, true, true}));

// --- awarding points ---

class ClubPointsTest : public testing::ClubFixture {
protected:
    // Gives the banner the two labels it writes to and switches it off last. A banner found active
    // later was therefore shown by the code under test, and an amount that is still empty means it
    // was never filled.
    ClubPointsTest() {
        auto& bannerObject = GameObject::Create("Club banner");
        banner = &bannerObject.AddComponent<ClubScoreNotificationManager>();
        banner->clubGainContext = &GameObject::Create("Reason").AddComponent<engine::ui::UILabel>();
        banner->clubPointsAmount =
            &GameObject::Create("Amount").AddComponent<engine::ui::UILabel>();
        bannerObject.SetActive(false);
    }

    // The object is switched off before the slide is added, so a slide found active later was
    // opened by a contribution. Call this before contributing. The locker it creates has no
    // "CLUBS" entry.
    ClubsLevelUpFrictionless& AddSlide() {
        GameObject::Create("Locker").AddComponent<FeatureLocker>();
        auto& object = GameObject::Create("Club slide");
        object.SetActive(false);
        auto& slide = object.AddComponent<ClubsLevelUpFrictionless>();
        slide.clubPointsLabel = &GameObject::Create("Points").AddComponent<engine::ui::UILabel>();
        return slide;
    }

    ClubScoreNotificationManager* banner = nullptr;
};

TEST_F(ClubPointsTest, BelowTheClubsLevelPointsAreDroppedAndNothingIsSent) {
    // 13 is the highest level at which the gate cases above still refuse contributions; 14 lets
    // them through.
    player().level = 13;
    ClubManager::contribute(50, ContributionCondition::LEVEL_UP, true);
    Settle();
    EXPECT_EQ(ClubManager::contributionToSync(), 0);
    EXPECT_EQ(ClubPuts(), 0u);
    EXPECT_EQ(banner->clubPointsAmount->text(), "");
}

TEST_F(ClubPointsTest, ANewcomersPointsTravelButNoBannerOrSlideShows) {
    // Zero marks a player who has not yet taken the welcome bonus; collecting that bonus sets the
    // key to 1.
    prefs().SetInt(ClubManager::kFirstTimeKey, 0);
    ClubsLevelUpFrictionless& slide = AddSlide();
    ClubManager::contribute(100, ContributionCondition::BIG_WIN, false);
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{100});
    EXPECT_FALSE(slide.gameObject().ActiveSelf());
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
}

TEST_F(ClubPointsTest, TheBannerShowsTheReasonAndTheAmount) {
    ClubManager::contribute(10, ContributionCondition::BONUS_COLLECT, true);
    // The banner is queued, so it gets two frames to appear before its labels and its active flag
    // are read.
    world.StepFrames(2);
    EXPECT_EQ(banner->clubGainContext->text(), "Bonus collected");
    EXPECT_EQ(banner->clubPointsAmount->text(), "+10");
    EXPECT_TRUE(banner->gameObject().ActiveSelf()) << "queued and shown";
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{10});
}

TEST_F(ClubPointsTest, TheSlideCountsUpToThePointsWithoutTheBanner) {
    ClubsLevelUpFrictionless& slide = AddSlide();
    ClubManager::contribute(100, ContributionCondition::BIG_WIN, false);
    // Checked before any frame is stepped, so the contribution itself must open the slide.
    EXPECT_TRUE(slide.gameObject().ActiveSelf());
    world.StepFrames(60);  // one second of the two
    const std::string halfway = slide.clubPointsLabel->text();
    EXPECT_NE(halfway, "+0");
    EXPECT_NE(halfway, "+100");
    // 60 and 80 frames make 140, which is past the 120 frames that two seconds take, so the count
    // must have stopped at the full amount.
    world.StepFrames(80);
    EXPECT_EQ(slide.clubPointsLabel->text(), "+100");
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
}

// With no slide in the scene there is nothing to open, and that must not keep the points from
// being sent.
TEST_F(ClubPointsTest, WithoutASlideThePointsStillCount) {
    ClubManager::contribute(100, ContributionCondition::BIG_WIN, false);
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{100});
}

TEST_F(ClubPointsTest, TheTimedBonusCollectEarnsItsPointsWithTheBanner) {
    // Has to run before the contribution, because it connects the bonus services to the clubs. The
    // empty record at the end shows that the points were passed on and not merely noted down.
    InstallSocial();
    BonusServices::Current().ContributeClubPoints(10);
    world.StepFrames(2);
    EXPECT_EQ(banner->clubGainContext->text(), "Bonus collected");
    EXPECT_TRUE(banner->gameObject().ActiveSelf());
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{10});
    EXPECT_TRUE(BonusServices::Current().recordedClubPoints.empty()) << "none left unsent";
}

struct ReasonCase {
    ContributionCondition condition;
    std::string text;
};

TEST(ClubReasonTest, EachConditionNamesItsReason) {
    // The expected texts are keys and not display words: BONUS_COLLECT gives "bonus_collected"
    // here, while the banner shows "Bonus collected". The value 9 has no reason of its own and
    // must give a message that names the number.
    const std::vector<ReasonCase> cases = {
        {ContributionCondition::LEVEL_UP, "LEVEL_UP"},
        {ContributionCondition::PURCHASE_PACKAGE, "made_purchase"},
        {ContributionCondition::BONUS_COLLECT, "bonus_collected"},
        {ContributionCondition::FLUSH_OR_BETTER, "wonsidebet"},
        {ContributionCondition::BIG_WIN, "big_win!"},
        {static_cast<ContributionCondition>(9),
         "ClubScoreNotificationManager.GetLocalizedStringFromContext failed on 9"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClubScoreNotificationManager::ReasonText(c.condition), c.text);
    }
}

// --- purchases ---

struct PurchaseCase {
    const char* name;
    Consumable type;
    double price;
    std::int32_t vipLevel;
    // Whether the locker gets a "CLUBS" entry. Without one a purchase earns nothing, whatever the
    // player's level.
    bool listed;
    bool applied;
    // The points expected both on the purchase and at the server, where 0 means that no delivery
    // is needed.
    std::int32_t points;
};

class ClubPurchaseTest : public testing::ClubFixture,
                         public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ClubPurchaseTest, APurchaseEarnsItsLevelsPointsAndFiftyADollar) {
    const PurchaseCase& c = GetParam();
    auto& locker = GameObject::Create("Locker").AddComponent<FeatureLocker>();
    if (c.listed) {
        LockedFeature clubs;
        clubs.featureName = "CLUBS";
        clubs.unlockLevel = 14;
        locker.featureList.push_back(clubs);
    }
    // Replaces the table of VIP points with ten per level, so the expected sums can be worked out
    // by hand.
    ClubsBonusHandler::SetVipClubPoints([](std::int32_t level) { return level * 10; });
    PurchaseModel purchase;
    purchase.PurchaseType = c.type;
    purchase.SalePrice = c.price;
    purchase.VipLevel = c.vipLevel;
    // Processing only writes the points onto the purchase; validation then sends them. The same
    // object has to go through both steps, in this order.
    ClubsBonusHandler::ProcessPurchase(purchase);
    EXPECT_EQ(purchase.ClubsApplied, c.applied);
    EXPECT_EQ(purchase.ClubsContribution, c.points);
    ClubsBonusHandler::ServerValidatedPurchase(purchase);
    Settle();
    const auto deliveries = clubs().Deliveries();
    // A purchase that earns nothing may leave no delivery at all, and front() must not be called
    // on an empty vector.
    EXPECT_EQ(deliveries.empty() ? 0 : deliveries.front(), c.points);
}

// 4.99 rounds to 5 dollars, which gives 5 * 50 = 250, and VIP level 3 adds 30, making 280. Halves
// round to the even number: 2.50 becomes 2 and earns 100, while 3.50 becomes 4 and earns 200. A
// price that is not a number adds nothing, which leaves the 20 points of VIP level 2. A chest
// earns none even though the feature is listed.
INSTANTIATE_TEST_SUITE_P(
    Packages, ClubPurchaseTest,
    ::testing::Values(
        PurchaseCase{"FourNinetyNineAtVipThree", Consumable::credits, 4.99, 3, true, true, 280},
        PurchaseCase{"TwoFiftyRoundsToTwo", Consumable::keys, 2.50, 0, true, true, 100},
        PurchaseCase{"ThreeFiftyRoundsToFour", Consumable::bundles, 3.50, 0, true, true, 200},
        PurchaseCase{"AChestEarnsNone", Consumable::chest, 4.99, 3, true, false, 0},
        PurchaseCase{"UnlistedEarnsNone", Consumable::credits, 4.99, 3, false, false, 0},
        PurchaseCase{"ANonsensePriceEarnsOnlyTheLevel", Consumable::credits,
                     std::numeric_limits<double>::quiet_NaN(), 2, true, true, 20}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClubPointsTest, ThePurchaseChainAndTheTrackingCallTheClubSteps) {
    // Connects the club steps to the store and to the tracking, so it must precede the two calls
    // below, which go through those services instead of naming ClubsBonusHandler.
    ClubsBonusHandler::Install();
    LockedFeature clubsFeature;
    clubsFeature.featureName = "CLUBS";
    clubsFeature.unlockLevel = 1;
    GameObject::Create("Locker").AddComponent<FeatureLocker>().featureList.push_back(clubsFeature);
    PurchaseModel purchase;
    purchase.SalePrice = 1.0;
    StoreServices::Current().clubs(purchase);
    EXPECT_EQ(purchase.ClubsContribution, 50);
    // The store's step has worked out the 50 points for one dollar; this step sends what it finds
    // on the purchase.
    TrackingHandler::Instance()->sources.contributeClubPoints(purchase);
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{50});
}

// --- milestones ---

struct MilestoneCase {
    // The score is what the server reports; the other three are the values expected from it.
    std::int32_t score, last, next, reward;
};

class ClubMilestoneTest : public testing::ClubFixture,
                          public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(ClubMilestoneTest, TheScoreSitsBetweenTwoThresholds) {
    // The thresholds follow the synced score, so it is set on the server and fetched before they
    // are read.
    clubs().SetScore(GetParam().score);
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubManager::lastThreshold(), GetParam().last);
    EXPECT_EQ(ClubManager::nextThreshold(), GetParam().next);
    EXPECT_EQ(ClubManager::nextReward(), GetParam().reward);
}

// A threshold belongs to the range it opens: 499 still lies between 0 and 500, while 500 already
// lies between 500 and 1000. From 2000000 on there is nothing further to reach, so the last and
// the next threshold are the same and the reward stays at 25000.
INSTANTIATE_TEST_SUITE_P(Scores, ClubMilestoneTest,
                         ::testing::Values(MilestoneCase{0, 0, 500, 15},
                                           MilestoneCase{499, 0, 500, 15},
                                           MilestoneCase{500, 500, 1000, 25},
                                           MilestoneCase{12345, 10000, 20000, 250},
                                           MilestoneCase{1999999, 1000000, 2000000, 25000},
                                           MilestoneCase{2000000, 2000000, 2000000, 25000},
                                           MilestoneCase{3000000, 2000000, 2000000, 25000}));

// --- bonuses and plates ---

TEST_F(ClubPointsTest, PlatesComeInOrderAndEachBonusPaysOnce) {
    // An earlier club day and marks of zero leave the full totals open for collection. They are
    // stored before the sync that compares them with the server's reply.
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-13");
    for (const char* key : {ClubManager::kCollectedRankKey, ClubManager::kCollectedMilestoneKey,
                            ClubManager::kCollectedMvpKey}) {
        prefs().SetInt(key, 0);
    }
    clubs().SetBonuses({.rank = 100, .current = 40, .previous = 30, .mvp = 20});
    clubs().AddCommendable("c1", "Ann", 300, 2);
    clubs().AddCommendation("Bob", 50, 1);
    ASSERT_EQ(SyncNow(), true);
    const engine::Decimal start = player().credits();

    std::vector<std::string> order;
    // The loop ends only because each collected plate is no longer offered; a plate that stayed
    // available would keep it running forever.
    while (const auto plate = ClubRewards::NextPlate()) {
        order.push_back(std::to_string(static_cast<int>(*plate)));
        ClubRewards::Collect(*plate, true);
        ClubRewards::Collect(*plate, true);  // a second tap pays nothing
    }
    // The digits are the numeric values of the plate types, so changing the enumerators' values
    // breaks this check even when the order of the plates is right.
    EXPECT_EQ(order, (std::vector<std::string>{"4", "5", "3", "1", "0", "2"}));
    // 100 for the rank, 40 for today's milestone, 30 for yesterday's and 20 for the MVP make 190.
    // If the second tap paid as well, it would be 380. The two thanks plates add no credits.
    EXPECT_EQ((player().credits() - start).ToString(), "190");
    EXPECT_EQ(ClubManager::commendedIdsToSync(), std::vector<std::string>{"c1"});

    // The server still reports the same totals, so the marks alone must keep the plates from
    // coming back.
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubRewards::NextPlate(), std::nullopt) << "paid once a club day";
    // The next day: today's milestone total became yesterday's.
    clubs().SetBonuses({.rank = 150, .current = 40, .previous = 40, .mvp = 20});
    clubs().SetRankedOn("2024-3-15");
    ASSERT_EQ(SyncNow(), true);
    // The marks carry over differently into the new day. The rank total of 150 less the 100
    // already collected leaves 50. Yesterday's 40 was collected while it was still today's
    // milestone, which leaves 0. Today's milestone starts afresh, so its 40 is open in full.
    EXPECT_EQ(ClubManager::availableClubRankBonus(), 50) << "only the rank total's growth";
    EXPECT_EQ(ClubManager::availableYesterdayClubMilestoneBonus(), 0);
    EXPECT_EQ(ClubManager::availableClubMilestoneBonus(), 40);
}

TEST_F(ClubPointsTest, ThanksNameEachPlayerOnceAndSumTheirPoints) {
    clubs().AddCommendable("c1", "Ann", 10, 2);
    clubs().AddCommendable("c2", "Bob", 20, 3);
    clubs().AddCommendable("c3", "Ann", 30, 2);
    clubs().AddCommendation("Cid", 5, 2);
    clubs().AddCommendation("Dee", 5, 2);
    clubs().AddCommendation("Cid", 7, 1);
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubRewards::CommendableNames(), (std::vector<std::string>{"Ann", "Bob"}));
    // Ann is named once, but both her entries count: 10 + 20 + 30 = 60.
    EXPECT_EQ(ClubRewards::CommendableTotal(), 60);
    EXPECT_EQ(ClubRewards::CommendationNames(), (std::vector<std::string>{"Cid", "Dee"}));
    // The last argument of each commendation is its group. Group 2 counts Cid's 5 and leaves out
    // Dee's 5, and group 1 counts Cid's 7, which makes 12 and not 17.
    EXPECT_EQ(ClubRewards::CommendationTotal(), 12) << "the first of each group";

    // With false the plate is closed without thanking: the entries go away, but no ids are queued
    // for the next PUT.
    ClubRewards::Collect(ClubRewardType::COMMENDABLE, false);
    EXPECT_TRUE(ClubManager::commendables().empty());
    EXPECT_TRUE(ClubManager::commendedIdsToSync().empty()) << "closing thanks nobody";
}

// The bonus, its mark and the credits reach the disk in one flush: a process that dies right
// after the collection leaves both, and a restart on the same store pays nothing again.
class ClubStoreTest : public testing::ClubFixture {
protected:
    // The live store and the crashed view share this path. The view opens the file afresh, so it
    // shows what was written out and not what the live store still holds in memory.
    std::filesystem::path StoreFile() const { return dataDir.Path() / "clubs-prefs.db"; }
    // What a process that died now would find on disk.
    std::unique_ptr<engine::Prefs> CrashedView() const { return engine::Prefs::Open(StoreFile()); }
};

TEST_F(ClubStoreTest, ABonusIsSavedWithItsMarkAndPaidOnceAcrossARestart) {
    // The file store is put in place before anything is saved, so the credits and the marks all go
    // to the file that CrashedView() reads.
    engine::Prefs::Scoped store(engine::Prefs::Open(StoreFile()));
    player().Save();
    prefs().SetInt(ClubManager::kFirstTimeKey, 1);
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-13");
    prefs().SetInt(ClubManager::kCollectedRankKey, 0);
    // Puts a mark of 0 on the disk as the starting point. No flush is called after the collection
    // below, so the 100 found there must have been written by Collect itself.
    prefs().Flush();
    clubs().SetBonuses({.rank = 100, .current = 0, .previous = 0, .mvp = 0});
    ASSERT_EQ(SyncNow(), true);
    ASSERT_EQ(ClubManager::availableClubRankBonus(), 100);

    ClubRewards::Collect(ClubRewardType::TOP_CLUB_RANK);
    const std::string credits = player().credits().ToString();
    {
        const auto disk = CrashedView();
        EXPECT_EQ(disk->GetInt(ClubManager::kCollectedRankKey), 100);
        EXPECT_EQ(disk->GetString("player_credits"), credits);
    }

    // Drops the manager's state in memory while the store keeps its keys. The server still offers
    // 100, and the saved mark of 100 leaves 0 to collect.
    ClubManager::Reset();  // the restart
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(ClubManager::availableClubRankBonus(), 0);
    // Collecting with nothing available must leave the credits as they were.
    ClubRewards::Collect(ClubRewardType::TOP_CLUB_RANK);
    EXPECT_EQ(player().credits().ToString(), credits);
}

TEST_F(ClubStoreTest, TheWelcomeBonusIsSavedWithItsMarkAndPaidOnce) {
    engine::Prefs::Scoped store(engine::Prefs::Open(StoreFile()));
    // Makes the player a newcomer, the only state in which the welcome bonus is paid.
    prefs().SetInt(ClubManager::kFirstTimeKey, 0);
    player().Save();
    const engine::Decimal start = player().credits();
    ASSERT_TRUE(ClubRewards::CollectWelcomeBonus());
    {
        const auto disk = CrashedView();
        EXPECT_EQ(disk->GetInt(ClubManager::kFirstTimeKey), 1);
        EXPECT_EQ(disk->GetString("player_credits"), player().credits().ToString());
    }
    // The second call must refuse. The credits are compared after it, so the 500 covers both
    // calls, and a repeated payment would show up as 1000.
    EXPECT_FALSE(ClubRewards::CollectWelcomeBonus());
    EXPECT_EQ((player().credits() - start).ToString(), "500");
}

}  // namespace
}  // namespace zentorra
