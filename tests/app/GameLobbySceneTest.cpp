/*
 * Loads the real lobby scene by name, lets it run for ten frames and checks that its parts work
 * together: the objects are present, a logged error reaches the reporter and texts come from the
 * English table.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/ErrorReporter.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/BlackjackScenes.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "ui/BackButtonController.h"
#include "ui/Monolith.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

// The game's first scene as the game loads it: the application object with what its start
// sets up, the persistent UI root and the error reporter.
class GameLobbySceneTest : public testing::AppFixture {
protected:
    GameLobbySceneTest() {
        engine::log::SetEcho(false);
        // Registration comes first because the scene is then loaded by its name.
        BlackjackScenes::Register();
        engine::SceneManager::LoadScene(BlackjackScenes::kLobby);
        world.StepFrames(10);
    }
    ~GameLobbySceneTest() override { engine::log::SetEcho(true); }
};

TEST_F(GameLobbySceneTest, HoldsTheUiRootTheBackKeyThePoolAndTheErrorReporter) {
    EXPECT_NE(engine::FindObjectOfType<Monolith>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<BackButtonController>(), nullptr);
    const auto* app = engine::FindObjectOfType<BlackjackApp>();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(app->uiPool, nullptr);

    auto* reporter = engine::FindObjectOfType<ErrorReporter>();
    ASSERT_NE(reporter, nullptr);
    // Goes through the log and not straight to the reporter, which shows that the reporter found
    // in the scene is listening.
    engine::log::Error("Something failed in the lobby");
    const engine::Json* entries = reporter->Report().Find("errorLog");
    ASSERT_NE(entries, nullptr);
    ASSERT_TRUE(entries->IsArray());
    ASSERT_FALSE(entries->AsArray()->empty());
    // Looks at the newest entry, since loading the scene may have logged errors of its own.
    const engine::Json* text = entries->AsArray()->back().Find("exception");
    ASSERT_NE(text, nullptr);
    // The part before the underscore is the client version, which this test leaves open.
    EXPECT_TRUE(text->AsString()->ends_with("_Something failed in the lobby"));
}

TEST_F(GameLobbySceneTest, TextsComeFromTheEnglishTableUnlessTheDeviceAsksForAnother) {
    ASSERT_TRUE(Localization::isActive());
    EXPECT_EQ(Localization::instance()->currentLanguage(), "en");
    EXPECT_EQ(Localization::Localize("support_id"), "Support Id");
    // The chosen language is also stored in the preferences, not just held by the Localization
    // instance.
    EXPECT_EQ(prefs().GetString("Language"), "en");
}

}  // namespace
}  // namespace zentorra
