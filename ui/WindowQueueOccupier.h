#pragma once
// A placeholder window that keeps the window queue busy while something outside the queue is
// on screen: it stays open exactly as long as its proxy is active in the hierarchy.

#include "engine/core/Behaviour.h"

namespace zentorra {

class WindowQueueOccupier : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> myProxy;

    // Remembers the proxy and opens the placeholder at once (not through the queue).
    void SetProxyAndEnable(engine::GameObject& objectToProxy);

protected:
    void Update() override;
};

}  // namespace zentorra
