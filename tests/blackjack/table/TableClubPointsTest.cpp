/*
 * Sends club points through the table's services and checks which of two scene objects wake up and
 * which amounts the club receives. The fixture connects the service and builds a banner and a
 * slide that both start inactive. Each case contributes points, steps two frames, looks at the
 * objects, then settles and reads the deliveries. The services outlive a case, so the destructor
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blackjack/BlackjackClubPoints.h"
#include "blackjack/table/TableServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "progression/features/FeatureLocker.h"
#include "social/ClubScoreNotificationManager.h"
#include "social/ClubTestSupport.h"
#include "social/ClubsLevelUpFrictionless.h"

namespace zentorra {
namespace {

using engine::GameObject;

// The table's club points reach the club: a level-up plays the slide and the banner, a
// blackjack with a side bet the slide only; both travel with the next club PUT.
class TableClubPointsTest : public testing::ClubFixture {
protected:
    TableClubPointsTest() {
        ConnectBlackjackClubPoints();
        GameObject::Create("Locker").AddComponent<FeatureLocker>();
        auto& bannerObject = GameObject::Create("Club banner");
        banner = &bannerObject.AddComponent<ClubScoreNotificationManager>();
        banner->clubGainContext = &GameObject::Create("Reason").AddComponent<engine::ui::UILabel>();
        banner->clubPointsAmount =
            &GameObject::Create("Amount").AddComponent<engine::ui::UILabel>();
        // Starts inactive, so a banner found active later was woken by the contribution.
        bannerObject.SetActive(false);
        auto& object = GameObject::Create("Club slide");
        object.SetActive(false);
        slide = &object.AddComponent<ClubsLevelUpFrictionless>();
        slide->clubPointsLabel = &GameObject::Create("Points").AddComponent<engine::ui::UILabel>();
    }
    ~TableClubPointsTest() override { blackjack::ResetServices(); }

    ClubScoreNotificationManager* banner = nullptr;
    ClubsLevelUpFrictionless* slide = nullptr;
};

TEST_F(TableClubPointsTest, ALevelUpPlaysTheSlideAndTheBannerAndSendsFifty) {
    blackjack::Services().contributeClubPoints(50, 0);
    world.StepFrames(2);
    EXPECT_TRUE(slide->gameObject().ActiveSelf());
    EXPECT_TRUE(banner->gameObject().ActiveSelf());
    EXPECT_EQ(banner->clubGainContext->text(), "Level up");
    Settle();
    // The whole list is compared: a second delivery, or 50 split in two, fails as surely as a
    // wrong amount.
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{50});
    EXPECT_TRUE(blackjack::Services().calls.empty()) << "no stand-in answered";
}

TEST_F(TableClubPointsTest, ABigWinPlaysOnlyTheSlideAndSendsAHundred) {
    // The condition, not the amount alone, goes with the points: 0 gave the banner its "Level up"
    // text above, while this one must leave the banner inactive.
    blackjack::Services().contributeClubPoints(blackjack::kClubPointsBigWin,
                                               blackjack::kBigWinCondition);
    world.StepFrames(2);
    EXPECT_TRUE(slide->gameObject().ActiveSelf());
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
    Settle();
    EXPECT_EQ(clubs().Deliveries(), std::vector<std::int32_t>{100});
}

}  // namespace
}  // namespace zentorra
