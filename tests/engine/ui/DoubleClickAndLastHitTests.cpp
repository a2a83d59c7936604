/*
 * Checks how UIInput pairs taps into double clicks and which object it reports as last hit. Taps
 * go in at window positions, the object under the pointer gets OnDoubleClick by name, and a
 * counting component on it records the calls. Stepping the world with a chosen frame length sets
 * the time between taps.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UIInput.h"

namespace {

using engine::GameObject;
using engine::ui::UIInput;
using ui_testing::AddButtonSprite;
using ui_testing::Child;
using ui_testing::UiTest;

class DoubleClickCount : public engine::Behaviour {
public:
    int doubleClicks = 0;

protected:
    void Awake() override { Answers("OnDoubleClick", &DoubleClickCount::OnDoubleClick); }

private:
    void OnDoubleClick() { ++doubleClicks; }
};

class DoubleClickTest : public UiTest {
protected:
    // Sprites are 100 units wide and centred on x, so those at -200 and 200 do not overlap and a
    // tap hits one of them at most.
    DoubleClickCount& Touchable(const char* name, float x) {
        auto& sprite = AddButtonSprite(rootObject, name, {x, 0, 0}, {100, 100}, 0);
        return sprite.gameObject().AddComponent<DoubleClickCount>();
    }
};

TEST(DoubleClick, TwoClicksOnOneObjectWithinTheIntervalMakeOneDoubleClick) {
    const struct {
        const char* name;
        double gap;  // unscaled seconds between the two taps
        int expected;
    } cases[] = {
        {"at once", 0, 1},
        {"within the interval", 0.2, 1},
        {"past the interval", 0.3, 0},
    };
    for (const auto& c : cases) {
        // A fresh world for each row keeps the last tap of one case from pairing with the first
        // tap of the next.
        engine::HeadlessWorld world;
        auto& root = engine::ui::UIRoot::Create();
        auto& sprite = AddButtonSprite(root.gameObject(), "A", {0, 0, 0}, {100, 100}, 0);
        auto& counter = sprite.gameObject().AddComponent<DoubleClickCount>();
        world.StepFrames(1);
        const engine::ui::Vec2 centre{640, 360};  // the root camera's centre
        UIInput::Tap(centre);
        // A gap of 0 steps no frame, so both taps fall within the same frame and must still pair.
        if (c.gap > 0) world.StepFrames(1, c.gap);
        UIInput::Tap(centre);
        EXPECT_EQ(counter.doubleClicks, c.expected) << c.name;
    }
}

TEST_F(DoubleClickTest, AThirdClickStartsANewPairAndAnotherObjectBreaksThePair) {
    DoubleClickCount& a = Touchable("A", -200);
    DoubleClickCount& b = Touchable("B", 200);
    world.StepFrames(1);
    UIInput::Tap(Window(-200, 0));
    UIInput::Tap(Window(-200, 0));
    UIInput::Tap(Window(-200, 0));
    // Three taps make one pair with one tap left over; the fourth completes a second pair. If a
    // finished pair could be reused, the third tap would already have counted.
    EXPECT_EQ(a.doubleClicks, 1);
    UIInput::Tap(Window(-200, 0));
    EXPECT_EQ(a.doubleClicks, 2);
    UIInput::Tap(Window(200, 0));
    UIInput::Tap(Window(-200, 0));
    EXPECT_EQ(a.doubleClicks, 2);
    EXPECT_EQ(b.doubleClicks, 0);
}

TEST_F(DoubleClickTest, TheLastHitIsThePressedObjectWithItsPath) {
    EXPECT_EQ(UIInput::lastHit(), nullptr);
    EXPECT_EQ(UIInput::LastHitPath(), "");
    GameObject& panel = Child(rootObject, "Panel");
    auto& sprite = AddButtonSprite(panel, "Button", {0, 0, 0}, {100, 100}, 0);
    world.StepFrames(1);
    // Press and release are sent separately so that the hit can be read while the button is still
    // held.
    UIInput::PointerDown(Window(0, 0));
    EXPECT_EQ(UIInput::lastHit(), &sprite.gameObject());
    EXPECT_EQ(UIInput::LastHitPath(), rootObject.Name() + "/Panel/Button");
    UIInput::PointerUp(Window(0, 0));
    // A press on nothing leaves no last hit.
    UIInput::Tap(Window(500, 300));
    EXPECT_EQ(UIInput::lastHit(), nullptr);
    EXPECT_EQ(UIInput::LastHitPath(), "");
}

}  // namespace
