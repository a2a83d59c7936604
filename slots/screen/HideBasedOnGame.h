#pragma once
// Hides its object in the builds of the listed games (or, inverted, in every other game's).

#include <vector>

#include "engine/core/Behaviour.h"
#include "slots/screen/BrevantoConstants.h"

namespace zentorra {

class HideBasedOnGame : public engine::Behaviour {
public:
    std::vector<BrevantoConstants::GameNames> GameNames;
    bool invert = false;

protected:
    void OnEnable() override;
};

}  // namespace zentorra
