/*
 * Puts rectangles on pages, one page at a time. Arrange first gives each rectangle that is too
 * large for a shared page its own page, then lets FillTightly fill a page from the rest, and
 * repeats with those left over. The id of an stbrp_rect carries the rectangle's index in the
 * input, since later rounds pack only some of them.
 */
#include "layout.h"

#include <algorithm>

// The library's own sort is not stable, and the same art must give the same atlas everywhere.
#define STBRP_SORT(rectangles, count, size, compare) \
    std::stable_sort(rectangles, rectangles + count, \
                     [](const auto& left, const auto& right) { return compare(&left, &right) < 0; })
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pack {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int WIDTH_STEP = 16;

/// One attempt at filling a page.
struct Filling {
    std::vector<stbrp_rect> rectangles;
    Size used;
    bool holdsAll = false;

    int Area() const { return used.width * used.height; }
};

Filling Fill(std::vector<stbrp_rect> rectangles, int width) {
    stbrp_context context;
    // With as many nodes as the page is wide, stb_rect_pack places to the exact pixel. The context
    // points into them, so they must live until the packing is done.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, PAGE_SIDE, nodes.data(), width);

    Filling filling{.rectangles = std::move(rectangles)};
    filling.holdsAll =
        stbrp_pack_rects(&context, filling.rectangles.data(), static_cast<int>(filling.rectangles.size()));
    for (const stbrp_rect& rectangle : filling.rectangles) {
        if (!rectangle.was_packed) continue;
        filling.used.width = std::max(filling.used.width, rectangle.x + rectangle.w);
        filling.used.height = std::max(filling.used.height, rectangle.y + rectangle.h);
    }
    return filling;
}

Filling FillTightly(const std::vector<stbrp_rect>& rectangles) {
    Filling best = Fill(rectangles, PAGE_SIDE);
    for (int width = PAGE_SIDE - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
        Filling narrower = Fill(rectangles, width);
        // A width that drops a rectangle never replaces one that holds all, and equal areas keep
        // the wider page. If no width holds all, the full 1024 stays and Arrange goes on with the
        // rest.
        if (narrower.holdsAll && (!best.holdsAll || narrower.Area() < best.Area())) best = std::move(narrower);
    }
    return best;
}

}  // namespace

Layout Arrange(const std::vector<Size>& rectangles) {
    Layout layout{.places = std::vector<Place>(rectangles.size())};
    const auto addPage = [&layout](Size size) {
        layout.pages.push_back(size);
        return static_cast<int>(layout.pages.size()) - 1;
    };

    std::vector<stbrp_rect> waiting;
    for (int index = 0; const Size size : rectangles) {
        if (size.width > PAGE_SIDE || size.height > PAGE_SIDE) {
            layout.places[index].page = addPage(size);
        } else {
            waiting.push_back({.id = index, .w = size.width, .h = size.height});
        }
        ++index;
    }
    // Each round ends with fewer waiting, because whatever waits here fits an empty page.
    while (!waiting.empty()) {
        const Filling filling = FillTightly(waiting);
        const int page = addPage(filling.used);
        waiting.clear();
        for (const stbrp_rect& rectangle : filling.rectangles) {
            if (rectangle.was_packed) {
                layout.places[rectangle.id] = {page, rectangle.x, rectangle.y};
            } else {
                waiting.push_back(rectangle);
            }
        }
    }
    return layout;
}

}  // namespace pack
