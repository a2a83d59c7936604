#pragma once
// The panel of the free-spin screen on which the player chooses the feature set of the Birthday
// free spins: one button per set, in set order, and a random pick that keeps the set drawn at
// the trigger. The reels view waits for it, before the spin's payout, while it is up in the
// hierarchy with a button to press.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIButton.h"

namespace zentorra {

class BirthdayPartyChoiceSelection : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> choiceButtons;
    engine::Ref<engine::ui::UIButton> randomPick;
    std::int32_t chosenIndex = -1;

    // Shows the panel for a new choice; false when it cannot be answered (no button to press).
    bool Show();
    // Up in the hierarchy with a button to press.
    bool Pending() const;
    void onChoiceClicked(engine::GameObject& sender);
    void onRandomPickClicked(engine::GameObject& sender);

protected:
    void Start() override;

private:
    bool AnyButton() const;
    bool started_ = false;
};

}  // namespace zentorra
