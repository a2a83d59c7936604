/*
 * Builds a complete table scene in a headless world and gives tests the means to play it, look
 * into it and draw it. LoadTable comes first: it registers the scene, loads it and sets the
 * player's starting values, and the static accessors dereference singletons that exist only from
 * then on. PlayHand and PlayOut then drive the table through the same handlers as its buttons and
 * step the world until it settles. The recording tracker is shared with the global TrackerManager,
 * so a test can ask afterwards which events went out.
 */
#pragma once
// A table scene with its tournament objects and the result window, in a headless world on a
// fake clock, with the game server at the address given (none: a port nobody listens on).

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Economy.h"
#include "app/player/PlayerStatsUIDeductibles.h"
#include "appui/screens/WindowTemplates.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/tournaments/TournamentManager.h"
#include "blackjack/tournaments/TournamentWin.h"
#include "blackjack/view/TableScene.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDraw.h"
#include "platform/MediationSdk.h"
#include "support/TestGameServer.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/Monolith.h"

namespace zentorra::testing {

// Constructing the fixture does not load the scene. A derived class calls LoadTable in its
// constructor, or leaves it to the test body when preferences or another store must be in place
// before the scene is built.
class TournamentFixture : public AppFixture {
protected:
    // The services are global, and a test may replace one of them, as the play tests do with
    // sendGoalEvent, so each fixture starts from a reset set. The tracker member is already
    // initialised when this body runs.
    TournamentFixture() {
        engine::log::SetEcho(false);
        blackjack::ResetServices();
        TrackerManager::Instance().addTracker(tracker);
    }
    // The tracker manager is a singleton that outlives the test, so the tracker is taken out again
    // here.
    ~TournamentFixture() override {
        TrackerManager::Instance().removeTracker(tracker);
        engine::log::SetEcho(true);
    }

    // Registers and loads the table scene in the current world; without the result window's
    // template when told so.
    void LoadTable(engine::HeadlessWorld& in, const std::string& serverUrl,
                   bool withWindow = true) {
        RegisterWindowTemplates();
        if (withWindow) blackjack::RegisterTournamentWin();
        // The address is captured by value, so the registered builder does not depend on the
        // caller's string. The configuration is assigned before Monolith and the table are built,
        // so whatever they read from it is already the test's.
        engine::SceneManager::RegisterScene("TournamentTable", [serverUrl] {
            auto& app = BuildScoredApp<BlackjackApp>();
            auto config = std::make_shared<ApplicationConfig>();
            config->ProductionServerURL = serverUrl;
            app.appConfig = config;
            Monolith::Instance();
            blackjack::BuildTableScene();
        });
        engine::SceneManager::LoadScene("TournamentTable");
        in.StepFrames(3);
        // These values come after the load and before OnDataReady, so the table gets ready with
        // them in place. The expected balances build on the 100000: a fee of 1000 leaves 99000.
        App::Player()->SetCredits(100000);
        App::Player()->level = 10;
        App::Player()->PLAYER_STATS()["dealerautobust"] = 100;
        Economy::setLevel(10);
        table().OnDataReady();
        table().SeedTournamentPlayers(77);
    }
    static std::string Nowhere() {
        return "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort());
    }

    static Blackjack& table() { return *Blackjack::Instance(); }
    static Player& player() { return *App::Player(); }
    static blackjack::TournamentManager& manager() {
        return *blackjack::TournamentManager::Instance();
    }
    static blackjack::TournamentWin* window() {
        return ConnectionlessPopupManager::GetWindow<blackjack::TournamentWin>();
    }
    // The window is null when its template was not registered, so that is checked before its
    // object is asked.
    static bool WindowShown() {
        blackjack::TournamentWin* win = window();
        return win != nullptr && win->gameObject().ActiveInHierarchy();
    }
    static blackjack::BlackjackDataHandler& data() { return *BlackjackApp::Data(); }
    static engine::Decimal Held() { return PlayerStatsUIDeductibles::credits(); }

    // One deal, standing on whatever comes (insurance declined), stepped to betting again.
    void PlayHand() {
        // The condition given to RunUntil also acts: it presses stand or declines insurance
        // whenever it finds that phase. Betting alone does not end the wait, because the hand must
        // also be off the table and no setupBetButtons call may be pending before the next deal.
        table().dealButtonPressed();
        world.RunUntil(
            [] {
                const auto phase = table().round().phase();
                if (phase == blackjack::Round::Phase::Decision) table().standButtonPressed();
                if (phase == blackjack::Round::Phase::Insurance) table().noInsuranceButtonPressed();
                return phase == blackjack::Round::Phase::Betting && !table().handInProgress() &&
                       !table().IsInvoking("setupBetButtons");
            },
            2400);
    }
    // Deals until the tournament is over; the number of deals.
    int PlayOut() {
        // The bound of 12 lies above the ten hands of a tournament, so one that fails to end
        // returns 12 instead of looping for ever.
        int hands = 0;
        while (table().tournamentMode && hands < 12) {
            PlayHand();
            ++hands;
        }
        return hands;
    }
    // Writes the screen as the game draws it to <test output>/tournaments/<name>.png; the
    // path, after checking it holds a picture of that size.
    std::filesystem::path Picture(const std::string& name, int width = 1920, int height = 1080) {
        // The size stays set after the picture is taken. Two frames are stepped so that the
        // screens can follow the new size before they are drawn.
        engine::ui::Screen::SetSize(width, height);
        world.StepFrames(2);
        const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "tournaments";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
            engine::ui::FillDrawList(frame);
        };
        EXPECT_TRUE(
            engine::render::TakeScreenshot(world.GetEngine(), screens, {file, 2, width, height}));
        engine::Texture picture;
        const auto bytes = engine::Files::ReadBytes(file);
        EXPECT_TRUE(bytes && picture.LoadImage(*bytes));
        EXPECT_EQ(picture.Width(), width);
        return file;
    }
    // Compares the start of the line, so an event matches whatever parameters follow its name.
    bool Tracked(const std::string& event) const {
        for (const auto& line : tracker->events) {
            if (line.rfind(event, 0) == 0) return true;
        }
        return false;
    }

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>(
        std::vector<std::string>{"Tournament Spend 1000", "Tournament Win 1000", "Duel Spend 1000",
                                 "Duel Win 1000", Events::GAME_SESSION_COMPLETE});

private:
    platform::MediationSdk::Scoped mediation_{platform::MediationSdk::MakeDefault()};
};

}  // namespace zentorra::testing
