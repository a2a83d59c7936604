/*
 * Checks the lobby's greeting and its stage controls. The greeting depends on a visit count kept
 * in the preferences and on whether this run has already greeted, and it holds back queued windows
 * while its message is up. The stage buttons load logos from a resource folder which the fixture
 * fills with small pictures, so a texture's width tells which logo was loaded. Components are
 * spawned and given their fields first, and are then driven by frames or by direct calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/StageButtons.h"
#include "lobby/menus/Welcome.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

using engine::GameObject;

class WelcomeTest : public testing::LobbyFixture {
protected:
    WelcomeTest() {
        RegisterMonolithTemplates();
        Monolith::Instance();
        auto& texts = GameObject::Create("Localization");
        // Inactive until the texts are assigned, so that activation finds them.
        texts.SetActive(false);
        texts.AddComponent<Localization>().languages = {
            {"en", "welcome = First time\nwelcome_back = Again"}};
        texts.SetActive(true);
    }

    // The lobby's greeting as a scene shows it; it starts in the next frame.
    Welcome& Greet(bool disabled = false) {
        auto& message = GameObject::Create("Message");
        message.SetActive(false);
        auto& label = GameObject::Create("Label").AddComponent<engine::ui::UILabel>();
        label.gameObject().SetParent(&message);
        // Spawning does not start the component yet, so the fields assigned below are in place
        // when the next frame does. Stepping the world in between would start it without its
        // message and label.
        auto& welcome = world.Spawn<Welcome>("Welcome");
        welcome.welcomeObject = &message;
        welcome.welcomeLabel = &label;
        welcome.disableWelcome = disabled;
        return welcome;
    }
};

TEST_F(WelcomeTest, TheFirstVisitIsWelcomedThenEachRunWelcomesBackOnce) {
    Welcome& first = Greet();
    world.StepFrames(1);
    EXPECT_EQ(first.welcomeLabel->text(), "First time");
    EXPECT_TRUE(first.welcomeObject->ActiveSelf());
    EXPECT_EQ(prefs().GetInt(Welcome::kVisitsKey), 1);
    // Just over five seconds, by which time the message has to have hidden itself.
    world.RunFor(5.05);
    EXPECT_FALSE(first.welcomeObject->ActiveSelf());

    // Another scene of the same run: nothing shown, nothing counted.
    Welcome& again = Greet();
    world.StepFrames(2);
    EXPECT_FALSE(again.welcomeObject->ActiveSelf());
    EXPECT_EQ(prefs().GetInt(Welcome::kVisitsKey), 1);
}

TEST_F(WelcomeTest, ALaterRunWelcomesBackAndTheSwitchesWork) {
    // A stored count of 4 stands for earlier runs, so the greeting is "Again" and the count goes
    // to 5.
    prefs().SetInt(Welcome::kVisitsKey, 4);
    Welcome& disabled = Greet(true);
    world.StepFrames(1);
    EXPECT_FALSE(disabled.welcomeObject->ActiveSelf());
    // A disabled greeting neither counts the visit nor uses up the run's single greeting: the next
    // one is still shown.
    EXPECT_EQ(prefs().GetInt(Welcome::kVisitsKey), 4);

    Welcome& back = Greet();
    world.StepFrames(1);
    EXPECT_EQ(back.welcomeLabel->text(), "Again");
    EXPECT_EQ(prefs().GetInt(Welcome::kVisitsKey), 5);
    // Works as a one-shot switch: the next frame removes the stored count and clears the flag
    // itself.
    back.deleteKey = true;
    world.StepFrames(1);
    EXPECT_FALSE(back.deleteKey);
    EXPECT_FALSE(prefs().HasKey(Welcome::kVisitsKey));
}

TEST_F(WelcomeTest, AQueuedWindowWaitsUntilTheMessageHides) {
    Welcome& welcome = Greet();
    world.StepFrames(1);
    auto& window = GameObject::Create("Queued");
    // Starts hidden, so that being active later can only mean the queue has opened it.
    window.SetActive(false);
    AbstractWindowsManager* queue = AbstractWindowsManager::Instance();
    ASSERT_NE(queue, nullptr);
    queue->AddToQueue(window);
    world.StepFrames(3);
    EXPECT_FALSE(window.ActiveSelf());
    // Hides the message directly instead of waiting for its time to run out, then gives the queue
    // the same three frames as before.
    welcome.HideWelcome();
    world.StepFrames(3);
    EXPECT_TRUE(window.ActiveSelf());
}

class StagesTest : public testing::LobbyFixture {
protected:
    StagesTest() {
        const auto logos = resources.Path() / "atlas" / "Brevanto" / "GameLogos";
        std::filesystem::create_directories(logos);
        for (int stage : {0, 2}) {
            // The width is 4 plus the stage, so stage 0 gives 4 and stage 2 gives 6. The other
            // stages have no logo, which the missing logo check below relies on.
            engine::Texture logo(4 + stage, 4);
            logo.SavePng(logos / ("stage" + std::to_string(stage) + ".bytes"));
        }
        engine::Resources::SetRoot(resources.Path());
    }
    // The resource root is global. It is cleared here, before the temporary folder, a member, is
    // destroyed after this body.
    ~StagesTest() override { engine::Resources::SetRoot({}); }

    engine::test::TempDir resources;
};

TEST_F(StagesTest, ThePreviousStageButtonShowsTheStageBeforeAndHidesAtTheFirst) {
    auto& icon = GameObject::Create("Icon").AddComponent<engine::ui::UITexture>();
    auto& button = world.Spawn<PreviousStageButton>("Previous");
    button.icon = &icon;
    // There is no stage before 0, so the button hides, yet the icon still gets the logo of stage
    // 0.
    button.HandleButton(0);
    EXPECT_FALSE(button.gameObject().ActiveSelf());
    EXPECT_EQ(icon.mainTexture()->Width(), 4);
    button.gameObject().SetActive(true);
    button.HandleButton(3);
    EXPECT_TRUE(button.gameObject().ActiveSelf());
    // Stage 3 shows the one before it, stage 2, whose logo is 6 wide.
    EXPECT_EQ(icon.mainTexture()->Width(), 6);
    engine::log::Capture log;
    button.HandleButton(3);
    EXPECT_TRUE(log.Messages().empty()) << "the same stage does not reload its logo";

    auto& next = world.Spawn<NextStageButton>("Next");
    next.icon = &icon;
    // Unlike the previous button, this one loads the logo of the very number it is given: 5 asks
    // for stage5.
    next.SetupButton(5);
    EXPECT_TRUE(log.Contains("atlas/Brevanto/GameLogos/stage5 faild to load."));
    EXPECT_EQ(icon.mainTexture()->Width(), 6) << "a missing logo leaves the icon";
    next.OnClick();
    EXPECT_TRUE(log.Contains("Go to next stage (5)"));
}

TEST_F(StagesTest, TheBackgroundSwitchShowsOneSet) {
    auto& effect = GameObject::Create("Effect");
    effect.SetActive(false);
    auto& switcher = world.Spawn<StageBackgroundSwitch>("Switch");
    switcher.transitionEffect = &effect;
    // The sets start out active, so the switch has to turn the others off as well as its own set
    // on.
    for (int i = 0; i < 3; ++i) switcher.backgroundSet.emplace_back(&GameObject::Create("BG"));
    switcher.SwitchSet(1);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FALSE(switcher.backgroundSet[0]->ActiveSelf());
    EXPECT_TRUE(switcher.backgroundSet[1]->ActiveSelf());
    // An index past the three sets matches none of them, so all are hidden.
    switcher.SwitchSet(7);
    for (const auto& set : switcher.backgroundSet) EXPECT_FALSE(set->ActiveSelf());
}

}  // namespace
}  // namespace zentorra
