#pragma once
// A machine's bundle file: one zip of flat entries, the machine's definition "<name>.json" and
// its pictures as PNGs (the logo named after the machine, the atlases' sheets beside their
// sprite tables). A bundle with an entry in a folder (or climbing out of one), over the size
// cap, or whose definition is missing, refused or of another machine is refused whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "lobby/catalogue/MachineBundle.h"

namespace zentorra {

class BundleArchive {
public:
    // An atlas from its sprite table ({"sprites": [{"name", "x", "y", "width", "height"}]})
    // over its sheet; nothing for a table that does not read.
    static std::shared_ptr<engine::ui::UIAtlas> ReadAtlas(
        const std::string& name, std::string_view spriteTable,
        std::shared_ptr<const engine::Texture> sheet);

    // The most a bundle may hold, unpacked.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // The bundle, or the reason it was refused.
    static std::variant<std::shared_ptr<const MachineBundle>, std::string> Read(
        std::string_view bytes, const std::string& name, std::int32_t version);
};

}  // namespace zentorra
