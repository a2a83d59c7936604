// The big-win window on a fake clock: the count, the hold, the close and what it hands the
// counters, with and without coin stacks.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "appui/screens/WindowTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UIDraw.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BigWinEffect.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;

// Builds the app with a machine and the window template, but spins nothing: each test writes the
// payout, opens the window and moves the clock. posts_ counts the refreshes of the counters, which
// is how a test sees when the win is handed over.
class BigWin : public testing::AppFixture {
protected:
    BigWin() {
        // Log echo is a global switch, so the destructor turns it back on for the tests that
        // follow.
        engine::log::SetEcho(false);
        testing::BuildScoredApp();
        world.StepFrames(1);
        SlotsEngine::Instance()->SetMachine(MachineType::Tessel1, 50);
        RegisterWindowTemplates();
        RegisterBigWinTemplate();
        posts_ = &GameObject::Create("Listener").AddComponent<testing::StatsListener>();
    }
    ~BigWin() override { engine::log::SetEcho(true); }

    // Writes the result of a spin without spinning. It has to be set before the window is
    // activated, because the window decides from it, on opening, whether there is anything to
    // count.
    static void Payout(const Decimal& amount) {
        SlotsEngine::Instance()->machine()->finalCreditPayout = amount;
    }
    // The machine screen's coin row, tagged for the window to find.
    static GeneralCoinStackManager& CoinRow() {
        GameObject& row = GameObject::Create("CoinStacks");
        row.SetTag(BigWinEffect::kCoinStackTag);
        return row.AddComponent<GeneralCoinStackManager>();
    }
    // The window is handed back before it is activated, so that fields such as countDuration and
    // showCoinStack can be set first.
    static BigWinEffect& Window() {
        GameObject* window = engine::Instantiate("prefabs/MonolithWindows/BigWinEffect");
        return *window->GetComponent<BigWinEffect>();
    }
    static bool Open(const BigWinEffect& window) { return window.gameObject().ActiveSelf(); }
    void Run(double seconds) { world.RunFor(seconds, 0.05); }

    testing::StatsListener* posts_ = nullptr;
};

TEST_F(BigWin, APayoutCountsUpForFiveSecondsHoldsAndClosesAtSixAndAHalfCashingOut) {
    CoinRow();
    Payout(12345);
    BigWinEffect& window = Window();
    window.gameObject().SetActive(true);
    Run(2.5);
    EXPECT_TRUE(window.IsCounting());
    // Half of the five seconds has run, and half of 12,345 is about 6,172; the bounds leave room
    // for a count that is not quite even.
    EXPECT_GT(window.CurrentValue(), Decimal(5000));
    EXPECT_LT(window.CurrentValue(), Decimal(7500));
    Run(2.6);
    EXPECT_FALSE(window.IsCounting());
    EXPECT_EQ(window.coinLabel->text(), "12,345");
    EXPECT_TRUE(Open(window));
    EXPECT_EQ(posts_->posts, 0) << "the credits wait for the window";
    Run(1.3);
    EXPECT_TRUE(Open(window)) << "held until 6.5 s";
    // 2.5 + 2.6 + 1.3 = 6.4 s so far; this step reaches 6.5 s, five of counting and one and a half
    // of holding.
    Run(0.1);
    EXPECT_FALSE(Open(window));
    EXPECT_EQ(posts_->posts, 1) << "the cash-out of no standing coin refreshes at once";
}

TEST_F(BigWin, WithoutCoinStacksShownTheCloseRefreshesTheCountersItself) {
    Payout(5000);
    BigWinEffect& window = Window();
    // This switch is what lets a missing coin row pass: with it left on, a window without a row
    // closes at once, as the next test shows.
    window.showCoinStack = false;
    window.gameObject().SetActive(true);
    Run(6.4);
    EXPECT_TRUE(Open(window));
    Run(0.15);
    EXPECT_FALSE(Open(window));
    EXPECT_EQ(posts_->posts, 1);
}

TEST_F(BigWin, NothingToCountOrNoStacksToHoldClosesAtOnce) {
    struct Case {
        const char* name;
        Decimal payout;
        bool stacks;
    };
    const Case cases[] = {
        {"no payout", Decimal(0), true},
        {"a negative payout", Decimal(-5), true},
        {"no coin stacks", Decimal(9000), false},
    };
    int expected = 0;
    for (const Case& c : cases) {
        GameObject* row = c.stacks ? &CoinRow().gameObject() : nullptr;
        Payout(c.payout);
        engine::log::Capture log;
        BigWinEffect& window = Window();
        window.gameObject().SetActive(true);
        world.StepFrames(1);
        EXPECT_FALSE(Open(window)) << c.name;
        EXPECT_EQ(posts_->posts, ++expected) << c.name;
        EXPECT_EQ(log.Contains("No Coin Stack Manager"), !c.stacks) << c.name;
        // The row goes at once, because the last case depends on finding no object with the coin
        // stack tag.
        if (row != nullptr) engine::DestroyImmediate(*row);
        world.StepFrames(1);
    }
}

TEST_F(BigWin, TheExclamationBlinksInALoopWhileTheWindowIsUp) {
    CoinRow();
    Payout(1000000);
    BigWinEffect& window = Window();
    // Three blinks take 3 * (1.95 + 0.4 + 0.5) = 8.55 s, longer than the usual 6.5 s of the
    // window, so the count is stretched to keep it open.
    window.countDuration = 30;
    window.gameObject().SetActive(true);
    const GameObject& text = *window.textGroup;
    const std::string first = window.textLabel->text();
    EXPECT_NE(first, "");
    for (int blink = 0; blink < 3; ++blink) {
        EXPECT_TRUE(text.ActiveSelf()) << blink;
        Run(1.95);
        EXPECT_TRUE(text.ActiveSelf()) << blink;
        Run(0.4);  // the pulse played back, 0.3 s
        EXPECT_FALSE(text.ActiveSelf()) << blink;
        Run(0.5);
    }
    // By the rhythm above the text is showing again at this point, so closing the window is what
    // hides it.
    window.gameObject().SetActive(false);
    EXPECT_FALSE(text.ActiveSelf());
}

TEST_F(BigWin, APictureOfTheWindowShowsTheCountedWin) {
    CoinRow();
    Payout(12345);
    BigWinEffect* window =
        ConnectionlessPopupManager::EnableWindow<BigWinEffect>(BigWinEffect::kPriority, false);
    ASSERT_NE(window, nullptr);
    // The time has to lie between the end of the count at 5 s and the close at 6.5 s.
    Run(5.7);  // counted, and the exclamation in its third showing
    ASSERT_EQ(window->coinLabel->text(), "12,345");
    const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / "big-win.png";
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    ASSERT_TRUE(engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 1, 1280, 720}));
    engine::Texture picture;
    ASSERT_TRUE(picture.LoadImage(*engine::Files::ReadBytes(file)));
    ASSERT_EQ(picture.Width(), 1280);
    const auto pixels = picture.Pixels();
    int lit = 0;
    // Four bytes make a pixel, and the first three are summed, leaving out the fourth; a sum over
    // 60 counts as lit. A quarter of 1280 * 720 is 230,400 pixels.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60) ++lit;
    }
    EXPECT_GT(lit, 1280 * 720 / 4) << "the window covers the middle of the screen";
}

}  // namespace
}  // namespace zentorra
