/*
 * Builds the tweak panel from its registered template and works it through its controls, to prove
 * that each tested control is wired to the right operation. Placed() spawns the instantiator,
 * steps two frames and returns the panel instance; Control() finds a control by name under
 * draggableRoot, and Click() sends it OnClick. The results are read from the player, the engine's
 * time scale and the active state of the panel's objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "RegisteredApp.h"
#include "app/player/Economy.h"
#include "app/scenes/DebugLoaders.h"
#include "debug/DebugTools.h"
#include "debug/DebugTweakPanel.h"
#include "debug/TweakPanelTemplate.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "support/UiPictures.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;

class TweakPanelTemplate : public test::RegisteredApp {
protected:
    // The template has to be registered before an instantiator is spawned, because the panel is
    // made from it. The time scale is engine-wide, so the destructor sets it back to 1 for the
    // tests that follow.
    TweakPanelTemplate() { RegisterTweakPanelTemplate(); }
    ~TweakPanelTemplate() override { engine::Time::SetTimeScale(1); }

    DebugTweakPanel& Placed() {
        world.Spawn<DebugTweakPanelInstantiator>("DebugTweakPanelLoader");
        world.StepFrames(2);
        DebugTweakPanel* panel = DebugTweakPanel::Instance();
        // A gtest ASSERT returns without a value, so a helper that returns a reference has to use
        // EXPECT.
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static GameObject& Control(const DebugTweakPanel& panel, const std::string& name) {
        GameObject* control = panel.draggableRoot->FindChild(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static void Click(GameObject& control) {
        control.SendMessage("OnClick", engine::SendMessageOptions::DontRequireReceiver);
    }
};

TEST_F(TweakPanelTemplate, TheScenesHookPlacesBothPanelLoaders) {
    // InstallDebugTools comes first because it supplies what PlaceDebugLoaders then puts in the
    // scene.
    InstallDebugTools();
    PlaceDebugLoaders();
    EXPECT_NE(engine::Find("ScriptedDebugPanelLoader"), nullptr);
    EXPECT_NE(engine::Find("DebugTweakPanelLoader"), nullptr);
    world.StepFrames(2);
    EXPECT_NE(DebugTweakPanel::Instance(), nullptr) << "its template is packed";
}

TEST_F(TweakPanelTemplate, TheTabOpensThePanelWhoseControlsAreBoundToTheirOperations) {
    DebugTweakPanel& panel = Placed();
    ASSERT_TRUE(panel.draggableRoot && panel.cancelBG && panel.levelSelector &&
                panel.DebugLanguageSelector && panel.timeScaleSlider);
    EXPECT_FALSE(panel.cancelBG->ActiveSelf()) << "parked";
    testing_support::ShootUi(world.GetEngine(), "tweak-panel-parked.png", 2, 1280, 720);
    Click(Control(panel, "Tab"));
    EXPECT_TRUE(panel.cancelBG->ActiveSelf()) << "open, centred";

    player().level = 7;
    player().SetCredits(engine::Decimal(5000));
    // The rows share one player and run in order, each starting from the result of the one before:
    // level 7 goes to 8 and back, and 5000 credits go to 1005000 and back. InitCredits replaces
    // the balance and does not add to it.
    const struct {
        const char* control;
        int level;
        std::int64_t credits;
    } cases[] = {
        {"LevelUp", 8, 5000},
        {"LevelDown", 7, 5000},
        {"1000000", 7, 1005000},
        {"-1000000", 7, 5000},
        {"InitCredits", 7, Economy::initialCredits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Click(Control(panel, c.control));
        EXPECT_EQ(player().level, c.level);
        EXPECT_EQ(player().credits(), engine::Decimal(c.credits));
    }

    // The slider runs from 0 to 1 over the range from minTimeScale to maxTimeScale, so a scale of
    // 2 is turned into its share of that range. Nothing calls the panel here: the template's own
    // binding has to pass the change on.
    panel.timeScaleSlider->SetValue(
        static_cast<float>((2 - panel.minTimeScale) / (panel.maxTimeScale - panel.minTimeScale)));
    EXPECT_NEAR(engine::Time::timeScale(), 2, 1e-5);
    EXPECT_EQ(panel.timeScaleLabel->text(), "2.00");

    world.StepFrames(2);
    testing_support::ShootUi(world.GetEngine(), "tweak-panel.png", 2, 1280, 720);

    Click(Control(panel, "Machines"));
    EXPECT_TRUE(panel.levelSelector->ActiveSelf());
    EXPECT_FALSE(panel.cancelBG->ActiveSelf()) << "back at rest";
    // The machine selector is closed again before the panel's next control is tried.
    panel.ShowLevelSelector(false);
    Click(Control(panel, "Languages"));
    EXPECT_TRUE(panel.DebugLanguageSelector->ActiveSelf());
}

}  // namespace
}  // namespace zentorra::debug
