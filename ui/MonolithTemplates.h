#pragma once
// The templates of the persistent UI root ("Prefabs/Monolith") and of the framework's own
// windows ("prefabs/MonolithWindows/<class>"). Registered once per engine, before the first
// window is asked for (the app's start does it; tests call it themselves).

namespace zentorra {

void RegisterMonolithTemplates();

}  // namespace zentorra
