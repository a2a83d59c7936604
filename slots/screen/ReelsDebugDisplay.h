#pragma once
// The reels view's debug overlay, placed in builds with the debug tools and drawn while the view's
// debugReelDisplay is set: at the top centre the view's state with a bar that grows through the
// spin, the reels still spinning and the spin's type; near the bottom "WON: <payout>" after a
// paying spin while no reel spins; over each reel its state with a bar, its rotation step and
// its back strip. Its texts use the toolkit's colour tags.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "slots/rules/SlotTypes.h"
#include "slots/screen/Reel.h"
#include "slots/screen/ReelsManager.h"

namespace zentorra {

class ReelsDebugDisplay : public engine::Behaviour {
public:
    // "Spin [44ff44]=======[-] 5 NORMAL": the count only while reels spin.
    static std::string StateText(ReelsManager::SpinState state, int spinning, SpinType type);
    // "spinning [44ff44]====[-]" and, below, "step -3.9 back 1".
    static std::string ReelText(Reel::ReelState state, float rotationStep, int backIndex);

protected:
    void LateUpdate() override;

private:
    void Build(const ReelsManager& manager);
    void Show(bool shown);

    engine::Ref<engine::ui::UILabel> state_;
    engine::Ref<engine::ui::UILabel> won_;
    std::vector<engine::Ref<engine::ui::UILabel>> reels_;
    bool built_ = false;
    bool shown_ = false;
};

// The developer's choice for the machine screens built from now on, in builds with the debug
// tools (a run's command line sets it).
void SetReelsDebugDisplay(bool shown);
// screen is the machine screen's root, built but not yet woken. Without the debug tools it
// places nothing.
void PlaceReelsDebugDisplay(engine::GameObject& screen);

}  // namespace zentorra
