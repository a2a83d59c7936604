#include "app/screens/WindowTemplates.h"

#include "app/update/UpdateAppPrompt.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {

void RegisterWindowTemplates() {
    RegisterMonolithTemplates();
    UpdateAppPrompt::RegisterTemplate();
}

}  // namespace zentorra
