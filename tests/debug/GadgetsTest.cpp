/*
 * Exercises the small debug helpers: the value printer, the read-out labels, auto play, the
 * touch-area cheat and the reel override grid. The printer and colour rules are tested as plain
 * functions, while the rest run as components in the fixture's world, on the fixture's registered
 * app. Those tests build an object, attach its parts, step frames so that start-up code runs, then
 * read labels, counters or slot engine settings. Auto play's counters, the slot engine and the
 * player score are shared state, so tests that depend on earlier values set them or record them
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RegisteredApp.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/PlayerScore.h"
#include "debug/AutoPlay.h"
#include "debug/FreeSpinsZeroCheat.h"
#include "debug/PrettyPrint.h"
#include "debug/ReadOutLabels.h"
#include "debug/ReelOverrides.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/random/Random.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra::debug {
namespace {

using Gadgets = test::RegisteredApp;
using P = PrettyPrint;

TEST(PrettyPrintText, NestedValuesPrintAsIndentedLines) {
    const struct {
        const char* name;
        P::Value value;
        // Asks for type names after values. Strings, characters and null must ignore it, while an
        // integer 3 becomes "3 (Int32)". Containers carry no type name either way.
        bool types;
        const char* expected;
    } cases[] = {
        {"a dictionary of a list",
         P::Of(P::Object{{"a", P::Of(P::List{P::Integer(1), P::Integer(2)})}}), false,
         "{\n\t\"a\" : [\n\t\t1,\n\t\t2\n\t]\n}"},
        {"an empty list", P::Of(P::List{}), false, "[\n]"},
        {"nothing", P::Null(), true, "null"},
        {"quoted kinds carry no type", P::Of(P::List{P::String("x"), P::Character('c')}), true,
         "[\n\t\"x\",\n\t'c'\n]"},
        {"other kinds carry their type", P::Of(P::List{P::Integer(3), P::Boolean(true)}), true,
         "[\n\t3 (Int32),\n\tTrue (Boolean)\n]"},
        {"an array prints as a list", P::Value{P::Array{P::List{P::Integer(1)}}}, false,
         "[\n\t1\n]"},
    };
    for (const auto& c : cases) EXPECT_EQ(P::printJSON(c.value, c.types), c.expected) << c.name;
}

// Wraps a 0 in ten more lists than the cap allows. Brackets, tabs and the cut-off mark contain no
// digit, so finding a '0' could only mean that the printer had reached the innermost value.
TEST(PrettyPrintText, NestingPastTheCapIsCutOffRatherThanRecursedInto) {
    P::Value value = P::Integer(0);
    for (int i = 0; i < P::kMaxDepth + 10; ++i) value = P::Of(P::List{value});
    const std::string text = P::printJSON(value, false);
    EXPECT_NE(text.find("..."), std::string::npos);
    EXPECT_EQ(text.find('0'), std::string::npos) << "the innermost value lies past the cap";
}

// The rates 24.99 and 25 pin the change from yellow to green: 25 itself is already green. The
// change from red to yellow is only known to lie above 9 and no higher than 24.99.
TEST(FrameRateLabel, ColoursByRateAndFormatsTwoDecimals) {
    const struct {
        float rate;
        engine::ui::Color color;
        const char* text;
    } cases[] = {
        {9, {1, 0, 0, 1}, "9.00 FPS"},
        {24.99F, {1, 1, 0, 1}, "24.99 FPS"},
        {25, {0, 1, 0, 1}, "25.00 FPS"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(engine::ui::SameColor(FramesPerSecondLabel::ColorOf(c.rate), c.color))
            << c.rate;
        EXPECT_EQ(FramesPerSecondLabel::Text(c.rate), c.text);
    }
}

TEST_F(Gadgets, TheFrameRateLabelAveragesOverItsIntervalAndSkipsFramesOfNoTime) {
    engine::GameObject& object = engine::GameObject::Create("FPS");
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& rate = object.AddComponent<FramesPerSecondLabel>();
    world.StepFrames(1, 1.0 / 50);
    ASSERT_EQ(rate.frames, 1);
    // Counting these frames would skew the average, since they add to the frame count but not to
    // the elapsed time. The count therefore stays at 1, and the label stays empty because its
    // interval has not passed.
    world.StepFrames(3, 0);  // a paused game: frames of no time
    EXPECT_EQ(rate.frames, 1);
    EXPECT_EQ(label.text(), "");
    // With the first counted frame this makes 30 frames of 0.02 s, hence the 0.6 s. The three
    // frames of no time must leave no trace, or the read-out would not be exactly 50.00.
    world.StepFrames(29, 1.0 / 50);  // 0.6 s at 50 frames a second: one read-out
    EXPECT_EQ(label.text(), "50.00 FPS");
    EXPECT_TRUE(engine::ui::SameColor(label.color(), {0, 1, 0, 1}));
}

// The tools are spawned alone on their objects, with no `UILabel` beside them. They must switch
// themselves off during the first two frames instead of carrying on without a label to write to.
TEST_F(Gadgets, LabelToolsWithoutALabelDisableThemselves) {
    auto& rate = world.Spawn<FramesPerSecondLabel>("FPS");
    auto& memory = world.Spawn<MemoryUseLabel>("Memory");
    auto& stat = world.Spawn<DebugSetLabelToPlayerStat>("Stat");
    world.StepFrames(2);
    EXPECT_FALSE(rate.Enabled());
    EXPECT_FALSE(memory.Enabled());
    EXPECT_FALSE(stat.Enabled());
}

TEST_F(Gadgets, TheStatLabelShowsCreditsInTheGameFormatOrTheLevel) {
    player().SetCredits(engine::Decimal(1234567));
    player().level = 7;
    engine::GameObject& object = engine::GameObject::Create("Stat");
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& stat = object.AddComponent<DebugSetLabelToPlayerStat>();
    world.StepFrames(2);
    EXPECT_EQ(label.text(), "1,234,567");
    // The choice is changed while the tool is running, and a single frame must be enough for the
    // label to follow. The tool therefore cannot settle on its statistic once at start.
    stat.playerStatToShow = DebugSetLabelToPlayerStat::PlayerStatToShow::Level;
    world.StepFrames(1);
    EXPECT_EQ(label.text(), "7");

    engine::GameObject& memoryObject = engine::GameObject::Create("Memory");
    auto& memoryLabel = memoryObject.AddComponent<engine::ui::UILabel>();
    memoryObject.AddComponent<MemoryUseLabel>();
    world.StepFrames(2);
    EXPECT_FALSE(memoryLabel.text().empty());
    // The memory figure differs from run to run, so only its form is checked: the text must be
    // there and contain a comma.
    EXPECT_NE(memoryLabel.text().find(','), std::string::npos) << memoryLabel.text();
}

TEST_F(Gadgets, AutoPlayDrawsItsSpinCountBelowTheUpperBound) {
    // A fixed seed makes the 400 draws repeatable. They must cover both ends of the range 5 to 14,
    // and such a large number of draws for ten values makes missing an end very unlikely.
    engine::Random::InitState(7);
    auto& autoPlay = world.Spawn<AutoPlaySelf>("AutoPlay");
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) {
        autoPlay.Init();
        drawn.insert(autoPlay.spinsLeft);
    }
    // The set is ordered, so its first and last elements are the smallest and largest counts
    // drawn.
    EXPECT_EQ(*drawn.begin(), 5);
    EXPECT_EQ(*drawn.rbegin(), 14) << "spinsMax is never drawn";
    autoPlay.Stop();
}

TEST_F(Gadgets, AutoPlayCountsMiniGamesAndShowsItsCountsInItsLabel) {
    engine::GameObject& panel = engine::GameObject::Create("InfoPanel");
    engine::GameObject& labelObject = engine::GameObject::Create("InfoLabel");
    auto& label = labelObject.AddComponent<engine::ui::UILabel>();
    auto& autoPlay = world.Spawn<AutoPlaySelf>("AutoPlay");
    autoPlay.infoPanel = &panel;
    autoPlay.infoLabel = &label;
    autoPlay.Play();
    EXPECT_TRUE(AutoPlaySelf::counts().playing);
    EXPECT_TRUE(panel.ActiveSelf());
    // The finished mini game is announced only by notification. The count and the label are read
    // straight afterwards with no frame stepped, so both must be brought up to date while the
    // notification is handled.
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnMiniGameComplete);
    EXPECT_EQ(AutoPlaySelf::counts().stairwaysPlayed, 1);
    // `rfind` with position 0 can only match at the very start, which makes this a prefix test.
    // The text stops before the number that follows "next in", so that number is left unchecked.
    EXPECT_EQ(
        label.text().rfind("Total Spins: 0\nTotal Stairways: 1\nTotal Level Loads: 0 (next in ", 0),
        0u)
        << label.text();
    // The seconds are left out of the match because they depend on how long the run has taken.
    EXPECT_NE(label.text().find("\nUptime: 00:00:"), std::string::npos) << label.text();
    // Without a slot engine the step finds nothing to spin and keeps looking.
    world.RunFor(2);
    EXPECT_EQ(AutoPlaySelf::counts().spinsPlayed, 0);
    EXPECT_TRUE(autoPlay.IsInvoking("SpinAgain"));
    // Stopping must hide the panel and also cancel the pending step, or `SpinAgain` would still
    // fire after auto play had ended.
    autoPlay.Stop();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(autoPlay.IsInvoking("SpinAgain"));
}

// Counts the presses its object receives.
class PressCount : public engine::Behaviour {
public:
    int presses = 0;

protected:
    // The handler is private, so a press can reach it only through the name bound here.
    void Awake() override { Answers("OnClick", &PressCount::OnClick); }

private:
    void OnClick() { ++presses; }
};

TEST_F(Gadgets, TheAutoPresserPressesOnlyWhileAutoPlayIsOnAndSkipsWhenItHasNoChild) {
    // Each presser is set to count level loads, yet only the press on a child is expected to add
    // one. With `aChild` set and no children, the presser must do nothing: it does not fall back
    // to its own control and counts no load.
    const struct {
        const char* name;
        bool playing;
        bool aChild;
        int children;
        int ownPresses;
        int childPresses;
        int levelLoads;
    } cases[] = {
        {"auto play off", false, false, 0, 0, 0, 0},
        {"its own control", true, false, 0, 1, 0, 0},
        {"a random child", true, true, 2, 0, 1, 1},
        {"no child to choose", true, true, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The counters are shared by the whole program, so each case starts from zero. The playing
        // flag is set directly instead of through `Play`, which keeps auto play's own spinning out
        // of the test.
        AutoPlaySelf::counts() = {};
        AutoPlaySelf::counts().playing = c.playing;
        engine::GameObject& object = engine::GameObject::Create("Presser");
        // The object is kept off while its parts are added, so that the presser starts only once
        // its options and children are in place.
        object.SetActive(false);
        auto& own = object.AddComponent<PressCount>();
        int childPresses = 0;
        std::vector<PressCount*> kids;
        for (int i = 0; i < c.children; ++i) {
            engine::GameObject& child = engine::GameObject::Create("Child" + std::to_string(i));
            child.SetParent(&object);
            // The child is off before its counter is added, and the test itself does not switch it
            // back on. The expected press must still arrive.
            child.SetActive(false);
            kids.push_back(&child.AddComponent<PressCount>());
        }
        auto& presser = object.AddComponent<AutoPressIfAutoPlay>();
        presser.randomlyPressAChild = c.aChild;
        presser.countAsLevelLoad = true;
        object.SetActive(true);
        world.RunFor(1);
        // Which child gets pressed is random, so the presses are summed: with two children, either
        // one may hold the single press.
        for (PressCount* kid : kids) childPresses += kid->presses;
        EXPECT_EQ(own.presses, c.ownPresses) << c.name;
        EXPECT_EQ(childPresses, c.childPresses) << c.name;
        EXPECT_EQ(AutoPlaySelf::counts().levelsPlayed, c.levelLoads) << c.name;
        engine::Destroy(object);
        // Steps a frame after the destruction so that this presser is out of the way before the
        // next case changes the shared counters.
        world.StepFrames(1);
    }
    // Leaves the shared counters at zero, with the playing flag off, for whichever test runs next.
    AutoPlaySelf::counts() = {};
}

TEST_F(Gadgets, TheFreeSpinsZeroCheatTurnsItsControlsTouchAreaOff) {
    engine::GameObject& control = engine::GameObject::Create("FreeSpinsZero");
    auto& collider = control.AddComponent<engine::ui::BoxCollider>();
    control.AddComponent<FreeSpinsZeroCheat>();
    world.StepFrames(1);
    EXPECT_FALSE(collider.Enabled()) << "the desktop is never the authoring tool";
}

TEST_F(Gadgets, ForcedResultsStartWithTheSecondChangeOfAPickerAndFollowThePickersInReelOrder) {
    SlotsEngine* slots = SlotsEngine::Instance();
    ASSERT_TRUE(slots->SetMachine(MachineType::Tessel1, engine::Decimal(1)));
    const int reels = slots->machine()->numberOfReels;
    // With at least three reels, the changed picker for reel 1 has an untouched reel on each side,
    // so a result stored at the wrong index shows up.
    ASSERT_GE(reels, 3);
    engine::GameObject& gridObject = engine::GameObject::Create("ReelOverrides");
    // Kept off until the template and the checkbox are assigned, because the grid needs the
    // template to make its pickers, one for each reel.
    gridObject.SetActive(false);
    auto& overrides = gridObject.AddComponent<ReelOverrideResultsGridOfButtons>();
    engine::GameObject& pickerObject = engine::GameObject::Create("Picker");
    pickerObject.SetParent(&gridObject);
    pickerObject.AddComponent<engine::ui::UIPopupList>();
    overrides.pickerTemplate = &pickerObject.AddComponent<SetPopupListChoicesToAvailableSymbols>();
    engine::GameObject& fixedObject = engine::GameObject::Create("Fixed");
    overrides.cheatEnabledCheckbox = &fixedObject.AddComponent<engine::ui::UICheckbox>();
    gridObject.SetActive(true);
    world.StepFrames(3);
    ASSERT_EQ(overrides.buttons.size(), static_cast<std::size_t>(reels));
    // A picker's first change is its initial choice and must not count as a request to force a
    // result. Otherwise merely opening the grid would fix the reels.
    EXPECT_FALSE(slots->debugForceFixed) << "the pickers' initial choices force nothing";
    EXPECT_FALSE(overrides.cheatEnabledCheckbox->isChecked());

    const std::vector<std::string>& symbols = overrides.buttons[0]->popup->items;
    ASSERT_GE(symbols.size(), 2u);
    EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end()));
    // This is the second change of picker 1, so forcing begins. The other pickers still hold the
    // first symbol of the sorted list. With three reels the results are symbols[0], symbols[1],
    // symbols[0], which shows that every picker is read, not just the changed one.
    overrides.buttons[1]->SetSymbol(symbols[1]);
    EXPECT_TRUE(slots->debugForceFixed);
    EXPECT_TRUE(overrides.cheatEnabledCheckbox->isChecked());
    for (int reel = 0; reel < reels; ++reel) {
        EXPECT_EQ(slots->debugFixedResults[static_cast<std::size_t>(reel)],
                  reel == 1 ? symbols[1] : symbols[0])
            << reel;
    }
    overrides.OnForcePowerupClicked(true);
    EXPECT_EQ(slots->powerUpChargeChance, 1.0F);
    overrides.OnForcePowerupClicked(false);
    // Unchecking must bring back the chance the grid remembered before it was forced to 1.
    EXPECT_EQ(slots->powerUpChargeChance, overrides.originalPowerupChance);
}

TEST_F(Gadgets, TheJackpotAndFastExperienceBoxesSwitchTheirSettingsAndTheJackpotComesBack) {
    SlotsEngine* slots = SlotsEngine::Instance();
    ASSERT_TRUE(slots->SetMachine(MachineType::Tessel1, engine::Decimal(1)));
    PlayerScore* score = PlayerScore::Instance();
    ASSERT_NE(score, nullptr);
    // Not the engine's default, so a restored chance is the one it had, not a constant.
    constexpr float kBefore = 0.05F;
    using Grid = ReelOverrideResultsGridOfButtons;
    const struct {
        const char* name;
        void (Grid::*handler)(bool);
        // The checkbox states are passed to the handler in this order, so a case can repeat a
        // state or begin with an uncheck, which a user's clicks might not do.
        std::vector<bool> presses;
        float chance;
        bool fastExp;
    } cases[] = {
        {"jackpot checked",
         &Grid::OnForceVerdaneJackpotClicked,
         {true},
         Grid::kForcedVerdaneJackpotChance,
         false},
        {"jackpot unchecked again",
         &Grid::OnForceVerdaneJackpotClicked,
         {true, false},
         kBefore,
         false},
        {"jackpot checked twice keeps the first chance",
         &Grid::OnForceVerdaneJackpotClicked,
         {true, true, false},
         kBefore,
         false},
        {"jackpot unchecked first changes nothing",
         &Grid::OnForceVerdaneJackpotClicked,
         {false},
         kBefore,
         false},
        {"fast experience checked", &Grid::OnEarnFastExperienceClicked, {true}, kBefore, true},
        {"fast experience unchecked again",
         &Grid::OnEarnFastExperienceClicked,
         {true, false},
         kBefore,
         false},
        {"fast experience checked twice",
         &Grid::OnEarnFastExperienceClicked,
         {true, true},
         kBefore,
         true},
    };
    for (const auto& c : cases) {
        // Both settings live outside the grid and would survive its destruction, so each case puts
        // them back before making a new grid.
        slots->verdaneJackpotChance = kBefore;
        score->forceFastExp = false;
        engine::GameObject& gridObject = engine::GameObject::Create("ReelOverrides");
        auto& overrides = gridObject.AddComponent<Grid>();
        world.StepFrames(1);
        // Take the presses true, true, false. The first saves 0.05 and forces the chance. The
        // second must not save the forced chance over it, so the third can restore 0.05. The
        // parentheses around the member pointer are needed because a call binds tighter than `.*`.
        for (const bool checked : c.presses) (overrides.*c.handler)(checked);
        EXPECT_EQ(slots->verdaneJackpotChance, c.chance) << c.name;
        EXPECT_EQ(score->forceFastExp, c.fastExp) << c.name;
        engine::Destroy(gridObject);
        world.StepFrames(1);
    }
}

TEST_F(Gadgets, TheJackpotAndFastExperienceBoxesAreWiredToTheirHandlersAtStart) {
    SlotsEngine* slots = SlotsEngine::Instance();
    ASSERT_TRUE(slots->SetMachine(MachineType::Tessel1, engine::Decimal(1)));
    PlayerScore* score = PlayerScore::Instance();
    ASSERT_NE(score, nullptr);
    // Read before the grid exists, so it is the unforced chance that unchecking has to restore.
    const float before = slots->verdaneJackpotChance;
    engine::GameObject& gridObject = engine::GameObject::Create("ReelOverrides");
    auto& overrides = gridObject.AddComponent<ReelOverrideResultsGridOfButtons>();
    // The boxes are assigned before the first frame because the grid connects them at start.
    overrides.debugForceVerdaneJackpot =
        &engine::GameObject::Create("Jackpot").AddComponent<engine::ui::UICheckbox>();
    overrides.earnFastExperience =
        &engine::GameObject::Create("FastExp").AddComponent<engine::ui::UICheckbox>();
    world.StepFrames(1);
    // Goes through the checkbox rather than calling the handler as the previous test does, so a
    // missing or swapped connection fails here.
    overrides.debugForceVerdaneJackpot->SetChecked(true);
    overrides.earnFastExperience->SetChecked(true);
    EXPECT_EQ(slots->verdaneJackpotChance,
              ReelOverrideResultsGridOfButtons::kForcedVerdaneJackpotChance);
    EXPECT_TRUE(score->forceFastExp);
    overrides.debugForceVerdaneJackpot->SetChecked(false);
    overrides.earnFastExperience->SetChecked(false);
    EXPECT_EQ(slots->verdaneJackpotChance, before);
    EXPECT_FALSE(score->forceFastExp);
}

}  // namespace
}  // namespace zentorra::debug
