/*
 * Turns the bytes of a zip into a MachineBundle, or into a short text saying why it was refused.
 * Read unpacks the entries into memory, then takes the definition, then the pictures and last the
 * sprite tables, since a table needs the texture already loaded from the picture with the same
 * stem. The first failure ends the read, and the half-built bundle goes with it. ReadAtlas is a
 * separate step because it also serves sprite tables that do not come from a zip.
 */
#include "lobby/catalogue/BundleArchive.h"

#include <zip.h>

#include <map>
#include <span>

#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAtlas.h"
#include "lobby/catalogue/LevelCatalogue.h"

namespace zentorra {
namespace {

struct ArchiveCloser {
    // zip_discard closes without writing anything back, and also frees the source the archive took
    // over.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool IsFlatName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::string Stem(std::string_view name) {
    // Cuts at the last dot: "a.b.png" gives "a.b", and a name without a dot is kept whole.
    return std::string(name.substr(0, name.rfind('.')));
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::variant<std::shared_ptr<const MachineBundle>, std::string> BundleArchive::Read(
    std::string_view bytes, const std::string& name, std::int32_t version) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from bytes without copying or freeing
    // them, so they must stay valid until the archive closes at the end of Read.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) return std::string("not a zip");
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // A failed open does not take the source over, so it is freed here; after a good open the
        // archive owns it.
        zip_source_free(source);
        zip_error_fini(&error);
        return std::string("not a zip");
    }
    auto bundle = std::make_shared<MachineBundle>();
    bundle->name = name;
    bundle->version = version;
    std::size_t total = 0;
    std::map<std::string, std::string> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            stat.name == nullptr) {
            return std::string("an unreadable entry");
        }
        const std::string entry = stat.name;
        if (!IsFlatName(entry)) return "a path entry \"" + entry + "\"";
        total += static_cast<std::size_t>(stat.size);
        // Tested on the declared sizes before the entry's buffer is allocated: after 10 MiB, an
        // entry of 7 MiB brings 17 MiB and is refused, while exactly 16 MiB passes.
        if (total > kMaxBytes) return std::string("over the size cap");
        std::unique_ptr<zip_file_t, EntryCloser> file(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file) return "an unreadable entry \"" + entry + "\"";
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        if (zip_fread(file.get(), content.data(), stat.size) !=
            static_cast<zip_int64_t>(stat.size)) {
            return "a short entry \"" + entry + "\"";
        }
        entries[entry] = std::move(content);
    }
    const auto definitionEntry = entries.find(name + ".json");
    if (definitionEntry == entries.end()) return std::string("no definition");
    const auto json = engine::Json::Parse(definitionEntry->second);
    bundle->definition = json ? LevelDefinitionFromJson(*json) : nullptr;
    // The definition must name the machine that was asked for, so a bundle stored under another
    // machine's name is not taken for it.
    if (!bundle->definition || bundle->definition->levelName != name) {
        return std::string("a definition the build cannot play");
    }
    for (const auto& [entry, content] : entries) {
        if (!EndsWith(entry, ".png")) continue;
        auto texture = std::make_shared<engine::Texture>();
        const auto* data = reinterpret_cast<const std::uint8_t*>(content.data());
        if (!texture->LoadImage(std::span<const std::uint8_t>(data, content.size()))) {
            return "a picture that does not load \"" + entry + "\"";
        }
        bundle->textures[Stem(entry)] = std::move(texture);
    }
    for (const auto& [entry, content] : entries) {
        if (!EndsWith(entry, ".json") || entry == name + ".json") continue;
        const std::string atlasName = Stem(entry);
        // "x_symbols.json" is paired with the texture from "x_symbols.png". With no such picture a
        // null sheet goes in, ReadAtlas returns null and the whole bundle is refused.
        const auto sheet = bundle->textures.find(atlasName);
        auto atlas = ReadAtlas(atlasName, content,
                               sheet != bundle->textures.end() ? sheet->second : nullptr);
        if (!atlas) return "a sprite table that does not read \"" + entry + "\"";
        bundle->atlases[atlasName] = std::move(atlas);
    }
    return std::shared_ptr<const MachineBundle>(std::move(bundle));
}

std::shared_ptr<engine::ui::UIAtlas> BundleArchive::ReadAtlas(
    const std::string& name, std::string_view spriteTable,
    std::shared_ptr<const engine::Texture> sheet) {
    const auto table = engine::Json::Parse(spriteTable);
    const engine::Json* sprites = table ? table->Find("sprites") : nullptr;
    const engine::JsonArray* list = sprites != nullptr ? sprites->AsArray() : nullptr;
    if (list == nullptr || !sheet) return nullptr;
    auto atlas = std::make_shared<engine::ui::UIAtlas>(name);
    atlas->SetTexture(std::move(sheet));
    // An empty list gives an atlas without sprites, but one row lacking its name or a number drops
    // the whole atlas.
    for (const engine::Json& row : *list) {
        engine::ui::AtlasSprite sprite;
        const engine::Json* spriteName = row.Find("name");
        const auto text = spriteName != nullptr ? spriteName->AsString() : std::nullopt;
        if (!text) return nullptr;
        sprite.name = std::string(*text);
        // Each key is paired with the address of its field, so the write below lands in sprite.
        for (auto [key, field] :
             {std::pair{"x", &sprite.x}, std::pair{"y", &sprite.y},
              std::pair{"width", &sprite.width}, std::pair{"height", &sprite.height}}) {
            const engine::Json* value = row.Find(key);
            const auto number = value != nullptr ? value->AsFloat() : std::nullopt;
            if (!number) return nullptr;
            *field = *number;
        }
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

}  // namespace zentorra
