#pragma once
// The machine screen as the game builds it, over a scene with the application object and the
// player's score, on Tessel1 (or a machine the test makes).

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/Find.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDraw.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/FlyToTarget.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/ReelsManager.h"
#include "slots/screen/SlotsEngine.h"
#include "slots/screen/SlotsGameScene.h"
#include "ui/CurrentLevel.h"

namespace zentorra::testing {

// Counts the posts of the notifications the screen's tests follow.
class PostCounter : public engine::Behaviour {
public:
    int betChanges = 0;
    int autoSpinStarts = 0;
    int autoSpinEnds = 0;
    int miniGameEnds = 0;
    int spinEnds = 0;

protected:
    void Awake() override {
        ObserveNotification(*this, notification::OnBetSelectionChange, &PostCounter::BetChanged);
        ObserveNotification(*this, notification::OnAutoSpinStart, &PostCounter::AutoSpinStarted);
        ObserveNotification(*this, notification::OnAutoSpinEnd, &PostCounter::AutoSpinEnded);
        ObserveNotification(*this, notification::OnMiniGameComplete, &PostCounter::MiniGameEnded);
        ObserveNotification(*this, notification::OnSpinEnded, &PostCounter::SpinEnded);
    }

private:
    void BetChanged() { ++betChanges; }
    void AutoSpinStarted() { ++autoSpinStarts; }
    void AutoSpinEnded() { ++autoSpinEnds; }
    void MiniGameEnded() { ++miniGameEnds; }
    void SpinEnded() { ++spinEnds; }
};

// Counts the arrivals its flyers report.
class ArrivalReceiver : public engine::Behaviour {
public:
    int arrivals = 0;

protected:
    void Awake() override {
        Answers(FlyToTarget::kDestinationReached, &ArrivalReceiver::DestinationReached);
    }

private:
    void DestinationReached() { ++arrivals; }
};

// The window pixel (from the top left) under the centre of an object.
inline engine::ui::Vec2 WindowPointOf(const engine::GameObject& object) {
    const engine::ui::Vec3 world = engine::ui::Transform::PositionOf(object);
    const engine::ui::UICamera* camera = engine::ui::UICamera::ForObject(object);
    if (camera == nullptr) return {};
    const engine::ui::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(engine::ui::Screen::height()) - screen.y};
}

// Draws the screens off-screen into the tests' "screenshots" folder, at twice the size.
inline bool SavePicture(engine::HeadlessWorld& world, const std::string& name, int width = 1280,
                        int height = 720) {
    const engine::render::FrameSource screens = [](engine::render::DrawList& frame) {
        engine::ui::FillDrawList(frame);
    };
    const auto folder = std::filesystem::path(BREVANTO_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return engine::render::TakeScreenshot(world.GetEngine(), screens,
                                          {folder / name, 2, width, height});
}

class MachineScreenFixture : public AppFixture {
protected:
    MachineScreenFixture() {
        engine::SceneManager::RegisterScene("Tessel1_Game", [] { BuildScoredApp(); });
        engine::SceneManager::LoadScene("Tessel1_Game");
        world.StepFrames(1);
        App::Player()->SetCredits(1000000);
        App::Player()->level = 20;
        TrackerManager::Instance().addTracker(tracker);
        level.levelName = "Tessel1";
        level.machineType = static_cast<std::int32_t>(MachineType::Tessel1);
        SetCurrentLevelSource({[this] { return &level; }, [] { return true; }, {}});
        posts = &world.Spawn<PostCounter>("Posts");
        engine::DontDestroyOnLoad(posts->gameObject());
    }
    ~MachineScreenFixture() override {
        SetCurrentLevelSource({});  // the world outlives this fixture's level
        TrackerManager::Instance().removeTracker(tracker);
    }

    // The screen over the machine in play; it has started when this returns.
    void BuildScreen() {
        BuildSlotsGameScene();
        world.StepFrames(2);
    }
    void UseTessel1() { ASSERT_TRUE(slots().SetMachine(MachineType::Tessel1, 1)); }

    SlotsEngine& slots() { return *SlotsEngine::Instance(); }
    SlotMachine& machine() { return *slots().machine(); }
    GameControlUI& hud() { return *GameControlUI::Instance(); }
    ButtonAutoSpin& autoSpin() { return *engine::FindObjectOfType<ButtonAutoSpin>(); }
    ReelsManager& reels() { return *ReelsManager::Instance(); }

    // The machine's definition, as the lobby's level manager gives it.
    CurrentLevelInfo level;
    PostCounter* posts = nullptr;
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>(
        std::vector<std::string>{"Max Bet", "Bet amount changed", "+/ Button Clicked 100",
                                 "+/ Button Clicked 200", "Location Minigame Tessel1"});
};

}  // namespace zentorra::testing
