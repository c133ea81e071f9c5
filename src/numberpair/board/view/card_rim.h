#pragma once

#include "engine/render/renderer.h"

namespace numberpair {

/// Keeps the card's rim and shadow around its sheet, whatever size the game world gives the sheet.
class CardRim : public engine::Component {
public:
    struct Refs {
        /// The sheet hangs from its top edge, and the rim is its child.
        engine::Ref<render::SpriteRenderer> sheet, rim;
        float margin = 0;
    };

    explicit CardRim(Refs refs) : _refs(refs) {}

    void Layout() override {
        const Vec2 size = _refs.sheet->Size();
        _refs.rim->SetSize(size + 2 * _refs.margin);
        _refs.rim->SetLocalPosition({0, -size.y / 2});
    }

private:
    Refs _refs;
};

}  // namespace numberpair
