#pragma once
// Elements placed over objects: over a world object seen through another camera, at the object
// of a tag, and children moved under another parent (by default the popup manager) with chosen
// parts of their transforms kept.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class UICamera;
}

namespace zentorra {

class WorldToScreenSpaceAnchor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> anchorTo;
    bool doOnce = true;
    bool done = false;
    bool lateUpdateOnce = false;
    engine::Ref<engine::ui::UICamera> screenCamera;
    engine::Ref<engine::ui::UICamera> worldCamera;
    bool ignoreZ = false;

    void Anchor();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool warnedScreenCamera_ = false;
    bool warnedWorldCamera_ = false;
};

class SetToPositionOfObjectWithTag : public engine::Behaviour {
public:
    std::string tag;
    bool useWorldToScreenSpaceAnchor = false;

protected:
    void Start() override;
};

struct ChildTransform {
    engine::ui::Vec3 Position;
    engine::ui::Vec3 Rotation;
    engine::ui::Vec3 Scale{1, 1, 1};
    engine::ui::Vec3 originalPosition;
    engine::ui::Vec3 originalRotation;
    engine::ui::Vec3 originalScale{1, 1, 1};
};

class OnAwakeMoveChildrenToElsewhere : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> elsewhereParent;
    bool elsewhereIsMonolith = true;
    bool destroyThisAfterMove = true;
    std::vector<engine::Ref<engine::GameObject>> children;
    bool preservePosX = false;
    bool preservePosY = false;
    bool preservePosZ = false;
    bool preserveRotX = false;
    bool preserveRotY = false;
    bool preserveRotZ = false;
    bool preserveScaleX = false;
    bool preserveScaleY = false;
    bool preserveScaleZ = false;
    std::vector<ChildTransform> childTransforms;

protected:
    void Start() override;
};

}  // namespace zentorra
