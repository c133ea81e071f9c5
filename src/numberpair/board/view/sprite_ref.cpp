/*
 * Holds a list of sprites that can be looked up by index or name, refilled from the current
 * journey, or averaged to a colour. Lookups that fail give an empty sprite instead of an error, so
 * callers have to test the result.
 */
#include "numberpair/board/view/sprite_ref.h"

#include "data/user_profile_data.h"
#include "engine/render/texture.h"
#include "events/journey/journey_controller.h"
#include "toolkit/collections/list_ext.h"

render::Sprite SpriteRef::operator[](int index) const {
    return toolkit::IsIndexOf(_sprites, index) ? _sprites[index] : render::Sprite();
}

render::Sprite SpriteRef::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _sprites, [name](const render::Sprite& sprite) { return sprite && sprite.Name() == name; });
    return found != _sprites.end() ? *found : render::Sprite();
}

std::vector<std::string> SpriteRef::GetSpriteNames() const {
    std::vector<std::string> names;
    for (const render::Sprite& sprite : _sprites) {
        // Skips empty sprites and repeated names, so positions here need not match sprite indexes.
        if (sprite && !toolkit::Contains(names, sprite.Name())) names.push_back(sprite.Name());
    }
    return names;
}

int SpriteRef::GetIndex(const render::Sprite& sprite) const {
    return toolkit::IndexOf(_sprites, sprite);
}

void SpriteRef::InitObstacleSprites() {
    // Cleared first, so without journey data the list ends up empty and not stale.
    _sprites.clear();
    if (const auto journey = JourneyController::GetJourneyLevelData(UserProfileData::Ins().currentJourneyEvent)) {
        _sprites.assign(journey->obstacleSet.begin(), journey->obstacleSet.end());
    }
}

Color SpriteRef::GetAvgColor(const render::Sprite& sprite) {
    const render::Sprite::Data& data = sprite.Details();
    if (!data.texture || !data.texture->load) return Color::Clear();

    // Reads the entire atlas on each call, however small the sprite.
    const render::Bitmap atlas = data.texture->ReadWhole();
    const auto toPixels = [&](Vec2 uv) {
        return glm::clamp(Vec2i(glm::round(uv * Vec2(atlas.size))), {0, 0}, atlas.size);
    };
    // Flipped sprites can have `min` above `max`; sorting the corners keeps the loops running
    // forward.
    const Vec2i from = toPixels(glm::min(data.uv.min, data.uv.max)), to = toPixels(glm::max(data.uv.min, data.uv.max));
    const int count = (to.x - from.x) * (to.y - from.y);
    if (count == 0) return Color::Clear();

    glm::dvec3 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const render::Rgba pixel = atlas.pixels[y * atlas.size.x + x];
            sum += glm::dvec3(pixel.r, pixel.g, pixel.b);
        }
    }
    // Rounded down to a whole byte value: a mean of 250.25 becomes 250 / 255.
    const Vec3 mean = glm::floor(sum / static_cast<double>(count)) / 255.0;
    // Alpha is 0, so a caller must set it before the colour can be seen.
    return {mean.r, mean.g, mean.b, 0};
}
