/*
 * Follows the Friday gift from schedule to payout, and the feedback request made to big spenders.
 * The fixture fixes the clock and the package size, so each expected date and amount can be worked
 * out by hand. ScheduleFutureGiftAndNotification stores a target date with the player's type;
 * FridayGiftLogic later compares both with the present, and returns true in the tests where it
 * replaces the schedule and false where the stored one still stands. A granted gift stays open
 * until CollectReward pays it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/AppTestSupport.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/log/Log.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/vip/VipRecognition.h"
#include "services/LocalNotificationsPlugin.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using namespace std::chrono_literals;
using Friday = VipRecognitionFriday;
using engine::DateTime;

// Local 07:00 (five hours behind UTC) on a chosen day of March 2024; the 15th is a Friday.
class FridayFixture : public AppFixture {
protected:
    FridayFixture() {
        BuildScoredApp();
        RegisterWindowTemplates();
        RegisterVipRecognitionWindows();
        clock().SetLocalOffset(-5h);
        Day(15);
        // A round 1000 keeps the bonus sums in the tests easy to follow.
        BonusServices::Current().fiveDollarPackageCredits = [] { return std::int64_t{1000}; };
    }

    static Player& player() { return *App::Player(); }
    void Day(int day) {
        // Noon UTC is 07:00 local, so the date is the same in both, and the hour is before the
        // notification's nine o'clock.
        clock().SetUtcNow(*DateTime::FromDate(2024, 3, static_cast<unsigned>(day)) + 12h);
    }
    static DateTime LocalToday() { return SpecialsManager::LocalNow(); }
    static double DaysAhead(DateTime target) {
        // Only the dates are compared, so the hour of the target does not matter: from the 15th at
        // 07:00 to any time on the 22nd is 7.
        return std::round(
            std::chrono::duration<double>(target.Date() - LocalToday().Date()).count() / 86400.0);
    }
    // 120 is above the 90 that makes a whale, and it also rules out the first-purchase bonus.
    void Whale() { player().TotalPurchase(120.0f); }
    static VIPGiftPopup& Gift() { return *ConnectionlessPopupManager::GetWindow<VIPGiftPopup>(); }
};

struct ScheduleCase {
    const char* name;
    int day;
    float totalPurchase;
    int lastPurchaseDaysAgo;
    int lastCollectDaysAgo;
    double daysAhead;
};

// A whale gets the next Friday, and on a Friday the one a week later. A buyer also gets the next
// one, unless the purchase is recent: from Wednesday the 13th the 15th is then skipped for the
// 22nd. A non-buyer waits longest: from Monday the 11th until the 22nd, or the 29th after
// collecting today.
TEST_F(FridayFixture, EachKindOfPlayerIsScheduledItsFriday) {
    const ScheduleCase cases[] = {
        {"whale on a Friday", 15, 120, 1, 0, 7},
        {"whale on a Saturday", 16, 120, 1, 0, 6},
        {"buyer two days after a purchase on a Wednesday", 13, 4.99f, 2, 0, 9},
        {"buyer long after a purchase on a Wednesday", 13, 4.99f, 30, 0, 2},
        {"non-buyer who collected today on a Monday", 11, 0, 0, 0, 18},
        {"non-buyer who collected long ago on a Monday", 11, 0, 0, 30, 11},
    };
    for (const auto& c : cases) {
        Day(c.day);
        player().TotalPurchase(c.totalPurchase);
        player().last_purchase = clock().UtcNow() - std::chrono::duration_cast<engine::Ticks>(
                                                        c.lastPurchaseDaysAgo * 24h);
        player().last_daily_credits = clock().UtcNow() - std::chrono::duration_cast<engine::Ticks>(
                                                             c.lastCollectDaysAgo * 24h);
        const DateTime target = Friday::GetNextDateWhenGiftWillApply(Friday::FindOutTypeOfUser());
        EXPECT_EQ(DaysAhead(target), c.daysAhead) << c.name;
        EXPECT_EQ(target.DayOfWeek(), std::chrono::Friday) << c.name;
    }
}

TEST_F(FridayFixture, SchedulingPostsAWeeklyNotificationAtNineAndKeepsTheHappyHours) {
    Whale();
    LocalNotificationsPlugin::PostNotification(NotificationType::HAPPY_HOUR, clock().UtcNow(),
                                               "New Happy Hour!", "Double XP", "happy_hour");
    // Scheduled twice to show that the second call replaces the first notification instead of
    // adding another.
    Friday::ScheduleFutureGiftAndNotification();
    Friday::ScheduleFutureGiftAndNotification();
    const auto& pending = platform::LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 2u) << "the happy hour's kept, the earlier gift's replaced";
    EXPECT_EQ(pending[0].extraData, "happy_hour");
    EXPECT_EQ(pending[1].when, *DateTime::Parse("2024-03-22T09:00:00-05:00"));
    // 604800 seconds are seven days.
    EXPECT_EQ(pending[1].repeatSeconds, 604800);
    EXPECT_EQ(pending[1].title, "HAPPY FRIDAY!");
    const auto gift = Friday::ReadCurrentGift();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->type, Friday::TypeOfUser::Whale);
}

TEST_F(FridayFixture, AWhaleOnTheTargetDayGetsTheGiftAndTheNextIsScheduled) {
    Whale();
    player().VipPonts(750);
    // The 8th is a Friday as well, so the gift is set for the 15th, not for the same day.
    Day(8);
    Friday::ScheduleFutureGiftAndNotification();
    Day(15);
    EXPECT_TRUE(Friday::FridayGiftLogic());
    world.StepFrames(2);
    VIPGiftPopup& gift = Gift();
    EXPECT_TRUE(gift.gameObject().ActiveSelf());
    // The 750 points make level 2, worth 10 %. It is applied twice: 1000 becomes 1,100 as the
    // gift, then 10 % of that, 110, is shown as the VIP share, for 1,210 in total.
    EXPECT_EQ(gift.giftAmountLabel->text(), "1,100") << "the package and its VIP bonus";
    EXPECT_EQ(gift.vipAmountLabel->text(), "110");
    EXPECT_EQ(gift.totalAmountLabel->text(), "1,210");
    EXPECT_EQ(DaysAhead(Friday::ReadCurrentGift()->targetDate), 7);

    const engine::Decimal before = player().credits();
    gift.CollectReward();
    // The second call stands for a double tap and must not pay again.
    gift.CollectReward();
    EXPECT_EQ(player().credits() - before, engine::Decimal(1210));
    EXPECT_FALSE(gift.gameObject().ActiveSelf()) << "closed without a close effect";
    EXPECT_TRUE(prefs().HasKey(Friday::lastRewardKey));
    // The payout is written out at once, so closing the game right after cannot bring the gift
    // back.
    EXPECT_FALSE(prefs().HasPendingWrites());
}

TEST_F(FridayFixture, AGiftGrantedButNotCollectedIsOfferedAgain) {
    Whale();
    Day(8);
    Friday::ScheduleFutureGiftAndNotification();
    Day(15);
    Friday::FridayGiftLogic();
    world.StepFrames(2);
    Gift().gameObject().SetActive(false);  // the game closed over the window
    Day(16);
    // False, since the next gift is already set for the 22nd; the uncollected one is shown again
    // all the same.
    EXPECT_FALSE(Friday::FridayGiftLogic());
    world.StepFrames(2);
    EXPECT_TRUE(Gift().gameObject().ActiveSelf());
    const engine::Decimal before = player().credits();
    Gift().CollectReward();
    // Without VIP points the player is at level 1, which adds nothing to the 1000.
    EXPECT_EQ(player().credits() - before, engine::Decimal(1000));
    Friday::FridayGiftLogic();
    world.StepFrames(2);
    EXPECT_FALSE(Gift().gameObject().ActiveSelf()) << "paid once";
}

TEST_F(FridayFixture, APassedTargetIsReplacedInsteadOfWaitedFor) {
    Whale();
    Day(8);
    Friday::ScheduleFutureGiftAndNotification();
    Day(12);
    EXPECT_FALSE(Friday::FridayGiftLogic()) << "the coming Friday is waited for";
    Day(20);  // the game was not opened on the 15th
    // True here means that a new target was set: the 15th has passed, so the gift moves to the
    // 22nd.
    EXPECT_TRUE(Friday::FridayGiftLogic());
    EXPECT_EQ(DaysAhead(Friday::ReadCurrentGift()->targetDate), 2);
}

TEST_F(FridayFixture, AFirstPurchaseMovesTheGiftToTheBuyerRule) {
    Day(11);
    player().last_daily_credits = DateTime::UnixEpoch;
    Friday::ScheduleFutureGiftAndNotification();
    EXPECT_EQ(Friday::ReadCurrentGift()->type, Friday::TypeOfUser::NonBuyer);
    player().TotalPurchase(4.99f);
    player().last_purchase = clock().UtcNow();
    EXPECT_TRUE(Friday::FridayGiftLogic());
    const auto gift = Friday::ReadCurrentGift();
    // The type is what shows the change. The date alone would not, as both rules lead from the
    // 11th to the 22nd: the non-buyer's because the last collection is long ago, the buyer's
    // because the purchase is from today.
    EXPECT_EQ(gift->type, Friday::TypeOfUser::Buyer);
    EXPECT_EQ(DaysAhead(gift->targetDate), 11);
}

TEST_F(FridayFixture, ADamagedScheduleIsLoggedAndReplaced) {
    engine::log::SetEcho(false);
    // In turn: text that is no JSON, JSON that is no object, a date that cannot be read, and a
    // good date with an unknown type.
    for (const char* text : {"not json", "[1]", R"({"target_date":"soon","type":"Whale"})",
                             R"({"target_date":"3/20/2024 7:00:00 AM","type":"Shark"})"}) {
        prefs().SetString(Friday::futureGiftKey, text);
        engine::log::Capture log;
        EXPECT_TRUE(Friday::FridayGiftLogic()) << text;
        EXPECT_GE(log.Count(engine::log::Level::Warning), 1u) << text;
        EXPECT_TRUE(Friday::ReadCurrentGift()) << text;
    }
    engine::log::SetEcho(true);
}

TEST_F(FridayFixture, AWhaleIsAboveNinetyDollars) {
    // The limit itself does not count: 90 is no whale, 90.01 is.
    player().TotalPurchase(90.0f);
    EXPECT_FALSE(VipRecognitionManager::PlayerIsWhale());
    player().TotalPurchase(90.01f);
    EXPECT_TRUE(VipRecognitionManager::PlayerIsWhale());
}

TEST_F(FridayFixture, AWhaleIsAskedForFeedbackOnce) {
    Whale();
    auto& feedback = engine::GameObject::Create("Feedback").AddComponent<VipRecognitionFeedback>();
    feedback.DoCheckFeedback();
    world.StepFrames(2);
    auto* popup = ConnectionlessPopupManager::GetWindow<VipFeedbackPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().ActiveSelf());
    // Declining counts as having been asked, so the second check below must leave the popup
    // closed.
    popup->noFeedback();
    EXPECT_TRUE(VipRecognitionFeedback::HasPromptedFeedback());
    feedback.DoCheckFeedback();
    world.StepFrames(2);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace zentorra::testing
