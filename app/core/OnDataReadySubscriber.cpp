#include "app/core/OnDataReadySubscriber.h"

#include "app/core/NotificationCenter.h"

namespace zentorra {

void OnDataReadySubscriber::Awake() {
    Answers("OnDataReady", &OnDataReadySubscriber::OnDataReady);
    if (NotificationCenter* centre = NotificationCenter::DefaultCenter()) {
        centre->AddObserver(Self(), "OnDataReady");
    }
    if (!_initialized) {
        DoAwake();
        _initialized = true;
    }
}

void OnDataReadySubscriber::OnDataReady() {
    if (_initialized) DoOnDataReady();
}

}  // namespace zentorra
