/*
 * Covers the login bonus from opening its window to the payment and its stamp, both in the popup
 * and in the window shown after loading. The fixture sets the last collect to the epoch, so a
 * bonus is ready from the start, and tests make it wait by setting a later stamp. The amounts
 * depend on the clock, the day's special, the VIP points and the install-bonus functions in
 * BonusServices. A collect pays the credits and sets last_daily_credits, and that stamp is what
 * keeps a second collect from paying again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/AppTestSupport.h"
#include "appui/screens/LocalizedText.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/ui/Transform.h"
#include "progression/ProgressionInstall.h"
#include "progression/ScreenshotSupport.h"
#include "progression/bonuses/BonusCollectPopUp.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/ChooseBonusReward.h"
#include "progression/bonuses/DynamicCountdownLabel.h"
#include "progression/bonuses/PostLoadCollectBonus.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/features/FeatureLocker.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using namespace std::chrono_literals;
using engine::Decimal;

// Counts the posts the Friday gift listens to.
class CollectListener : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, notification::OnBonusCollected, &CollectListener::OnCollected);
    }
    void OnCollected() { ++posts; }
    int posts = 0;
};

class LoginBonusFixture : public AppFixture {
protected:
    LoginBonusFixture() {
        BuildScoredApp();
        InstallProgressionHooks();
        RegisterWindowTemplates();
        RegisterBonusCollectPopUp();
        TodaysSpecial("2x_xp");
        player().last_daily_credits = engine::DateTime::UnixEpoch;
    }

    static Player& player() { return *App::Player(); }
    static engine::DateTime Now() { return engine::Clock::Current().UtcNow(); }

    // Replaces the whole queue with one entry dated today and checks that SpecialsManager takes it
    // up. It has to be called again once the clock has moved to another day, since the entry
    // carries its date.
    void TodaysSpecial(const std::string& id) {
        const engine::DateTime today = SpecialsManager::LocalNow();
        prefs().SetString(
            SpecialsManager::happy_hour_queue_key,
            engine::Json(engine::JsonArray{SpecialsManager::HappyHour{id, today}.ToJson()})
                .Write());
        EXPECT_TRUE(SpecialsManager::IsActive(id));
    }
    BonusCollectPopUp& Open() {
        auto* window = ConnectionlessPopupManager::EnableWindow<BonusCollectPopUp>(
            BonusCollectPopUp::kPriority, false);
        EXPECT_NE(window, nullptr);
        world.StepFrames(1);
        return *window;
    }
};

// The strings are label texts as the window shows them. The VIP share is a percentage of the login
// bonus after the day's doubling: on a double bonus day at +10%, 400 gives 40 and a total of 440.
// An install bonus is added on top: 200 + 0 + 500 = 700.
struct TotalCase {
    const char* name;
    std::int32_t vipPoints;
    float totalPurchase;
    const char* special;
    std::int32_t moreGames;  // 0: nothing to collect there
    const char* login;
    const char* vipShare;
    const char* vipLevel;
    const char* total;
};

TEST_F(LoginBonusFixture, TheWindowSumsWhatIsReadyAndPaysItOnce) {
    const TotalCase cases[] = {
        {"level 1", 0, 0, "2x_xp", 0, "200", "0", "Level 1 (+0%)", "200"},
        {"level 2", 750, 4.99f, "2x_xp", 0, "200", "20", "Level 2 (+10%)", "220"},
        {"level 25", 2511200, 4.99f, "2x_xp", 0, "200", "800", "Level 25 (+400%)", "1,000"},
        {"level 7", 16800, 100.0f, "2x_xp", 0, "200", "120", "Level 7 (+60%)", "320"},
        {"double bonus day", 750, 4.99f, "2x_bonus_collect", 0, "400", "40", "Level 2 (+10%)",
         "440"},
        {"install bonus too", 0, 0, "2x_xp", 500, "200", "0", "Level 1 (+0%)", "700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two days on, the stamp from the case before is old enough for the bonus to be ready
        // again; the special is stored anew because the date has moved.
        clock().Advance(std::chrono::duration_cast<engine::Ticks>(48h));
        TodaysSpecial(c.special);
        player().VipPonts(c.vipPoints);
        player().TotalPurchase(c.totalPurchase);
        // Collecting clears the flag that canCollect reads, so the second Open in the same case
        // finds no install bonus left to pay.
        bool moreGamesReady = c.moreGames > 0;
        auto& moreGames = BonusServices::Current().moreGames;
        moreGames.canCollect = [&moreGamesReady] { return moreGamesReady; };
        moreGames.totalBonus = [&c] { return c.moreGames; };
        moreGames.collect = [&moreGamesReady] { moreGamesReady = false; };

        BonusCollectPopUp& window = Open();
        EXPECT_EQ(window.loginBonusAmountLabel->text(), c.login);
        EXPECT_EQ(window.VIPBonusAmountLabel->text(), c.vipShare);
        EXPECT_EQ(window.VIPLevelLabel->text(), c.vipLevel);
        EXPECT_EQ(window.totalBonusAmountLabel->text(), c.total);
        EXPECT_EQ(window.moreGamesGroup->ActiveSelf(), c.moreGames > 0);

        const Decimal before = player().credits();
        window.CollectBonus();
        const Decimal paid = player().credits() - before;
        // The pattern would show up to five decimals, so a paid fraction such as 220.5 would
        // differ from the label's 220 and be caught.
        EXPECT_EQ(paid.Format("#,##0.#####"), c.total) << "whole credits, as the window shows";
        EXPECT_EQ(player().last_daily_credits, Now());
        EXPECT_FALSE(prefs().HasPendingWrites()) << "the stamp and the payment in one save";
        EXPECT_FALSE(window.gameObject().ActiveSelf()) << "closed at once without a close effect";

        Open().CollectBonus();
        EXPECT_EQ(player().credits() - before, paid) << "a second collect pays nothing more";
        // Clears the functions before moreGamesReady, which they hold by reference, goes out of
        // scope.
        moreGames = {};
    }
}

TEST_F(LoginBonusFixture, TapWinningsShowOutsideTheTotal) {
    BonusCollectPopUp& window = Open();
    window.SetTapForCredits(300);
    EXPECT_TRUE(window.tapBonusGroup->ActiveSelf());
    EXPECT_EQ(window.tapBonusAmountLabel->text(), "300");
    EXPECT_EQ(window.totalBonusAmountLabel->text(), "200");
    const Decimal before = player().credits();
    window.CollectBonus();
    EXPECT_EQ(player().credits() - before, Decimal(200)) << "the native side paid the taps already";
    EXPECT_EQ(window.savedTaps, 0);
}

TEST_F(LoginBonusFixture, ABonusNotReadyShowsItsCountdownAndIsNotStamped) {
    player().last_daily_credits = Now().AddSeconds(-100);
    BonusCollectPopUp& window = Open();
    EXPECT_FALSE(window.loginGroup->ActiveSelf());
    EXPECT_TRUE(window.loginBonusTimerLabel->gameObject().ActiveSelf());
    EXPECT_EQ(window.totalBonusAmountLabel->text(), "0");
    const Decimal before = player().credits();
    window.CollectBonus();
    EXPECT_EQ(player().credits(), before);
    // A collect that pays nothing must also leave the stamp alone, since moving it would restart
    // the wait. The comparison holds because the frame stepped in Open does not move the UTC
    // clock.
    EXPECT_EQ(player().last_daily_credits, Now().AddSeconds(-100));
}

TEST_F(LoginBonusFixture, WhatTurnsReadyWhileTheWindowIsUpIsPaidWithItsStamp) {
    player().last_daily_credits = Now().AddSeconds(-14000);
    BonusCollectPopUp& window = Open();
    EXPECT_EQ(window.totalBonusAmountLabel->text(), "0");
    // Brings the stamp's age from 14,000 to 14,401 seconds, just past four hours. No frame runs
    // before the collect, so readiness must be worked out again at that moment and not taken from
    // the total of 0 still on show.
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(401s));
    const Decimal before = player().credits();
    window.CollectBonus();
    EXPECT_EQ(player().credits() - before, Decimal(200));
    EXPECT_EQ(player().last_daily_credits, Now());
}

TEST_F(LoginBonusFixture, ACollectPostsForTheGiftAndGivesClubPointsOnceClubsAreOpen) {
    auto& listener = engine::GameObject::Create("Listener").AddComponent<CollectListener>();
    engine::GameObject::Create("FeatureLocker").AddComponent<FeatureLocker>();
    player().level = 8;
    Open().CollectBonus();
    EXPECT_EQ(listener.posts, 1);
    EXPECT_EQ(BonusServices::Current().recordedClubPoints, (std::vector<std::int32_t>{10}));
    // Level 8 records 10 club points and level 7 none, while the post goes out both times. Five
    // hours are enough for the bonus to be ready for the second collect.
    player().level = 7;
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(5h));
    Open().CollectBonus();
    EXPECT_EQ(listener.posts, 2);
    EXPECT_EQ(BonusServices::Current().recordedClubPoints.size(), 1u)
        << "clubs locked below level 8";
}

TEST_F(LoginBonusFixture, TheLoginManagerOpensTheWindowASecondAfterTheStart) {
    engine::GameObject::Create("LoginManager").AddComponent<LoginManager>();
    // GetWindow returns the popup without showing it, so the checks do not disturb what they
    // measure; 0.9 and 1.2 seconds lie either side of the one-second delay.
    world.RunFor(0.9);
    EXPECT_FALSE(
        ConnectionlessPopupManager::GetWindow<BonusCollectPopUp>()->gameObject().ActiveSelf());
    world.RunFor(0.3);
    EXPECT_TRUE(
        ConnectionlessPopupManager::GetWindow<BonusCollectPopUp>()->gameObject().ActiveSelf());
}

TEST_F(LoginBonusFixture, TheLoginManagerLeavesTheWindowShutWithNothingToCollect) {
    player().last_daily_credits = Now();
    engine::GameObject::Create("LoginManager").AddComponent<LoginManager>();
    world.RunFor(1.5);
    EXPECT_FALSE(
        ConnectionlessPopupManager::GetWindow<BonusCollectPopUp>()->gameObject().ActiveSelf());
}

TEST_F(LoginBonusFixture, Screenshot) {
    // These values give the VIP, install and tap groups something to show in one picture. The
    // services are set before Open, the taps after it, since SetTapForCredits is called on the
    // open window.
    player().VipPonts(750);
    player().TotalPurchase(4.99f);
    prefs().SetInt(ChooseBonusReward::kIncreaseKey, 3);
    BonusServices::Current().moreGames.canCollect = [] { return true; };
    BonusServices::Current().moreGames.totalBonus = [] { return 1500; };
    BonusServices::Current().moreGames.installedRatio = [] { return std::string("3/5"); };
    BonusCollectPopUp& window = Open();
    window.SetTapForCredits(350);
    SaveScreenshot(world, "login-bonus-window.png");
}

}  // namespace
}  // namespace zentorra::testing

namespace zentorra::testing {
namespace {

class PostLoadFixture : public LoginBonusFixture {
protected:
    PostLoadFixture() { RegisterPostLoadCollectBonus(); }
    // Activating the window's object starts a showing: the amounts are worked out then, and tests
    // read them without stepping a frame.
    PostLoadCollectBonus& Show() {
        PostLoadCollectBonus* window = PostLoadCollectBonus::Instance();
        EXPECT_NE(window, nullptr);
        window->gameObject().SetActive(true);
        return *window;
    }
};

TEST_F(PostLoadFixture, TheAmountsCountUpGroupByGroup) {
    player().VipPonts(750);
    PostLoadCollectBonus& window = Show();
    EXPECT_EQ(window.CurrentBonus(), 200);
    EXPECT_EQ(window.VipBonus(), 20);
    EXPECT_EQ(window.TotalLabel->text(), "220");
    EXPECT_EQ(window.PlayerLevelLabel->text(), "Level 2 (+10%)");
    window.CountUpLoginBonus();
    // The VIP group stays hidden until the login amount has counted up to 200, which must happen
    // between 0.4 and 0.9 seconds.
    world.RunFor(0.4);
    EXPECT_FALSE(window.VIPBonusGrp->ActiveSelf()) << "still counting";
    world.RunFor(0.5);
    EXPECT_EQ(window.LoginBonusLabel->text(), "200");
    EXPECT_TRUE(window.VIPBonusGrp->ActiveSelf());
}

TEST_F(PostLoadFixture, ItPaysOnceAfterItsCollectAndStampsWhatItPays) {
    PostLoadCollectBonus& window = Show();
    const Decimal before = player().credits();
    // Hiding the window without CollectBonusAndClose must pay nothing. The later checks measure
    // from the same starting credits, so the two further showings together may add just one
    // payment.
    window.gameObject().SetActive(false);
    EXPECT_EQ(player().credits(), before) << "closed without its collect";
    Show().CollectBonusAndClose();
    EXPECT_EQ(player().credits() - before, Decimal(200));
    EXPECT_EQ(player().last_daily_credits, Now());
    EXPECT_FALSE(prefs().HasPendingWrites());
    Show().CollectBonusAndClose();
    EXPECT_EQ(player().credits() - before, Decimal(200)) << "the stamped bonus is not paid again";
}

TEST_F(PostLoadFixture, ACreditsIconSitsByItsAmountsDigits) {
    PostLoadCollectBonus& window = Show();
    auto& iconObject = engine::GameObject::Create("Icon");
    iconObject.SetParent(&window.gameObject());
    auto& icon = iconObject.AddComponent<DynamicCreditsIcon>();
    // The position depends on the number of digits: two give 135, three 120, four 95, five 80 and
    // six 70. The pairs 99 and 100, and 99999 and 100000, sit either side of a change.
    const std::pair<std::int32_t, float> cases[] = {
        {99, 135}, {100, 120}, {9999, 95}, {99999, 80}, {100000, 70}};
    for (const auto& [amount, x] : cases) {
        window.tapWinnings = amount;
        icon.TapBonus = true;
        icon.SetLabelPos();
        EXPECT_EQ(icon.xPos, x) << amount;
    }
    // TapBonus is still set and tapWinnings is still 100000, so the base stays 70; Total then
    // shifts the icon left by 165, to -95.
    icon.Total = true;
    icon.SetLabelPos();
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(iconObject).localPosition().x, 70 - 165);
}

}  // namespace
}  // namespace zentorra::testing
