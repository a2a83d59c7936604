// The table's best-score board, the history screen's plates and the rank-up popup's count-down
// with its single grant, in the table scene on the fake clock.

#include <gtest/gtest.h>

#include "blackjack/tournaments/PersonalBestManager.h"
#include "blackjack/tournaments/RankUpEffect.h"
#include "blackjack/tournaments/TournamentFixture.h"
#include "blackjack/tournaments/TournamentHistory.h"

namespace zentorra::testing {
namespace {

using engine::Decimal;

class BestsHistoryRankUpTest : public TournamentFixture {
protected:
    BestsHistoryRankUpTest() { LoadTable(world, Nowhere()); }

    // The three accessors search the scene at each call and dereference the result at once, so
    // they need the table the constructor loads. The true argument lets them find inactive objects
    // too, such as the closed rank-up popup.
    static blackjack::PersonalBestManager& bests() {
        return *engine::FindObjectOfType<blackjack::PersonalBestManager>(true);
    }
    static blackjack::TournamentHistory& history() {
        return *engine::FindObjectOfType<blackjack::TournamentHistory>(true);
    }
    static blackjack::RankUpEffect& rankUp() {
        return *engine::FindObjectOfType<blackjack::RankUpEffect>(true);
    }
};

// Alpha is left out, so a label that differs from the highlight only in opacity still counts as
// the same colour.
bool Same(const engine::ui::Color& a, const engine::ui::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(BestsHistoryRankUpTest, BestScoreBoards) {
    struct Case {
        const char* name;
        std::vector<int> board;
        int score;
        std::vector<std::string> rows;
        // The row the new score takes, or none when it misses the board. It doubles as the
        // expectation for saving: the record is written only when a row was taken.
        std::optional<std::size_t> highlighted;
    };
    const std::string empty = blackjack::PersonalBestManager::kEmptyRow;
    // A tie goes below the score it equals: 500 into 900, 500, 200 gives 900, 500, 500 with row 2
    // highlighted, and 200 drops off. A score of 0 takes no row, and a stored 0 shows as the empty
    // row.
    const std::vector<Case> cases = {
        {"an empty board", {0, 0, 0}, 500, {"500", empty, empty}, 0},
        {"in the middle", {900, 500, 200}, 700, {"900", "700", "500"}, 1},
        {"equal to a score", {900, 500, 200}, 500, {"900", "500", "500"}, 2},
        {"too low", {900, 500, 200}, 100, {"900", "500", "200"}, std::nullopt},
        {"nothing", {900, 500, 200}, 0, {"900", "500", "200"}, std::nullopt},
        {"a new best", {900, 500, 0}, 1200, {"1,200", "900", "500"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& scores = player().Properties().highScores;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // Slots beyond the case's three are zeroed, so no score of an earlier case stays
            // behind.
            scores[i] = Decimal(i < c.board.size() ? c.board[i] : 0);
        }
        // The scores were written straight into the properties, so the manager is told before it
        // has to place a new one.
        bests().UpdatedFromServer();
        player().SaveState();
        // Held in memory only: a save of the record writes it.
        player().AddCredits(Decimal(1), "");
        bests().HandleNewScore(Decimal(c.score));
        // The saved balance is one credit behind the one in memory: with 100 saved and 101 held,
        // the texts agree only if HandleNewScore wrote the record.
        const bool saved = prefs().GetString("player_credits") == player().credits().ToString();
        EXPECT_EQ(saved, c.highlighted.has_value());
        for (std::size_t row = 0; row < 3; ++row) {
            EXPECT_EQ(bests().TopScoreLabels[row]->text(), c.rows[row]) << row;
            // The stored scores must match the labels: "1,200" is read back as 1200, and the empty
            // row stands for 0.
            EXPECT_EQ(player().Properties().highScores[row],
                      c.rows[row] == empty ? Decimal(0) : *Decimal::ParseAny(c.rows[row]));
        }
        if (c.highlighted) {
            EXPECT_EQ(bests().highlighted(), c.highlighted);
            EXPECT_TRUE(
                Same(bests().TopScoreLabels[*c.highlighted]->color(), bests().highlightColor));
        }
    }
}

TEST_F(BestsHistoryRankUpTest, HistoryPlatesNewestFirst) {
    auto& records = data().tournamentHistory;
    // After the date come the rank, the payout and the experience. The records go in as 14 March,
    // 15 March, then the December before, so neither the order of insertion nor its reverse gives
    // the expected one.
    records.push_back(
        {"Classic Tournament", *engine::DateTime::Parse("2019-03-14T10:00:00Z"), 5, 3000, 2000});
    records.push_back(
        {"Classic Duel", *engine::DateTime::Parse("2019-03-15T10:00:00Z"), 1, 1900, 2000});
    records.push_back(
        {"Grand Tournament", *engine::DateTime::Parse("2018-12-01T10:00:00Z"), 60, 0, 500000});
    manager().OnClick();
    history().gameObject().SetActive(true);
    world.StepFrames(1);
    ASSERT_EQ(history().historyList.size(), 3U);
    const auto& first = *history().historyList[0];
    EXPECT_EQ(first.nameLabel->text(), "Classic Duel") << "the newest first";
    // The number in brackets is 2 for the duel and 100 for both tournaments, whatever the rank.
    EXPECT_EQ(first.rankLabel->text(), "1(2)");
    EXPECT_EQ(first.dateLabel->text(), "03/15/19");
    const auto& second = *history().historyList[1];
    EXPECT_EQ(second.rankLabel->text(), "5(100)");
    EXPECT_EQ(second.dateLabel->text(), "03/14/19");
    EXPECT_EQ(second.gameObject().Name(), "9_17_9980_5_history");
    EXPECT_EQ(second.prizeLabel->text(), "3,000");
    const auto& third = *history().historyList[2];
    EXPECT_EQ(third.expLabel->text(), "500,000");
    EXPECT_EQ(third.rankLabel->text(), "60(100)");

    history().gameObject().SetActive(false);
    history().gameObject().SetActive(true);
    // Only the address is compared: a rebuilt list would hold another plate in the first place.
    EXPECT_EQ(history().historyList[0].Get(), &first) << "unchanged: not rebuilt";
}

TEST_F(BestsHistoryRankUpTest, TheRankUpCountsDownAndGrantsOnce) {
    blackjack::RankUpEffect& popup = rankUp();
    // A marker value: once the table opens the popup, any text other than "+1500" shows that the
    // table set the label itself.
    popup.SetAndUpdateLabel(Decimal(1500));
    EXPECT_EQ(popup.expLabel->text(), "+1500");
    // A low goal: the first winning deal reaches it and the table opens the popup.
    player().Properties().rank_goal = Decimal(10);
    table().updateRankDisplay();
    // No single hand is sure to win, so up to 30 are played until the popup opens; the assertion
    // after the loop catches a run where it never does.
    for (int deal = 0; deal < 30 && !popup.gameObject().ActiveSelf(); ++deal) PlayHand();
    ASSERT_TRUE(popup.gameObject().ActiveSelf());
    ASSERT_NE(popup.expLabel->text(), "+1500") << "the table set its reward";
    EXPECT_TRUE(popup.buttonCollider->isEnabled());

    int grants = 0;
    blackjack::RankUpEffect::rankUpEffectComplete().Add([&grants] { ++grants; });
    const Decimal experience = player().experience();
    const int level = player().level;
    popup.CountDown();
    EXPECT_EQ(grants, 1) << "raised at the collect, before the count-down ends";
    // Either change will do, because a grant that raises the level also resets how much experience
    // is counted towards the next one.
    EXPECT_TRUE(player().experience() != experience || player().level != level)
        << "the table granted the reward";
    EXPECT_FALSE(popup.buttonCollider->isEnabled());
    // Called directly, past the disabled button, so the popup itself has to refuse the second
    // grant.
    popup.CountDown();
    EXPECT_EQ(grants, 1) << "a second press does nothing";

    std::vector<std::string> shown;
    // At most 60 rounds of two frames, 120 in all, so a count-down that never ends fails the test
    // instead of hanging it. The label is read after each step, which makes the last entry the
    // text left at the end.
    for (int frame = 0; frame < 60 && popup.counting(); ++frame) {
        world.StepFrames(2);
        shown.push_back(popup.expLabel->text());
    }
    EXPECT_FALSE(popup.counting()) << "two seconds of count-down";
    EXPECT_EQ(shown.back(), "0");
    EXPECT_GE(popup.starSystem->particleCount(), 10);
    EXPECT_LE(popup.starSystem->particleCount(), 1500);
    world.StepFrames(120);
    EXPECT_FALSE(popup.gameObject().ActiveSelf()) << "closed once the stars died";
    EXPECT_EQ(grants, 1);
}

TEST_F(BestsHistoryRankUpTest, NoRankUpInTournamentMode) {
    table().activateTournamentMode({"T", 1000, 1000, false});
    // Without this check a closed popup would prove little, as the mode might not have started.
    ASSERT_TRUE(table().tournamentMode);
    rankUp().OpenPopup();
    world.StepFrames(1);
    EXPECT_FALSE(rankUp().gameObject().ActiveSelf());
}

}  // namespace
}  // namespace zentorra::testing
