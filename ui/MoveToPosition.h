#pragma once
// Moves its object between two local positions, alternating at each ActivateAction. With
// exactly one of forLandscape and forPortrait set it moves only in that layout and keeps to
// its origin in the other.

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class MoveToPosition : public engine::Behaviour {
public:
    engine::ui::Vec3 origin;
    engine::ui::Vec3 destination;
    float duration = 0.5F;
    bool forLandscape = false;
    bool forPortrait = false;

    void ActivateAction();
    void ChangeWhenEnded();
    void ResetToDefault();
    void ToNextPosition();
    bool playFirst() const { return playFirst_; }

protected:
    void Awake() override;

private:
    // False in the layout it does not apply to.
    bool Applies() const;
    void Prepare(bool back);

    bool playFirst_ = false;
};

}  // namespace zentorra
