#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ui/Screen.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "support/UiPictures.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra {
namespace {

using namespace std::chrono_literals;
using testing::Machine;

// Pictures of the slot lobby with a tile in each state, landscape and portrait.
class LobbyScreenshotTest : public testing::LobbyFixture {
protected:
    LobbyScreenshotTest() {
        const auto iso = [this](engine::Ticks from) {
            return (clock().UtcNow() + from).Format("yyyy-MM-ddTHH:mm:ssZ");
        };
        auto ready = Machine("Ready", 1);
        ready->reelsBG = {0.55f, 0.12f, 0.62f, 1};
        ready->price = 2500;
        auto fresh = Machine("Fresh", 1);
        fresh->releaseDate = iso(-2 * 24h);
        fresh->reelsBG = {0.1f, 0.45f, 0.7f, 1};
        fresh->progressiveJackPot = true;
        auto locked = Machine("Locked", 9);
        locked->reelsBG = {0.75f, 0.35f, 0.08f, 1};
        auto soon = Machine("Soon", 1);
        soon->releaseDate = iso(5 * 24h);
        soon->reelsBG = {0.1f, 0.55f, 0.25f, 1};
        auto download = Machine("Download", 1);
        download->downloadOnly = true;
        download->reelsBG = {0.6f, 0.1f, 0.15f, 1};
        engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [=] {
            testing::BuildScoredApp();
            // As the window system places it in every scene: the pieces follow the screen.
            engine::GameObject::Create("UISavedLayoutsManager")
                .AddComponent<UISavedLayoutsManager>();
            // The wheel shows the first, second and last tiles; the others stand behind.
            testing::MakeLevelManager({fresh, locked, ready, download, soon});
            LobbyScenes::BuildSlotLobby();
        });
        engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
    }

    engine::Texture Shoot(const std::string& name, int width, int height) {
        engine::ui::Screen::SetSize(width, height);
        return testing_support::ShootUi(world.GetEngine(), name, 90, width, height);
    }
};

TEST_F(LobbyScreenshotTest, TheLobbyInBothOrientations) {
    struct Shot {
        const char* file;
        int width, height;
    };
    for (const Shot& shot :
         {Shot{"lobby-landscape.png", 1280, 720}, Shot{"lobby-portrait.png", 720, 1280}}) {
        const engine::Texture picture = Shoot(shot.file, shot.width, shot.height);
        ASSERT_EQ(picture.Width(), shot.width);
        // The front tile is the new machine, in its own colour at the middle of the screen.
        const auto middle =
            testing_support::PixelAt(picture, shot.width / 2 - 100, shot.height / 2 + 50);
        EXPECT_LT(middle.r, 0.2f) << shot.file;
        EXPECT_GT(middle.b, 0.6f) << shot.file;
    }
}

}  // namespace
}  // namespace zentorra
