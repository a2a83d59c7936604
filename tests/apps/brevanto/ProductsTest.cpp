#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/ErrorReporter.h"
#include "app/player/AdsWrapper.h"
#include "app/storage/StorageManager.h"
#include "app/tracking/TrackingComponent.h"
#include "apps/brevanto/Products.h"
#include "blackjack/BlackjackApp.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "ui/Monolith.h"

namespace zentorra {
namespace {

// The game's first scene of the product the command line chose, a few frames after it loaded.
class ProductStart : public testing::AppFixture, public ::testing::WithParamInterface<Product> {
protected:
    ProductStart() {
        engine::log::SetEcho(false);
        RegisterProductScenes(GetParam());
        engine::SceneManager::LoadScene(0);
        world.StepFrames(10);
    }
    ~ProductStart() override { engine::log::SetEcho(true); }

    bool IsBlackjack() const { return GetParam() == Product::Blackjack; }
};

TEST_P(ProductStart, PicksTheApplicationObjectWithItsComponentsAndDataPaths) {
    const auto* app = engine::FindObjectOfType<App>();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(dynamic_cast<const BlackjackApp*>(app) != nullptr, IsBlackjack());
    EXPECT_EQ(App::Components().empty(), !IsBlackjack());
    EXPECT_EQ(App::GetComponent<BlackjackTrackingComponent>() != nullptr, IsBlackjack());

    ASSERT_NE(App::Storage(), nullptr);
    EXPECT_NE(App::Storage()->getKnobs(), nullptr) << "every product has the knobs";
    EXPECT_EQ(App::Storage()->getData("specials") != nullptr, IsBlackjack());
}

TEST_P(ProductStart, StartsWithThePlayerTheConfigurationTheErrorReporterAndTheUiRoot) {
    ASSERT_NE(App::Player(), nullptr);
    EXPECT_EQ(App::Player()->credits().Format("#,##0"), "500");
    ASSERT_NE(App::Config(), nullptr);
    EXPECT_EQ(App::Config()->gameName, IsBlackjack() ? "Blackjack" : "Brevanto")
        << "each product's own name";
    EXPECT_NE(engine::FindObjectOfType<ErrorReporter>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Monolith>(), nullptr);
    // Each product opens its lobby: the game lobby, or the slot machines' lobby.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(),
              IsBlackjack() ? "GameLobby" : "Brevanto_MainMenu");
}

TEST_P(ProductStart, AnInGameInterstitialStopsTheSlotsAutoSpin) {
    auto& button = world.Spawn<ButtonAutoSpin>("ButtonAutoSpin");
    world.StepFrames(2);
    button.autoSpinActive = true;
    AdsWrapperHooks::Current().cancelAutoSpin();
    EXPECT_EQ(button.autoSpinActive, IsBlackjack()) << "the table has no auto-spin to stop";
}

std::string ProductName(const ::testing::TestParamInfo<Product>& product) {
    return product.param == Product::Slots ? "Slots" : "Blackjack";
}

INSTANTIATE_TEST_SUITE_P(Products, ProductStart,
                         ::testing::Values(Product::Slots, Product::Blackjack), ProductName);

}  // namespace
}  // namespace zentorra
