#pragma once
// Plugs the store into the application core: its purchases component goes first in the app's
// component list. Call once per engine, before the first scene is loaded.

namespace zentorra {

void InstallStore();

}  // namespace zentorra
