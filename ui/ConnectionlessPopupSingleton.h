#pragma once
// A base for windows that want a static instance: the window the popup manager holds, looked
// up again once its object is gone.

#include "engine/loop/Engine.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {

template <class T>
class ConnectionlessPopupSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        State* state = engine::StaticState<State>();
        if (state == nullptr) return nullptr;
        if (!state->instance) state->instance = ConnectionlessPopupManager::GetWindow<T>();
        return state->instance.Get();
    }

private:
    struct State {
        engine::Ref<T> instance;
    };
};

}  // namespace zentorra
