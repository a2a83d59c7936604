#pragma once
// The one behaviour of a kind in the loaded scenes, cached per engine and looked for again once
// the cached one is gone; none, with the given warning, when the scene has none.

#include <string>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace zentorra {

template <class T>
T* CachedSceneInstance(const std::string& missingWarning) {
    struct Cache {
        engine::Ref<T> instance;
    };
    auto* cache = engine::StaticState<Cache>();
    if (cache == nullptr) return nullptr;
    if (!cache->instance) cache->instance = engine::Ref<T>(engine::FindObjectOfType<T>());
    if (!cache->instance) engine::log::Warning(missingWarning);
    return cache->instance.Get();
}

}  // namespace zentorra
