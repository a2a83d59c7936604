#pragma once
// Puts the VIP programme's and the scratch card's windows into the store: the status window after
// a purchase, the help window behind the bar's "?", the bar's preview of the selected package,
// and the purchase's scratch card after its receipts; the VIP bonus the store's rows show is the
// VIP table's. Registers their templates and the store's hooks into them. Call once per engine,
// before the store is first built.

namespace zentorra {

void InstallStoreVipWindows();

}  // namespace zentorra
