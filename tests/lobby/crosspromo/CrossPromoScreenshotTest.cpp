/*
 * Takes pictures of the high-roller lobby, the partner popup and the game of the week window, and
 * checks single pixels together with the state of the objects behind them. The lobby is built by a
 * registered scene and switched by its own button, while the two windows are opened after canned
 * partner answers have arrived. The screen is set to the picture's size before each shot, so the
 * sampled positions depend on 1280 by 720 and have to move if the layout does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/ui/Screen.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/crosspromo/CrossPromoTestSupport.h"
#include "lobby/crosspromo/GameOfTheWeek.h"
#include "lobby/crosspromo/MoreGamesBonusManager.h"
#include "lobby/crosspromo/MoreGamesPopup.h"
#include "lobby/menus/HighRollerManager.h"
#include "support/UiPictures.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {
namespace {

using testing::Machine;

// The slot lobby switched into high-roller mode by its own button.
class HighRollerLookTest : public testing::LobbyFixture {
protected:
    HighRollerLookTest() {
        InstallCrossPromotion();
        auto ready = Machine("Ready", 1);
        ready->reelsBG = {0.55f, 0.12f, 0.62f, 1};
        auto other = Machine("Other", 1);
        other->reelsBG = {0.1f, 0.45f, 0.7f, 1};
        // The builder runs when the scene is loaded and not here, so it captures the machines by
        // value.
        engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [=] {
            testing::BuildScoredApp();
            RegisterMonolithTemplates();
            Monolith::Instance();
            testing::MakeLevelManager({ready, other, Machine("Third", 1)});
            LobbyScenes::BuildSlotLobby();
        });
        engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
        world.StepFrames(2);
    }
    // The mode is static and outlives the world, so it is switched off to keep later tests from
    // starting in it.
    ~HighRollerLookTest() override { HighRollerManager::SetEnabled(false); }
};

TEST_F(HighRollerLookTest, TheLobbysHighRollerLook) {
    engine::GameObject* toggle = engine::Find("ButtonToggleHighRoller");
    ASSERT_NE(toggle, nullptr);
    toggle->GetComponent<ButtonToggleHighRoller>()->OnClick();
    EXPECT_TRUE(HighRollerManager::isEnabled());
    engine::ui::Screen::SetSize(1280, 720);
    const engine::Texture picture =
        testing_support::ShootUi(world.GetEngine(), "lobby-high-roller.png", 90, 1280, 720);
    ASSERT_EQ(picture.Width(), 1280);
    EXPECT_TRUE(engine::Find("HighRollerBanner")->ActiveSelf());
    // The background went dark and the banner below the wheel is gold.
    const auto corner = testing_support::PixelAt(picture, 600, 700);
    // The three channels are summed, so the spot has to be nearly black: 0.06 in each gives 0.18
    // and passes, 0.07 gives 0.21 and fails.
    EXPECT_LT(corner.r + corner.g + corner.b, 0.2f);
    // This is x 420, y 610. High red together with high green is taken as gold; blue is not
    // checked.
    const auto banner = testing_support::PixelAt(picture, 640 - 220, 720 - 110);
    EXPECT_GT(banner.r, 0.8f);
    EXPECT_GT(banner.g, 0.6f);
}

class CrossPromoWindowsShot : public testing::CrossPromoFixture {
protected:
    engine::Texture Shoot(const std::string& name) {
        engine::ui::Screen::SetSize(1280, 720);
        return testing_support::ShootUi(world.GetEngine(), name, 10, 1280, 720);
    }
};

TEST_F(CrossPromoWindowsShot, ThePartnerPopupWithInstalledAndMissingPartners) {
    AnswerPartnerCount(7);
    // One digit for each of the seven partners, 1 for installed: the first tile can be played and
    // the second has to be installed. It is set before the start, so that the first query already
    // gets it.
    native->answer = "1010010";
    StartAndAnswer();
    MoreGamesBonusManager::DelayedRefresh();
    auto* popup = ConnectionlessPopupManager::EnableWindow<MoreGamesPopup>(128, false);
    ASSERT_NE(popup, nullptr);
    world.StepFrames(2);
    const engine::Texture picture = Shoot("more-games-popup.png");
    ASSERT_EQ(picture.Width(), 1280);
    // The first tile (installed) is lit green, the second (missing) yellow.
    const auto installed = testing_support::PixelAt(picture, 218, 300);
    EXPECT_GT(installed.g, 0.8f);
    // Both tiles are strong in green, so red tells them apart: below 0.2 is green, above 0.8 is
    // yellow.
    EXPECT_LT(installed.r, 0.2f);
    const auto missing = testing_support::PixelAt(picture, 391, 300);
    EXPECT_GT(missing.r, 0.8f);
    EXPECT_GT(missing.g, 0.8f);
    EXPECT_TRUE(popup->itemsToGenerate[0]->playButtonUI->ActiveSelf());
    EXPECT_TRUE(popup->itemsToGenerate[1]->installButtonUI->ActiveSelf());
}

TEST_F(CrossPromoWindowsShot, TheGameOfTheWeekWindow) {
    // Created before the data-ready notification is posted further down, so that it is there to
    // receive it.
    GameOfTheWeek::Instance();
    player().level = 8;
    // One partner goes into each list, and the window has to take the promo's package and not that
    // of the ordinary game.
    AnswerPartners("{\"network_games\":[" +
                   testing::PartnerJson("Other", "com.other", "other.png") +
                   "],\"network_promos\":[" +
                   testing::PartnerJson("Moonlit Bingo", "com.promo.week", "week.png") + "]}");
    // As fractions of 255 the icon is about 0.90 red, 0.47 green and 0.12 blue, which fits the
    // limits on red and blue at the end.
    ServeIcons(230, 120, 30);
    StartAndAnswer();
    NotificationCenter::DefaultCenter()->PostNotification({}, notification::OnDataReady);
    Settle();
    auto* window = ConnectionlessPopupManager::GetWindow<GameOfTheWeekWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->gamePackage, "com.promo.week");
    const engine::Texture picture = Shoot("game-of-the-week.png");
    ASSERT_EQ(picture.Width(), 1280);
    // Checked besides the pixel, so that a failed icon load can be told from an icon drawn in
    // another place.
    EXPECT_TRUE(window->imageLoaded);
    // The icon, orange, left of the middle.
    const auto icon = testing_support::PixelAt(picture, 640 - 140, 360 - 13);
    EXPECT_GT(icon.r, 0.8f);
    EXPECT_LT(icon.b, 0.3f);
}

}  // namespace
}  // namespace zentorra
