#pragma once
// A base for behaviours that set themselves up once and refresh on every "OnDataReady".

#include "engine/core/Behaviour.h"

namespace zentorra {

class OnDataReadySubscriber : public engine::Behaviour {
public:
    // Called by the notification centre; refreshes once the one-time set-up has run.
    void OnDataReady();

protected:
    // Registers for "OnDataReady", then runs the one-time set-up if it has not run.
    void Awake() final;
    virtual void DoAwake() {}
    virtual void DoOnDataReady() {}

private:
    bool _initialized = false;
};

}  // namespace zentorra
