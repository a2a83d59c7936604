/*
 * Three behaviours that place elements relative to other objects. WorldToScreenSpaceAnchor
 * projects a target through one camera and back through another, once or every frame.
 * SetToPositionOfObjectWithTag finds its target by tag, then copies the position or hands the work
 * to a new WorldToScreenSpaceAnchor. OnAwakeMoveChildrenToElsewhere moves children to another
 * parent and rebuilds their local transforms from kept and authored values.
 */
#include "ui/anchor/WorldAnchors.h"

#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UICamera.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::Vec3;

void WorldToScreenSpaceAnchor::Start() {
    if (!anchorTo) engine::log::Error("anchorTo is null (" + gameObject().Path() + ")");
    for (auto* camera : {&screenCamera, &worldCamera}) {
        // Cameras already assigned are kept. If both are missing, both become the same parent
        // camera.
        if (*camera) continue;
        *camera = gameObject().GetComponentInParent<engine::ui::UICamera>();
        if (!*camera) engine::log::Error("Could not find camera (" + gameObject().Path() + ")");
    }
}

void WorldToScreenSpaceAnchor::LateUpdate() {
    // doOnce is consumed here, so setting it again later asks for one more placing. With both
    // doOnce and done false, the element follows its target every frame.
    if (doOnce) {
        doOnce = false;
        done = true;
        Anchor();
    } else if (!done) {
        Anchor();
    }
    if (lateUpdateOnce) {
        lateUpdateOnce = false;
        // A single delayed repeat, made even when done is set.
        Invoke("Anchor", &WorldToScreenSpaceAnchor::Anchor, 0.2);
    }
}

void WorldToScreenSpaceAnchor::Anchor() {
    // Told once each: this runs every frame while not done.
    if (!screenCamera) {
        if (!warnedScreenCamera_) engine::log::Error("screenCamera is null");
        warnedScreenCamera_ = true;
        return;
    }
    if (!worldCamera) {
        if (!warnedWorldCamera_) engine::log::Error("worldCamera is null");
        warnedWorldCamera_ = true;
        return;
    }
    if (!anchorTo) return;
    Transform& own = Transform::Of(gameObject());
    // The local depth must be read before SetPosition overwrites it; ignoreZ restores it
    // afterwards.
    const float depth = own.localPosition().z;
    // Screen coordinates are the common ground: the world camera projects the target to them, and
    // the screen camera turns them into a position in its own view.
    const Vec3 screen = worldCamera->WorldToScreenPoint(Transform::PositionOf(*anchorTo));
    own.SetPosition(screenCamera->ScreenToWorldPoint(screen));
    if (ignoreZ) {
        Vec3 local = own.localPosition();
        local.z = depth;
        own.SetLocalPosition(local);
    }
}

void SetToPositionOfObjectWithTag::Start() {
    engine::GameObject* found = engine::FindWithTag(tag);
    if (found == nullptr) {
        engine::log::Error("Could not find object with tag " + tag);
        return;
    }
    if (!useWorldToScreenSpaceAnchor) {
        Transform::Of(gameObject()).SetPosition(Transform::PositionOf(*found));
        return;
    }
    // The cameras are left unset here, so the new component's Start looks for them among the
    // parents.
    gameObject().AddComponent<WorldToScreenSpaceAnchor>().anchorTo = found;
}

namespace {
float Pick(bool preserve, float captured, float authored) {
    return preserve ? captured : authored;
}
}  // namespace

void OnAwakeMoveChildrenToElsewhere::Start() {
    if (children.empty()) {
        // The list is filled before the loop below, because reparenting changes the children being
        // walked.
        for (engine::GameObject* child : gameObject().Children()) children.emplace_back(child);
    }
    // One entry per child, by its place: entries authored for some children keep theirs, the
    // others get new ones (appending would hand child i's values to another child).
    childTransforms.resize(children.size());
    engine::GameObject* parent = elsewhereParent.Get();
    if (parent == nullptr && elsewhereIsMonolith) {
        // The popup manager is a fallback for an unset elsewhereParent; if neither is available,
        // the children get a null parent.
        if (auto* manager = ConnectionlessPopupManager::Resolve()) parent = &manager->gameObject();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* child = children[i].Get();
        if (child == nullptr) continue;
        ChildTransform& entry = childTransforms[i];
        Transform& transform = Transform::Of(*child);
        // The local values are captured before SetParent, since they are relative to the old
        // parent.
        entry.originalPosition = transform.localPosition();
        entry.originalRotation = transform.localEulerAngles();
        entry.originalScale = transform.localScale();
        child->SetParent(parent);
        const Vec3& p = entry.originalPosition;
        const Vec3& r = entry.originalRotation;
        const Vec3& s = entry.originalScale;
        // Each axis is chosen separately. With preservePosX set, a captured x of 40 beats an
        // authored 10. The kept number is local, so under a differently placed parent the child's
        // world position changes.
        transform.SetLocalPosition({Pick(preservePosX, p.x, entry.Position.x),
                                    Pick(preservePosY, p.y, entry.Position.y),
                                    Pick(preservePosZ, p.z, entry.Position.z)});
        transform.SetLocalEulerAngles({Pick(preserveRotX, r.x, entry.Rotation.x),
                                       Pick(preserveRotY, r.y, entry.Rotation.y),
                                       Pick(preserveRotZ, r.z, entry.Rotation.z)});
        transform.SetLocalScale({Pick(preserveScaleX, s.x, entry.Scale.x),
                                 Pick(preserveScaleY, s.y, entry.Scale.y),
                                 Pick(preserveScaleZ, s.z, entry.Scale.z)});
    }
    // This comes after the loop, when the moved children no longer hang under this object.
    if (destroyThisAfterMove) engine::Destroy(gameObject());
}

}  // namespace zentorra
