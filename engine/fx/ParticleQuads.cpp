/*
 * Emits one untextured-by-default quad per particle, centred on its position, with the widget's
 * own alpha applied on top of the particle's.
 */
#include "engine/fx/ParticleQuads.h"

#include "engine/ui/Painter.h"
#include "engine/ui/ParticleSystem.h"

namespace engine::fx {

void ParticleQuads::Draw(ui::Painter& painter) {
    const auto* system = GetComponent<ui::ParticleSystem>();
    if (system == nullptr) return;
    const float half = system->startSize / 2;
    const ui::QuadArt art;
    for (const auto& particle : system->particles()) {
        // The share of life left scales the alpha: age 0.5 of lifetime 2 gives 0.75. A lifetime of
        // zero or less gives 0, which also avoids the division.
        const float left = particle.lifetime > 0 ? 1 - particle.age / particle.lifetime : 0.0F;
        const ui::Color color =
            ui::WithAlpha(particle.color, particle.color.a * finalAlpha() * left);
        const ui::Vec2 p = particle.position;
        ui::LocalQuad quad;
        quad.corners = {ui::Vec2{p.x - half, p.y + half}, ui::Vec2{p.x + half, p.y + half},
                        ui::Vec2{p.x + half, p.y - half}, ui::Vec2{p.x - half, p.y - half}};
        quad.colors = {color, color, color, color};
        painter.AddQuad(quad, art);
    }
}

}  // namespace engine::fx
