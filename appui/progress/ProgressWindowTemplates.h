#pragma once
// The window templates of the save-progress, restore-progress, restore-success and e-mail
// windows, opened by class through the popup manager.

namespace zentorra {

void RegisterProgressWindowTemplates();

}  // namespace zentorra
