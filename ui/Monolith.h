#pragma once
// The persistent UI root: made from the template "Prefabs/Monolith" the first time anybody asks
// for it, kept across scene changes. It holds the popup manager and the window queue, the
// windows they load, the dimming backgrounds and the click blocker.

#include "app/core/MonoSingleton.h"

namespace zentorra {

class Monolith : public MonoSingletonInstantiateFromResources<Monolith> {
protected:
    // A second copy (brought by a later scene) removes its own object.
    void Awake() override;
};

}  // namespace zentorra
