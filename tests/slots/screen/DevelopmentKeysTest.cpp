// The machine screen's development keys: the time-scale chords and what letting go does, and
// the name a screenshot is saved under.

#include <gtest/gtest.h>

#include <regex>

#include "app/AppTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/ui/UIInput.h"
#include "slots/screen/DevelopmentKeys.h"

namespace zentorra {
namespace {

using engine::render::Key;
using engine::ui::UIInput;

// Presses keys through UIInput, steps frames and checks what the DevelopmentKeys component does to
// the global time scale. Key events are sent between frames and the component reacts during one,
// so each change is followed by a step before its effect is checked. Key state and time scale are
// global, so the destructor releases the keys and restores normal speed.
class DevelopmentKeysTest : public testing::AppFixture {
protected:
    DevelopmentKeysTest() {
        keys_ = &engine::GameObject::Create("Keys").AddComponent<DevelopmentKeys>();
        world.StepFrames(1);
    }
    ~DevelopmentKeysTest() override {
        for (const Key key : {Key::LeftShift, Key::LeftControl, Key::LeftAlt}) UIInput::KeyUp(key);
        engine::Time::SetTimeScale(1);
    }

    DevelopmentKeys* keys_ = nullptr;
};

TEST_F(DevelopmentKeysTest, ShiftWithControlRunsFastWithAltSlowAndLettingGoBringsNormalSpeed) {
    const struct {
        Key down;
        Key up;
        DevelopmentKeys::TimeSpeed speed;
        double scale;
    } chords[] = {
        {Key::LeftControl, Key::LeftAlt, DevelopmentKeys::TimeSpeed::fast, 8},
        {Key::LeftAlt, Key::LeftControl, DevelopmentKeys::TimeSpeed::slow, 0.33},
    };
    for (const auto& chord : chords) {
        UIInput::KeyDown(Key::LeftShift);
        world.StepFrames(1);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1) << "Shift alone changes nothing";
        // The chord is complete only from this key on: with Shift held, Control gives a scale of 8
        // and Alt gives 0.33.
        UIInput::KeyDown(chord.down);
        world.StepFrames(1);
        EXPECT_EQ(keys_->timeSpeed, chord.speed);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), chord.scale);
        // Shift is still down here, so breaking the pair is enough to return to normal speed.
        UIInput::KeyUp(chord.down);
        world.StepFrames(1);
        EXPECT_EQ(keys_->timeSpeed, DevelopmentKeys::TimeSpeed::normal);
        EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
        UIInput::KeyUp(Key::LeftShift);
    }
}

TEST_F(DevelopmentKeysTest, AScaleSetElsewhereStaysWhileNoChordChanges) {
    // A half matches neither normal speed nor a chord's scale, so a component that wrote its scale
    // every frame would be caught.
    engine::Time::SetTimeScale(0.5);
    world.StepFrames(2);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 0.5) << "written only when the speed changes";
}

TEST(DevelopmentKeysName, AScreenshotIsNamedByTheLocalTimeInTwelveHourForm) {
    // The whole name has to match, but only its shape is checked: the digits are not compared with
    // the clock.
    EXPECT_TRUE(std::regex_match(
        DevelopmentKeys::ScreenshotName(),
        std::regex(R"(screenshot-text-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-(AM|PM)\.png)")));
}

// Left Alt alone: F12 would save a picture into the folder the tests run in.
TEST_F(DevelopmentKeysTest, AKeyIsHeldUntilReleasedAndDownOnlyInTheFrameItWentDown) {
    UIInput::KeyDown(Key::LeftAlt);
    EXPECT_FALSE(UIInput::GetKeyDown(Key::LeftAlt)) << "between frames it belongs to the next";
    world.StepFrames(1);
    EXPECT_TRUE(UIInput::GetKeyDown(Key::LeftAlt));
    world.StepFrames(1);
    EXPECT_FALSE(UIInput::GetKeyDown(Key::LeftAlt));
    EXPECT_TRUE(UIInput::GetKey(Key::LeftAlt));
    UIInput::KeyUp(Key::LeftAlt);
    // A release shows at once, with no frame stepped in between.
    EXPECT_FALSE(UIInput::GetKey(Key::LeftAlt));
}

}  // namespace
}  // namespace zentorra
