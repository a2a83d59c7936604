#pragma once
// The templates of the windows the out-of-credits run opens in the app's window queue: the
// out-of-credits banner and the consolation gift's popup.

namespace zentorra {

void RegisterOfferWindowTemplates();

}  // namespace zentorra
