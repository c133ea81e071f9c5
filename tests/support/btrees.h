// The pages of a file of the preferences, for tests that damage one of a known kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

/// The two b-trees of a file of the preferences, read from its bytes as SQLite lays them out: the table's, whose leaves
/// hold the rows, and its index's, whose entries each hold a key and the rowid of the key's row.
class BTrees {
public:
    static constexpr size_t PAGE_BYTES = 4096;
    static constexpr uint8_t INDEX_INTERIOR = 0x02, TABLE_INTERIOR = 0x05, INDEX_LEAF = 0x0a, TABLE_LEAF = 0x0d;
    static constexpr uint32_t TABLE_ROOT = 2, INDEX_ROOT = 3;  // in a file that the game made

    /// A row of a leaf of the table, or an entry of a leaf of the index.
    struct Cell {
        std::string key;
        size_t keyAt = 0;
        /// An entry's rowid, big-endian.
        size_t rowidAt = 0, rowidBytes = 0;
    };

    explicit BTrees(const std::string& bytes) : _bytes(bytes) {}

    static size_t At(uint32_t page) { return (page - 1) * PAGE_BYTES; }
    uint8_t Kind(uint32_t page) const { return Byte(At(page)); }

    /// The pages below an interior page, in order.
    std::vector<uint32_t> Children(uint32_t page) const {
        std::vector<uint32_t> children;
        for (const size_t cell : CellsOf(page)) children.push_back(Number(cell));
        children.push_back(Number(At(page) + 8));
        return children;
    }

    /// The leaves at or below a page, in order.
    std::vector<uint32_t> Leaves(uint32_t page) const {
        if (Kind(page) == TABLE_LEAF || Kind(page) == INDEX_LEAF) return {page};
        std::vector<uint32_t> leaves;
        for (const uint32_t child : Children(page)) std::ranges::copy(Leaves(child), std::back_inserter(leaves));
        return leaves;
    }

    std::vector<Cell> Cells(uint32_t leaf) const {
        std::vector<Cell> cells;
        for (size_t at : CellsOf(leaf)) {
            Varint(at);  // the payload's size
            if (Kind(leaf) == TABLE_LEAF) Varint(at);
            size_t types = at;
            const size_t body = at + Varint(types);
            const size_t keyBytes = (Varint(types) - 13) / 2;
            const uint64_t rowidType = Varint(types);
            cells.push_back({.key = _bytes.substr(body, keyBytes),
                             .keyAt = body,
                             .rowidAt = body + keyBytes,
                             .rowidBytes = Kind(leaf) == INDEX_LEAF ? rowidType : 0});
        }
        return cells;
    }

    /// The keys of the rows at or below a page of the table.
    std::set<std::string> KeysBelow(uint32_t page) const {
        std::set<std::string> keys;
        for (const uint32_t leaf : Leaves(page)) {
            for (const Cell& cell : Cells(leaf)) keys.insert(cell.key);
        }
        return keys;
    }

private:
    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(_bytes.at(at)); }
    uint32_t Number(size_t at) const { return Byte(at) << 24 | Byte(at + 1) << 16 | Byte(at + 2) << 8 | Byte(at + 3); }

    uint64_t Varint(size_t& at) const {
        uint64_t value = 0;
        for (int read = 0; read < 9; ++read) {
            const uint8_t byte = Byte(at++);
            if (read == 8) return value << 8 | byte;
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) break;
        }
        return value;
    }

    std::vector<size_t> CellsOf(uint32_t page) const {
        const size_t at = At(page), header = Kind(page) == TABLE_LEAF || Kind(page) == INDEX_LEAF ? 8 : 12;
        std::vector<size_t> cells;
        for (size_t cell = 0, count = Byte(at + 3) << 8 | Byte(at + 4); cell < count; ++cell) {
            cells.push_back(at + (Byte(at + header + 2 * cell) << 8 | Byte(at + header + 2 * cell + 1)));
        }
        return cells;
    }

    const std::string& _bytes;
};
