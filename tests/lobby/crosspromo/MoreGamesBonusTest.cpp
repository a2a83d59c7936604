/*
 * Covers the daily bonus of $5 for each installed partner game, from the counting to the payment.
 * The partner answer makes MoreGamesBonusManager recount, and the labels, the panel and the login
 * bonus read its static totals. Whether a collect is open depends on the time stored in the
 * player's lastMoreGamesBonus, which the payment stamps. The fixture creates the manager before
 * the partner list starts, so that it hears the answer. The popup tiles and the separate video
 * offer are tested here as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "ads/VideoWindows.h"
#include "engine/core/Find.h"
#include "engine/ui/UILabel.h"
#include "lobby/crosspromo/CrossPromoTestSupport.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "lobby/crosspromo/MoreGamesBonusViews.h"
#include "lobby/crosspromo/MoreGamesPopup.h"
#include "lobby/menus/LobbyWidgets.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/features/FeatureLocker.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using engine::GameObject;
using plugins::InstalledAppsPlugin;

class MoreGamesBonusTest : public testing::CrossPromoFixture {
protected:
    MoreGamesBonusTest() {
        // A frame is stepped after creating the manager so that it is running before Partners
        // starts the list.
        manager = &GameObject::Create("MoreGames").AddComponent<MoreGamesBonusManager>();
        world.StepFrames(1);
    }
    // `count` partners of which the native answer marks those given.
    void Partners(int count, const std::string& answer) {
        AnswerPartnerCount(count);
        // Set before the start, because the installed flags are read while the server's reply is
        // handled.
        native->answer = answer;
        StartAndAnswer();
    }
    MoreGamesPopup* OpenPopup() {
        auto* popup = ConnectionlessPopupManager::EnableWindow<MoreGamesPopup>(128, false);
        // Gives the popup time to fill its tiles before a test looks at them.
        world.StepFrames(2);
        return popup;
    }

    MoreGamesBonusManager* manager = nullptr;
};

TEST_F(MoreGamesBonusTest, ThreeOfTenInstalledMakeFifteenOfFifty) {
    // Three characters are '1', which gives 3 * 5 = 15 out of 10 * 5 = 50.
    Partners(10, "1010100000");
    // The answer recounted through its notification.
    EXPECT_EQ(MoreGamesBonusManager::TotalBonus(), 15);
    EXPECT_EQ(MoreGamesBonusManager::TotalPossible(), 50);
    EXPECT_EQ(MoreGamesBonusManager::GamesInstalledRatio(), "3 / 10");
    EXPECT_EQ(MoreGamesBonusManager::BonusRatioString(), "$15 / $50");
    EXPECT_FALSE(MoreGamesBonusManager::AllInstalled());
    EXPECT_EQ(BonusServices::Current().moreGames.totalBonus(), 15) << "the login bonus reads it";
    EXPECT_EQ(BonusServices::Current().moreGames.installedRatio(), "3 / 10");
}

// Each start of the partner list is one run: the cases each get a fresh fixture.
class MoreGamesTotalsTest
    : public MoreGamesBonusTest,
      public ::testing::WithParamInterface<std::tuple<int, const char*, int>> {};

TEST_P(MoreGamesTotalsTest, TheLabelsAndThePanelShowTheTotals) {
    const auto [partners, answer, installed] = GetParam();
    GameObject& labels = GameObject::Create("MiniLabel");
    // Components here are attached to an inactive object, so their label fields are set before
    // they first become active and use them.
    labels.SetActive(false);
    auto& mini = labels.AddComponent<UIMoreGamesBonusMiniLabel>();
    mini.bonusLabel = &lobby_widgets::Label(labels, "Bonus", {}, 20, 1);
    mini.installedLabel = &lobby_widgets::Label(labels, "Installed", {}, 20, 1);
    mini.infoLabel = &lobby_widgets::Label(labels, "Info", {}, 20, 1);
    labels.SetActive(true);
    // The mini label is already active at this point, so it has to refresh when the answer
    // arrives. The panel further down is created afterwards and must pick up totals that already
    // exist.
    Partners(partners, answer);
    // With every partner installed there is nothing left to gain, so the hint and the increase
    // button are hidden.
    const bool all = installed == partners;
    EXPECT_EQ(mini.bonusLabel->text(), "$" + std::to_string(installed * 5));
    EXPECT_EQ(mini.installedLabel->text(),
              "FOR " + std::to_string(installed) + " / " + std::to_string(partners) + " GAMES");
    EXPECT_EQ(mini.infoLabel->text(), "+ $5 EACH GAME INSTALLED");
    EXPECT_EQ(mini.infoLabel->gameObject().ActiveSelf(), !all);

    GameObject& panelObject = GameObject::Create("Panel");
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<UIMoreGamesBonus>();
    panel.amountLabel = &lobby_widgets::Label(panelObject, "Amount", {}, 20, 1);
    panel.installedLabel = &lobby_widgets::Label(panelObject, "Installed", {}, 20, 1);
    // The button sits on a child of this object, and the panel switches the parent, so the
    // assertion looks at the parent.
    GameObject& increase = lobby_widgets::Child(panelObject, "Increase", {});
    panel.increaseButton =
        &lobby_widgets::Child(increase, "Sprite", {}).AddComponent<engine::ui::UIButton>();
    panelObject.SetActive(true);
    EXPECT_TRUE(panelObject.ActiveSelf()) << "a first collect is open";
    EXPECT_EQ(panel.amountLabel->text(),
              "$" + std::to_string(installed * 5) + " / $" + std::to_string(partners * 5));
    EXPECT_EQ(increase.ActiveSelf(), !all);
}

// Partners, native answer and the number of '1' characters in it. The last set has 5 partners with
// 1 installed, which gives "$5 / $25" on the panel.
INSTANTIATE_TEST_SUITE_P(Partners, MoreGamesTotalsTest,
                         ::testing::Values(std::make_tuple(10, "0100100010", 3),
                                           std::make_tuple(10, "1111111111", 10),
                                           std::make_tuple(5, "10000", 1)));

TEST_F(MoreGamesBonusTest, TheCollectOpensMoreThanADayAfterTheLast) {
    Partners(10, "1110000000");
    const engine::DateTime now = clock().UtcNow();
    player().Properties().SetLastMoreGamesBonus(now);
    // Exactly 86400 seconds after the last collect is still closed; one second more opens it.
    clock().SetUtcNow(now + std::chrono::seconds(86400));
    EXPECT_FALSE(MoreGamesBonusManager::CanCollect());
    clock().SetUtcNow(now + std::chrono::seconds(86401));
    EXPECT_TRUE(MoreGamesBonusManager::CanCollect());
    // The older key is removed even by SetCanCollect(true), which otherwise leaves the state as it
    // is.
    prefs().SetInt(MoreGamesBonusManager::old_can_show_key, 1);
    MoreGamesBonusManager::SetCanCollect(true);
    EXPECT_TRUE(MoreGamesBonusManager::CanCollect()) << "true changes nothing";
    EXPECT_FALSE(prefs().HasKey(MoreGamesBonusManager::old_can_show_key)) << "the legacy key goes";
    // Closing works by storing the current time as the last collect, so it reopens by itself after
    // a day.
    MoreGamesBonusManager::SetCanCollect(false);
    EXPECT_EQ(player().Properties().lastMoreGamesBonus(), clock().UtcNow());
    EXPECT_FALSE(MoreGamesBonusManager::CanCollect());
}

TEST_F(MoreGamesBonusTest, TheKnobSwitchesTheFeatureOffAndAKnobThatDoesNotParseLeavesItOn) {
    Partners(10, "1000000000");
    struct Case {
        const char* knob;
        bool on;
    };
    // Just a readable "more_games_enabled" of false switches the feature off. A missing key, a
    // text that is not JSON and an array all count as on.
    for (const Case& c : {Case{"{\"more_games_enabled\":false}", false}, Case{"{}", true},
                          Case{"{\"more_games_enabled\":true}", true}, Case{"not json", true},
                          Case{"[1,2]", true}}) {
        prefs().SetString("gameplay", c.knob);
        EXPECT_EQ(MoreGamesBonusManager::CanShowMoreGames(), c.on) << c.knob;
        EXPECT_EQ(MoreGamesBonusManager::CanCollect(), c.on) << c.knob;
        GameObject& object = GameObject::Create("Button");
        object.SetActive(false);
        GameObject& shown = lobby_widgets::Child(object, "Shown", {});
        object.AddComponent<MoreGamesButton>().toUpdate = &shown;
        // The button updates its child on becoming active, so each knob value needs a new object.
        object.SetActive(true);
        EXPECT_EQ(shown.ActiveSelf(), c.on) << c.knob;
        engine::Destroy(object);
    }
    prefs().SetString("gameplay", "{\"more_games_enabled\":false}");
    MoreGamesBonusManager::ShowNetworkBonusPrompt();
    world.StepFrames(2);
    auto* popup = ConnectionlessPopupManager::GetWindow<MoreGamesPopup>();
    // Both outcomes are accepted: the popup was never created, or it exists but is not visible.
    EXPECT_TRUE(popup == nullptr || !popup->gameObject().ActiveInHierarchy());
}

TEST_F(MoreGamesBonusTest, ThePopupShowsTheFirstTenPartnersAndHidesTheSpareTiles) {
    AnswerPartnerCount(12);
    StartAndAnswer();
    MoreGamesPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The popup has ten tiles however long the list is, so partners p10 and p11 of the twelve are
    // not shown.
    ASSERT_EQ(popup->itemsToGenerate.size(), 10u);
    EXPECT_EQ(popup->itemsToGenerate[3]->gameObject().Name(), "MoreGamesItem03");
    for (const auto& tile : popup->itemsToGenerate) EXPECT_TRUE(tile->gameObject().ActiveSelf());
    EXPECT_EQ(popup->itemsToGenerate[9]->packageName, "com.partner.p9");
    // The partner is called "Partner 0" in the reply; the tile shows the name in capitals.
    EXPECT_EQ(popup->itemsToGenerate[0]->gameTitle->text(), "PARTNER 0");
}

TEST_F(MoreGamesBonusTest, FivePartnersShowFiveTilesAndASecondClickIsIgnored) {
    AnswerPartnerCount(5);
    native->answer = "01000";
    StartAndAnswer();
    MoreGamesPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // All ten tiles exist; those without a partner are switched off, not left out.
    ASSERT_EQ(popup->itemsToGenerate.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(popup->itemsToGenerate[i]->gameObject().ActiveSelf(), i < 5) << i;
    }
    // The '1' in "01000" is at index 1, so this tile offers to play while its neighbour at index 0
    // does not.
    MoreGamesItem& installed = *popup->itemsToGenerate[1];
    EXPECT_TRUE(installed.isSetUp) << "the prefetched icon is shown";
    EXPECT_TRUE(installed.playButtonUI->ActiveSelf());
    EXPECT_FALSE(installed.installButtonUI->ActiveSelf());
    EXPECT_FALSE(popup->itemsToGenerate[0]->playButtonUI->ActiveSelf());
    // Removes the earlier installation checks, so the two clicks alone are counted.
    native->calls.clear();
    installed.OnButtonClick();
    installed.OnButtonClick();
    EXPECT_EQ(native->calls,
              std::vector<std::string>{"open com.partner.p1 utm_source=networkbonus"});
}

// Partners known only by their package id look all alike: they get no tile, and the popup says
// when no partner is installed rather than showing a row of blank tiles.
class MoreGamesPopupListTest
    : public MoreGamesBonusTest,
      public ::testing::WithParamInterface<std::tuple<bool, const char*, std::size_t, bool>> {};

TEST_P(MoreGamesPopupListTest, TilesForNamedPartnersAndALineWhenNoneIsInstalled) {
    const auto [named, answer, tiles, saysNone] = GetParam();
    if (named) {
        AnswerPartnerCount(5);
    } else {
        std::string games;
        for (int i = 0; i < 5; ++i) {
            if (i > 0) games += ",";
            // An empty name and icon are accepted by the list, as the count of five below shows.
            // It is the popup that leaves such partners without a tile.
            games += testing::PartnerJson("", "com.partner.p" + std::to_string(i), "");
        }
        AnswerPartners("{\"network_games\":[" + games + "]}");
    }
    native->answer = answer;
    StartAndAnswer();
    ASSERT_EQ(InstalledAppsPlugin::PackagesToCheck().size(), 5u);
    MoreGamesPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Counts the active tiles, because the spare ones exist too and are merely switched off.
    std::size_t shown = 0;
    for (const auto& tile : popup->itemsToGenerate)
        shown += tile->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, tiles);
    ASSERT_TRUE(popup->noneInstalledLabel);
    EXPECT_EQ(popup->noneInstalledLabel->gameObject().ActiveSelf(), saysNone);
}

// Named or not, native answer, tiles shown, and whether the line appears. The line follows the
// installed flags and not the tiles: in the last set "00100" hides it although no tile is visible.
INSTANTIATE_TEST_SUITE_P(Lists, MoreGamesPopupListTest,
                         ::testing::Values(std::make_tuple(true, "00000", 5u, true),
                                           std::make_tuple(true, "01000", 5u, false),
                                           std::make_tuple(false, "00000", 0u, true),
                                           std::make_tuple(false, "00100", 0u, false)));

TEST_F(MoreGamesBonusTest, AnInstalledPartnersTileShowsWhatItAddsToTheBonus) {
    AnswerPartnerCount(3);
    native->answer = "010";
    StartAndAnswer();
    MoreGamesPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* title = popup->itemsToGenerate[i]->GetComponent<UIGameTitle>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->IsInstalled(), i == 1) << i;
        // The text is the same on each tile, so it is the visibility of the amount that tells an
        // installed partner from the others.
        EXPECT_EQ(title->amount->text(), "+5");
        EXPECT_EQ(title->amount->gameObject().ActiveInHierarchy(), i == 1) << i;
    }
}

TEST_F(MoreGamesBonusTest, TheCollectPaysAndStampsInOneSaveThenCloses) {
    Partners(10, "1110000000");
    GameObject& panelObject = GameObject::Create("Panel");
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<UIMoreGamesBonus>();
    GameObject& coins = lobby_widgets::Child(panelObject, "Coins", {});
    // Starts hidden, so finding it active after the click shows that the collect started the
    // animation.
    coins.SetActive(false);
    panel.coinAnimaion = &coins;
    panelObject.SetActive(true);
    const engine::Decimal before = player().credits();
    panel.CollectButtonClick();
    // Checked before any frame is stepped, so the payment cannot depend on the animation
    // finishing.
    EXPECT_EQ(player().credits(), before + engine::Decimal(15)) << "paid before the coins play";
    EXPECT_EQ(player().Properties().lastMoreGamesBonus(), clock().UtcNow());
    EXPECT_FALSE(prefs().HasPendingWrites()) << "both in the flush";
    EXPECT_TRUE(coins.ActiveSelf());
    // Clicked again while the coins still play. The time stamped by the first click already closes
    // the collect, so nothing more is paid.
    panel.CollectButtonClick();
    EXPECT_EQ(player().credits(), before + engine::Decimal(15)) << "once a day";
    // Long enough for the animation to end and the panel to close. The credits are compared once
    // more because the end of the animation must not pay a second time.
    world.StepFrames(200);
    EXPECT_FALSE(panelObject.ActiveSelf());
    EXPECT_EQ(player().credits(), before + engine::Decimal(15));
}

TEST_F(MoreGamesBonusTest, CollectingWithNothingInstalledStampsAndPaysNothing) {
    Partners(3, "000");
    const engine::Decimal before = player().credits();
    // Zero here is a collect that took place and paid nothing. It still stamps the time, so the
    // player has to wait a day even if a game is installed shortly afterwards.
    EXPECT_EQ(MoreGamesBonusManager::CollectNow(), std::optional<std::int32_t>(0));
    EXPECT_EQ(player().credits(), before);
    EXPECT_FALSE(MoreGamesBonusManager::CanCollect());
}

// The stand-alone video offer goes only to a player who never paid, from level 3.
TEST_F(MoreGamesBonusTest, TheWatchVideosOfferWaitsForItsLevelAndSkipsPayers) {
    // The video windows are registered first so that the offer has a window to open.
    RegisterVideoWindows();
    auto& lockerObject = GameObject::Create("FeatureLocker");
    lockerObject.AddComponent<FeatureLocker>();
    const auto shown = [this] {
        world.StepFrames(2);
        const auto* popup = engine::FindObjectOfType<WatchVideosPopupStandalone>();
        return popup != nullptr && popup->gameObject().ActiveInHierarchy();
    };
    // The offered case has to come last: nothing closes the popup between the cases, so it would
    // still be visible in the ones after it. The first fails on the level alone and the second on
    // no_ads alone.
    const struct {
        std::int32_t level;
        std::int32_t noAds;
        bool offered;
    } cases[] = {{2, 0, false}, {3, 2, false}, {3, 0, true}};
    for (const auto& c : cases) {
        player().level = c.level;
        player().no_ads = c.noAds;
        UIMoreGamesBonus::TryShowWatchVideos();
        EXPECT_EQ(shown(), c.offered) << "level " << c.level << ", no_ads " << c.noAds;
    }
}

}  // namespace
}  // namespace zentorra
