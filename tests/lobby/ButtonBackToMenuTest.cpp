#include <gtest/gtest.h>

#include <string>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/menus/ButtonBackToMenu.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::ui::Transform;

class MenuLoadingListener : public engine::Behaviour {
public:
    int heard = 0;

protected:
    void Awake() override {
        ObserveNotification(*this, notification::OnMenuLoadingSoon, &MenuLoadingListener::Heard);
    }

private:
    void Heard() { ++heard; }
};

class ButtonBackToMenuTest : public testing::LobbyFixture {
protected:
    ButtonBackToMenuTest() {
        engine::SceneManager::RegisterScene("Brevanto_MainMenu", [this] { ++lobbyLoads; });
        testing::MakeLevelManager({testing::Machine("Tessel1")}).SetCurrentLevel("Tessel1", true);
    }

    ButtonBackToMenu& Back(float delay, std::string level = "Brevanto_MainMenu") {
        auto& back = world.Spawn<ButtonBackToMenu>("Back");
        back.level = std::move(level);
        back.delay = delay;
        return back;
    }

    int lobbyLoads = 0;
};

TEST_F(ButtonBackToMenuTest, ThePressLoadsTheLobbyAfterTheAnimationAndRemembersTheMachine) {
    auto& listener = world.Spawn<MenuLoadingListener>("Listener");
    auto& panelObject = engine::GameObject::Create("Hud");
    auto& panel = panelObject.AddComponent<engine::ui::UIPanel>();
    ButtonBackToMenu& back = Back(1.2f);
    back.fadePanels = {&panel};
    BrevantoGame::tournamentMode = true;
    back.OnClick();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(BrevantoGame::tournamentMode);
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(panel.alpha(), 1) << "the fade starts at delay - fadeTime";
    world.RunFor(0.2);
    EXPECT_LT(panel.alpha(), 0.1f);
    EXPECT_EQ(lobbyLoads, 0);
    world.RunFor(0.12);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(LevelManager::previousLevelPlayed(), "Tessel1");
}

TEST_F(ButtonBackToMenuTest, NoSceneMeansNoLeaveAndNoDelayMeansAtOnce) {
    auto& listener = world.Spawn<MenuLoadingListener>("Listener");
    Back(0.5f, "").OnClick();
    world.RunFor(1);
    EXPECT_EQ(listener.heard, 0);
    EXPECT_EQ(lobbyLoads, 0);

    auto& forwarder = world.Spawn<ButtonBackToMenuClickForwarder>("Forwarder");
    forwarder.backToMenu = &Back(0);
    forwarder.OnClick();
    world.StepFrames(1);
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(ButtonBackToMenuTest, ThePressStopsAutoSpin) {
    SlotsEngine& slots = *SlotsEngine::Instance();
    slots.PlayerToggleAutospinButton(true);
    Back(0.3f).OnClick();
    EXPECT_FALSE(slots.HasState(SlotsEngine::AUTOSPIN));
}

TEST_F(ButtonBackToMenuTest, TheEntrancePopsTheGroupsFromTheirScaledSize) {
    auto& pop = engine::GameObject::Create("Pop");
    Transform::Of(pop).SetLocalScale({2, 1, 1});
    ButtonBackToMenu& back = Back(1.2f);
    back.scaleOut = {&pop};
    back.ScaleIn();
    const auto jumped = Transform::Of(pop).localScale();
    EXPECT_FLOAT_EQ(jumped.x, 2.44f);
    EXPECT_FLOAT_EQ(jumped.y, 1.22f);
    world.RunFor(1.2);
    EXPECT_FLOAT_EQ(Transform::Of(pop).localScale().x, 2);
}

}  // namespace
}  // namespace zentorra
