#pragma once
// A widget that draws a picture in memory (a downloaded image, a render target) over its
// rectangle, or a part of it (uvRect, 0-1 with y down).

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

class UITexture : public Cloneable<UITexture, UIWidget> {
public:
    static constexpr const char* kDefaultShader = "Unlit/Transparent Colored";

    const std::shared_ptr<const Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<const Texture> texture);
    // A plain white picture, for widgets that only show their colour.
    static std::shared_ptr<const Texture> WhiteTexture();

    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect rect);
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    // The picture's size in pixels times the part of it shown.
    void MakePixelPerfect() override;
    void Draw(Painter& painter) override;

private:
    std::shared_ptr<const Texture> mainTexture_;
    Rect uvRect_{0, 0, 1, 1};
    std::string shader_ = kDefaultShader;
};

}  // namespace engine::ui
