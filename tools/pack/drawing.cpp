/*
 * Turns SVG sources into sprite rasters. ReadDrawings expands includes and atlas gaps first, then
 * makes one drawing, or one for each row of the table that data-variants names, filling that row's
 * cells into a copy of the text. Each drawing's size, density, pivot and borders are read from its
 * finished root element and checked before it is returned. Rasterise then has rsvg-convert draw it
 * into the cache, or loads the raster already there.
 */
#include "drawing.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

#include "files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int DEEPEST_INCLUDE = 8;
constexpr double LONGEST_SIDE = 4096;

// The extra separator keeps an empty last part, which getline would drop: "a", tab gives "a" and
// "". Empty text gives one empty part, so front() on the result is valid.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text + separator);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// Columns are filled in row order, so a cell may itself contain the gap of a later column. The
// search resumes after the inserted cell, so a cell that contains its own gap cannot loop forever.
std::string Filled(std::string text, const Row& row) {
    for (const auto& [column, cell] : row) {
        const std::string gap = "{{" + column + "}}";
        for (std::size_t at = text.find(gap); at != std::string::npos; at = text.find(gap, at + cell.size())) {
            text.replace(at, gap.size(), cell);
        }
    }
    return text;
}

// Include paths are relative to the file that names them. The depth limit turns a circle of
// includes into an error instead of endless recursion.
std::string ReadWithIncludes(const fs::path& file, const Row& atlas, int depth = 0) {
    static const std::regex INCLUDE(R"(<!--\s*include\s+(\S+)\s*-->)");
    if (depth > DEEPEST_INCLUDE) throw std::runtime_error(file.string() + " includes itself");

    // Gaps are filled before includes are looked for, so an include's path may contain one.
    std::string result, rest = Filled(ReadFile(file), atlas);
    for (std::smatch match; std::regex_search(rest, match, INCLUDE); rest = match.suffix()) {
        result += match.prefix().str() + ReadWithIncludes(file.parent_path() / match.str(1), atlas, depth + 1);
    }
    return result + rest;
}

// Only the text up to the first '>' is searched, so attributes of inner elements do not count. The
// space demanded before the name keeps "width" from matching inside "stroke-width".
std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("there is no <svg> element");

    const std::string tag = svg.substr(start, svg.find('>', start) - start);
    std::smatch match;
    if (!std::regex_search(tag, match, std::regex("\\s" + name + R"(\s*=\s*["']([^"']*)["'])"))) return std::nullopt;
    return match.str(1);
}

/// An attribute of as many numbers as its fallback has.
std::vector<double> Numbers(const std::string& svg, const std::string& name, std::vector<double> fallback) {
    const auto text = RootAttribute(svg, name);
    if (!text) return fallback;

    std::vector<double> numbers;
    std::istringstream stream(*text);
    for (double number; stream >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is no number, so "12px" ends before the end of the
    // text and is refused, as are commas between numbers.
    if (!stream.eof() || numbers.size() != fallback.size()) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} plain number(s)", name, *text, fallback.size()));
    }
    return numbers;
}

void Check(const Drawing& drawing) {
    const auto require = [](bool holds, const char* complaint) {
        if (!holds) throw std::runtime_error(complaint);
    };
    const auto& slice = drawing.slice;
    require(drawing.width > 0 && drawing.height > 0, "<svg> needs a width and a height");
    require(drawing.density > 0 && drawing.pixelsPerUnit > 0, "data-density and data-ppu must be above 0");
    // The limit applies to stored pixels: a side of 3000 at density 2 makes 6000 and is refused.
    require(std::max(drawing.width, drawing.height) * drawing.density <= LONGEST_SIDE, "too large: lower data-density");
    require(slice[0] + slice[2] <= drawing.width && slice[1] + slice[3] <= drawing.height,
            "the borders of data-slice overlap");
    require(drawing.svg.find("<feDropShadow") == std::string::npos,
            "rsvg-convert leaves out whatever has feDropShadow: use blur, offset and merge");
}

Drawing MakeDrawing(std::string name, const std::string& svg) {
    // Atlas and variant gaps have been filled by now, so a gap still here has no value and would
    // otherwise reach the renderer as text.
    if (const std::size_t gap = svg.find("{{"); gap != std::string::npos) {
        const std::string placeholder = svg.substr(gap, svg.find('}', gap) + 2 - gap);
        throw std::runtime_error(placeholder + " is no column of its data-variants table");
    }
    // A missing width or height falls back to 0, which Check then refuses; the other attributes
    // have usable defaults.
    Drawing drawing{.name = std::move(name),
                    .svg = svg,
                    .width = Numbers(svg, "width", {0})[0],
                    .height = Numbers(svg, "height", {0})[0],
                    .density = Numbers(svg, "data-density", {1})[0],
                    .pixelsPerUnit = Numbers(svg, "data-ppu", {100})[0],
                    .pivot = Numbers(svg, "data-pivot", {0.5, 0.5}),
                    .slice = Numbers(svg, "data-slice", {0, 0, 0, 0})};
    Check(drawing);
    return drawing;
}

// The argument list points into the strings of command, so they must stay unchanged until the
// process has been started. It ends with a null pointer, as posix_spawnp requires.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0] + ": install the packages in packages.txt");
    }
    int status = 0;
    // The status is nonzero both for a failing exit code and for a process ended by a signal.
    if (waitpid(process, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + " rejects it");
}

// Rounds to whole pixels but never below 1, so a length of 0.3 at density 1 is still drawn 1 pixel
// wide.
std::string StoredPixels(double length, double density) {
    return std::to_string(std::max(std::lround(length * density), 1L));
}

}  // namespace

std::vector<Row> ReadTable(const fs::path& table) {
    const auto lines = Split(ReadFile(table), '\n');
    const auto columns = Split(lines.front(), '\t');
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const auto cells = Split(lines[line], '\t');
        if (cells.size() != columns.size()) {
            throw std::runtime_error(fmt::format("line {} of {} has {} cells for {} columns", line + 1,
                                                 table.filename().string(), cells.size(), columns.size()));
        }
        Row& row = rows.emplace_back();
        for (std::size_t column = 0; column < columns.size(); ++column)
            row.emplace_back(columns[column], cells[column]);
    }
    return rows;
}

std::vector<Drawing> ReadDrawings(const fs::path& file, const Row& atlas) {
    const std::string svg = ReadWithIncludes(file, atlas);
    const auto table = RootAttribute(svg, "data-variants");
    if (!table) return {MakeDrawing(file.stem(), svg)};

    std::vector<Drawing> drawings;
    for (const Row& row : ReadTable(file.parent_path() / *table)) {
        // The first column names the variant: button.svg with a first cell of "red" gives
        // "button_red". Equal first cells would give equal names.
        drawings.push_back(MakeDrawing(file.stem().string() + "_" + row.front().second, Filled(svg, row)));
    }
    return drawings;
}

// The hashed text already has its includes and cells filled in, so a change in any of them leads
// to a new raster.
std::string CacheName(const Drawing& drawing) {
    return fmt::format("{}-{:016x}.png", drawing.name, std::hash<std::string>{}(drawing.svg));
}

Image Rasterise(const Drawing& drawing, const fs::path& cache) {
    const fs::path raster = cache / CacheName(drawing);
    if (!fs::exists(raster)) {
        // The result gets its name only when it is whole, so an interrupted build leaves nothing bad behind.
        const fs::path source = cache / (drawing.name + ".svg"), unfinished = cache / (drawing.name + ".part");
        WriteFile(source, drawing.svg);
        Run({"rsvg-convert", "--width", StoredPixels(drawing.width, drawing.density), "--height",
             StoredPixels(drawing.height, drawing.density), "--output", unfinished, source});
        // Run throws when the converter fails, so the rename is reached only after success.
        fs::rename(unfinished, raster);
    }
    return LoadPng(raster);
}

}  // namespace pack
