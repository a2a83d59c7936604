/*
 * Keeps a root across scene loads only if its Awake finds no other Monolith; otherwise it destroys
 * its own object.
 */
#include "ui/Monolith.h"

namespace zentorra {

void Monolith::Awake() {
    for (const Monolith* other : engine::FindObjectsOfType<Monolith>(true)) {
        if (other != this) {
            engine::Destroy(gameObject());
            return;
        }
    }
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace zentorra
