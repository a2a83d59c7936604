#pragma once
// The lobby's wheel of tiles: the tiles (its children) stand on a circle about the vertical
// axis, facing out, and turn with the hinge. A drag turns the wheel; a slow release snaps to
// the nearest stop, a fast one coasts until it is slow enough to snap; the arrows step one tile.
//
// The engine draws in the plane, so the wheel places its tiles itself: each tile's local
// position is its place on the circle turned by the hinge angle, its local y angle its own turn.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/HingeJoint.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/UITweens.h"

namespace zentorra {

class UICarousel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> list;
    bool hasStepped = false;
    bool isDragging = false;
    // The last stop chosen by any wheel, kept for the process: the lobby comes back to it.
    static inline float lastStopRotation = 0;
    float widthPadding = 1;
    float radius = 1;
    bool autoRadius = true;
    float hideAtZLandscape = 0;
    float hideAtZPortrait = 0;
    engine::Ref<engine::fx::HingeJoint> hingeJoint;
    bool repositionNow = false;
    float springCutOffVelocity = 2;
    float springSnapAtVelocity = 12;
    float nonDragSpringStrength = 60;
    engine::Ref<engine::ui::TweenRotation> hingeTween;

    std::size_t tileCount() const { return gameObject().ChildCount(); }
    float stopAngle() const;
    float hingeAngle() const;

    void Reposition();
    float GetClosestStop(float angle);
    void SpringHingeAtPosition(float stopAngle, float springStrength);
    void StepOnceCW();
    void StepOnceCCW();
    void OnHingePress(engine::GameObject& sender, bool isPressed);
    void OnTweenComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override { PlaceTiles(); }
    void Update() override;

private:
    void Step(float target);
    engine::Routine SpringOnAtEndOfFrame();
    void PlaceTiles();
    void HideFarTiles();
    float Speed() const;

    std::vector<float> tileAngles_;
    float tileDistance_ = 0;  // in the wheel's local units
    float placedAt_ = -1;
    engine::ui::Callbacks<engine::GameObject&, bool>::Id pressId_ = 0;
    engine::Ref<engine::GameObject> pressSource_;
};

}  // namespace zentorra
