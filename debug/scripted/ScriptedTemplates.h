#pragma once
// The scripted kit's element templates and the scripted panel's template, registered at their
// packed paths. The panel's template lays out the window (parked at the top left, opened in the
// middle), its scrolling contents, the overlays the handlers show and the quit countdown.

namespace zentorra::debug {

void RegisterScriptedTemplates();

}  // namespace zentorra::debug
