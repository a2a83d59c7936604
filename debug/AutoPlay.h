#pragma once
// The soak test: AutoPlaySelf spins the running machine again and again, counting spins, mini
// games and scene loads for the life of the engine, and shows the counts with the heap and the
// uptime; AutoPressIfAutoPlay presses its control (or a random child of it) while auto play is
// on, so the soak also walks through the screens the scene wires it to.

#include <cstdint>
#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace engine {
class GameObject;
}

namespace zentorra {
struct Notification;
}

namespace zentorra::debug {

class AutoPlaySelf : public DebugBehaviour {
public:
    // Seconds between one spin step and the next.
    static constexpr double kStepDelay = 0.5;

    // The engine-wide counts, kept across scenes.
    struct Counts {
        bool playing = false;
        std::int32_t spinsPlayed = 0;
        std::int32_t stairwaysPlayed = 0;
        std::int32_t levelsPlayed = 0;
    };
    static Counts& counts();

    std::int32_t spinsLeft = 500;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::ui::UILabel> infoLabel;
    std::int32_t spinsMin = 5;
    std::int32_t spinsMax = 15;
    std::string GameSceneName = "Verdane_Game";
    std::string MainMenuSceneName = "Verdane_MainMenu";

    void Init();
    void Play();
    void Stop();
    void OnMiniGameComplete(const Notification& notification);
    // Spins the machine when its engine is idle, counting the spin down; at 0 a new count is
    // drawn. Runs again kStepDelay later while auto play is on.
    void SpinAgain();
    void updateInfoLabel();
    std::string InfoText() const;

protected:
    void AwakeOnRegisteredDevice() override;

private:
    void DrawSpinsLeft();
    bool observing_ = false;
};

class AutoPressIfAutoPlay : public DebugBehaviour {
public:
    static constexpr double kFirstLook = 0.05;

    float delay = 0.5F;
    bool randomlyPressAChild = false;
    bool countAsLevelLoad = false;

    void ClickSoon();
    void Click();
    void ClickAChild();

protected:
    void AwakeOnRegisteredDevice() override;
    void OnEnable() override;
};

}  // namespace zentorra::debug
