/*
 * Stores atlases by name in a registry of the running engine and answers sprite lookups. Reads of
 * sprites first follow the chain of replacements to its last atlas, while AddSprite writes to the
 * atlas it is called on, so sprites added to an atlas that has a replacement stay out of sight
 * until the replacement is cleared. SetReplacement refuses cycles, which is what lets the walk
 * along the chain end.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine::ui {

namespace {
struct AtlasRegistry {
    std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> atlases;
};
}  // namespace

bool UIAtlas::SetReplacement(std::shared_ptr<UIAtlas> replacement) {
    // Walks the candidate's own chain before storing it. If A already stands for B,
    // B.SetReplacement(A) visits A, then B, meets itself and keeps its old replacement. A null
    // argument skips the loop and clears the replacement.
    for (const UIAtlas* at = replacement.get(); at != nullptr; at = at->replacement_.get()) {
        if (at == this) {
            log::Error("Atlas " + name_ + " cannot stand for itself through " +
                       replacement->name());
            return false;
        }
    }
    replacement_ = std::move(replacement);
    return true;
}

const UIAtlas& UIAtlas::Resolved() const {
    const UIAtlas* at = this;
    while (at->replacement_) at = at->replacement_.get();
    return *at;
}

void UIAtlas::AddSprite(AtlasSprite sprite) {
    // The key is copied out first because the sprite itself is moved in the next call.
    std::string key = sprite.name;
    sprites_.insert_or_assign(std::move(key), std::move(sprite));
}

const AtlasSprite* UIAtlas::GetSprite(std::string_view name) const {
    const UIAtlas& holder = Resolved();
    const auto found = holder.sprites_.find(name);
    // The pointer leads into the resolved atlas's map. Adding a sprite of the same name later
    // overwrites the entry in place, so a held pointer then shows the new data.
    return found != holder.sprites_.end() ? &found->second : nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> names;
    for (const auto& entry : Resolved().sprites_) names.push_back(entry.first);
    return names;
}

void UIAtlas::Register(std::shared_ptr<UIAtlas> atlas) {
    auto* registry = StaticState<AtlasRegistry>();
    if (registry == nullptr || !atlas) return;
    std::string key = atlas->name();
    registry->atlases.insert_or_assign(std::move(key), std::move(atlas));
}

std::shared_ptr<UIAtlas> UIAtlas::Find(std::string_view name) {
    auto* registry = StaticState<AtlasRegistry>();
    if (registry == nullptr) return nullptr;
    const auto found = registry->atlases.find(name);
    return found != registry->atlases.end() ? found->second : nullptr;
}

}  // namespace engine::ui
