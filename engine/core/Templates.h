#pragma once
// Templates: factories registered by resource path ("Prefabs/Monolith") that build a new copy
// of an object tree, and copies of live objects.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handler.h"

namespace engine {

// Fills the root it is given: its name (preset to the last part of the path), tag, layer,
// active flag, components and children.
using TemplateFactory = std::function<void(GameObject& root)>;

class TemplateStore {
public:
    // A second registration of a path replaces the first.
    void Register(std::string path, TemplateFactory factory);
    const TemplateFactory* Find(std::string_view path) const;
    void Clear() { factories_.clear(); }

private:
    detail::StringMap<TemplateFactory> factories_;
};

void RegisterTemplate(std::string path, TemplateFactory factory);
bool HasTemplate(std::string_view path);

// A new copy of the template, top-level (in the scene being built, else the active scene) or
// under parent. Its behaviours wake after the factory returns, before this returns.
// nullptr, with an error log, when there is no template at that path or the factory throws.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

// A copy of a live object and its subtree: name, tag, layer, active flags and every component
// that can be copied (see Cloneable); a component that cannot is left out with an error log.
// Routines, delayed calls and the engine's state are not copied: the copy wakes as a new object.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
