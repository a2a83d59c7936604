/*
 * Starts each product through InstallGame and the first scene, then checks what the running world
 * holds: the application object, its components, the player, the configuration, the lobby and the
 * adverts. The fixture does the installing and loading in its constructor, so a test body begins
 * with the lobby already some frames old. The suite runs once per Product, and IsBlackjack() picks
 * the expected value where the two differ. Log lines are captured from before the install, which
 * lets tests assert that a start-up complaint was never made.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "ads/AdsComponent.h"
#include "ads/AdsUIController.h"
#include "ads/DeeplinkComponent.h"
#include "ads/ScheduleNotificationManager.h"
#include "ads/SupportButtons.h"
#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/ErrorReporter.h"
#include "app/core/NotificationCenter.h"
#include "app/player/AdsWrapper.h"
#include "app/scenes/SceneChecker.h"
#include "app/scenes/TransitionUI.h"
#include "app/storage/StorageManager.h"
#include "app/tracking/TrackingComponent.h"
#include "apps/brevanto/GameInstall.h"
#include "apps/brevanto/MachinePlay.h"
#include "appui/screens/ScreenRecognizer.h"
#include "appui/update/UpdatePromptComponent.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/BlackjackScenes.h"
#include "blackjack/goals/BlackjackGoals.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "lobby/SlotsApp.h"
#include "platform/MediationSdk.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "social/SocialComponents.h"
#include "store/billing/PurchasesComponent.h"
#include "ui/BackButtonController.h"
#include "ui/Monolith.h"

namespace zentorra {
namespace {

// Counts what the application object tells the screens after a server reply.
class FreshDataListener : public engine::Behaviour {
public:
    // Subscribing in Awake matters: the test posts its first notification straight after Spawn,
    // with no frame stepped in between, and expects it to be counted.
    void Awake() override {
        ObserveNotification(*this, notification::OnDataReady, &FreshDataListener::DataReady);
        ObserveNotification(*this, notification::UpdatedFromServer, &FreshDataListener::Updated);
        ObserveNotification(*this, notification::RequestTapsEvent, &FreshDataListener::Taps);
    }
    void DataReady() { ++dataReady; }
    void Updated() { ++updated; }
    void Taps() { ++taps; }
    int dataReady = 0;
    int updated = 0;
    int taps = 0;
};

// The game's first scene of the product the command line chose, installed as main() installs
// it, a few frames after it loaded.
class ProductStart : public testing::AppFixture, public ::testing::WithParamInterface<Product> {
protected:
    // The order is fixed: InstallGame has to come before LoadScene(0), which loads what the
    // install set up. The frames after it give the scene's objects time to start and settle before
    // a test looks at them.
    ProductStart() {
        engine::log::SetEcho(false);
        InstallGame(GetParam(), "");
        engine::SceneManager::LoadScene(0);
        world.StepFrames(40);
    }
    // The echo switch is global to the process, so it is turned back on for the tests that follow.
    ~ProductStart() override { engine::log::SetEcho(true); }

    bool IsBlackjack() const { return GetParam() == Product::Blackjack; }

    // Reads the dynamic type of each component through typeid on the dereferenced pointer, keeping
    // the list's order. Comparing the result with an expected vector therefore checks membership,
    // count and order at once.
    static std::vector<std::type_index> ComponentTypes() {
        std::vector<std::type_index> types;
        for (const auto& component : App::Components()) types.emplace_back(typeid(*component));
        return types;
    }

    // A member is constructed before the constructor's body runs, so the capture already listens
    // while the game is installed and its first scene loads.
    engine::log::Capture log;
};

TEST_P(ProductStart, PicksTheApplicationObjectWithItsComponentsInOrderAndDataPaths) {
    const auto* app = engine::FindObjectOfType<App>();
    ASSERT_NE(app, nullptr);
    // Both casts are checked in both products, so an object of the wrong class fails even if it is
    // some other kind of App.
    EXPECT_EQ(dynamic_cast<const BlackjackApp*>(app) != nullptr, IsBlackjack());
    EXPECT_EQ(dynamic_cast<const SlotsApp*>(app) != nullptr, !IsBlackjack());

    // The products share the list but for their tracking (second) and the table's daily goals.
    std::vector<std::type_index> expected = {
        typeid(PurchasesComponent),
        IsBlackjack() ? typeid(BlackjackTrackingComponent) : typeid(SlotsTrackingComponent),
        typeid(AdsComponent),
        typeid(UpdatePromptComponent),
        typeid(FacebookComponent),
        typeid(LocalNotificationsComponent),
        typeid(NativeLeaderboardsComponent),
        typeid(GooglePlayServicesComponent),
        typeid(ViralComponent),
        typeid(DeeplinkComponent)};
    // Index 5 puts the daily goals right after FacebookComponent and before
    // LocalNotificationsComponent, making eleven components for blackjack against ten for slots. A
    // change to the shared list above must keep this index in step.
    if (IsBlackjack()) expected.insert(expected.begin() + 5, typeid(BlackjackDailyGoalComponent));
    EXPECT_EQ(ComponentTypes(), expected);

    ASSERT_NE(App::Storage(), nullptr);
    EXPECT_NE(App::Storage()->getKnobs(), nullptr) << "every product has the knobs";
    // The "specials" data belongs to blackjack alone: slots must answer null for it, not an empty
    // record.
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

TEST_P(ProductStart, TheStartHookSetsTheLanguageAndMakesTheBackButtonController) {
    // These two lines check the absence of complaints from the start-up that the fixture already
    // ran; the two after them check its visible results.
    EXPECT_FALSE(log.Contains("Did not find i18n"));
    EXPECT_FALSE(log.Contains("Did not find or create the BackButtonController"));
    EXPECT_NE(BackButtonController::Instance(), nullptr);
    EXPECT_TRUE(IsBlackjack() ? BlackjackApp::appStarted() : SlotsApp::appStarted());
}

TEST_P(ProductStart, TheLobbyHoldsTheTransitionCoverAndTheOrientationAndIsKnownAsTheLobby) {
    const auto* transition = engine::FindObjectOfType<TransitionUI>();
    ASSERT_NE(transition, nullptr);
    // An assertion that stops the test, since the next line dereferences the target.
    ASSERT_TRUE(transition->target);
    EXPECT_FALSE(transition->target->ActiveSelf()) << "shown only for a switch";
    EXPECT_NE(engine::FindObjectOfType<ScreenRecognizer>(), nullptr);
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::lobby);
    EXPECT_FALSE(log.Contains("no idea what scene we're in"));
}

TEST_P(ProductStart, EveryServerReplyTellsTheScreensAndOnlyTheFirstAsksForTheTapsEvent) {
    auto& listener = world.Spawn<FreshDataListener>("Listener");
    NotificationCenter& center = *NotificationCenter::DefaultCenter();
    // Posted directly to the notification center in place of a real reply, with no sender. The
    // counts are read at once, so the whole chain from reply to listener has to run inside this
    // call.
    center.PostNotification(nullptr, notification::OnServerResponded);
    EXPECT_EQ(listener.dataReady, 1);
    EXPECT_EQ(listener.updated, 1);
    EXPECT_EQ(listener.taps, 1);
    EXPECT_TRUE(App::initialServerCallDone());

    // The second reply raises the two data counts to 2, but the taps count stays at 1 because the
    // initial call is already marked as done.
    center.PostNotification(nullptr, notification::OnServerResponded);
    EXPECT_EQ(listener.dataReady, 2);
    EXPECT_EQ(listener.updated, 2);
    EXPECT_EQ(listener.taps, 1) << "later replies take the update path";
}

// The adverts tell a game's screen from the lobby: the banner stands on the machine's (or the
// table's) screen only.
TEST_P(ProductStart, TheBannerShowsOnTheGamesScreenAndNotInTheLobby) {
    // Asks both sides: the controller must believe the banner is showing and the mediation SDK
    // must report it visible. A missing controller counts as no banner, so the lobby check also
    // holds when there is none.
    const auto banner = [] {
        const AdsUIController* ads = AdsUIController::Instance();
        return ads != nullptr && ads->BannerShowing() &&
               platform::MediationSdk::Current().BannerVisible();
    };
    EXPECT_FALSE(banner()) << "in the lobby";
    if (IsBlackjack()) {
        engine::SceneManager::LoadScene(BlackjackScenes::kTable);
    } else {
        // Asserted, because the checks below would otherwise run against the lobby and fail for a
        // misleading reason.
        ASSERT_TRUE(EnterMachine("Tessel1"));
    }
    // The scene change and the banner's appearance take some frames, so both are looked at after a
    // second stretch of stepping.
    world.StepFrames(60);
    EXPECT_EQ(SceneChecker::getCurrentSceneType(), SceneChecker::SceneType::gameplay);
    EXPECT_TRUE(banner());
    EXPECT_FALSE(log.Contains("no idea what scene we're in"));
}

TEST_P(ProductStart, AnInGameInterstitialStopsTheSlotsAutoSpin) {
    auto& button = world.Spawn<ButtonAutoSpin>("ButtonAutoSpin");
    world.StepFrames(2);
    // Set by hand in both products, so the hook has something to stop even though no spin is
    // running.
    button.autoSpinActive = true;
    AdsWrapperHooks::Current().cancelAutoSpin();
    // The hook is called the same way in both products, but its effect differs: slots clears the
    // flag, while blackjack leaves it true.
    EXPECT_EQ(button.autoSpinActive, IsBlackjack()) << "the table has no auto-spin to stop";
}

// GoogleTest appends this to each test's name, so it has to be unique per product and made of
// letters, digits or underscores. A blackjack run ends in "/Blackjack" in place of an index.
std::string ProductName(const ::testing::TestParamInfo<Product>& product) {
    return product.param == Product::Slots ? "Slots" : "Blackjack";
}

INSTANTIATE_TEST_SUITE_P(Products, ProductStart,
                         ::testing::Values(Product::Slots, Product::Blackjack), ProductName);

}  // namespace
}  // namespace zentorra
