/*
 * Finds the picture for a sprite name and remembers the answer, including the answer that there is
 * none. The folder, the painters and the remembered answers sit in one Art object that the static
 * methods share. Changing the folder or adding a painter discards the answers, so doing either
 * between frames means pictures are made again.
 */
#include "engine/render/SpriteArt.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine::render {
namespace {

struct Kept {
    std::shared_ptr<const Texture> picture;  // null: the sprite has none
    bool drawn = false;
};

struct Art {
    std::filesystem::path folder;
    std::vector<SpriteArt::Painter> painters;
    std::map<std::string, Kept, std::less<>> pictures;
};

Art& State() {
    static Art art;
    return art;
}

// A file name is the sprite's own name: one that could leave the folder is not looked up.
bool NamesAFile(std::string_view sprite) {
    // A NUL is refused because the system would end the path there and lose the ".png". A refused
    // name is still offered to the painters.
    return !sprite.empty() && sprite != "." && sprite != ".." &&
           sprite.find_first_of("/\\") == std::string_view::npos &&
           sprite.find('\0') == std::string_view::npos;
}

std::shared_ptr<const Texture> FromFile(const std::filesystem::path& folder,
                                        std::string_view sprite) {
    if (folder.empty() || !NamesAFile(sprite)) return nullptr;
    const std::filesystem::path file = folder / (std::string(sprite) + ".png");
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing, so a sprite without a
    // file passes silently on to the painters.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto picture = std::make_shared<Texture>();
    if (!in.bad() && picture->LoadImage(bytes)) return picture;
    log::Error("The picture " + file.string() + " cannot be read: the sprite " +
               std::string(sprite) + " draws as its tile");
    return nullptr;
}

Kept Make(const Art& art, std::string_view sprite) {
    // The first hit wins, so a readable file keeps the painters from being asked. An empty Texture
    // counts as not knowing the sprite, and the next painter gets its turn.
    if (auto picture = FromFile(art.folder, sprite)) return Kept{std::move(picture), false};
    for (const SpriteArt::Painter& painter : art.painters) {
        if (std::optional<Texture> drawn = painter(sprite); drawn && !drawn->Empty()) {
            return Kept{std::make_shared<const Texture>(std::move(*drawn)), true};
        }
    }
    return Kept{};
}

}  // namespace

void SpriteArt::SetFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
    State().pictures.clear();
}

void SpriteArt::AddPainter(Painter painter) {
    State().painters.push_back(std::move(painter));
    State().pictures.clear();
}

// Sprites without a picture are forgotten too, since a painter that declined before may know them
// now. Pictures read from files stay.
void SpriteArt::ForgetDrawn() {
    std::erase_if(State().pictures,
                  [](const auto& entry) { return entry.second.drawn || !entry.second.picture; });
}

void SpriteArt::Reset() {
    State() = Art{};
}

// The reference points into the kept entries and dies when its entry is dropped; copy the
// shared_ptr to hold a picture beyond that.
const std::shared_ptr<const Texture>& SpriteArt::Picture(std::string_view sprite) {
    static const std::shared_ptr<const Texture> none;
    Art& art = State();
    if (art.folder.empty() && art.painters.empty()) return none;
    auto found = art.pictures.find(sprite);
    if (found == art.pictures.end()) {
        found = art.pictures.emplace(std::string(sprite), Make(art, sprite)).first;
    }
    return found->second.picture;
}

}  // namespace engine::render
