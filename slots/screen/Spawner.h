#pragma once
// Launches a copy of a flying object along a set path when its switch is set: on the next frame
// the copy is made under `parent` (the spawner's own object when none is set), placed at the
// path's first point and sent along the path. The switch clears itself, so one set makes one
// flyer.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "slots/screen/FlyToTarget.h"

namespace zentorra {

class Spawner : public engine::Behaviour {
public:
    // The template of the flying object; its root carries the FlyToTarget.
    std::string flyerTemplate;
    engine::Ref<engine::GameObject> parent;
    // World points, the first where the copy starts.
    std::vector<engine::ui::Vec3> path;
    bool spawnNow = false;

    // The copy, flying; none (and an error line) when the template makes no flyer.
    FlyToTarget* Spawn();

protected:
    void Update() override;
};

}  // namespace zentorra
