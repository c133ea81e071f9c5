#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// An ordered list of sprites, looked up by index or by name. A lookup that misses gives the empty sprite.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::vector<render::Sprite> sprites) : _sprites(std::move(sprites)) {}

    int Count() const { return static_cast<int>(_sprites.size()); }
    render::Sprite operator[](int index) const;
    /// The first sprite of this name.
    render::Sprite GetSprite(std::string_view name) const;
    /// Each name once.
    std::vector<std::string> GetSpriteNames() const;
    /// -1 when the list does not hold it.
    int GetIndex(const render::Sprite& sprite) const;

    /// Becomes the obstacles of the journey that the player is in.
    void InitObstacleSprites();

    /// The mean red, green and blue of the sprite's pixels, with no alpha.
    static Color GetAvgColor(const render::Sprite& sprite);

private:
    std::vector<render::Sprite> _sprites;
};
