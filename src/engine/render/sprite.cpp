/*
 * Makes sprites from packed atlases and from encoded images. A lookup takes the part of the name
 * before the slash as the atlas, reads that atlas on first use and keeps it, so later lookups only
 * search a map. Sprites cut from one page share its texture, and the With methods build a changed
 * copy.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/archive.h"
#include "engine/render/texture.h"

namespace render {
namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

Vec2 ReadPair(const engine::Json& json) {
    const auto [x, y] = engine::FromJson<std::array<float, 2>>(json);
    return {x, y};
}

Atlas ReadAtlas(const std::string& atlasName) {
    const std::optional<std::string> text = assets::Read("art/" + atlasName + ".json");
    // An atlas without an index file counts as empty, so looking up its sprites finds nothing.
    if (!text) return {};
    const engine::Json index = engine::Json::Parse(*text);

    std::vector<std::shared_ptr<Texture>> pages;
    for (const engine::Json& page : index.At("pages").AsArray()) {
        pages.push_back(Texture::Packaged("art/" + page.AsString()));
    }

    Atlas atlas;
    for (const auto& [name, entry] : index.At("sprites").AsObject()) {
        const auto& page = pages.at(entry.At("page").AsInt());
        const auto [x, y, width, height] = engine::FromJson<std::array<float, 4>>(entry.At("rect"));
        const auto [left, top, right, bottom] = engine::FromJson<std::array<float, 4>>(entry.At("slice"));
        const std::string fullName = atlasName + "/" + name;
        // The rect's larger y goes into the first uv corner, which flips the sprite for boxes with
        // y up: a rect of 10, 20, 30, 40 on a 100 by 200 page gives (0.1, 0.3) and (0.4, 0.1).
        atlas[fullName] = Sprite(Sprite::Data{
            .name = fullName,
            .texture = page,
            .uv = {Vec2(x, y + height) / Vec2(page->size), Vec2(x + width, y) / Vec2(page->size)},
            .size = ReadPair(entry.At("size")),
            .pivot = ReadPair(entry.At("pivot")),
            .slice = {left, top, right, bottom},
            .pixelsPerUnit = entry.At("ppu").AsFloat(),
        });
    }
    return atlas;
}

const Atlas& AtlasOf(std::string_view spriteName) {
    static std::map<std::string, Atlas, std::less<>> atlases;

    // Without a slash, find gives npos and substr takes the whole name.
    const std::string_view name = spriteName.substr(0, spriteName.find('/'));
    auto found = atlases.find(name);
    // Empty atlases are kept too, so an absent file is looked for only once. Map entries stay put
    // when others are added, so references returned earlier remain valid.
    if (found == atlases.end()) found = atlases.emplace(name, ReadAtlas(std::string(name))).first;
    return found->second;
}

}  // namespace

Sprite::Sprite(const std::string& name) : Sprite(Find(name)) {
    if (!_data) engine::ReportFailure(fmt::format("There is no sprite \"{}\" in assets/art.", name));
}

Sprite Sprite::Find(std::string_view name) {
    const Atlas& atlas = AtlasOf(name);
    const auto found = atlas.find(name);
    return found == atlas.end() ? Sprite() : found->second;
}

std::vector<Sprite> Sprite::FindAll(std::string_view prefix) {
    std::vector<Sprite> sprites;
    for (const auto& [name, sprite] : AtlasOf(prefix)) {
        if (name.starts_with(prefix)) sprites.push_back(sprite);
    }
    return sprites;
}

Sprite Sprite::White() {
    static const Sprite white(Data{.name = "white", .size = {100, 100}});
    return white;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name, float pixelsPerUnit) {
    const Vec2i size = Bitmap::Decode(bytes).size;
    if (size.x == 0 || size.y == 0) return {};
    // The loader owns a copy of the bytes, since the view may be gone when the texture calls it.
    // It decodes afresh at each call; the decode above only serves to learn the size.
    const auto load = [file = std::string(bytes)](const Texture::Receive& receive) {
        Texture::Patch whole{{0, 0}, Bitmap::Decode(file)};
        receive(whole);
    };
    return Sprite(Data{
        .name = std::move(name),
        .texture = std::make_shared<Texture>(size, load),
        .uv = {{0, 1}, {1, 0}},
        .size = size,
        .pixelsPerUnit = pixelsPerUnit,
    });
}

const Sprite::Data& Sprite::Details() const {
    if (!_data) throw engine::Error("the empty sprite was used");
    return *_data;
}

Sprite Sprite::WithPivot(Vec2 pivot) const {
    // Works on a copy, so sprites already handed out keep their pivot; the texture is shared. The
    // empty sprite makes Details throw.
    Data data = Details();
    data.pivot = pivot;
    return Sprite(std::move(data));
}

Sprite Sprite::WithPixelsPerUnit(float pixelsPerUnit) const {
    Data data = Details();
    data.pixelsPerUnit = pixelsPerUnit;
    return Sprite(std::move(data));
}

}  // namespace render
