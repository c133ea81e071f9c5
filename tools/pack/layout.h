// Finds a place on a page for every rectangle.
#pragma once

#include <vector>

namespace pack {

struct Size {
    int width = 0;
    int height = 0;
};

struct Place {
    int page = 0;
    int left = 0;
    int top = 0;
};

struct Layout {
    std::vector<Size> pages;
    std::vector<Place> places;  ///< In the order of the rectangles.
};

/// Pages are as small as they can be made, and at most 1024 a side; a larger rectangle gets a page to itself.
Layout Arrange(const std::vector<Size>& rectangles);

}  // namespace pack
