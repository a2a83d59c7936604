#pragma once
// The club button on screens outside the clubs scene: a short summary of the club (the
// player's place, the club's rank, whether rewards wait) refreshed with a club sync every five
// minutes once the data is ready. It is told the outcome of every club reply; its tap opens the
// clubs scene.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class UILabel;
}

namespace zentorra {

class UIClubButton : public engine::Behaviour {
public:
    static constexpr double kRefreshSeconds = 5 * 60.0;
    static constexpr const char* kClubsScene = "ClubsScene";

    engine::Ref<engine::GameObject> NoClubsAvailableStuff;
    engine::Ref<engine::GameObject> RewardsAvailableStuff;
    engine::Ref<engine::GameObject> NoRewardsAvailableStuff;
    engine::Ref<engine::ui::UILabel> mvpLabel;
    engine::Ref<engine::ui::UILabel> clubLabel;
    bool keepClubInfoShown = false;

    // After every club reply.
    void callback(bool success, bool rewards);
    void OnDataReady();
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSuccess(bool rewards);

    bool dataReady_ = false;
    // Engine time of the last sync; a changed wall clock neither hurries nor stalls it.
    double lastSync_ = 0.0;
    bool synced_ = false;
};

}  // namespace zentorra
