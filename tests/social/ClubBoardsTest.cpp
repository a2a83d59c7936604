/*
 * Drives the club pages against a fake club server: the members board, the leaderboard and the
 * daily report. Server replies are set up before a scene loads, because the pages fill from the
 * sync that follows, and the tests step frames until it has answered. The report has a small scene
 * of its own and opens on a posted "OnDataReady", while its Due() rule is also asked directly
 * after a sync. Results are read back as label texts, sprite names and the order of the plates.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/CompanyDevices.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "progression/features/FeatureLocker.h"
#include "social/AvatarManager.h"
#include "social/ClubDailyReport.h"
#include "social/ClubManager.h"
#include "social/ClubScreenSupport.h"
#include "social/ClubTestSupport.h"
#include "social/ClubText.h"
#include "social/ClubsScene.h"
#include "social/LeaderboardLogic.h"
#include "social/UIClub.h"
#include "social/UIClubButton.h"
#include "social/UIClubCompetitiveRanking.h"
#include "social/UIClubPlate.h"
#include "social/UIClubsBoard.h"
#include "ui/OtherWindowsManager.h"

namespace zentorra {
namespace {

using testsupport::TestClubRoutes;

// Points fall by 100 from one mate to the next, from 5,000 for the first to 2,700 for the 24th.
// The order is thus fixed, and a player with 0 points always comes last.
std::vector<TestClubRoutes::Mate> Mates(int count) {
    std::vector<TestClubRoutes::Mate> mates;
    for (int i = 0; i < count; ++i) {
        mates.push_back({"Mate " + std::to_string(i + 1), i % 9, 5000 - 100 * i, i % 5, ""});
    }
    return mates;
}

class ClubBoardsTest : public testing::ClubFixture {
protected:
    ClubBoardsTest() {
        RegisterClubsScene();
        // The leaderboard's state is static, so it is cleared here or a test could start from the
        // ranking an earlier one loaded.
        LeaderboardLogic::Reset();
    }
    void OpenScene() {
        engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
        world.StepFrames(1);
        UIClub* club = engine::FindObjectOfType<UIClub>();
        // A fatal check leaves just this helper and not the test that called it, and it needs a
        // function that returns nothing.
        ASSERT_NE(club, nullptr);
        // The club is known once the server's reply is in; the frames after it let the boards pick
        // the data up.
        testsupport::StepUntil(world, [&] { return ClubManager::HasClub(); });
        Settle();
        world.StepFrames(70);
    }
    template <class T>
    T& Find() {
        // The flag takes in inactive objects, which closed pages are. The result is dereferenced
        // unchecked, so the scene must hold a T.
        return *engine::FindObjectOfType<T>(true);
    }
    // The page's view as the scene's button opens it: the page is a window of the scene's
    // pages root.
    template <class T>
    T& OpenPage() {
        T& view = Find<T>();
        engine::GameObject* page = &view.gameObject();
        // Climbs from the view to the ancestor standing directly under the tagged window root.
        // That ancestor is the page; switching on the view alone would show nothing while the page
        // above it is off.
        while (page->Parent() != nullptr &&
               page->Parent()->Tag() != OtherWindowsManager::kWindowRootTag) {
            page = page->Parent();
        }
        page->SetActive(true);
        world.StepFrames(2);
        return view;
    }
    // The daily report's window and its manager, in a scene of their own at the clubs level.
    void LoadReportScene() {
        engine::SceneManager::RegisterScene("Report", [] {
            auto& root = engine::ui::UIRoot::Create("Report UI Root");
            root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
            root.SetManualHeight(1080);
            // The plate templates and the avatar atlas are put in place before the report that
            // uses them is built.
            RegisterClubPlateTemplates();
            engine::GameObject::Create("Avatars").AddComponent<AvatarManager>().avatarAtlas =
                AvatarManager::PlaceholderAtlas();
            BuildDailyReport(root.gameObject());
            engine::GameObject::Create("Locker").AddComponent<FeatureLocker>();
            engine::GameObject::Create("Report manager").AddComponent<ClubDailyReportManager>();
        });
        engine::SceneManager::LoadScene("Report");
        world.StepFrames(1);
    }
    // "OnDataReady", and the club sync it starts answered.
    void DataReady() {
        NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
        Settle();
        world.StepFrames(3);
    }
};

TEST_F(ClubBoardsTest, TheMembersBoardListsEveryMemberWithTheirPoints) {
    // 24 mates and the player make the 25 plates expected below.
    clubs().SetMates(Mates(24));
    // The name is set on the local player alone, so finding it on the last plate shows that the
    // server's name for that entry is not used.
    player().Properties().profile_name("Zed");
    OpenScene();
    UIClubsBoard& board = OpenPage<UIClubsBoard>();
    ASSERT_EQ(board.Plates().size(), 25u);
    const UIClubPlate& first = *board.Plates()[0];
    EXPECT_EQ(first.clubRank->text(), "1.");
    EXPECT_EQ(first.clubName->text(), "Mate 1");
    EXPECT_EQ(first.clubContribution->text(), "5,000");
    // Plate names carry the place in three digits, counted from 1 on this board.
    EXPECT_EQ(first.gameObject().Name(), "001_ClubPlate");
    EXPECT_TRUE(first.mvpThing->ActiveSelf());
    const UIClubPlate& last = *board.Plates()[24];
    EXPECT_EQ(last.clubName->text(), "Zed") << "the player's own entry shows the local name";
    EXPECT_FALSE(last.mvpThing->ActiveSelf()) << "place 25";
    EXPECT_EQ(board.playerRank->text(), "25th place with 0 points");
    testing::ExpectInk(testing::Shot(world, "club-members-board.png"));
}

TEST_F(ClubBoardsTest, ABoardShownBeforeAnyReplyFillsWhenTheSyncAnswers) {
    // OpenScene is not used here because it waits for the club, and this test needs the page open
    // before the reply.
    engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
    world.StepFrames(1);
    UIClubsBoard& board = OpenPage<UIClubsBoard>();
    EXPECT_TRUE(board.Plates().empty());
    EXPECT_EQ(board.playerRank->text(), "") << "no place yet, so no \"0th place\"";
    testsupport::StepUntil(world, [&] { return ClubManager::HasClub(); });
    // The board is not told of the reply at once: it looks again after some frames, and 31 are
    // enough for that.
    world.StepFrames(31);
    EXPECT_EQ(board.Plates().size(), 3u);
    EXPECT_EQ(board.playerRank->text(), clubtext::PlaceLine(ClubManager::clubUserRank(),
                                                            ClubManager::clubUserContribution()));
    // Makes sure the line compared above was built from a real place.
    EXPECT_GT(ClubManager::clubUserRank(), 0);
}

struct CountdownCase {
    UIClubsBoard::E_TIME_UNIT unit;
    const char* shown;
};

TEST_F(ClubBoardsTest, CountdownsRunToTheNextHourAndMidnight) {
    // From 13:45:30 it is 14 min 30 s to 14:00 and 10 h 14 min 30 s to midnight. The label reads
    // days, hours, minutes and seconds.
    clock().SetUtcNow(*engine::DateTime::Parse("2024-03-14T13:45:30Z"));
    OpenScene();
    UIClubsBoard& board = OpenPage<UIClubsBoard>();
    for (const auto& c : {CountdownCase{UIClubsBoard::E_TIME_UNIT::HOURLY, "0:00:14:30"},
                          CountdownCase{UIClubsBoard::E_TIME_UNIT::DAILY, "0:10:14:30"}}) {
        board.RefreshDisplay(c.unit);
        EXPECT_EQ(board.timeLeft->text(), c.shown);
    }
}

TEST_F(ClubBoardsTest, WithTheBoardsOffAnEndedCountdownWorksOutItsDateAgain) {
    clock().SetUtcNow(*engine::DateTime::Parse("2024-03-14T13:59:50Z"));
    OpenScene();
    UIClubsBoard& board = OpenPage<UIClubsBoard>();
    board.PressHourly();
    EXPECT_EQ(board.timeLeft->text(), "0:00:00:10");
    // Ten seconds were left, so this goes past the end to 14:00:10. The next whole hour is then
    // 15:00, with 59 min 50 s to run.
    clock().Advance(std::chrono::seconds(20));
    world.StepFrames(31);
    EXPECT_EQ(board.RefreshDate(), *engine::DateTime::Parse("2024-03-14T15:00:00Z"));
    EXPECT_EQ(board.timeLeft->text(), "0:00:59:50");
}

TEST_F(ClubBoardsTest, TheLeaderboardLightsThePlayersClub) {
    // Place 7 is inside the top ten and outside the top three, so one reply tests both a list that
    // lights the club and one that must not.
    clubs().SetLeaderboardRank(7);
    OpenScene();
    UIClubCompetitiveRanking& ranking = OpenPage<UIClubCompetitiveRanking>();
    // The ranking's content is switched on when its data is in, so the rows are not read before
    // that.
    ASSERT_TRUE(testsupport::StepUntil(world, [&] { return ranking.childTween->ActiveSelf(); }));
    world.StepFrames(2);
    // Collects the rows drawn with the player's own club background. Comparing the whole list also
    // proves that no other row is lit.
    const auto lit = [](engine::ui::UIGrid& grid) {
        std::vector<std::string> rows;
        for (engine::GameObject* child : grid.gameObject().Children()) {
            const auto* plate = child->GetComponent<UIClubRankPlate>();
            if (plate->bgSprite->spriteName() == UIClubRankPlate::kMyClubSprite) {
                rows.push_back(plate->rankLabel->text() + " " + plate->prizePointsLabel->text());
            }
        }
        return rows;
    };
    EXPECT_EQ(lit(*ranking.YourRankGrid), std::vector<std::string>{"7. 5000"});
    EXPECT_EQ(lit(*ranking.TopTenGrid), std::vector<std::string>{"7. 5000"});
    EXPECT_EQ(lit(*ranking.TopThreeGrid), std::vector<std::string>{});
    // The top three has its rows, so the empty list above means unlit and not unfilled.
    EXPECT_EQ(ranking.TopThreeGrid->gameObject().Children().size(), 3u);
    // Here 001 is the second row's name, whereas on the members board it belongs to the first
    // plate.
    EXPECT_EQ(ranking.YourRankGrid->gameObject().Children()[1]->Name(), "001_ClubRankPlate");
    testing::ExpectInk(testing::Shot(world, "club-leaderboard.png"));
}

TEST_F(ClubBoardsTest, AFailedLeaderboardHidesItsView) {
    // Queued before the scene loads and used up by one request; later ones get the server's usual
    // replies.
    server.AnswerOnce("GET", kClub, testsupport::ServerReply::Json("{}", 500));
    OpenScene();
    UIClubCompetitiveRanking& ranking = OpenPage<UIClubCompetitiveRanking>();
    Settle();
    world.StepFrames(2);
    // What is hidden is the view's parent. The page is one level further up and must stay active.
    EXPECT_FALSE(ranking.gameObject().Parent()->ActiveSelf());
    // The page itself stays open, saying so, with its Close.
    engine::GameObject* page = ranking.gameObject().Parent()->Parent();
    EXPECT_TRUE(page->ActiveInHierarchy());
    const auto* line = page->FindChild("NoBoard")->GetComponent<engine::ui::UILabel>();
    EXPECT_EQ(line->text(), "The club leaderboard could not be loaded");
    EXPECT_TRUE(page->FindChild("CloseButton")->ActiveInHierarchy());
    testing::Shot(world, "club-leaderboard-failed.png");
}

TEST_F(ClubBoardsTest, AMemberWithTheProfilePictureButNoIdShowsTheFacebookSprite) {
    // The avatar index says profile picture, but the last field, the id, is empty, so there is no
    // picture to ask for.
    clubs().SetMates({{"Ann", AvatarManager::kFacebookIndex, 300, 1, ""}});
    OpenScene();
    UIClubsBoard& board = OpenPage<UIClubsBoard>();
    const UIClubPlate& ann = *board.Plates()[0];
    EXPECT_EQ(ann.avatarSprite->spriteName(), "facebook");
    EXPECT_TRUE(ann.avatarSprite->gameObject().ActiveSelf());
    // The child that would hold a downloaded picture is never made.
    EXPECT_EQ(ann.gameObject().FindChild("fbprofilepic"), nullptr);
}

TEST_F(ClubBoardsTest, TheDailyReportOpensOnANewClubDayWithTheTenBest) {
    // The day before the test's club day, so the next sync counts as a rollover.
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-13");
    auto mates = Mates(24);
    mates[0].avatar = 1;   // the second avatar: the list leaves out "bigstar"
    mates[1].avatar = 40;  // outside the list: no picture
    clubs().SetMates(mates);
    clubs().SetLeaderboardRank(22);
    LoadReportScene();
    DataReady();
    UIClubsDailyReport& report = Find<UIClubsDailyReport>();
    ASSERT_TRUE(report.gameObject().ActiveSelf()) << "a new club day";
    // The club has 25 members; the report stops at ten.
    ASSERT_EQ(report.Plates().size(), 10u);
    EXPECT_EQ(report.clubRank->text(), "22nd");
    EXPECT_EQ(report.clubPoints->text(), "1,000");
    EXPECT_EQ(report.Plates()[0]->avatarSprite->spriteName(), "avatar_02");
    EXPECT_EQ(report.Plates()[1]->avatarSprite->spriteName(), "");
    EXPECT_FALSE(report.Plates()[1]->avatarSprite->gameObject().ActiveSelf());
    testing::ExpectInk(testing::Shot(world, "club-daily-report.png"));

    // Closed by hand, so only a new opening could make it active again. The first sync has moved
    // the stored day on, and the second finds no rollover.
    report.gameObject().SetActive(false);
    DataReady();
    EXPECT_FALSE(report.gameObject().ActiveSelf()) << "the same club day: no report";
}

TEST_F(ClubBoardsTest, ANewcomerGetsNoDailyReport) {
    // 0 marks a player whose first time is still to come, and 1 one who has had it.
    prefs().SetInt(ClubManager::kFirstTimeKey, 0);
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-13");
    // The report's scene is not loaded in this test, so the locker it would have brought is made
    // by hand.
    engine::GameObject::Create("Locker").AddComponent<FeatureLocker>();
    ASSERT_EQ(SyncNow(), true);
    EXPECT_TRUE(ClubManager::hasRolledOver());
    // The rollover is there and still nothing is due. Changing the stored flag alone, without
    // another sync, turns the answer round.
    EXPECT_FALSE(UIClubsDailyReport::Due());
    prefs().SetInt(ClubManager::kFirstTimeKey, 1);
    EXPECT_TRUE(UIClubsDailyReport::Due());
}

// On one of the maker's registered devices the report opens after every sync, the same club
// day and a newcomer's included; elsewhere neither does. A build without the debug tools has no
// registered devices.
TEST_F(ClubBoardsTest, OnARegisteredDeviceTheReportOpensAfterEverySync) {
#if defined(BREVANTO_DEBUG_TOOLS)
    constexpr bool kRegisteredDevices = true;
#else
    constexpr bool kRegisteredDevices = false;
#endif
    struct Case {
        bool registered;
        bool newcomer;
    };
    // The stored day is the test's own club day, so no rollover can make the report due and a yes
    // can come from the device list alone.
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-14");
    engine::GameObject::Create("Locker").AddComponent<FeatureLocker>();
    ASSERT_EQ(SyncNow(), true);
    ASSERT_FALSE(ClubManager::hasRolledOver()) << "the same club day";
    CompanyDevices* devices = CompanyDevices::Instance();
    ASSERT_NE(devices, nullptr);
    // The list is a shared instance that the cases overwrite, so a copy is kept to put back at the
    // end.
    const CompanyDevices listed = *devices;
    // Doubled braces are how the format library writes a single one; the result is a device list
    // with this device's id as its sole entry.
    const std::string thisDevice = fmt::format(R"({{"deviceIds":[{{"id":"{}"}}]}})",
                                               testing::TestDevice().deviceId.value_or(""));
    for (const Case c :
         {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        *devices = CompanyDevices::FromJson(*engine::Json::Parse(c.registered ? thisDevice : "{}"));
        // Both kinds of player are tried on both kinds of device, and the newcomer flag must make
        // no difference to the answer.
        prefs().SetInt(ClubManager::kFirstTimeKey, c.newcomer ? 0 : 1);
        EXPECT_EQ(UIClubsDailyReport::Due(), c.registered && kRegisteredDevices)
            << c.registered << c.newcomer;
    }
    *devices = listed;
}

// The same through the report's own path: each "OnDataReady" syncs the club and, on a
// registered device, opens the report again on the same club day, a newcomer's too; on another
// device a day without a rollover opens nothing.
TEST_F(ClubBoardsTest, OnARegisteredDeviceEveryDataReadyOpensTheReport) {
#if defined(BREVANTO_DEBUG_TOOLS)
    constexpr bool kRegisteredDevices = true;
#else
    constexpr bool kRegisteredDevices = false;
#endif
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-14");
    // Four mates and the player give the 5 plates checked below.
    clubs().SetMates(Mates(4));
    CompanyDevices* devices = CompanyDevices::Instance();
    ASSERT_NE(devices, nullptr);
    const CompanyDevices listed = *devices;
    const std::string thisDevice = fmt::format(R"({{"deviceIds":[{{"id":"{}"}}]}})",
                                               testing::TestDevice().deviceId.value_or(""));
    LoadReportScene();
    UIClubsDailyReport& report = Find<UIClubsDailyReport>();
    struct Case {
        // The first case comes twice in a row, to show that the report opens again on the same day
        // and not just once.
        bool registered;
        bool newcomer;
    };
    for (const Case c :
         {Case{true, false}, Case{true, false}, Case{true, true}, Case{false, false}}) {
        *devices = CompanyDevices::FromJson(*engine::Json::Parse(c.registered ? thisDevice : "{}"));
        prefs().SetInt(ClubManager::kFirstTimeKey, c.newcomer ? 0 : 1);
        // Closed before each sync, so an active report afterwards was opened by this one.
        report.gameObject().SetActive(false);
        DataReady();
        ASSERT_FALSE(ClubManager::hasRolledOver()) << "the same club day";
        EXPECT_EQ(report.gameObject().ActiveSelf(), c.registered && kRegisteredDevices)
            << "registered " << c.registered << ", newcomer " << c.newcomer;
        // The contents are checked where the report has opened; elsewhere there is nothing filled
        // to look at.
        if (report.gameObject().ActiveSelf()) {
            EXPECT_EQ(report.Plates().size(), 5u);
            EXPECT_TRUE(report.mainScreen->ActiveSelf());
        }
    }
    *devices = listed;
}

}  // namespace
}  // namespace zentorra
