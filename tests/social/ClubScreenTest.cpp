/*
 * Opens the clubs scene and the club button in a headless world and checks what a player would see
 * after a sync: which panels are active, what the labels read and what a tap pays out. The screen
 * tests set up the server's club and the preferences first, because opening the scene starts the
 * sync whose reply fills the screen. Taps are made by calling the handlers directly, and frames
 * are then stepped so that timed changes can run. The place, ordinal and name-list helpers are
 * tested on their own with tables and need no world.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ClubBonusPlate.h"
#include "social/ClubManager.h"
#include "social/ClubScreenSupport.h"
#include "social/ClubTestSupport.h"
#include "social/ClubText.h"
#include "social/ClubsScene.h"
#include "social/UIClub.h"
#include "social/UIClubButton.h"
#include "social/UIClubsProfile.h"

namespace zentorra {
namespace {

class ClubScreenTest : public testing::ClubFixture {
protected:
    // The scene has to be registered before Open or a test loads it by name.
    ClubScreenTest() { RegisterClubsScene(); }

    // Opens the clubs scene and steps until its sync has been answered and shown.
    UIClub& Open() {
        engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
        world.StepFrames(1);
        UIClub* club = engine::FindObjectOfType<UIClub>();
        EXPECT_NE(club, nullptr);
        // Either panel ends the wait, so tests with a failing reply can use Open as well as those
        // with a good one.
        testsupport::StepUntil(world, [&] {
            return club->clubGroup->ActiveSelf() || club->couldNotReachNetwork->ActiveSelf();
        });
        world.StepFrames(40);
        return *club;
    }

    static std::string Text(const engine::Ref<engine::ui::UILabel>& label) {
        return label ? label->text() : std::string("<none>");
    }
};

TEST_F(ClubScreenTest, OnePutFillsTheScreenWithARewardPlate) {
    player().Properties().profile_avatar_id = 2;
    prefs().SetString(ClubManager::kLastRankedOnKey, "2024-3-13");
    // The stored 0 matters: without the key, the reply would count the whole rank bonus as already
    // collected and no reward plate would appear. With it, 250 - 0 = 250 is available.
    prefs().SetInt(ClubManager::kCollectedRankKey, 0);
    clubs().SetScore(12345);
    clubs().SetBonuses({.rank = 250, .current = 0, .previous = 0, .mvp = 0});
    UIClub& club = Open();

    EXPECT_EQ(ClubPuts(), 1u);
    ASSERT_TRUE(club.clubGroup->ActiveSelf());
    EXPECT_FALSE(club.couldNotReachNetwork->ActiveSelf());
    EXPECT_EQ(Text(club.clubNameLabel), "The Loopbacks");
    EXPECT_EQ(Text(club.rankLabel), "3rd place with 0 points");
    EXPECT_EQ(Text(club.xpStartRangeLabel), "10K");
    EXPECT_EQ(Text(club.xpEndRangeLabel), "20K");
    // The bar shows progress within the current range: (12345 - 10000) / (20000 - 10000) = 0.2345.
    EXPECT_FLOAT_EQ(club.xpSlider->fillAmount(), 0.2345F);
    EXPECT_EQ(Text(club.nextRewardCredits), "+250");
    EXPECT_EQ(Text(club.membersLabel), "3 members");
    EXPECT_EQ(Text(club.clubRankNumber), "12");
    // Avatar ids count from 0 and sprite names from 01, so id 2 is avatar_03. Slots follow the
    // ranking in the club: Ann leads, and the player, with no points, is third.
    EXPECT_EQ(club.MVPs[0]->spriteName(), "avatar_03") << "Ann's avatar 2";
    EXPECT_EQ(club.MVPs[2]->spriteName(), "avatar_03") << "the player's own avatar";
    ASSERT_TRUE(club.clubReward->gameObject().ActiveSelf());
    EXPECT_FALSE(club.isWaiting());
    EXPECT_EQ(Text(club.clubReward->amountLabel), "+250");
    EXPECT_EQ(Text(club.clubReward->nameLabel), "Top Ten Club Bonus");
    testing::ExpectInk(testing::Shot(world, "club-screen-reward.png"));

    const engine::Decimal before = player().credits();
    club.clubReward->CollectBonus();
    club.clubReward->CollectBonus();  // a second tap within 0.8 s
    world.StepFrames(60);
    // The bonus is paid once, 250 and not 500, although the handler ran twice.
    EXPECT_EQ((player().credits() - before).ToString(), "250");
    EXPECT_TRUE(club.isWaiting()) << "nothing left: the next milestone shows";
    EXPECT_TRUE(club.nextReward->ActiveSelf());
    EXPECT_FALSE(club.clubReward->gameObject().ActiveSelf());
}

TEST_F(ClubScreenTest, WithNothingToCollectTheNextMilestoneAndTheDaysTimeLeftShow) {
    clubs().SetScore(600);
    // Setting the server to the device's time makes the offset zero, so the time left is 24:00:00
    // less 17:07:09, which is 6:52:51.
    clubs().SetServerEpoch(testing::TestNow().ToUnixSeconds());
    UIClub& club = Open();
    ASSERT_TRUE(club.isWaiting());
    EXPECT_TRUE(club.nextReward->ActiveSelf());
    EXPECT_EQ(Text(club.nextRewardPoints), "Next reward at 1000 club points");
    EXPECT_EQ(Text(club.nextRewardCredits), "+25");
    EXPECT_EQ(Text(club.nextRewardTime), "6:52:51 left");
    testing::ExpectInk(testing::Shot(world, "club-screen-next-milestone.png"));
}

TEST_F(ClubScreenTest, AFailedSyncShowsTheNetworkPanel) {
    // The request itself succeeds here; it is the success flag in the body that makes the sync a
    // failure.
    server.AnswerOnce("PUT", kClub, testsupport::ServerReply::Json(R"({"success":false})"));
    UIClub& club = Open();
    EXPECT_TRUE(club.couldNotReachNetwork->ActiveSelf());
    EXPECT_TRUE(club.backButton->ActiveSelf());
    EXPECT_FALSE(club.clubGroup->ActiveSelf());
}

TEST_F(ClubScreenTest, NoAnswerInEightSecondsShowsTheFailure) {
    // The club's usual reply is kept and only held back, so what arrives late is a good answer.
    // Open is not used because it would wait for a panel before the test could control the time.
    server.AnswerWith("PUT", kClub, [this](const testsupport::RecordedRequest& request) {
        testsupport::ServerReply reply = *clubs().Reply(request);
        reply.delay = std::chrono::milliseconds(400);
        return reply;
    });
    engine::SceneManager::LoadScene(UIClubButton::kClubsScene);
    world.StepFrames(1);
    UIClub& club = *engine::FindObjectOfType<UIClub>();
    // The time limit runs on game time, so nine one-second frames pass it while the delayed reply
    // is still outstanding. Giving up changes only the display: the request goes on, and its reply
    // later swaps the panels.
    world.StepFrames(9, 1.0);  // nine seconds of game time before the reply
    EXPECT_TRUE(club.couldNotReachNetwork->ActiveSelf());
    Settle();
    world.StepFrames(70);
    EXPECT_TRUE(club.clubGroup->ActiveSelf()) << "the late reply still fills it";
}

TEST_F(ClubScreenTest, ANewcomerSeesTheWelcomePlateAndCollectsItOnce) {
    // A stored 0 marks a player who has not yet collected the welcome bonus; collecting stores 1,
    // as the last check shows.
    prefs().SetInt(ClubManager::kFirstTimeKey, 0);
    UIClub& club = Open();
    ASSERT_TRUE(club.welcomeBonusPlate->ActiveSelf());
    EXPECT_EQ(Text(club.welcomeBonusAmountLabel), "+500");
    const engine::Decimal before = player().credits();
    club.welcomeBonusCollect();
    // The plate is still visible for a second after the first tap, so a repeated tap is possible
    // and must pay nothing: the credits rise by 500, not 1000.
    club.welcomeBonusCollect();
    world.StepFrames(30);
    EXPECT_TRUE(club.welcomeBonusPlate->ActiveSelf()) << "it goes one second later";
    world.StepFrames(40);
    EXPECT_FALSE(club.welcomeBonusPlate->ActiveSelf());
    EXPECT_TRUE(club.earnClubPointsWelcomeTip->ActiveSelf());
    EXPECT_EQ((player().credits() - before).ToString(), "500");
    EXPECT_EQ(prefs().GetInt(ClubManager::kFirstTimeKey), 1);
}

// Three contributions from two names: Ann is listed once, in the place of her first entry, but
// both her amounts count, so 10 + 20 + 30 = 60. The bracket in Bob's name gets a zero-width space
// after it, so the label shows it as text and does not read it as a colour tag.
TEST_F(ClubScreenTest, ThanksPlatesListNamesOnceWithTheirSumAndEscapeTags) {
    clubs().AddCommendable("c1", "Ann", 10, 2);
    clubs().AddCommendable("c2", "[ff0000]Bob", 20, 3);
    clubs().AddCommendable("c3", "Ann", 30, 2);
    UIClub& club = Open();
    ASSERT_TRUE(club.clubCommendable->gameObject().ActiveSelf());
    const std::string text = Text(club.clubCommendable->nameLabel);
    EXPECT_EQ(club.clubCommendable->nameLabel->processedText(),
              "Ann and [\u200Bff0000]Bob contributed\n+60 points to the club");
    // The raw text still holds the label's own colour codes, which processedText has already taken
    // out.
    EXPECT_NE(text.find("[003399]Ann [FFFFFF]and [003399]"), std::string::npos) << text;
    EXPECT_EQ(club.clubCommendable->avatarSprite->spriteName(), "avatar_03");
    testing::ExpectInk(testing::Shot(world, "club-screen-thanks.png"));

    club.clubCommendable->ThankYou();
    world.StepFrames(60);
    // Thanking goes by id and not by the names shown, so both of Ann's entries are included. The
    // ids only wait here until syncCommend sends them.
    EXPECT_EQ(ClubManager::commendedIdsToSync(), (std::vector<std::string>{"c1", "c2", "c3"}));
    club.syncCommend();
    Settle();
    EXPECT_EQ(clubs().Thanked(), (std::vector<std::string>{"c1", "c2", "c3"}));
}

struct OrdinalCase {
    std::int32_t place;
    const char* suffix;
};

TEST(ClubOrdinalTest, PlacesTakeTheirSuffix) {
    // The last two digits decide first: 11, 12, 13 and 111 take "th" although they end in 1, 2 or
    // 3, while 21 and 22 follow their last digit. The first row names the type, and the other
    // braces take it from there.
    for (const OrdinalCase c : {OrdinalCase{1, "st"},
                                {2, "nd"},
                                {3, "rd"},
                                {11, "th"},
                                {12, "th"},
                                {13, "th"},
                                {21, "st"},
                                {22, "nd"},
                                {111, "th"},
                                {0, "th"}}) {
        EXPECT_EQ(clubtext::GetOrdinal(c.place), c.suffix) << c.place;
    }
}

struct PlaceLineCase {
    std::int32_t place;
    std::int32_t points;
    const char* line;
};

// A player the club has not placed yet has no place to read, rather than a "0th".
TEST(ClubPlaceLineTest, OnlyAPlacedPlayerHasAPlaceLine) {
    // The place alone decides whether there is a line: -1 gives none even with 50 points, while
    // first place with 0 points does. Points are grouped by thousands, so 1500 reads 1,500.
    for (const PlaceLineCase c : {PlaceLineCase{0, 0, ""},
                                  {-1, 50, ""},
                                  {1, 0, "1st place with 0 points"},
                                  {12, 1500, "12th place with 1,500 points"},
                                  {23, 7, "23rd place with 7 points"}}) {
        EXPECT_EQ(clubtext::PlaceLine(c.place, c.points), c.line) << c.place;
    }
}

struct NamesCase {
    std::vector<std::string> names;
    std::string text;
};

TEST(ClubNamesTest, ThanksNameListsColourEachName) {
    // Up to three names are written out. With four, two are named and the rest are counted: 4 - 2
    // = 2 others.
    const std::vector<NamesCase> cases = {
        {{}, ""},
        {{"A"}, "[003399]A[FFFFFF]"},
        {{"A", "B"}, "[003399]A [FFFFFF]and [003399]B[FFFFFF]"},
        {{"A", "B", "C"}, "[003399]A[FFFFFF], [003399]B [FFFFFF]and [003399]C[FFFFFF]"},
        {{"A", "B", "C", "D"},
         "[003399]A[FFFFFF], [003399] B [FFFFFF]and [003399]2 [FFFFFF]others"}};
    for (const auto& c : cases) EXPECT_EQ(clubtext::NamesText(c.names), c.text);
}

}  // namespace
}  // namespace zentorra

namespace zentorra {
namespace {

class ClubButtonTest : public testing::ClubFixture {
protected:
    ClubButtonTest() {
        auto& object = engine::GameObject::Create("Club button");
        // The object is inactive while it is being put together and is activated last, so the
        // button does not start running before its five parts are assigned.
        object.SetActive(false);
        button = &object.AddComponent<UIClubButton>();
        button->NoClubsAvailableStuff = &engine::GameObject::Create("No club");
        button->RewardsAvailableStuff = &engine::GameObject::Create("Rewards");
        button->NoRewardsAvailableStuff = &engine::GameObject::Create("No rewards");
        button->mvpLabel = &engine::GameObject::Create("Mvp").AddComponent<engine::ui::UILabel>();
        button->clubLabel = &engine::GameObject::Create("Rank").AddComponent<engine::ui::UILabel>();
        object.SetActive(true);
    }
    UIClubButton* button = nullptr;
};

TEST_F(ClubButtonTest, ItSyncsOnceTheDataIsReadyAndEveryFiveMinutesOfPlay) {
    world.StepFrames(10);
    EXPECT_EQ(ClubPuts(), 0u) << "not before the data is ready";
    EXPECT_TRUE(button->NoClubsAvailableStuff->ActiveSelf());
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    world.StepFrames(1);
    Settle();
    EXPECT_EQ(ClubPuts(), 1u);
    EXPECT_FALSE(button->NoClubsAvailableStuff->ActiveSelf());
    EXPECT_TRUE(button->mvpLabel->gameObject().ActiveSelf());
    // This is the player's place within the club, whereas the caption below it gives the club's
    // place among clubs.
    EXPECT_EQ(button->mvpLabel->text(), "MVP: 3");
    EXPECT_EQ(button->clubLabel->text(), "Club Rank: 12");
    EXPECT_TRUE(button->NoRewardsAvailableStuff->ActiveSelf());

    // The wall clock jumping a day does not count as play time.
    clock().Advance(std::chrono::hours(24));
    world.StepFrames(60);
    Settle();
    EXPECT_EQ(ClubPuts(), 1u);
    // 300 frames of one second each make up the five minutes, and exactly one more PUT follows.
    world.StepFrames(5 * 60, 1.0);
    Settle();
    EXPECT_EQ(ClubPuts(), 2u);
}

TEST_F(ClubButtonTest, ANewcomerIsShownRewardsAndATapOpensTheClubsScene) {
    RegisterClubsScene();
    prefs().SetInt(ClubManager::kFirstTimeKey, 0);
    // No data-ready notice is posted here, so the button does not sync by itself. Passed as the
    // second argument, it is updated by the reply without a callback. The uncollected welcome
    // bonus is enough to count as a reward.
    ClubManager::sync({}, button, false);
    Settle();
    EXPECT_TRUE(button->RewardsAvailableStuff->ActiveSelf());
    EXPECT_FALSE(button->NoRewardsAvailableStuff->ActiveSelf());
    button->OnClick();
    world.StepFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), UIClubButton::kClubsScene);
}

TEST_F(ClubButtonTest, WithoutItsNoClubPartAFailureLooksLikeNoRewards) {
    // With this part unset a failure has no panel of its own to show, so the button falls back to
    // its no-rewards look. The callback is called directly, without a sync.
    button->NoClubsAvailableStuff.Reset();
    button->callback(false, true);
    EXPECT_FALSE(button->RewardsAvailableStuff->ActiveSelf());
    EXPECT_TRUE(button->NoRewardsAvailableStuff->ActiveSelf());
    // No place is known: the captions hide instead of reading "MVP: " with nothing after it.
    EXPECT_FALSE(button->mvpLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(button->clubLabel->gameObject().ActiveSelf());
}

TEST_F(ClubScreenTest, TheClubNameEditTogglesAndStoresTheTypedName) {
    UIClub& club = Open();
    // The same handler opens and closes the edit: the first call starts it and turns the caption
    // to "Save", the second stores the name in the preferences and turns it back.
    club.OnEditControl();
    EXPECT_TRUE(club.editingClubName());
    EXPECT_EQ(Text(club.editButtonLabel), "Save");
    // Despite its name, editButton holds the typed text, which the next OnEditControl call reads.
    club.editButton->SetValue("Night Owls");
    club.OnEditControl();
    EXPECT_FALSE(club.editingClubName());
    EXPECT_EQ(Text(club.editButtonLabel), "Edit");
    EXPECT_EQ(prefs().GetString(ClubManager::kClubNameKey), "Night Owls");
}

TEST_F(ClubScreenTest, TheProfilePanelRenamesThePlayerForTheNextPut) {
    UIClub& club = Open();
    auto* profile = club.profileWindw->GetComponent<UIClubsProfile>();
    ASSERT_NE(profile, nullptr);
    club.profileWindw->SetActive(true);
    profile->OnEditButton();
    EXPECT_TRUE(profile->editing());
    // The tag is escaped for display only. The label shows it as plain text with a zero-width
    // space after the bracket, while the name is kept and sent in the next PUT exactly as typed.
    profile->OnSubmit("[00ff00]Zed");
    EXPECT_EQ(profile->nameLabel->processedText(), "[\u200B00ff00]Zed");
    ASSERT_EQ(SyncNow(), true);
    EXPECT_EQ(LastPutBody().Find("name")->AsString(), "[00ff00]Zed");
    auto& sprite = *profile->playerAvatar;
    // A sprite name that does not exist is reported by the return value, so a caller can tell it
    // from a change that took effect.
    EXPECT_FALSE(UIClubsProfile::SetAvatarSprite(sprite, "not_there", false));
    EXPECT_TRUE(UIClubsProfile::SetAvatarSprite(sprite, "avatar_05", false));
    EXPECT_EQ(sprite.spriteName(), "avatar_05");
}

}  // namespace
}  // namespace zentorra
