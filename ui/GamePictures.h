#pragma once
// The game's pictures for sprites that ship no art: files under the data's "art" folder first,
// then the pictures drawn in code for cards, chips, coins and the reels' symbols. Sprites of
// neither kind keep their labelled tiles. Called once at start, by either product.

namespace zentorra {

void InstallGamePictures();

}  // namespace zentorra
