/*
 * Checks the screen's proportions on every update and, when they switch between portrait and
 * landscape, applies the matching set of positions, scales, sizes and grid line lengths. Entries
 * whose target is unset are skipped.
 */
#include "blackjack/tournaments/TournamentLayout.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace zentorra::blackjack {

void TournamentLayout::OnEnable() {
    // Forgetting the last orientation forces a full apply on activation, even if the screen has
    // not turned.
    known_ = false;
    Update();
}

void TournamentLayout::Update() {
    // A square screen counts as landscape.
    const bool portrait = engine::ui::Screen::height() > engine::ui::Screen::width();
    if (known_ && portrait == portrait_) return;
    known_ = true;
    portrait_ = portrait;
    Apply(portrait);
}

void TournamentLayout::Apply(bool portrait) {
    for (const Place& place : places) {
        if (place.object) {
            engine::ui::Transform::Of(*place.object)
                .SetLocalPosition(portrait ? place.portrait : place.landscape);
        }
    }
    for (const Scale& scale : scales) {
        if (scale.object) {
            engine::ui::Transform::Of(*scale.object)
                .SetLocalScale(portrait ? scale.portrait : scale.landscape);
        }
    }
    for (const Size& size : sizes) {
        if (!size.widget) continue;
        const engine::ui::Vec2 shown = portrait ? size.portrait : size.landscape;
        size.widget->SetDimensions(shown.x, shown.y);
    }
    for (const Lines& line : lines) {
        if (!line.grid) continue;
        // The line length is set first because Reposition lays the cells out with it.
        line.grid->maxPerLine = portrait ? line.portrait : line.landscape;
        line.grid->Reposition();
    }
}

}  // namespace zentorra::blackjack
