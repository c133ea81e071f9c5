// Boards written the way they look: a digit is a number in play, '.' a cleared one, '#' a Block tile, '_' empty.
#pragma once

#include <string>
#include <vector>

#include "numberpair/board/model/zq_board_item_data.h"

using Picture = std::vector<std::string>;

inline numberpair::Grid BoardOf(const Picture& picture) {
    numberpair::Grid board;
    for (int y = 0; y < std::ssize(picture); ++y) {
        for (int x = 0; x < std::ssize(picture[y]); ++x) {
            switch (const char letter = picture[y][x]) {
                case '_': board.Set(x, y, ZqBoardItemData::Empty(x, y)); break;
                case '.': board.Set(x, y, {x, y, 5, false}); break;
                case '#': board.Set(x, y, {x, y, 0, true, 0, numberpair::TileType::Block}); break;
                default: board.Set(x, y, ZqBoardItemData::Number(x, y, letter - '0'));
            }
        }
    }
    return board;
}

/// Without the empty lines at the bottom.
inline Picture PictureOf(const numberpair::Grid& board) {
    Picture picture(board.Height());
    board.ForEach([&](const ZqBoardItemData& cell, int, int y) {
        picture[y] += cell.IsBlock()   ? '#'
                      : cell.active    ? static_cast<char>('0' + cell.value)
                      : cell.value > 0 ? '.'
                                       : '_';
    });
    while (!picture.empty() && picture.back().find_first_not_of('_') == std::string::npos) picture.pop_back();
    return picture;
}
