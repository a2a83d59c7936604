/*
 * Routes clicks of the support buttons to the FAQ, conversation and e-mail calls, and sets the
 * conversation button's visibility on each enable.
 */
#include "ads/SupportButtons.h"

#include "ads/EmailSupport.h"
#include "ads/HelpshiftPlugin.h"
#include "engine/core/GameObject.h"

namespace zentorra {

void SupportButton::Awake() {
    if (!button) return;
    const engine::Ref<SupportButton> self(this);
    // The handler holds a checked reference, so a click after this component is destroyed does
    // nothing.
    button->onClick.Add([self] {
        if (self) self->OnClick();
    });
}

void ButtonOpenFAQs::OnClick() {
    HelpshiftPlugin::ShowFAQs();
}

void ButtonOpenHelpShift::OnClick() {
    HelpshiftPlugin::ShowSupport();
}

void OpenEmailButton::OnClick() {
    EmailSupport::OpenEmail(SubjectDetail, Body);
}

void ToggleHelpShift::OnEnable() {
    if (helpShiftButton) helpShiftButton->SetActive(ShowHelpShift());
}

}  // namespace zentorra
