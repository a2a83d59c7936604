#pragma once
// The Golden Dragon machine's prize on the machine screen: after a spin whose mini-game value is
// above zero ("OnSlotsEngine_SpinEnded"), the prize cell on the first reel and the one on the
// last reel get a win box and each shows half of that value; the next spin ("OnSpinStarted")
// takes the values away. On another machine it stays idle.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class SlotMachine;

class PrizeCellValues : public engine::Behaviour {
public:
    // The value shown over the first reel's prize cell, then over the last reel's.
    std::array<engine::Ref<engine::ui::UILabel>, 2> valueLabels;

    void OnSlotsEngine_SpinEnded();
    void OnSpinStarted();

protected:
    void Start() override;

private:
    void ShowOnCell(int reel, int row, const engine::Decimal& value) const;

    // The machine object seen at start (not owned: only compared with the engine's).
    const SlotMachine* startMachine_ = nullptr;
};

}  // namespace zentorra
