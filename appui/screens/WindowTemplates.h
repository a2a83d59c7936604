#pragma once
// Every window template of the framework and the app screens, with the persistent UI root's:
// registered once per engine, before the first window is asked for. The product's start hook
// calls it (the tests call it themselves).

namespace zentorra {

void RegisterWindowTemplates();

}  // namespace zentorra
