#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

namespace ui {

/// Where a partly filled image starts from. The radial fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A sprite that fills its rectangle; a sliced one keeps its corners. It takes no touches: see `PointerHandler`.
class Image : public render::SpriteView {
public:
    explicit Image(render::Sprite sprite = {}, Color color = {});

    engine::Ref<Rect> GetRect() const { return _rect; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    /// Fits the sprite inside the rectangle without stretching it.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Scales the corners of a sliced sprite. They also shrink by themselves where they would not fit.
    void SetSliceScale(float scale) { _sliceScale = scale; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = engine::Clamp01(amount); }
    void SetFillFrom(FillFrom from) { _fillFrom = from; }

    void Paint(render::Painter& painter) override;

protected:
    void OnAttach() override { _rect = GetOrAddComponent<Rect>(); }

private:
    engine::Ref<Rect> _rect;
    float _sliceScale = 1, _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    bool _preserveAspect = false;
};

/// A child object with an image. A place of no size takes the sprite's own.
engine::Ref<Image> AddImage(const engine::Ref<engine::Node>& parent, std::string name, render::Sprite sprite,
                            Place place = {}, Color color = {});

}  // namespace ui
