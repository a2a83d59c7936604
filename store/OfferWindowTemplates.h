#pragma once
// The templates of the windows the out-of-credits run opens in the app's window queue: the
// out-of-credits banner, the consolation gift's popup, the run's queue entry, the big
// spender's reward window and the advert window.

namespace zentorra {

void RegisterOfferWindowTemplates();

}  // namespace zentorra
