/*
 * Subscribes first and sets up second, so an OnDataReady that arrives from inside DoAwake is
 * ignored, because _initialized is still false.
 */
#include "app/core/OnDataReadySubscriber.h"

#include "app/core/NotificationCenter.h"

namespace zentorra {

void OnDataReadySubscriber::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &OnDataReadySubscriber::OnDataReady);
    if (!_initialized) {
        DoAwake();
        _initialized = true;
    }
}

void OnDataReadySubscriber::OnDataReady() {
    if (_initialized) DoOnDataReady();
}

}  // namespace zentorra
