/*
 * Checks how a reward window closes in timed steps, how a message button turns its text argument
 * into a number, and where a standard background is placed. The closing tests build the window
 * with RewardWindow, call DoCloseAnimation and advance the world, so each check belongs to a point
 * on one timeline: the shrink ends at 0.3 seconds and the window goes at about 2. A stats listener
 * present in each test counts the refreshes that arriving coins cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/Templates.h"
#include "ui/CloseAnimations.h"
#include "ui/GenericMessageScript.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::ParticleSystem;

class CloseAnimationTest : public testing::WindowFixture {
protected:
    // A reward window: background, texts and collect button, a flash and a coin burst.
    PopupCloseAnimation& RewardWindow(float coinDelay) {
        GameObject& window = Window("BonusCollect");
        window.SetActive(true);
        auto& background = windows::AddChild(window, "Background");
        auto& texts = windows::AddChild(window, "Texts");
        auto& collect = windows::AddChild(window, "Collect");
        auto& shrink = background.AddComponent<engine::ui::TweenScale>();
        shrink.from = {1, 1, 1};
        shrink.to = {0, 0, 1};
        shrink.duration = 0.3F;
        // Left off so that the background does not shrink on opening; the closing has to start it.
        shrink.SetEnabled(false);
        auto& flash = windows::AddChild(window, "Flash").AddComponent<ParticleSystem>();
        auto& coins = windows::AddChild(window, "Coins").AddComponent<ParticleSystem>();
        coins.startDelay = coinDelay;
        auto& trail = windows::AddChild(window, "Trail").AddComponent<ParticleSystem>();
        // The window is inactive while the component is added and its fields are filled, so
        // activating it again starts the component with all references set.
        window.SetActive(false);
        auto& animation = window.AddComponent<PopupCloseAnimation>();
        animation.background = background;
        animation.textContents = texts;
        animation.collectButton = collect;
        animation.bgScale = shrink;
        animation.flash = flash;
        animation.coinParticles = coins;
        animation.flareTrail.emplace_back(trail);
        window.SetActive(true);
        return animation;
    }
    testing::StatsListener& stats = world.Spawn<testing::StatsListener>("Stats");
};

// The shrink ends at 0.3 seconds, so at 0.35 the background is hidden and the flash is out. The
// window is still active at 1.85 and gone by 2.05. The coins neither play nor refresh the stats.
TEST_F(CloseAnimationTest, WithoutCoinsTheWindowStillClosesAfterTheFlash) {
    auto& animation = RewardWindow(0.5F);
    animation.DoCloseAnimation(false);
    EXPECT_FALSE(animation.textContents->ActiveSelf());
    EXPECT_FALSE(animation.collectButton->ActiveSelf());
    EXPECT_EQ(animation.flareTrail[0]->playCount(), 1);
    world.RunFor(0.35);
    EXPECT_FALSE(animation.background->ActiveSelf()) << "the flash follows the shrink";
    EXPECT_EQ(animation.flash->particleCount(), 1);
    EXPECT_FALSE(animation.coinParticles->isPlaying());
    world.RunFor(1.5);
    EXPECT_TRUE(animation.gameObject().ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(animation.gameObject().ActiveSelf());
    EXPECT_EQ(stats.posts, 0);
}

// Coins start after the shrink and arrive startDelay later, at about 0.3 + 0.5 = 0.8 seconds. That
// is why there is no post at 0.35 and one at 0.9. The closing must not add a second.
TEST_F(CloseAnimationTest, CoinsRefreshTheStatsAsTheyArrive) {
    auto& animation = RewardWindow(0.5F);
    animation.DoCloseAnimation(true);
    world.RunFor(0.35);
    EXPECT_TRUE(animation.coinParticles->isPlaying());
    EXPECT_EQ(stats.posts, 0);
    world.RunFor(0.55);
    EXPECT_EQ(stats.posts, 1);
    world.RunFor(1.2);
    EXPECT_FALSE(animation.gameObject().ActiveSelf());
    EXPECT_FALSE(animation.canEmitCoins);
    EXPECT_EQ(stats.posts, 1);
}

// With a delay of 2.5 the coins would arrive at about 2.8 seconds, after the window has gone. The
// post must still be there at 2.2, so the closing itself has to make up for it.
TEST_F(CloseAnimationTest, CoinsLaterThanTheClosingStillRefreshTheStats) {
    auto& animation = RewardWindow(2.5F);
    animation.DoCloseAnimation(true);
    world.RunFor(2.2);
    EXPECT_FALSE(animation.gameObject().ActiveSelf());
    EXPECT_EQ(stats.posts, 1);
}

// Closing hides the background, the texts and the button one by one. Activating the window alone
// must bring all three back, or a reused window would open empty.
TEST_F(CloseAnimationTest, AReopenedWindowIsWholeAgain) {
    auto& animation = RewardWindow(0.5F);
    animation.DoCloseAnimation(false);
    world.RunFor(2.2);
    ASSERT_FALSE(animation.gameObject().ActiveSelf());
    animation.gameObject().SetActive(true);
    EXPECT_TRUE(animation.background->ActiveSelf());
    EXPECT_TRUE(animation.textContents->ActiveSelf());
    EXPECT_TRUE(animation.collectButton->ActiveSelf());
}

// Notes the numbers it receives.
class NumberReceiver : public engine::Behaviour {
public:
    std::vector<float> amounts;
    std::vector<std::int32_t> counts;

protected:
    void Awake() override {
        // The two messages carry different argument types, so a value sent with the wrong type
        // would not end up in the expected list.
        Answers("SetAmount", &NumberReceiver::OnAmount);
        Answers("SetCount", &NumberReceiver::OnCount);
    }

private:
    void OnAmount(float value) { amounts.push_back(value); }
    void OnCount(std::int32_t value) { counts.push_back(value); }
};

// The integer is parsed from the whole text and not cut from the float, so "2.5" gives 2.5 and 0,
// while "7" gives 7 for both. Text that is no number gives 0.
TEST_F(CloseAnimationTest, AMessageButtonParsesItsArgumentAsAFloatThenAnInteger) {
    auto& receiver = world.Spawn<NumberReceiver>("Receiver");
    GameObject& holder = GameObject::Create("Button");
    auto& script = holder.AddComponent<GenericMessageScript>();
    script.eventReceiver = receiver.gameObject();
    script.fireViaOnClick = true;
    struct Case {
        const char* text;
        float fparse;
        std::int32_t iparse;
    };
    const Case cases[] = {{"2.5", 2.5F, 0}, {"7", 7, 7}, {"abc", 0, 0}, {"-3", -3, -3}, {"", 0, 0}};
    for (const Case& c : cases) {
        script.argumentValue = c.text;
        script.argumentIsFloat = true;
        script.argumentIsInt = true;
        // No method name has been set yet, so these calls only fill the parsed fields and the
        // receiver's lists stay empty.
        script.Fire();
        EXPECT_EQ(script.fparse, c.fparse) << c.text;
        EXPECT_EQ(script.iparse, c.iparse) << c.text;
    }

    script.argumentValue = "2.5";
    // One flag at a time from here: the flag that is set decides whether the float or the integer
    // is sent.
    script.argumentIsInt = false;
    script.methodName = "SetAmount";
    holder.SendMessage("OnClick");
    script.argumentIsFloat = false;
    script.argumentIsInt = true;
    script.argumentValue = "12";
    script.methodName = "SetCount";
    holder.SendMessage("OnClick");
    EXPECT_THAT(receiver.amounts, ::testing::ElementsAre(2.5F));
    EXPECT_THAT(receiver.counts, ::testing::ElementsAre(12));

    // Method name and argument still stand from the last click, so only the missing flags can
    // explain the unchanged count.
    script.argumentIsInt = false;
    holder.SendMessage("OnClick");
    EXPECT_EQ(receiver.counts.size(), 1U) << "with neither flag nothing goes out";
    // Now the flag is set again but clicks are switched off, so the message must be ignored.
    script.fireViaOnClick = false;
    script.argumentIsInt = true;
    holder.SendMessage("OnClick");
    EXPECT_EQ(receiver.counts.size(), 1U);
}

TEST_F(CloseAnimationTest, TheStandardBackgroundSitsFiftyUnitsBehind) {
    // Registered before the component is added, because the instance is checked right after that
    // without a frame in between.
    engine::RegisterTemplate(InstaBackground::kTemplate, [](GameObject& root) {
        engine::ui::Transform::Of(root).SetLocalPosition({0, 0, 5});
    });
    GameObject& window = GameObject::Create("Window");
    auto& insta = window.AddComponent<InstaBackground>();
    ASSERT_TRUE(insta.backgroundInstance);
    EXPECT_EQ(insta.backgroundInstance->Parent(), &window);
    // The 50 units are added to the template's own z of 5, giving 55, and do not replace it.
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(*insta.backgroundInstance).localPosition().z, 55);
}

}  // namespace
}  // namespace zentorra
