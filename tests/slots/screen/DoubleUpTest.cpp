/*
 * Opens the double-up window over a built machine screen, plays guesses whose outcome is known
 * beforehand and checks the money at each stage. The amount at stake is held in the static
 * last_awarded_amount and in the journal, while the player's credits change only when the stake is
 * taken and when the game is settled. Open() passes the stake through that static, and Guess()
 * looks at the next card before choosing, so no cheat is needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/random/RandomSet.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIDraw.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/DoubleUp.h"
#include "slots/screen/FullScreenView.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {
namespace {

using engine::Decimal;
using Dub = BrevantoGame::DubZilch;

class DoubleUpWindow : public testing::MachineScreenFixture {
protected:
    DoubleUpWindow() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        UseTessel1();
        BuildScreen();
        App::Player()->SetCredits(1000);
        Dub::cheat = false;
    }
    // These statics outlive the window, so a leftover amount would otherwise become the next
    // test's starting state.
    ~DoubleUpWindow() override {
        Dub::cheat = false;
        Dub::last_awarded_amount = Decimal();
    }

    // The window opened through the queue on a stake, shown once the queue shows it.
    DoubleUpManager& Open(int stake) {
        // Set before the window is enabled, because the window reads its stake from here.
        Dub::last_awarded_amount = stake;
        DoubleUpManager* window = ConnectionlessPopupManager::EnableWindow<DoubleUpManager>();
        EXPECT_NE(window, nullptr);
        // The result is not checked, since a window that refuses its stake never becomes active.
        // The wait then ends at its limit and the inactive window is returned for the test to
        // inspect.
        world.RunUntil([window] { return window->gameObject().ActiveSelf(); }, 60);
        return *window;
    }
    // One guess, until the window takes the next one or closes.
    void Guess(DoubleUpManager& window, void (DoubleUpManager::*guess)()) {
        (window.*guess)();
        // Waiting for either state matters: a guess that ends the game may close the window, which
        // then never asks for input again.
        world.RunUntil(
            [&window] { return window.isReadyForInput() || !window.gameObject().ActiveSelf(); },
            120);
    }
    // The next card the shared generator will draw, leaving it as it was.
    static int NextCard() {
        // The generator is copied, drawn from once and put back, so the window's own draw gives
        // the same card. This holds only while nothing else draws in between.
        const SubtractiveRandom saved = RandomSet::random();
        // Each card is a single bit, so it can be tested against the colour masks. A draw of 2,
        // for example, gives 1 << 2 = 4.
        const int card = 1 << RandomSet::singleInRange(0, 3);
        RandomSet::random() = saved;
        return card;
    }
    enum class Call { RightColour, RightSuit, Wrong };
    // A guess made against the known next card.
    void Guess(DoubleUpManager& window, Call call) {
        const int next = NextCard();
        // RightSuit keeps this value, as the next card itself is the right suit.
        int choice = next;
        if (call == Call::RightColour) choice = (next & Dub::RED) != 0 ? Dub::RED : Dub::BLACK;
        // Spade is the wrong answer for every card but a spade, which gets heart instead.
        if (call == Call::Wrong) choice = next == Dub::SPADE ? Dub::HEART : Dub::SPADE;
        switch (choice) {
            case Dub::RED:
                return Guess(window, &DoubleUpManager::chooseRed);
            case Dub::BLACK:
                return Guess(window, &DoubleUpManager::chooseBlack);
            case Dub::SPADE:
                return Guess(window, &DoubleUpManager::chooseSpade);
            case Dub::HEART:
                return Guess(window, &DoubleUpManager::chooseHeart);
            case Dub::CLUB:
                return Guess(window, &DoubleUpManager::chooseClub);
            default:
                return Guess(window, &DoubleUpManager::chooseDiamond);
        }
    }
    Decimal Credits() { return App::Player()->credits(); }
    // An empty result differs from zero: a lost game still has a journal of 0 until the window
    // closes, and a settled one has none.
    static std::optional<Decimal> Journal() { return DoubleUpJournal::Pending(); }
};

TEST_F(DoubleUpWindow, TheStakeIsTakenAndEachOutcomePaysWhatTheTableSays) {
    struct Case {
        const char* name;
        std::vector<Call> guesses;
        int paid;
    };
    // A right colour doubles the amount and a right suit multiplies it by four, so colour then
    // suit on 10 goes 10, 20, 80.
    const Case cases[] = {
        {"take at once", {}, 10},
        {"right colour", {Call::RightColour}, 20},
        {"right suit", {Call::RightSuit}, 40},
        {"colour then suit", {Call::RightColour, Call::RightSuit}, 80},
        {"right suit then wrong", {Call::RightSuit, Call::Wrong}, 0},
    };
    for (const Case& c : cases) {
        // Read again for each case, because the credits carry over from one game to the next:
        // 1000, 1010, 1040, 1110 and 1100 after the five.
        const Decimal before = Credits();
        DoubleUpManager& window = Open(10);
        EXPECT_EQ(Credits(), before - Decimal(10)) << c.name << ": the stake is taken";
        EXPECT_EQ(Journal(), Decimal(10)) << c.name;
        EXPECT_TRUE(FullScreenManager::isFullScreenView) << c.name;
        EXPECT_EQ(window.numOfCards, 5) << c.name;
        for (const Call guess : c.guesses) Guess(window, guess);
        EXPECT_EQ(Dub::last_awarded_amount, Decimal(c.paid)) << c.name;
        EXPECT_EQ(Journal(), Decimal(c.paid)) << c.name << ": each guess is saved";
        EXPECT_EQ(window.numOfCards, 5) << c.name << ": the oldest card leaves for the new one";
        window.takeWinnings();
        EXPECT_EQ(Credits(), before - Decimal(10) + Decimal(c.paid)) << c.name;
        EXPECT_FALSE(Journal()) << c.name;
        EXPECT_FALSE(window.gameObject().ActiveSelf()) << c.name;
        EXPECT_EQ(Dub::last_awarded_amount, Decimal()) << c.name << ": cleared at the end";
        // The full-screen flag is checked only after two more frames, unlike the payment and the
        // journal, which are settled by the time takeWinnings returns.
        world.StepFrames(2);
        EXPECT_FALSE(FullScreenManager::isFullScreenView) << c.name << ": what it found";
    }
}

TEST_F(DoubleUpWindow, TheStakeShowsFromTheOpeningAndEachWinAfterIt) {
    DoubleUpManager& window = Open(10);
    world.StepFrames(2);
    ASSERT_TRUE(window.winningLabel);
    EXPECT_EQ(window.winningLabel->processedText(), "10");
    Guess(window, Call::RightColour);
    // The label is given a second to reach the new amount.
    world.RunFor(1);
    EXPECT_EQ(window.winningLabel->processedText(), "20");
    window.takeWinnings();
    // A second game shows its own stake, not the last game's figure.
    DoubleUpManager& again = Open(30);
    world.StepFrames(2);
    EXPECT_EQ(again.winningLabel->processedText(), "30");
}

TEST_F(DoubleUpWindow, FiveRightSuitsOnTenPay10240AfterTheWindowHasShownTheWin) {
    const Decimal before = Credits();
    DoubleUpManager& window = Open(10);
    // The amount goes 40, 160, 640, 2560, 10240.
    for (int i = 0; i < 5; ++i) Guess(window, Call::RightSuit);
    EXPECT_EQ(Credits(), before - Decimal(10) + Decimal(10240)) << "in the record at once";
    EXPECT_FALSE(Journal());
    EXPECT_TRUE(window.showWin->ActiveSelf());
    // The window still shows the win at this point, so a further guess has to be ignored.
    // Otherwise the amount already paid could be played again.
    window.chooseSpade();
    world.StepFrames(2);
    EXPECT_EQ(window.betTimes, 5) << "no sixth guess";
    world.RunFor(DoubleUpManager::kCloseDelay + 0.1);
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(Credits(), before - Decimal(10) + Decimal(10240)) << "paid once";
}

TEST_F(DoubleUpWindow, AWrongGuessLosesAllAndATakeAfterItPaysNothing) {
    const Decimal before = Credits();
    DoubleUpManager& window = Open(10);
    Guess(window, Call::Wrong);
    EXPECT_EQ(Dub::last_awarded_amount, Decimal());
    EXPECT_TRUE(window.showLost->ActiveSelf());
    window.chooseRed();
    // The window must not be ready for input with a second guess counted, which would mean that
    // red was accepted after the loss.
    EXPECT_FALSE(window.isReadyForInput() && window.betTimes > 1) << "nothing at stake";
    window.takeWinnings();
    EXPECT_FALSE(window.gameObject().ActiveSelf()) << "before the 4 s";
    EXPECT_EQ(Credits(), before - Decimal(10));
    EXPECT_FALSE(Journal());
}

TEST_F(DoubleUpWindow, ClosingAnyOtherWayOrAJournalFoundAtStartPaysTheLiveAmountOnce) {
    const Decimal before = Credits();
    DoubleUpManager& window = Open(10);
    Guess(window, Call::RightColour);
    // Hides the window without takeWinnings. The doubled stake is still paid: 1000 - 10 + 20 is 10
    // above the start.
    window.gameObject().SetActive(false);
    EXPECT_EQ(Credits(), before + Decimal(10));
    EXPECT_FALSE(Journal());

    // What a crash leaves: the stake out of the record and the live amount in the journal.
    engine::Prefs::Current().SetString(DoubleUpJournal::kKey, "40");
    EXPECT_EQ(DoubleUpJournal::SettlePending(), Decimal(40));
    EXPECT_EQ(DoubleUpJournal::SettlePending(), Decimal()) << "once";
    // The 10 won in the closed game plus the 40 from the journal. The second settling found
    // nothing to add.
    EXPECT_EQ(Credits(), before + Decimal(50));
}

TEST_F(DoubleUpWindow, ItDoesNotOpenOnAStakeAboveTheCredits) {
    App::Player()->SetCredits(5);
    // The wait inside Open() runs out here, as 5 credits cannot cover a stake of 10. Nothing may
    // be taken or journalled.
    DoubleUpManager& window = Open(10);
    EXPECT_FALSE(window.gameObject().ActiveSelf());
    EXPECT_EQ(Credits(), Decimal(5));
    EXPECT_FALSE(Journal());
}

TEST_F(DoubleUpWindow, TheHudsButtonOpensTheGameAfterAWin) {
    App::Player()->SetCredits(1000000);
    hud().ToggleDoubleUpButton(true);
    // Stands in for a win of 300, which becomes the stake when the button opens the window.
    Dub::last_awarded_amount = 300;
    engine::GameObject& button = *hud().doubleUpButton->FindChild("Button/Background");
    // The click goes to the button's background child, which is the object that handles it.
    button.SendMessage("OnClick");
    auto* window = ConnectionlessPopupManager::GetWindow<DoubleUpManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(world.RunUntil([window] { return window->gameObject().ActiveSelf(); }, 60));
    EXPECT_FALSE(hud().doubleUpButton->ActiveSelf()) << "hidden while the game is up";
    EXPECT_EQ(Credits(), Decimal(1000000 - 300));
    // Ends the game so that no live stake or journal is left behind.
    window->takeWinnings();
}

TEST_F(DoubleUpWindow, APictureOfTheWindow) {
    DoubleUpManager& window = Open(250);
    Guess(window, Call::RightColour);
    world.RunFor(0.5);
    ASSERT_TRUE(window.gameObject().ActiveInHierarchy());
    // The picture is drawn from the UI's own draw list, so it shows whatever is on screen at that
    // moment.
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // Only the saving is checked, and the image is not compared with anything.
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens,
                                               {folder / "double-up.png", 2, 1280, 720}));
    window.takeWinnings();
}

}  // namespace
}  // namespace zentorra
