/*
 * Checks what outlives a scene change and what one scene hands to the next. The first fixture
 * covers the persistent root, the holders that keep themselves once per path, and the scale that
 * fits content to the window. The second covers activation requests, which travel only through the
 * prefs key "gifts_request": a click in Store writes it and the holder in GameLobby reads it on
 * start. Scenes are registered as builder lambdas in the fixture constructors, so a test loads
 * them by name and then steps frames before checking the results.
 */
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIRoot.h"
#include "ui/MonolithScalar.h"
#include "ui/PersistentObjects.h"

namespace zentorra {
namespace {

using engine::GameObject;

class PersistentRootTest : public testing::WindowFixture {
protected:
    PersistentRootTest() {
        engine::SceneManager::RegisterScene("Lobby", [] {
            GameObject& holder = GameObject::Create("Music");
            holder.AddComponent<PersistentGameObject>();
        });
        // Puts a holder of the same name at the same path as Lobby does, so loading Machine after
        // Lobby offers a second copy of an object that is already kept.
        engine::SceneManager::RegisterScene("Machine", [] {
            GameObject& holder = GameObject::Create("Music");
            holder.AddComponent<PersistentGameObject>();
        });
    }
    // Matches by prefix, so "Music" counts both a plain holder and one renamed "Music
    // (Persistent)", while the longer prefix counts only the renamed one.
    static std::size_t Count(const std::string& prefix) {
        std::size_t count = 0;
        for (const auto* kept : engine::FindObjectsOfType<PersistentGameObject>(true)) {
            if (kept->gameObject().Name().starts_with(prefix)) ++count;
        }
        return count;
    }
};

TEST_F(PersistentRootTest, TheRootSurvivesSceneChangesAndASecondCopyGoes) {
    engine::SceneManager::RegisterScene("Lobby2", [] {});
    engine::SceneManager::LoadScene("Lobby2");
    ASSERT_NE(Monolith::Instance(), nullptr);
    EXPECT_EQ(Monolith::Instance(), monolith);
    GameObject* second = engine::Instantiate("Prefabs/Monolith");
    ASSERT_NE(second, nullptr);
    // The second copy is only required to be gone after a frame has run, not as soon as
    // Instantiate returns.
    world.StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Monolith>(true).size(), 1U);
    EXPECT_EQ(Monolith::Instance(), monolith);
}

TEST_F(PersistentRootTest, TheSameSceneTwiceKeepsOneRenamedCopy) {
    engine::SceneManager::LoadScene("Lobby");
    engine::SceneManager::LoadScene("Lobby");
    world.StepFrames(1);
    EXPECT_EQ(Count("Music"), 1U);
    // Read together with the count above: one object matches "Music" and one matches the longer
    // name, so the single survivor is the renamed one and no plain copy is left.
    EXPECT_EQ(Count("Music (Persistent)"), 1U);
    engine::SceneManager::LoadScene("Machine");
    world.StepFrames(1);
    EXPECT_EQ(Count("Music"), 1U) << "the same path in another scene is not kept twice";
    // The lookup takes the original path, without the suffix that the kept object now carries in
    // its name.
    EXPECT_TRUE(PersistentGameObject::IsKept("Music"));
}

TEST_F(PersistentRootTest, TheContentScaleFollowsTheRootHeightAndTheWindowsShape) {
    auto& root = engine::ui::UIRoot::Create("Root");
    root.SetScalingStyle(engine::ui::UIRoot::Scaling::FixedSize);
    root.SetManualHeight(1280);
    GameObject& content = windows::AddChild(root.gameObject(), "Content");
    auto& scalar = content.AddComponent<MonolithScalar>();
    // A window resized to portrait: the device's orientation stays as it was.
    engine::ui::Screen::SetSize(720, 1280);
    world.StepFrames(2);
    // In a portrait window the divisor is 1920, so a root height of 1280 gives 1280 / 1920, about
    // 0.667.
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(content).localScale().x, 1280.0F / 1920);
    GameObject* windowsContent = monolith->gameObject().FindChild("Content");
    ASSERT_NE(windowsContent, nullptr);
    // The persistent root's content comes out at 1080 / 1920 = 0.5625 in the same window, so each
    // scale follows the height of its own root.
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(*windowsContent).localScale().x, 1080.0F / 1920)
        << "the persistent root's windows fit the portrait screen";
    engine::ui::Screen::SetSize(1280, 720);
    world.StepFrames(2);
    // Back in landscape the divisor is 1080, and 1280 / 1080 is about 1.185. Setting the root
    // height to 1080 below then gives exactly 1.
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(content).localScale().y, 1280.0F / 1080);
    root.SetManualHeight(1080);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(content).localScale().z, 1);
    scalar.height = 0;
    // Neither the window nor the root changes in this step, so the flag is what asks for a new
    // calculation with the zero height.
    scalar.refreshNow = true;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::ui::Transform::Of(content).localScale().x, 1) << "no division by 0";
}

class ActivateInOtherSceneTest : public testing::WindowFixture {
protected:
    ActivateInOtherSceneTest() {
        engine::SceneManager::RegisterScene("Store", [] {
            GameObject& button = GameObject::Create("OpenGifts");
            auto& request = button.AddComponent<ActivateObjectInOtherScene>();
            request.saveName = "gifts_request";
            request.nextScene = "GameLobby";
            request.enableOnClick = true;
        });
        engine::SceneManager::RegisterScene("GameLobby", [] {
            GameObject& gifts = GameObject::Create("Gifts");
            // Starts inactive, so the object can be found by name only after a matching request
            // has switched it on.
            gifts.SetActive(false);
            GameObject& holder = GameObject::Create("GiftsSwitch");
            auto& request = holder.AddComponent<ActivateObjectInOtherScene>();
            request.saveName = "gifts_request";
            request.objectToBeEnabled = gifts;
        });
    }
    // Find passes over inactive objects, so a null result means that the gifts are still switched
    // off.
    static GameObject* Gifts() { return engine::Find("Gifts"); }
};

TEST_F(ActivateInOtherSceneTest, ARequestForTheLobbyIsConsumedWhenItStarts) {
    engine::SceneManager::LoadScene("Store");
    GameObject* button = engine::Find("OpenGifts");
    ASSERT_NE(button, nullptr);
    button->SendMessage("OnClick");
    // A second click must leave the same single request stored, neither cancelling it nor adding
    // to it.
    button->SendMessage("OnClick");
    EXPECT_EQ(prefs().GetString("gifts_request"),
              "{\"SceneName\":\"GameLobby\",\"ObjectName\":\"True\"}");
    engine::SceneManager::LoadScene("GameLobby");
    world.StepFrames(1);
    ASSERT_NE(Gifts(), nullptr);
    EXPECT_FALSE(prefs().HasKey("gifts_request"));
}

TEST_F(ActivateInOtherSceneTest, ARequestForAnotherSceneIsLeftStored) {
    // The request names Store while GameLobby is the scene being loaded, so the holder must
    // neither act on it nor delete it.
    prefs().SetString("gifts_request", "{\"SceneName\":\"Store\",\"ObjectName\":\"True\"}");
    engine::SceneManager::LoadScene("GameLobby");
    world.StepFrames(1);
    EXPECT_EQ(engine::Find("Gifts"), nullptr) << "still inactive";
    EXPECT_TRUE(prefs().HasKey("gifts_request"));
}

TEST_F(ActivateInOtherSceneTest, AnUnreadableRequestIsDropped) {
    // The JSON breaks off after the colon and cannot be parsed. The key must still be removed, or
    // the same failure would come back at each start of the scene.
    prefs().SetString("gifts_request", "{\"SceneName\":");
    engine::SceneManager::LoadScene("GameLobby");
    world.StepFrames(1);
    EXPECT_FALSE(prefs().HasKey("gifts_request"));
    EXPECT_TRUE(
        log.Contains("Dropped the unreadable activation request stored under gifts_request"));
}

}  // namespace
}  // namespace zentorra
