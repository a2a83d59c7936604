/*
 * Checks how amounts become text and how a label counts towards a new amount. The formatting tests
 * compare strings for fixed inputs; the counting tests call TickTo and step frames until
 * CountUpEndTime returns to zero, which marks the end of a count. The last test follows a copied
 * stat display that holds its value for a moment after it is shown. Large and tiny amounts are
 * parsed from text into decimals, so they reach the code without floating-point loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/UILabel.h"
#include "slots/screen/CurrencyStatView.h"
#include "ui/numbers/MetricSystem.h"
#include "ui/numbers/StatViewReplicator.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra {
namespace {

using engine::Decimal;

Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

// Zero ignores the minimum decimals and prints as 0, while a tiny amount above zero keeps them and
// prints as .00.
TEST(MetricSystem, AbbreviatesOnlyWhileExact) {
    struct Case {
        std::string amount;
        int maxDecimals, minDecimals, minDigits, condenseAfter;
        std::string expected;
    };
    // Decimals and digits pick the unit. 1000000 would be 1 M, but with minDigits 2 a single digit
    // is too few, so it becomes 1,000 K; with minDigits 1 it stays 1 M. 1234567 would need more
    // than two decimals in K or M, so it is written out. Negative amounts are written out too.
    // 12345678901 has 11 digits against a condenseAfter of 10 and is shortened, although
    // 12,345,678.901 K loses its last digit.
    const std::vector<Case> cases = {
        {"1234567", 2, 0, 2, 10, "1,234,567"},
        {"1000000", 2, 0, 2, 10, "1,000[ccbbaa] K[-]"},
        {"50000000", 2, 0, 2, 10, "50[bbbbcc] M[-]"},
        {"12340000", 2, 0, 2, 10, "12.34[bbbbcc] M[-]"},
        {"12345678901", 2, 0, 2, 10, "12,345,678.9[ccbbaa] K[-]"},
        {"0.5", 2, 0, 2, 10, ".5"},  // no leading zero, as callers expect
        {"-1234567", 2, 0, 2, 10, "-1,234,567"},
        {"-5000000", 2, 0, 2, 10, "-5,000,000"},
        {"1000000", 2, 0, 1, 10, "1[bbbbcc] M[-]"},
        {"1500", 2, 0, 1, 10, "1.5[ccbbaa] K[-]"},
        {"1234", 2, 2, 2, 10, "1,234.00"},
        {"0", 2, 2, 2, 10, "0"},
        {"0.00", 2, 0, 2, 10, "0"},
        {"50", 2, 2, 2, 10, "50.00"},
        {"0.0000000000000000000000000001", 2, 0, 2, 10, "0"},
        {"0.0000000000000000000000000001", 2, 2, 2, 10, ".00"},
        {"1.0000000000000000000000000001", 2, 0, 2, 10, "1"},
        {"79228162514264337593543950335", 2, 0, 2, 10, "79,228,162,514,264,337.59[99bbff] T[-]"},
        {"-79228162514264337593543950335", 2, 0, 2, 10, "-79,228,162,514,264,337,593,543,950,335"},
        {"1000000000000000", 2, 0, 2, 10, "1,000[99bbff] T[-]"},
        {"1000000000000000000", 2, 0, 2, 10, "1,000,000[99bbff] T[-]"},
        {"5000", -3, 9, 2, 10, "5,000"},  // odd arguments are clamped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            MetricSystem::ConvertCurrencyToMetric(D(c.amount.c_str()), c.maxDecimals, c.minDecimals,
                                                  c.minDigits, c.condenseAfter),
            c.expected)
            << c.amount << " (" << c.maxDecimals << ", " << c.minDecimals << ", " << c.minDigits
            << ", " << c.condenseAfter << ")";
    }
}

TEST(Ordinal, Suffixes) {
    struct Case {
        int n;
        const char* suffix;
    };
    // The last two digits decide first: 11, 12 and 13 take th, as do 111 and 112, and otherwise a
    // final 1, 2 or 3 takes st, nd or rd. Negative numbers do not follow their last digit: -22
    // takes th.
    for (const Case& c : std::vector<Case>{{1, "st"},
                                           {2, "nd"},
                                           {3, "rd"},
                                           {4, "th"},
                                           {11, "th"},
                                           {12, "th"},
                                           {13, "th"},
                                           {21, "st"},
                                           {22, "nd"},
                                           {111, "th"},
                                           {112, "th"},
                                           {101, "st"},
                                           {0, "th"},
                                           {-1, "th"},
                                           {-22, "th"}}) {
        EXPECT_EQ(Ordinal::AddOrdinal(c.n), c.suffix) << c.n;
    }
    EXPECT_EQ(Ordinal::GetOrdinalFormat(1234), "1,234th");
}

class Counting : public ::testing::Test {
protected:
    Counting() {
        engine::log::SetEcho(false);
        auto& object = engine::GameObject::Create("Credits");
        // The tick component is never handed this label; it writes to the one on its own object.
        label = &object.AddComponent<engine::ui::UILabel>();
        tick = &object.AddComponent<TickUpLabel>();
    }
    ~Counting() override { engine::log::SetEcho(true); }

    // Frames until the count is over.
    int FramesToFinish(double dt = engine::HeadlessWorld::kFrameTime) {
        int frames = 0;
        // The frame cap ends the loop if time does not advance, as with a dt of zero, instead of
        // hanging the run.
        while (tick->CountUpEndTime != 0 && frames < 100000) {
            world.StepFrames(1, dt);
            ++frames;
        }
        return frames;
    }

    engine::HeadlessWorld world;
    engine::ui::UILabel* label = nullptr;
    TickUpLabel* tick = nullptr;
};

TEST_F(Counting, DurationsByGap) {
    struct Case {
        const char* target;
        float countDuration;
        double seconds;
    };
    // A gap below 100 is counted faster: 50 takes 0.5 s instead of 2, and 99 takes 0.1 s instead
    // of 0.2. Gaps of 100 and 5000 use the full countDuration.
    for (const Case& c :
         std::vector<Case>{{"50", 2, 0.5}, {"5000", 2, 2}, {"99", 0.2F, 0.1}, {"100", 2, 2}}) {
        tick->SetText(0, "#,##0");
        tick->countDuration = c.countDuration;
        tick->TickTo(D(c.target), "#,##0", TickOptions::TickUpOnly);
        EXPECT_NEAR(tick->GetCountUpTimeLeft(), c.seconds, 1e-6) << c.target;
        const int frames = FramesToFinish();
        EXPECT_NEAR(frames * engine::HeadlessWorld::kFrameTime, c.seconds, 0.05) << c.target;
        EXPECT_EQ(tick->currentValue, D(c.target));
    }
}

TEST_F(Counting, ItEndsOnTheExactTargetWhateverTheFrames) {
    struct Case {
        const char* from;
        const char* to;
        double dt;
    };
    // The rows include a gap far smaller than one displayed unit, steps of half a second, and a
    // gap twice as large as its target. Landing on the target must not depend on how the steps add
    // up.
    for (const Case& c : std::vector<Case>{
             {"0", "0.0000000000000000000000000001", engine::HeadlessWorld::kFrameTime},
             {"0", "1234567.89", 0.5},
             {"0", "79228162514264337593543950335", engine::HeadlessWorld::kFrameTime},
             {"-79228162514264337593543950335", "79228162514264337593543950335", 0.1},
             {"1", "7", 0.0}}) {
        tick->SetText(D(c.from), "#,##0.##");
        tick->TickTo(D(c.to), "#,##0.##", TickOptions::TickTo);
        if (c.dt == 0.0) {
            world.StepFrames(50, 0.0);  // frozen time: still counting, never past the target
            EXPECT_LE(tick->currentValue, D(c.to));
            world.StepFrames(1, 1.0);
        }
        FramesToFinish(c.dt > 0 ? c.dt : engine::HeadlessWorld::kFrameTime);
        EXPECT_EQ(tick->currentValue, D(c.to)) << c.to;
        EXPECT_EQ(tick->CountUpStartTime, 0);
    }
}

TEST_F(Counting, LowerTargetsInstantAndUnknownOptions) {
    tick->SetText(500, "#,##0");
    // A lower target is taken over without counting down: one frame later the label already shows
    // 100.
    tick->TickTo(100, "#,##0", TickOptions::TickUpOnly);
    world.StepFrames(1);
    EXPECT_EQ(label->text(), "100");

    tick->TickTo(2000, "#,##0", TickOptions::Instant);
    EXPECT_EQ(label->text(), "2,000");

    engine::log::Capture log;
    tick->TickTo(10, "#,##0", TickOptions::TickDownOnly);
    EXPECT_TRUE(log.Contains("TickOptions TickDownOnly not implemented yet."));
    EXPECT_EQ(label->text(), "2,000");
}

TEST_F(Counting, AnInactiveLabelCountsWhenEnabledAgain) {
    tick->SetText(0, "#,##0");
    tick->gameObject().SetActive(false);
    tick->TickTo(50, "#,##0", TickOptions::TickUpOnly);
    // The label stays at 0 for these sixty frames. The target is kept meanwhile, and the count is
    // running as soon as SetActive returns.
    world.StepFrames(60);
    EXPECT_EQ(label->text(), "0");
    tick->gameObject().SetActive(true);
    EXPECT_GT(tick->CountUpEndTime, 0);
    FramesToFinish();
    EXPECT_EQ(label->text(), "50");
}

// A window shows a copy of the credits display, made while the display counts: the copy ends
// the count on its own label, and the two count apart from then on.
TEST_F(Counting, ACopyCountsOnItsOwnLabel) {
    tick->TickTo(D("500"), "#,##0", TickOptions::TickTo);
    world.StepFrames(3);
    engine::GameObject& copy = engine::Instantiate(tick->gameObject());
    auto* copied = copy.GetComponent<TickUpLabel>();
    ASSERT_NE(copied, nullptr);
    const auto* copiedLabel = copy.GetComponent<engine::ui::UILabel>();
    for (int frame = 0; frame < 1000 && copied->CountUpEndTime != 0; ++frame) {
        world.StepFrames(1);
    }
    EXPECT_EQ(copied->CountUpEndTime, 0);
    EXPECT_EQ(copiedLabel->text(), "500");
    // If the copy still pointed at the original's label, this 40 would appear there instead of on
    // the copy.
    copied->TickTo(D("40"), "#,##0", TickOptions::Instant);
    FramesToFinish();
    EXPECT_EQ(label->text(), "500");
    EXPECT_EQ(copiedLabel->text(), "40");
}

TEST_F(Counting, MetricDisplayWithPrefix) {
    tick->useMetricDisplay = true;
    tick->prefix = "$";
    tick->SetText(D("3000000"), "#,##0");
    // The two decimals appear with no options passed here, so in this mode the label asks for at
    // least two; the prefix goes before the shortened amount.
    EXPECT_EQ(label->text(), "$3,000.00[ccbbaa] K[-]");
}

TEST(StatViewReplicator, TheCopyHoldsItsValueForAMomentAfterItAppears) {
    engine::log::SetEcho(false);
    engine::HeadlessWorld world;
    auto& display = engine::GameObject::Create("Credits");
    display.SetTag(StatViewReplicator::kDisplayTag);
    display.AddComponent<CurrencyStatView>();
    auto& window = engine::GameObject::Create("Window");
    // Inactive until the replicator is attached; enabling the window is what creates the copy,
    // which starts hidden as a child of the window.
    window.SetActive(false);
    auto& replicator = window.AddComponent<StatViewReplicator>();
    window.SetActive(true);
    ASSERT_TRUE(replicator.StatViewDuplicateObject);
    EXPECT_FALSE(replicator.StatViewDuplicateObject->ActiveSelf());
    EXPECT_EQ(replicator.StatViewDuplicateObject->Parent(), &window);

    replicator.SetStatViewActive(true, true);
    auto* copy = dynamic_cast<CurrencyStatView*>(replicator.StatViewDuplicate.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(replicator.StatViewDuplicateObject->ActiveSelf());
    EXPECT_TRUE(copy->holdDisplayValue);
    world.RunFor(0.1);
    EXPECT_TRUE(copy->holdDisplayValue);
    world.RunFor(0.1);
    EXPECT_FALSE(copy->holdDisplayValue);
    window.SetActive(false);
    // ActiveSelf is the copy's own flag, so closing the window has to switch the copy off and not
    // just hide it through its parent.
    EXPECT_FALSE(replicator.StatViewDuplicateObject->ActiveSelf());
    engine::log::SetEcho(true);
}

}  // namespace
}  // namespace zentorra
