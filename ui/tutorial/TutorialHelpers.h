#pragma once
// Two small behaviours of the tutorial screens: a beacon that adopts the one object bearing its
// tag, and the tip bar.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace zentorra {

class Beacon : public engine::Behaviour {
public:
    std::string ObjectTag;
    engine::ui::Vec3 childPosition;
    engine::ui::Vec3 childRotation;
    engine::ui::Vec3 childScale{1, 1, 1};

protected:
    void Awake() override;
    void Start() override;
};

class BlackBarTipMessage : public engine::Behaviour {
public:
    bool reset = false;
    void Reset();
    void DisableSelf();

protected:
    void Update() override;
    void OnDisable() override { reset = false; }
};

}  // namespace zentorra
