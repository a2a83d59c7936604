#include "progression/SpecialsManager.h"

namespace zentorra {

bool SpecialsManager::IsActive(std::string_view) {
    return false;
}

}  // namespace zentorra
