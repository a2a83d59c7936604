/*
 * Follows the promoted game from the server's reply to the window, the stored entry and the paid
 * reward. The state that decides is one text per package in the player's networkPromo: absent, the
 * time of the last showing, or "INSTALLED". A check runs once both the partner answer and
 * OnDataReady have arrived; it either shows the window and stores the time, or stores "INSTALLED"
 * and pays if the game had been shown before. Coming back from a pause checks the installation
 * again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/crosspromo/CrossPromoTestSupport.h"
#include "lobby/crosspromo/GameOfTheWeek.h"
#include "store/StoreController.h"
#include "store/StoreView.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using namespace std::chrono_literals;
using testing::PartnerJson;

// The package without surrounding spaces. The fixture's reply sends it with a leading space, so
// finding an entry or window under this name also shows that it was trimmed.
constexpr const char* kPromo = "com.promo.week";

class GameOfTheWeekTest : public testing::CrossPromoFixture {
protected:
    GameOfTheWeekTest() {
        week = GameOfTheWeek::Instance();
        // One above the highest level that gets no offer, see LevelFivePlayersNeverSeeIt.
        player().level = 6;
        // Scripted in the constructor so that a test can call StartAndAnswer directly; a test that
        // needs another reply scripts it again before that call.
        AnswerPartners("{\"network_games\":[" + PartnerJson("Other", "com.other", "other.png") +
                       "],\"network_promos\":[" +
                       PartnerJson("Week Game", std::string(" ") + kPromo, "week.png") + "," +
                       PartnerJson("Second", "com.second", "second.png") + "]}");
        ServeIcons();
    }
    void DataReady() {
        NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    }
    // The window as the game of the week filled it; none when it was not opened.
    GameOfTheWeekWindow* Shown() {
        world.StepFrames(2);
        auto* window = ConnectionlessPopupManager::GetWindow<GameOfTheWeekWindow>();
        // The window object may exist without having been filled, so an empty package counts as
        // not shown.
        if (window == nullptr || window->gamePackage.empty()) return nullptr;
        return window;
    }
    // Returns a copy, or nothing when the player has no entry, so that "absent" and "stored but
    // empty" stay distinct.
    std::optional<std::string> Entry() {
        const auto& promos = player().networkPromo();
        const auto found = promos.find(kPromo);
        if (found == promos.end()) return std::nullopt;
        return found->second;
    }
    // Precise to the second. The table below compares these texts exactly, so a showing must be
    // stamped within the same second as `now`.
    std::string Iso(engine::DateTime when) { return when.Format("yyyy-MM-ddTHH:mm:ssZ"); }

    GameOfTheWeek* week = nullptr;
};

TEST_F(GameOfTheWeekTest, TheStoredEntryDecidesTheShowingAndTheReward) {
    const engine::DateTime now = clock().UtcNow();
    const engine::Decimal reward = GameOfTheWeek::getInstalledReward(1.99);
    // With a reward of zero the paid and unpaid cases would look the same.
    ASSERT_GT(reward, engine::Decimal(0)) << "the catalogue has a package near $1.99";
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool installed;
        bool shown;
        // The entry expected once the check has run.
        std::optional<std::string> after;
        bool paid;
    };
    // 23 and 25 hours lie on either side of the one-day pause between two showings.
    const std::string earlier = Iso(now - 23h);
    const std::string older = Iso(now - 25h);
    // Payment needs both an earlier showing and an installation. With a time from 23 hours ago and
    // a native answer of "1", the entry becomes "INSTALLED" and the credits grow by the reward;
    // the same answer with no entry stores "INSTALLED" and pays nothing. A text that cannot be
    // read as a time is treated as if the game had not been shown.
    const Case cases[] = {
        {"absent", std::nullopt, false, true, Iso(now), false},
        {"installed before any showing", std::nullopt, true, false, "INSTALLED", false},
        {"shown under a day ago", earlier, false, false, earlier, false},
        {"shown over a day ago", older, false, true, Iso(now), false},
        {"unreadable", std::string("not a date"), false, true, Iso(now), false},
        {"installed", std::string("INSTALLED"), true, false, "INSTALLED", false},
        {"shown, then installed", earlier, true, false, "INSTALLED", true},
    };
    // Once is enough: the partner answer stays in place, so each DataReady below starts another
    // check.
    StartAndAnswer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().networkPromo().clear();
        if (c.stored) player().networkPromo()[kPromo] = *c.stored;
        native->answer = c.installed ? "1" : "0";
        // Empties and hides the window of the previous case, as Shown would otherwise report it
        // again for a case that opens nothing.
        if (auto* window = ConnectionlessPopupManager::GetWindow<GameOfTheWeekWindow>()) {
            window->gamePackage.clear();
            window->gameObject().SetActive(false);
        }
        const engine::Decimal before = player().credits();
        DataReady();
        GameOfTheWeekWindow* window = Shown();
        EXPECT_EQ(window != nullptr, c.shown);
        EXPECT_EQ(Entry(), c.after);
        EXPECT_EQ(player().credits(), c.paid ? before + reward : before);
        EXPECT_FALSE(prefs().HasPendingWrites()) << "the player was saved";
    }
}

TEST_F(GameOfTheWeekTest, TheWindowShowsTheFirstPromotionAndItsReward) {
    StartAndAnswer();
    DataReady();
    GameOfTheWeekWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gamePackage, kPromo) << "trimmed";
    EXPECT_EQ(window->gameNameLabel->text(), "Week Game");
    EXPECT_EQ(window->bodyLabel->text(), "Download now and get");
    // rfind with position 0 tests for a prefix, so the label must begin with the formatted amount
    // and whatever follows is left open.
    EXPECT_EQ(window->rewardLabel->text().rfind(
                  GameOfTheWeek::getInstalledReward(1.99).Format("#,##0"), 0),
              0u);
    Settle();
    EXPECT_EQ(server.RequestsTo("GET", "/cdn/network_games/<id>").size(), 2u)
        << "the list's icon, then the promotion's own";
    // Drops the recorded installation checks, so that what remains is the call made by the install
    // button.
    native->calls.clear();
    engine::Events()->DispatchGlobal(GameOfTheWeekWindow::kInstallEvent);
    EXPECT_EQ(native->calls, std::vector<std::string>{std::string("open ") + kPromo +
                                                      " utm_source=gameoftheweek"});
}

TEST_F(GameOfTheWeekTest, LevelFivePlayersNeverSeeIt) {
    player().level = 5;
    StartAndAnswer();
    DataReady();
    EXPECT_EQ(Shown(), nullptr);
    // The refusal leaves no entry, so a later check at a higher level would start as a first
    // showing.
    EXPECT_FALSE(Entry().has_value());
}

TEST_F(GameOfTheWeekTest, ItRunsOnceBothTheDataAndThePartnerAnswerArrivedInEitherOrder) {
    // The data signal is posted once, before the partner list starts, so it has to be remembered
    // until the answer comes.
    DataReady();
    EXPECT_EQ(Shown(), nullptr) << "no answer yet";
    StartAndAnswer();
    EXPECT_NE(Shown(), nullptr) << "the data came first";
}

TEST_F(GameOfTheWeekTest, ThePartnerAnswerFirstWaitsForTheData) {
    StartAndAnswer();
    EXPECT_EQ(Shown(), nullptr);
    DataReady();
    EXPECT_NE(Shown(), nullptr);
}

TEST_F(GameOfTheWeekTest, AReplyWithoutPromotionsOffersNothing) {
    AnswerPartners("{\"network_games\":[" + PartnerJson("Other", "com.other", "other.png") + "]}");
    StartAndAnswer();
    DataReady();
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(GameOfTheWeekTest, ReturningAfterTheInstallPaysOnce) {
    StartAndAnswer();
    DataReady();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(week->checkInstallation);
    const engine::Decimal before = player().credits();
    const engine::Decimal reward = GameOfTheWeek::getInstalledReward(1.99);
    native->answer = "0";
    // Pausing and resuming stands for the player leaving for the store and coming back. The first
    // return finds the game missing and pays nothing, but the next one must still be able to pay.
    world.Pause(true);
    world.Pause(false);
    EXPECT_EQ(player().credits(), before) << "not installed yet";
    native->answer = "1";
    // The first resume pays and stores "INSTALLED"; the second finds that entry and leaves the
    // credits alone.
    for (int resume = 0; resume < 2; ++resume) {
        world.Pause(true);
        world.Pause(false);
    }
    EXPECT_EQ(player().credits(), before + reward);
    EXPECT_EQ(Entry(), std::optional<std::string>("INSTALLED"));
    DataReady();
    EXPECT_EQ(player().credits(), before + reward) << "a later check does nothing";
}

TEST_F(GameOfTheWeekTest, ARewardPastTheIntegerRangePaysItsLargestValue) {
    struct Case {
        engine::Decimal reward;
        engine::Decimal paid;
    };
    // Credits are paid as a 32-bit amount, so 5,000,000,000 is cut to 2,147,483,647. That largest
    // value itself and ordinary amounts such as 1200 pass unchanged.
    const engine::Decimal max(std::numeric_limits<std::int32_t>::max());
    for (const Case& c : {Case{engine::Decimal(5000000000LL), max}, Case{max, max},
                          Case{engine::Decimal(1200), engine::Decimal(1200)}}) {
        // Starting from zero makes the balance equal to the amount paid.
        player().SetCredits(0);
        GameOfTheWeek::addInsatalledReward(c.reward);
        EXPECT_EQ(player().credits(), c.paid) << c.reward.ToString();
    }
}

// The reward comes from outside the store: its receipt must not leave the store open behind it.
TEST_F(GameOfTheWeekTest, TheRewardsReceiptKeepsTheStoreShut) {
    StoreController* store = StoreController::GetInstance();
    ASSERT_NE(store, nullptr);
    auto view = std::make_shared<QueuedStoreView>();
    // The view has to be in place before the reward is paid, since it records what the store asks
    // of it.
    store->SetView(view);
    GameOfTheWeek::addInsatalledReward(engine::Decimal(1200));
    // The order matters here: the receipt line is queued first, then the request that receipts
    // keep the store shut.
    EXPECT_EQ(view->asked,
              (std::vector<std::string>{"ReceiptLine credits 1200", "ReceiptsKeepStoreShut"}));
    EXPECT_FALSE(view->IsStoreOpen());
}

}  // namespace
}  // namespace zentorra
