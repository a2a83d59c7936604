/*
 * Sets the folder for sprite art, then adds the card painter followed by the symbol painter.
 */
#include "ui/GamePictures.h"

#include "engine/render/SpriteArt.h"
#include "engine/storage/Resources.h"
#include "ui/CardPictures.h"
#include "ui/SymbolPictures.h"

namespace zentorra {

void InstallGamePictures() {
    using engine::render::SpriteArt;
    const auto root = engine::Resources::Root();
    // An empty root stays empty; appending to it would give the relative path "art".
    SpriteArt::SetFolder(root.empty() ? root : root / "art");
    SpriteArt::AddPainter(DrawCardPicture);
    SpriteArt::AddPainter(&SymbolPictures::Draw);
}

}  // namespace zentorra
