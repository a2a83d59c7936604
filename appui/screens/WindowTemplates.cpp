/*
 * Runs the template registrations of the framework, the update window and the progress windows, in
 * that order.
 */
#include "appui/screens/WindowTemplates.h"

#include "appui/progress/ProgressWindowTemplates.h"
#include "appui/update/UpdateAppPrompt.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {

void RegisterWindowTemplates() {
    RegisterMonolithTemplates();
    UpdateAppPrompt::RegisterTemplate();
    RegisterProgressWindowTemplates();
}

}  // namespace zentorra
