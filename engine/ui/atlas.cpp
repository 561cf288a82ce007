/*
 * Reads sprite sheets and finds the piece of a picture that a named sprite draws. parse() turns
 * the JSON into a map of checked rectangles, dropping bad entries one at a time, and
 * asset_loader() hands it to the resource system. find_sprite_frame() looks for a loose picture
 * first, then for the packed sheet, and there checks the rectangle against the real picture, whose
 * size parse() does not know.
 */
#include "engine/ui/atlas.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/files/json_depth.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace {

using nlohmann::json;

// Four whole numbers that fit an int.
std::optional<std::array<int, 4>> four_ints(const json& j) {
    if (!j.is_array() || j.size() != 4) return std::nullopt;
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number_integer()) return std::nullopt;
        const auto v = j[i].get<std::int64_t>();
        // The upper bound keeps later int sums such as x + width at 2,000,000 or less, so they
        // cannot overflow. Zero passes here; read_sprite() refuses it for width and height.
        if (v < 0 || v > 1'000'000) return std::nullopt;
        out[i] = int(v);
    }
    return out;
}

std::optional<UIAtlasSprite> read_sprite(const json& entry, const std::string& file,
                                         const std::string& name) {
    // contains() has to come first, because operator[] on a const json must not be given a key
    // that is absent.
    const auto rect = entry.contains("rect") ? four_ints(entry["rect"]) : std::nullopt;
    if (!rect || (*rect)[2] == 0 || (*rect)[3] == 0) {
        log_errorf("{}: sprite \"{}\" has no rectangle of four whole numbers of some size", file, name);
        return std::nullopt;
    }
    UIAtlasSprite s{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    if (entry.contains("border")) {
        const auto border = four_ints(entry["border"]);
        // The order is left, bottom, right, top, so entries 0 and 2 share the width and 1 and 3
        // the height. A border of 20 on each side takes 40 of a 64 pixel sprite and fits; borders
        // that use up the whole size are allowed too.
        if (!border || (*border)[0] + (*border)[2] > s.width || (*border)[1] + (*border)[3] > s.height) {
            log_errorf("{}: the border of sprite \"{}\" does not fit its rectangle", file, name);
            return std::nullopt;
        }
        s.border_left = (*border)[0];
        s.border_bottom = (*border)[1];
        s.border_right = (*border)[2];
        s.border_top = (*border)[3];
    }
    return s;
}

bool has_resource_file(const std::string& path) {
    for (const auto& root : resource_folders()) {
        auto file = resolve_inside(root, path);
        // The error_code overload does not throw; a path that cannot be examined counts as not
        // there, and the next root is tried.
        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec)) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::parse(std::span<const std::uint8_t> bytes, const std::string& file) {
    if (json_nests_deeper_than(bytes, 8)) {
        log_errorf("{}: nests too deep to be an atlas", file);
        return nullptr;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next test catches.
    const json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        log_errorf("{}: not an atlas (a JSON object with a list \"sprites\")", file);
        return nullptr;
    }
    if (doc["sprites"].size() > kMaxSprites) {
        log_errorf("{}: more than {} sprites", file, kMaxSprites);
        return nullptr;
    }
    auto atlas = std::make_shared<UIAtlas>();
    for (const json& entry : doc["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            log_errorf("{}: a sprite without a name is left out", file);
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        // Only sprites that were read successfully are in the map, so a name whose first entry was
        // broken can still be filled by a later one.
        if (atlas->m_sprites.contains(name)) {
            log_errorf("{}: sprite \"{}\" is named twice; the first one stays", file, name);
            continue;
        }
        if (auto s = read_sprite(entry, file, name)) atlas->m_sprites.emplace(name, *s);
    }
    // An atlas whose entries were all refused is returned empty; null is kept for a file that is
    // unusable as a whole.
    return atlas;
}

const AssetLoader<UIAtlas>& UIAtlas::asset_loader() {
    static const AssetLoader<UIAtlas> loader{
        "atlas", {".atlas.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return parse(bytes, source.path.filename().string());
        }};
    return loader;
}

const UIAtlasSprite* UIAtlas::find(const std::string& sprite) const {
    const auto it = m_sprites.find(sprite);
    // The pointer refers into the map, so it is good only while the atlas lives.
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::optional<UISpriteFrame> find_sprite_frame(const std::string& atlas, const std::string& sprite) {
    if (atlas.empty() || sprite.empty()) return std::nullopt;
    const std::string folder = std::string(UISprite::atlas_folder) + "/";
    // The file test needs the ending, while load() is given the path without it. A loose picture
    // wins over a sprite of the same name in the packed sheet.
    if (has_resource_file(folder + atlas + "/" + sprite + ".png")) {
        auto picture = Resources::load<Texture>(folder + atlas + "/" + sprite);
        if (!picture) return std::nullopt;
        const Vec2 size(float(picture->width()), float(picture->height()));
        return UISpriteFrame{std::move(picture), Vec4(0, 0, 1, 1), size, Vec4(0.0f)};
    }
    if (!has_resource_file(folder + atlas + ".atlas.json")) return std::nullopt;
    const auto sheet = Resources::load<UIAtlas>(folder + atlas);
    const UIAtlasSprite* s = sheet ? sheet->find(sprite) : nullptr;
    if (!s) return std::nullopt;
    // The sheet and its picture share one path; the type given to load() tells them apart.
    auto picture = Resources::load<Texture>(folder + atlas);
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return std::nullopt;
    const float w = float(picture->width()), h = float(picture->height());
    if (s->x + s->width > picture->width() || s->y + s->height > picture->height()) {
        log_errorf("atlas {}: sprite \"{}\" reaches outside its {}x{} picture", atlas, sprite,
                   picture->width(), picture->height());
        return std::nullopt;
    }
    // Rectangles count y from the top and uv from the bottom, so the sprite's lower edge, y +
    // height, is what gets flipped. In a 128x64 picture, x 16, y 8, 32x16 gives (0.125, 1 - 24/64
    // = 0.625, 0.25, 0.25).
    const Vec4 uv(float(s->x) / w, 1.0f - float(s->y + s->height) / h, float(s->width) / w,
                  float(s->height) / h);
    const Vec4 border(float(s->border_left), float(s->border_bottom), float(s->border_right),
                      float(s->border_top));
    return UISpriteFrame{std::move(picture), uv, Vec2(float(s->width), float(s->height)), border};
}

}  // namespace engine
