/*
 * Turns a text sheet of drawings into named figures. Once blank lines and comments are dropped,
 * the sheet is read in blocks of one line of names and nine rows, and the word at a position in
 * each row belongs to the name at that position. Only the left half and the centre column are
 * drawn from; the right half is filled in as their mirror image.
 */
#include "levels/design/figure.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>
#include <span>
#include <sstream>

#include "toolkit/util/text.h"

using namespace blockpuzzle;

namespace levels {
namespace {

using Words = std::vector<std::string>;

/// In the order of the skin's colours.
constexpr std::string_view COLOR_LETTERS = "vrgypbo";
constexpr char EMPTY = '.', GEM = '*', COMMENT = '#';

std::vector<Words> LinesOf(std::string_view sheet) {
    std::vector<Words> lines;
    for (const std::string_view line : toolkit::Split(sheet, '\n')) {
        // A comment has to start in the first column: an indented one would be read as part of a
        // drawing.
        if (toolkit::Trim(line).empty() || line.starts_with(COMMENT)) continue;
        std::istringstream words{std::string(line)};
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

// An 'R' at x 2 puts colour 1 at x 2 and x 6, and adds one obstacle spot, at x 2. An 'r' does the
// same without the spot. A gem's cell gets colour 0 as its tile.
void Draw(Figure& figure, Vec2i cell, unsigned char letter) {
    if (letter == EMPTY) return;
    const size_t color = letter == GEM ? 0 : COLOR_LETTERS.find(static_cast<char>(std::tolower(letter)));
    if (color == std::string_view::npos) throw engine::Error(fmt::format("'{:c}' stands for nothing", letter));

    figure.tiles[cell] = figure.tiles[Mirrored(cell)] = TileData(static_cast<int>(color));
    if (letter == GEM) figure.gemSpots.push_back(cell);
    if (std::isupper(letter)) figure.obstacleSpots.push_back(cell);
}

/// One of the figures that stand side by side on these lines.
Figure ReadFigure(std::span<const Words> lines, size_t position) {
    Figure figure;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        // A line or a word that is not there becomes an empty row, which the check of the width
        // then refuses, so a block cut short is never read past its end.
        const std::string row = y < std::ssize(lines) && position < lines[y].size() ? lines[y][position] : "";
        if (row.size() != BOARD_SIZE) throw engine::Error(fmt::format("row {} is not nine cells wide", y + 1));
        if (row != std::string(row.rbegin(), row.rend())) throw engine::Error(fmt::format("row {} is lopsided", y + 1));
        for (int x = 0; x <= CENTRE.x; ++x) Draw(figure, {x, y}, row[x]);
    }
    return figure;
}

}  // namespace

Figures ParseFigures(std::string_view sheet) {
    const std::vector<Words> lines = LinesOf(sheet);

    Figures figures;
    for (size_t top = 0; top < lines.size(); top += 1 + BOARD_SIZE) {
        for (size_t position = 0; const std::string& name : lines[top]) {
            try {
                if (figures.contains(name)) throw engine::Error("there are two of that name");
                figures[name] = ReadFigure(std::span(lines).subspan(top + 1), position++);
            } catch (const engine::Error& error) {
                throw engine::Error(fmt::format("the figure \"{}\": {}", name, error.what()));
            }
        }
    }
    return figures;
}

}  // namespace levels
