/*
 * Checks the small widgets of the machine screen that take their look from the current level or
 * the running machine. The fixture fills in the level's colours, sets a machine and builds the
 * screen; each test then hangs its widgets under that screen, changes the level, machine or bet
 * lock, and lets a frame or a notification pass the change on. Widgets that decide on activation
 * are set up on an inactive object, which is switched on once their fields are ready.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/UIButton.h"
#include "slots/screen/MachineBoundWidgets.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "ui/CurrentLevel.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;

class MachineBoundWidgetsTest : public testing::MachineScreenFixture {
protected:
    MachineBoundWidgetsTest() {
        // The colours differ in their channels, so a widget that reads the wrong one fails. They
        // are set before the screen is built.
        level.buttons = {0.2f, 0.4f, 0.6f, 1};
        level.background = {0.1f, 0.1f, 0.1f, 0.5f};
        level.reelsBG = {0.3f, 0.3f, 0.3f, 1};
        level.machineLevelColor = {1, 1, 0, 1};
        level.spinButtonColor = {0, 0.5f, 0, 1};
        UseTessel1();
        BuildScreen();
    }
    GameObject& Screen() { return *engine::Find("MachineScreen"); }
    void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }
};

// The multiplier scales red, green and blue but leaves alpha alone: a background of 0.1 with alpha
// 0.5, times 0.5, becomes 0.05 with alpha still 0.5.
TEST_F(MachineBoundWidgetsTest, ColoursComeFromTheMachinesDefinition) {
    using Theme = SetColorFromMachineTheme::ColorTheme;
    struct Case {
        Theme theme;
        engine::ui::Color expected;
    };
    for (const Case& c : {Case{Theme::ButtonColor, {0.1f, 0.2f, 0.3f, 1}},
                          Case{Theme::BackgroundColor, {0.05f, 0.05f, 0.05f, 0.5f}},
                          Case{Theme::SpinButtonColor, {0, 0.25f, 0, 1}}}) {
        GameObject& parent = windows::AddChild(Screen(), "Parent");
        auto& button = parent.AddComponent<engine::ui::UIButton>();
        auto& sprite = windows::AddSprite(parent, "Face", {}, {10, 10});
        // Keeps the theme from applying until its colour and multiplier are both set.
        sprite.gameObject().SetActive(false);
        auto& theme = sprite.gameObject().AddComponent<SetColorFromMachineTheme>();
        theme.colorTheme = c.theme;
        theme.colorMultiply = 0.5f;
        sprite.gameObject().SetActive(true);
        EXPECT_NEAR(sprite.color().r, c.expected.r, 1e-5);
        EXPECT_NEAR(sprite.color().g, c.expected.g, 1e-5);
        EXPECT_NEAR(sprite.color().b, c.expected.b, 1e-5);
        EXPECT_NEAR(sprite.color().a, c.expected.a, 1e-5);
        // Compares brightness as the sum of the three channels, with a small allowance for
        // rounding. The button sits on the parent of the themed sprite.
        EXPECT_LT(button.disabledColor.r + button.disabledColor.g + button.disabledColor.b,
                  button.hover.r + button.hover.g + button.hover.b + 1e-5f)
            << "the disabled state is darker than the hover";
        engine::Destroy(parent);
    }
}

TEST_F(MachineBoundWidgetsTest, LabelsShowTheRunningMachinesVariables) {
    using Variable = SetLabelToMachineVariable::MachineVariables;
    machine().lastWin = Decimal(12345);
    // The 3 given here is what the free-spins label has to show.
    machine().InsertToken(SpinType::FREESPIN, 1, 3);
    machine().creditWinningsMult = Decimal(3);
    struct Case {
        Variable variable;
        const char* text;
    };
    for (const Case& c :
         {Case{Variable::LastWin, "12,345.00"}, Case{Variable::FreeSpinsRemaining, "3"},
          Case{Variable::CreditWinningsMult, "X3"},
          Case{Variable::ZarovoduTotalFreespinPayout, "unchanged"}}) {
        auto& label = windows::AddLabel(Screen(), "Variable", {}, 20);
        // A known text to start from: the last case expects it untouched, which an empty label
        // could not show.
        label.SetText("unchanged");
        label.gameObject().AddComponent<SetLabelToMachineVariable>().machineVariable = c.variable;
        world.StepFrames(1);
        EXPECT_EQ(label.text(), c.text) << static_cast<int>(c.variable);
        engine::Destroy(label.gameObject());
    }
    // Takes the free-spin token back out of the machine before the fixture is torn down.
    machine().ClearTokens();
}

// The test leaves the minimum at its default, and multiplier 1 must not show the badge while 2
// must. After the spin ends the badge stays as it is at 2.4 s and is gone at 2.6 s, which brackets
// the 2.5 s delay.
TEST_F(MachineBoundWidgetsTest, TheMultiplierBadgeShowsAboveTheMinimumAndHidesAfterTheSpin) {
    GameObject& holder = windows::AddChild(Screen(), "Badge");
    holder.SetActive(false);
    GameObject& root = windows::AddChild(holder, "Root");
    auto& badge = holder.AddComponent<ShowBasedOnCreditsMult>();
    // The root is a child of the badge's holder, so the holder can stay active and hear the
    // notifications while the root is hidden.
    badge.root = &root;
    holder.SetActive(true);
    for (const int multiplier : {1, 2}) {
        machine().creditWinningsMult = Decimal(multiplier);
        Post(notification::OnSpinStarted);
        world.StepFrames(1);
        EXPECT_EQ(root.ActiveSelf(), multiplier > 1) << "strictly above the minimum";
        Post(notification::OnSpinEnded);
        world.RunFor(2.4);
        EXPECT_EQ(root.ActiveSelf(), multiplier > 1);
        world.RunFor(0.2);
        EXPECT_FALSE(root.ActiveSelf()) << "2.5 s after the end";
    }
}

TEST_F(MachineBoundWidgetsTest, TheBackgroundOfTheMachinesSetShowsIgnoringCase) {
    struct Case {
        const char* set;
        bool pillar;
        bool ocean;
        bool generic;
    };
    // "BG_PILLAR" and "bg_pillar" both have to find the object named "BG_Pillar". "bg_none"
    // matches no child, so the generic background shows and the log says so.
    for (const Case& c :
         {Case{"bg_pillar", true, false, false}, Case{"BG_PILLAR", true, false, false},
          Case{"bg_none", false, false, true}}) {
        level.backgroundSetName = c.set;
        GameObject& backgrounds = windows::AddChild(Screen(), "Backgrounds");
        backgrounds.SetActive(false);
        GameObject& pillar = windows::AddChild(backgrounds, "BG_Pillar");
        GameObject& ocean = windows::AddChild(backgrounds, "bg_ocean");
        // Hangs beside the sets and not under them, so it isn't one of the children to match and
        // has to be destroyed separately at the end of each round.
        GameObject& generic = windows::AddChild(Screen(), "Generic");
        generic.SetActive(false);
        auto& switcher = backgrounds.AddComponent<EnableBasedOnLevel>();
        switcher.genericBG = &generic;
        backgrounds.SetActive(true);
        // Opened after activation and still catches the message, so the set is chosen in the first
        // frame and not on activation.
        engine::log::Capture log;
        world.StepFrames(1);
        EXPECT_EQ(pillar.ActiveSelf(), c.pillar) << c.set;
        EXPECT_EQ(ocean.ActiveSelf(), c.ocean) << c.set;
        EXPECT_EQ(generic.ActiveSelf(), c.generic) << c.set;
        EXPECT_EQ(log.Contains("Did not find LevelManager.CurrentLevel.backgroundSetName"),
                  c.generic);
        engine::Destroy(backgrounds);
        engine::Destroy(generic);
    }
}

// The lock's owner stays active and its child is switched, so the component can still react when
// the lock changes. Posting the end of a spin is enough to make it look again, with no frame in
// between.
TEST_F(MachineBoundWidgetsTest, TheBetLockAndPowerSpinsDecideVisibility) {
    GameObject& lock = windows::AddChild(Screen(), "Lock");
    GameObject& child = windows::AddChild(lock, "Child");
    lock.AddComponent<HideDuringBetLock>().invert = true;
    world.StepFrames(1);
    EXPECT_FALSE(child.ActiveSelf()) << "inverted: shown only while the bet is locked";
    slots().LockBetSelection();
    Post(notification::OnSpinEnded);
    EXPECT_TRUE(child.ActiveSelf());
    // Gives the bet selection back, so the lock doesn't last into the checks below.
    slots().UnlockBetSelection();

    level.hasPowerSpins = false;
    GameObject& both = windows::AddChild(Screen(), "Both");
    both.SetActive(false);
    auto& unchanged = both.AddComponent<HideIfPowerSpinsDisabled>();
    // Both flags together cancel out when the level has no power spins: the object is neither
    // hidden nor shown anew.
    unchanged.hideIfEnabled = true;
    unchanged.invertNormalLogic = true;
    both.SetActive(true);
    EXPECT_TRUE(both.ActiveSelf()) << "both set, no power spins: left as it is";
    GameObject& plain = windows::AddChild(Screen(), "Plain");
    // Added to an active object with default flags, it hides that object at once, before any
    // frame.
    plain.AddComponent<HideIfPowerSpinsDisabled>();
    EXPECT_FALSE(plain.ActiveSelf());
}

// Index 0 gives the plain sprite name and 5 a name with a colour suffix. The indices just outside,
// 6 and -1, give an empty name instead of failing.
TEST_F(MachineBoundWidgetsTest, FlatChipColoursAndTheirNames) {
    EXPECT_EQ(ChangeFlatChipColor::GetColor(0), "Sprite_CoinLayingFlat");
    EXPECT_EQ(ChangeFlatChipColor::GetColor(5), "Sprite_CoinLayingFlat_yellow");
    EXPECT_EQ(ChangeFlatChipColor::GetColor(6), "");
    EXPECT_EQ(ChangeFlatChipColor::GetColor(-1), "");
}

}  // namespace
}  // namespace zentorra
