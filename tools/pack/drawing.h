// SVG sources: their includes, variants and attributes (see assets/art/README.md), and their rasters.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

namespace pack {

/// One sprite's complete SVG text and what its root element says. Lengths are logical pixels.
struct Drawing {
    std::string name;
    std::string svg;
    double width = 0;
    double height = 0;
    double density = 1;
    double pixelsPerUnit = 100;
    std::vector<double> pivot;
    std::vector<double> slice;
};

/// A line of a table: each column's name with its cell.
using Row = std::vector<std::pair<std::string, std::string>>;

/// The rows of a tab-separated table with a header.
std::vector<Row> ReadTable(const std::filesystem::path& table);

/// The drawing in a file, or one for each row of its table of variants. `atlas` fills its gaps first.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const Row& atlas);

/// The name under which a drawing's raster is cached: a hash of all that decides its pixels.
std::string CacheName(const Drawing& drawing);

/// Runs rsvg-convert, unless the cache folder already has the result.
Image Rasterise(const Drawing& drawing, const std::filesystem::path& cache);

}  // namespace pack
