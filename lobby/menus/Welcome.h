#pragma once
// Once per run, the first scene with this behaviour greets the player: a first-time welcome on
// the very first visit, a welcome back on every later one (the visits are counted in
// "timesVisited"). The message holds the window queue while it shows and hides after
// `duration` seconds. Its companion effect slides and turns the decorations in and out.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

class Welcome : public engine::Behaviour {
public:
    static constexpr const char* kVisitsKey = "timesVisited";

    // Welcomes shown in this run.
    static int sessionPlays();

    engine::Ref<engine::ui::UILabel> welcomeLabel;
    engine::Ref<engine::GameObject> welcomeObject;
    double duration = 5;
    engine::Ref<engine::ui::ParticleSystem> particleSystem;
    std::string welcomeKey = "welcome";
    std::string welcomeBackKey = "welcome_back";
    int timesVisited = 0;
    bool deleteKey = false;
    bool disableWelcome = false;

    void IncrementVisits();
    void ShowWelcome(const std::string& message);
    void SetMessage(const std::string& message);
    void HideWelcome();

protected:
    void Start() override;
    void Update() override;
};

class WeclomeEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::TweenPosition>> tweensP;
    std::vector<engine::Ref<engine::ui::TweenRotation>> tweensR;

    void Reverse();
    void DisableMe();

protected:
    void OnEnable() override;
};

}  // namespace zentorra
