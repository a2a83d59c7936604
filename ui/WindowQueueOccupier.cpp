/*
 * Update deactivates the placeholder's own object once the proxy is destroyed, unset or inactive
 * in the hierarchy.
 */
#include "ui/WindowQueueOccupier.h"

namespace zentorra {

void WindowQueueOccupier::SetProxyAndEnable(engine::GameObject& objectToProxy) {
    myProxy = objectToProxy;
    gameObject().SetActive(true);
}

void WindowQueueOccupier::Update() {
    if (!myProxy || !myProxy->ActiveInHierarchy()) gameObject().SetActive(false);
}

}  // namespace zentorra
