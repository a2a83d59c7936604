/*
 * Disables the object's BoxCollider on start; without one, nothing happens.
 */
#include "debug/FreeSpinsZeroCheat.h"

#include "engine/ui/BoxCollider.h"

namespace zentorra::debug {

void FreeSpinsZeroCheat::Start() {
    if (auto* collider = GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(false);
}

}  // namespace zentorra::debug
