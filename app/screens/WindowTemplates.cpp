/*
 * Gathers the template registrations of the monolith, update prompt, progress and offer windows
 * into one call, made in a fixed order.
 */
#include "app/screens/WindowTemplates.h"

#include "app/progress/ProgressWindowTemplates.h"
#include "app/update/UpdateAppPrompt.h"
#include "store/OfferWindowTemplates.h"
#include "ui/MonolithTemplates.h"

namespace zentorra {

void RegisterWindowTemplates() {
    RegisterMonolithTemplates();
    UpdateAppPrompt::RegisterTemplate();
    RegisterProgressWindowTemplates();
    RegisterOfferWindowTemplates();
}

}  // namespace zentorra
