#pragma once
// Draws the particles of the ParticleSystem on its object as small square quads of the system's
// start size, fading out over their lifetime. Put it on an object at scale 1, so that the
// particles' local units are the plane's units.

#include "engine/ui/UIWidget.h"

namespace engine::fx {

class ParticleQuads : public Cloneable<ParticleQuads, ui::UIWidget> {
public:
    void Draw(ui::Painter& painter) override;
};

}  // namespace engine::fx
