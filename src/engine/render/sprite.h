#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace render {

class Texture;

/// A picture: a cheap value that may be empty. Names are "atlas/name".
class Sprite {
public:
    struct Data {
        std::string name;
        std::shared_ptr<Texture> texture;  // none for plain white
        engine::Box uv;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        engine::Insets slice;
        float pixelsPerUnit = 100;
    };

    Sprite() = default;
    /// A name that no atlas has is a reported failure, and gives the empty sprite.
    Sprite(const char* name) : Sprite(std::string(name)) {}
    Sprite(const std::string& name);
    explicit Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

    /// For optional art: empty, and no failure, when there is none.
    static Sprite Find(std::string_view name);
    /// The sprites whose names start with "atlas/prefix", in order of name.
    static std::vector<Sprite> FindAll(std::string_view prefix);
    /// A plain white square of one world unit, to be tinted.
    static Sprite White();
    /// From the bytes of a PNG, JPEG or QOI file; empty when they are not one.
    static Sprite Decode(std::string_view bytes, std::string name = {}, float pixelsPerUnit = 100);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// These throw for the empty sprite.
    const Data& Details() const;
    const std::string& Name() const { return Details().name; }
    /// In logical pixels.
    Vec2 Size() const { return Details().size; }
    Vec2 WorldSize() const { return Size() / Details().pixelsPerUnit; }
    /// In fractions of the size, from the bottom left.
    Vec2 Pivot() const { return Details().pivot; }
    Sprite WithPivot(Vec2 pivot) const;
    Sprite WithPixelsPerUnit(float pixelsPerUnit) const;

private:
    std::shared_ptr<const Data> _data;
};

}  // namespace render
