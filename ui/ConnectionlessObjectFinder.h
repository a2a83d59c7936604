#pragma once
// A scene object whose children are windows of the scene: the rewarded-video prompt waits
// while any of them is open.

#include "app/core/MonoSingleton.h"

namespace zentorra {

class ConnectionlessObjectFinder : public MonoSingleton<ConnectionlessObjectFinder> {
public:
    // Whether any child window is active in the hierarchy.
    bool AnyWindowOpen() const;
};

}  // namespace zentorra
