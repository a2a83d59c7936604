#pragma once
// An atlas: named sprites cut from one picture. The game ships no art, so atlases are built in
// code with the sprites' sizes and borders; a sprite without art draws as a placeholder tile
// named by it. An atlas can stand for another one (a reference atlas): it then answers with
// the sprites of its replacement.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::ui {

struct AtlasSprite {
    std::string name;
    // In the atlas picture's pixels, y down from the top edge.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // The nine-slice borders in pixels.
    float borderLeft = 0;
    float borderRight = 0;
    float borderTop = 0;
    float borderBottom = 0;
};

class UIAtlas {
public:
    explicit UIAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool premultipliedAlpha() const { return premultipliedAlpha_; }
    void SetPremultipliedAlpha(bool premultiplied) { premultipliedAlpha_ = premultiplied; }
    // The picture, when there is one; sprites are cut from it by their rectangles.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

    // A reference atlas answers with its replacement's sprites (a cycle is refused).
    const std::shared_ptr<UIAtlas>& replacement() const { return replacement_; }
    bool SetReplacement(std::shared_ptr<UIAtlas> replacement);
    // The atlas that really holds the sprites.
    const UIAtlas& Resolved() const;

    void AddSprite(AtlasSprite sprite);
    const AtlasSprite* GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return GetSprite(name) != nullptr; }
    std::vector<std::string> GetListOfSprites() const;

    // The running engine's atlases by name (a later registration of a name replaces it).
    static void Register(std::shared_ptr<UIAtlas> atlas);
    static std::shared_ptr<UIAtlas> Find(std::string_view name);

private:
    std::string name_;
    bool premultipliedAlpha_ = false;
    std::shared_ptr<const Texture> texture_;
    std::shared_ptr<UIAtlas> replacement_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

}  // namespace engine::ui
