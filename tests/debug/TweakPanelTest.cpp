/*
 * Calls the tweak panel's operations directly on a bare panel, with no template and only a slider
 * attached, and checks their arithmetic and limits. The later tests cover two companions: the
 * instantiator that puts the panel in a scene, and the swipe gesture that activates an object.
 * Several operations change static state, such as the bet ladder, the double-up cheat and the
 * instantiator's dontShow flag, which has to be put back for later tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "RegisteredApp.h"
#include "debug/DebugGameSwipeGesture.h"
#include "debug/DebugTweakPanel.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UISlider.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"

namespace zentorra::debug {
namespace {

using engine::Decimal;
using engine::GameObject;

class TweakPanel : public test::RegisteredApp {
protected:
    TweakPanel() {
        GameObject& sliderObject = GameObject::Create("TimeScale");
        slider = &sliderObject.AddComponent<engine::ui::UISlider>();
        panel = &world.Spawn<DebugTweakPanel>("DebugTweakPanel");
        // The slider is attached before the frame is stepped, so the panel already has it in its
        // first frame.
        panel->timeScaleSlider = slider;
        world.StepFrames(1);
    }
    ~TweakPanel() override {
        // The ladder and the cheat are static and outlive the panel, so both are reset whichever
        // test ran.
        BrevantoConstants::UseLadder({});
        BrevantoGame::DubZilch::cheat = false;
    }
    engine::Ref<DebugTweakPanel> panel;
    engine::Ref<engine::ui::UISlider> slider;
};

TEST_F(TweakPanel, ATimeScaleNearOneSnapsToOneAndMovesTheKnobThere) {
    const float min = panel->minTimeScale;
    const float span = panel->maxTimeScale - min;
    // A knob position is the scale's share of the range, (scale - min) / span. 0.95 and 1.05 both
    // become 1 and the knob is moved to match, while 2 and 0.5 are far enough from 1 to stay as
    // asked.
    const struct {
        double asked;
        double expected;
        float knob;
    } cases[] = {
        {0.95, 1, (1 - min) / span},
        {1.05, 1, (1 - min) / span},
        {2, 2, static_cast<float>((2 - min) / span)},
        {0.5, 0.5, static_cast<float>((0.5 - min) / span)},
    };
    for (const auto& c : cases) {
        slider->SetValue(static_cast<float>((c.asked - min) / span));
        // Called by hand because the fixture binds nothing to the slider's change.
        panel->TimeScaleSliderChange();
        EXPECT_NEAR(engine::Time::timeScale(), c.expected, 1e-5) << c.asked;
        EXPECT_NEAR(slider->value(), c.knob, 1e-6) << c.asked;
    }
    // The last row left the scale at 0.5, so a 1 here can only come from a new snap. The loop
    // allows a small error; this check does not, so a value merely close to 1 fails.
    slider->SetValue(static_cast<float>((0.95 - min) / span));
    panel->TimeScaleSliderChange();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "exactly 1";
}

TEST_F(TweakPanel, HalfAndOneAndAHalfRoundDownToWholeFirstBetsAndRefuseABadLadder) {
    BrevantoConstants::UseLadder({Decimal(10), Decimal(20)});
    // With a first bet of 10, half of 45 is 22.5 and drops to 20, while half of 19 is 9.5, less
    // than one bet, and drops to 0. One and a half times 1005 is 1507.5, which drops to 1500.
    const struct {
        const char* control;
        std::int32_t before;
        std::int32_t after;
    } cases[] = {
        {"-50%", 1000, 500}, {"-50%", 15, 0},      {"-50%", 19, 0},
        {"-50%", 45, 20},    {"+50%", 1000, 1500}, {"+50%", 1005, 1500},
    };
    for (const auto& c : cases) {
        player().SetCredits(Decimal(c.before));
        if (std::string(c.control) == "-50%") {
            panel->OnMinus50PercentButtonClicked();
        } else {
            panel->OnPlus50PercentButtonClicked();
        }
        EXPECT_EQ(player().credits(), Decimal(c.after)) << c.control << " of " << c.before;
    }
    engine::log::Capture log;
    // An empty ladder has no first bet, and a first bet of 0 gives no step to round to. Both
    // buttons must then leave the credits alone.
    for (const auto& ladder :
         {std::vector<Decimal>{}, std::vector<Decimal>{Decimal(0), Decimal(5)}}) {
        BrevantoConstants::UseLadder(ladder);
        player().SetCredits(Decimal(1000));
        panel->OnMinus50PercentButtonClicked();
        panel->OnPlus50PercentButtonClicked();
        EXPECT_EQ(player().credits(), Decimal(1000));
    }
    // Two bad ladders times two buttons make four refusals, each expected to warn at least once.
    EXPECT_GE(log.Count(engine::log::Level::Warning), 4u);
}

TEST_F(TweakPanel, AControlsNameIsReadAsAnAmountAndAnythingElseChangesNothing) {
    // The whole name has to be an integer, so 12.5 is refused and not cut to 12, and the long runs
    // of nines are refused because they exceed 64 bits. A name of 0 is valid but changes nothing,
    // so only the warning tells it from a refusal.
    const struct {
        const char* name;
        std::int32_t after;
        bool refused;
    } cases[] = {
        {"500", 1500, false},
        {"-200", 800, false},
        {"0", 1000, false},
        {"abc", 1000, true},
        {"12.5", 1000, true},
        {"", 1000, true},
        {"99999999999999999999999", 1000, true},
        {"-99999999999999999999999", 1000, true},
    };
    for (const auto& c : cases) {
        player().SetCredits(Decimal(1000));
        GameObject& button = GameObject::Create(c.name);
        // A new capture for each name starts its count at zero, so an earlier refusal can't be
        // mistaken for this one.
        engine::log::Capture log;
        panel->AdjustCredits(button);
        EXPECT_EQ(player().credits(), Decimal(c.after)) << c.name;
        EXPECT_EQ(log.Count(engine::log::Level::Warning) > 0, c.refused) << c.name;
    }
}

TEST_F(TweakPanel, LevelsStopAtOneAndTheDoubleUpCheatArmsOnTheFirstPress) {
    player().level = 2;
    panel->OnLevelDownButtonClicked();
    // The first press went from 2 to 1; this one has to stop there.
    panel->OnLevelDownButtonClicked();
    EXPECT_EQ(player().level, 1);
    panel->OnLevelUpButtonClicked();
    EXPECT_EQ(player().level, 2);

    // The starting value is read and not assumed, so the test checks for a flip whichever way the
    // cheat stood.
    const bool before = BrevantoGame::DubZilch::cheat;
    panel->ToggleDoubleUpCheat();
    EXPECT_EQ(BrevantoGame::DubZilch::cheat, before) << "the first press only arms it";
    panel->ToggleDoubleUpCheat();
    EXPECT_NE(BrevantoGame::DubZilch::cheat, before);
}

TEST_F(TweakPanel, AfterDontShowNoLaterSceneGetsThePanelBack) {
    // A root with just the panel component is enough here, since the test counts children and
    // instantiators and uses no controls.
    engine::RegisterTemplate(DebugTweakPanelInstantiator::kPanelPath,
                             [](GameObject& root) { root.AddComponent<DebugTweakPanel>(); });
    auto& first = world.Spawn<DebugTweakPanelInstantiator>("Instantiator");
    world.StepFrames(1);
    ASSERT_EQ(first.gameObject().ChildCount(), 1u);
    first.DontShow(true);
    world.StepFrames(1);
    EXPECT_EQ(first.gameObject().ChildCount(), 0u);
    // The later instantiator removes itself, so it is held through a Ref, which can be tested
    // after the object is gone; a plain reference would dangle.
    const engine::Ref<DebugTweakPanelInstantiator> later(
        &world.Spawn<DebugTweakPanelInstantiator>("Instantiator"));
    world.StepFrames(2);
    EXPECT_EQ(engine::FindObjectsOfType<DebugTweakPanelInstantiator>().size(), 1u)
        << "the later instantiator removed itself";
    EXPECT_TRUE(!later || later->IsDestroying());
    EXPECT_EQ(engine::FindObjectOfType<DebugTweakPanelInstantiator>(), &first);
    // The flag is static, so leaving it set would make instantiators in later tests remove
    // themselves.
    DebugTweakPanelInstantiator::dontShow() = false;
}

TEST_F(TweakPanel, ASwipeOfExactlyTheDistanceFiresAtReleaseButNotDuringTheDrag) {
    // The distance is 16. Two steps of 8 reach it exactly, which counts at release but not while
    // dragging; three steps make 24 and fire during the drag; three steps of 5 make 15 and never
    // fire. The last row drags upwards while Down is expected, so its length doesn't matter.
    const struct {
        DebugGameSwipeGesture::SwipeDirection direction;
        engine::ui::Vec2 step;
        int steps;
        bool duringDrag;
        bool atRelease;
    } cases[] = {
        {DebugGameSwipeGesture::SwipeDirection::Right, {8, 0}, 2, false, true},
        {DebugGameSwipeGesture::SwipeDirection::Right, {8, 0}, 3, true, true},
        {DebugGameSwipeGesture::SwipeDirection::Right, {5, 0}, 3, false, false},
        {DebugGameSwipeGesture::SwipeDirection::Left, {-8, 0}, 2, false, true},
        {DebugGameSwipeGesture::SwipeDirection::Up, {0, 20}, 1, true, true},
        {DebugGameSwipeGesture::SwipeDirection::Down, {0, 20}, 1, false, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own hidden object and gesture, so neither an opened object nor a
        // dragged distance carries over.
        GameObject& opened = GameObject::Create("Opened");
        opened.SetActive(false);
        auto& gesture = world.Spawn<DebugGameSwipeGesture>("Swipe");
        gesture.debugObject = &opened;
        gesture.activateOnSwipeDirection = c.direction;
        gesture.gameObject().SendMessage("OnPress", std::any(true));
        for (int i = 0; i < c.steps; ++i) {
            // Each message carries only the movement since the last one, so the gesture has to add
            // the steps up to know the distance.
            gesture.gameObject().SendMessage("OnDrag", std::any(c.step));
        }
        EXPECT_EQ(opened.ActiveSelf(), c.duringDrag) << c.steps;
        gesture.gameObject().SendMessage("OnPress", std::any(false));
        // An object opened during the drag has to stay open after the release.
        EXPECT_EQ(opened.ActiveSelf(), c.atRelease) << c.steps;
    }
}

}  // namespace
}  // namespace zentorra::debug
