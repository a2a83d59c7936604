#pragma once
// The free-spin controller's window templates, built in code and listed under the packed
// folder "prefabs/FreeSpinWindows": the start window (shown by the window queue, laid out for
// the persistent root), and, laid out on the machine screen, the status bar with its stars,
// the results window, the flying-stars panel, the additional-spins message, Casino's streak
// message, Quorin's respin indicator, the pick-a-chest screen (its chest a template of its
// own), Rara Ruva's star bar, the Zarovodu results panel and the Birthday choice panel.

namespace zentorra {

void RegisterFreeSpinTemplates();

}  // namespace zentorra
