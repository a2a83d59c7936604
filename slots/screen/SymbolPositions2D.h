#pragma once
// A scene-wide registry of screen points that stand over the reels' cells, so that what another
// camera draws (an overlay of the machine screen) can be placed over a cell. Each reel opens a
// position strip and registers the cells of its second strip: point i of a strip is row i - 1.
// The points keep the screen position they took when anchored until RepositionStrips.

#include <memory>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "ui/anchor/WorldAnchors.h"

namespace zentorra {

class SymbolPositions2D : public MonoSingleton<SymbolPositions2D> {
public:
    class PositionStrip {
    public:
        engine::Ref<engine::GameObject> parent;
        std::vector<engine::Ref<engine::GameObject>> symbolPositions;
        std::vector<engine::Ref<engine::GameObject>> points;
        std::vector<engine::Ref<WorldToScreenSpaceAnchor>> anchors;

        // A "point" that anchors once over the cell, seen through `cam` when given (else the
        // camera of the point); it starts at the cell's local position.
        void Add(engine::GameObject& t, engine::ui::UICamera* cam);
    };

    // A new strip with its "strip" object under the registry.
    PositionStrip& CreateStrip();
    // The point over row y (-1 .. rows) of reel x; none, with an error log, past the strips or
    // when the point is gone.
    engine::GameObject* GetSymbolPosition(int x, int y) const;
    // Every point anchored again over its cell's current screen position.
    void RepositionStrips();
    std::size_t StripCount() const { return mReels.size(); }

private:
    // Each strip keeps its place when more are opened.
    std::vector<std::unique_ptr<PositionStrip>> mReels;
};

}  // namespace zentorra
