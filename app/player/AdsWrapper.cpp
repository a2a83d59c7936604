#include "app/player/AdsWrapper.h"

#include "app/App.h"
#include "app/tracking/CurrencyTracker.h"

namespace zentorra {

bool AdsWrapper::IsPurchaser() {
    return PlayerIsPurchaser(App::Player());
}

}  // namespace zentorra
