/*
 * Finds the experience display by a fresh scene search on each call.
 */
#include "app/player/ExperienceDisplay.h"

#include "engine/core/Find.h"

namespace zentorra {

ExperienceDisplay* ExperienceDisplay::Find() {
    return engine::FindObjectOfType<ExperienceDisplay>();
}

}  // namespace zentorra
