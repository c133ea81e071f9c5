#include "platform/desktop/leaf_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using Bytes = std::span<const uint8_t>;
using Value = std::variant<int, float, std::string>;

constexpr uint8_t TABLE_LEAF = 0x0d;
constexpr size_t FILE_HEADER_BYTES = 100, LEAF_HEADER_BYTES = 8;
constexpr size_t LOG_HEADER_BYTES = 32, FRAME_HEADER_BYTES = 24;
constexpr uint32_t LOG_MAGIC = 0x377f0682;

uint32_t BigEndian32(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

uint32_t LittleEndian32(const uint8_t* at) {
    return uint32_t{at[3]} << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
}

uint16_t BigEndian16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] << 8 | at[1]);
}

/// A file opened for reading alone.
class File {
public:
    explicit File(const fs::path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {}
    ~File() {
        if (_descriptor >= 0) close(_descriptor);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    uint64_t Size() const {
        struct stat status;
        return _descriptor >= 0 && fstat(_descriptor, &status) == 0 ? status.st_size : 0;
    }

    /// Exactly so many bytes from there, or none.
    std::optional<std::vector<uint8_t>> Read(uint64_t at, size_t count) const {
        if (_descriptor < 0) return std::nullopt;
        std::vector<uint8_t> bytes(count);
        for (size_t done = 0; done < count;) {
            const ssize_t got = pread(_descriptor, bytes.data() + done, count - done, static_cast<off_t>(at + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            done += got;
        }
        return bytes;
    }

private:
    int _descriptor;
};

/// Reads forward through bytes; past their end it reads nothing more, and is no longer whole.
class Cursor {
public:
    Cursor(Bytes bytes, size_t at) : _bytes(bytes), _at(at) {}

    bool IsWhole() const { return _isWhole; }
    size_t At() const { return _at; }

    uint64_t Varint() {
        constexpr int MOST_BYTES = 9;
        uint64_t value = 0;
        for (int read = 0; read < MOST_BYTES; ++read) {
            if (_at >= _bytes.size()) {
                _isWhole = false;
                return 0;
            }
            const uint8_t byte = _bytes[_at++];
            if (read == MOST_BYTES - 1) return value << 8 | byte;
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) break;
        }
        return value;
    }

private:
    Bytes _bytes;
    size_t _at;
    bool _isWhole = true;
};

/// The pages of a database as SQLite reads them: the newest committed copy in its log, or else the file's own.
class Pages {
public:
    explicit Pages(const fs::path& database) : _file(database), _log(database.string() + "-wal") {
        const std::optional<std::vector<uint8_t>> header = _file.Read(0, FILE_HEADER_BYTES);
        if (!header || std::memcmp(header->data(), "SQLite format 3", 16) != 0) return;
        const uint32_t size = BigEndian16(header->data() + 16);
        _pageBytes = size == 1 ? 65536 : size;
        if (_pageBytes < 512 || !std::has_single_bit(_pageBytes)) {
            _pageBytes = 0;
            return;
        }
        _usableBytes = _pageBytes - (*header)[20];
        _count = static_cast<uint32_t>(_file.Size() / _pageBytes);
        ReadLog();
    }

    uint32_t Count() const { return _count; }
    size_t UsableBytes() const { return _usableBytes; }

    /// The part of the page that SQLite uses, or none where the page is not there.
    std::optional<std::vector<uint8_t>> Page(uint32_t number) const {
        if (number == 0 || number > _count) return std::nullopt;
        const auto logged = _logged.find(number);
        std::optional<std::vector<uint8_t>> page = logged != _logged.end()
                                                       ? _log.Read(logged->second, _pageBytes)
                                                       : _file.Read(uint64_t{number - 1} * _pageBytes, _pageBytes);
        if (page) page->resize(_usableBytes);
        return page;
    }

private:
    /// A frame of the log counts while its checksums run on unbroken from the log's header, and once a commit ends
    /// its transaction.
    void ReadLog() {
        const std::optional<std::vector<uint8_t>> header = _log.Read(0, LOG_HEADER_BYTES);
        if (!header) return;
        const uint32_t magic = BigEndian32(header->data());
        if ((magic & ~1u) != LOG_MAGIC || BigEndian32(header->data() + 8) != _pageBytes) return;
        const bool isBigEndian = (magic & 1) != 0;
        uint32_t sums[2] = {0, 0};
        const auto add = [&](const uint8_t* data, size_t count) {
            for (size_t at = 0; at + 8 <= count; at += 8) {
                const auto word = [&](size_t offset) {
                    return isBigEndian ? BigEndian32(data + offset) : LittleEndian32(data + offset);
                };
                sums[0] += word(at) + sums[1];
                sums[1] += word(at + 4) + sums[0];
            }
        };
        const auto isSummed = [&](const uint8_t* sum) {
            return sums[0] == BigEndian32(sum) && sums[1] == BigEndian32(sum + 4);
        };
        add(header->data(), 24);
        if (!isSummed(header->data() + 24)) return;

        std::map<uint32_t, uint64_t> uncommitted;
        for (uint64_t at = LOG_HEADER_BYTES;; at += FRAME_HEADER_BYTES + _pageBytes) {
            const std::optional<std::vector<uint8_t>> frame = _log.Read(at, FRAME_HEADER_BYTES + _pageBytes);
            if (!frame) break;
            const uint8_t* bytes = frame->data();
            if (std::memcmp(bytes + 8, header->data() + 16, 8) != 0) break;  // the salts of another log
            add(bytes, 8);
            add(bytes + FRAME_HEADER_BYTES, _pageBytes);
            const uint32_t page = BigEndian32(bytes);
            if (!isSummed(bytes + 16) || page == 0) break;
            uncommitted[page] = at + FRAME_HEADER_BYTES;
            if (const uint32_t count = BigEndian32(bytes + 4); count != 0) {
                for (const auto& [number, where] : uncommitted) _logged[number] = where;
                uncommitted.clear();
                _count = count;
            }
        }
    }

    File _file, _log;
    uint32_t _pageBytes = 0, _count = 0;
    size_t _usableBytes = 0;
    std::map<uint32_t, uint64_t> _logged;
};

/// A row's payload: what its cell holds, and the rest from the pages that it runs on to.
std::optional<std::vector<uint8_t>> Payload(const Pages& pages, Bytes leaf, size_t at, uint64_t bytes) {
    const uint64_t usable = pages.UsableBytes(), most = usable - 35;
    uint64_t local = bytes;
    if (bytes > most) {
        const uint64_t least = (usable - 12) * 32 / 255 - 23, fitted = least + (bytes - least) % (usable - 4);
        local = fitted <= most ? fitted : least;
    }
    if (at + local + (local < bytes ? 4 : 0) > leaf.size()) return std::nullopt;
    std::vector<uint8_t> payload(leaf.begin() + at, leaf.begin() + at + local);
    // Every page adds to the payload, so even a loop of pages ends.
    for (uint32_t next = local < bytes ? BigEndian32(&leaf[at + local]) : 0; payload.size() < bytes;) {
        const std::optional<std::vector<uint8_t>> overflow = pages.Page(next);
        if (!overflow) return std::nullopt;
        const size_t taken = std::min<uint64_t>(usable - 4, bytes - payload.size());
        payload.insert(payload.end(), overflow->begin() + 4, overflow->begin() + 4 + taken);
        next = BigEndian32(overflow->data());
    }
    return payload;
}

/// The bytes that a column of this serial type takes in a record, or none for a type that no record has.
std::optional<uint64_t> BytesOf(uint64_t type) {
    constexpr uint64_t NUMBERS[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(NUMBERS)) return NUMBERS[type];
    if (type >= 12) return (type - 12) / 2;
    return std::nullopt;
}

/// A value as the preferences read it from SQLite: a whole number as an `int`, a real number as a `float`, a text or
/// a blob as a text. None for a null, which the table does not take.
std::optional<Value> ValueOf(uint64_t type, Bytes body) {
    if (type >= 12) return std::string(body.begin(), body.end());
    if (type == 0) return std::nullopt;
    if (type == 7) {
        uint64_t bits = 0;
        for (const uint8_t byte : body) bits = bits << 8 | byte;
        return static_cast<float>(std::bit_cast<double>(bits));
    }
    if (type >= 8) return static_cast<int>(type - 8);
    // Big-endian, in two's complement.
    int64_t number = static_cast<int8_t>(body[0]);
    for (const uint8_t byte : body.subspan(1)) number = number * 256 + byte;
    return static_cast<int>(number);
}

/// The row in a cell of a table's leaf, where it is whole and one of those wanted.
std::optional<std::pair<int64_t, LeafRow>> RowOf(const Pages& pages, Bytes leaf, size_t cell,
                                                 const std::map<int64_t, std::string>& wanted, uintmax_t mostBytes) {
    constexpr uint64_t MOST_HEADER_BYTES = 64;

    Cursor cursor(leaf, cell);
    const uint64_t payloadBytes = cursor.Varint();
    const auto rowid = static_cast<int64_t>(cursor.Varint());
    const auto want = wanted.find(rowid);
    if (!cursor.IsWhole() || want == wanted.end() || payloadBytes > mostBytes + MOST_HEADER_BYTES) return std::nullopt;
    const std::optional<std::vector<uint8_t>> payload = Payload(pages, leaf, cursor.At(), payloadBytes);
    if (!payload) return std::nullopt;

    Cursor record(*payload, 0);
    const uint64_t headerBytes = record.Varint(), keyType = record.Varint(), valueType = record.Varint();
    const std::optional<uint64_t> keyBytes = BytesOf(keyType), valueBytes = BytesOf(valueType);
    // A key and a value, and the key a text.
    const uint64_t size = payload->size();
    if (!record.IsWhole() || record.At() != headerBytes || keyType < 13 || keyType % 2 == 0 || !valueBytes ||
        *keyBytes > size || *valueBytes > size || headerBytes + *keyBytes + *valueBytes != size) {
        return std::nullopt;
    }
    const Bytes body(*payload);
    const Bytes key = body.subspan(headerBytes, *keyBytes);
    if (std::string_view(reinterpret_cast<const char*>(key.data()), key.size()) != want->second ||
        *keyBytes + std::max<uint64_t>(*valueBytes, sizeof(int64_t)) > mostBytes) {
        return std::nullopt;
    }
    std::optional<Value> value = ValueOf(valueType, body.subspan(headerBytes + *keyBytes));
    if (!value) return std::nullopt;
    return std::pair{rowid, LeafRow{.key = want->second, .value = std::move(*value)}};
}

}  // namespace

std::map<int64_t, LeafRow> RowsInLeaves(const fs::path& database, const std::map<int64_t, std::string>& wanted,
                                        uintmax_t mostBytes) {
    std::map<int64_t, LeafRow> found;
    std::set<int64_t> twice;
    if (wanted.empty()) return found;
    const Pages pages(database);
    // The first page holds the list of tables.
    for (uint32_t number = 2; number <= pages.Count(); ++number) {
        const std::optional<std::vector<uint8_t>> page = pages.Page(number);
        if (!page || page->size() < LEAF_HEADER_BYTES || (*page)[0] != TABLE_LEAF) continue;
        const Bytes leaf(*page);
        const size_t cells = BigEndian16(&leaf[3]), pointersEnd = LEAF_HEADER_BYTES + 2 * cells;
        if (pointersEnd > leaf.size()) continue;
        for (size_t cell = 0; cell < cells; ++cell) {
            const size_t at = BigEndian16(&leaf[LEAF_HEADER_BYTES + 2 * cell]);
            if (at < pointersEnd || at >= leaf.size()) continue;
            if (std::optional<std::pair<int64_t, LeafRow>> row = RowOf(pages, leaf, at, wanted, mostBytes)) {
                if (!found.emplace(row->first, std::move(row->second)).second) twice.insert(row->first);
            }
        }
    }
    // Which of two would be the row is not known.
    for (const int64_t id : twice) found.erase(id);
    return found;
}

}  // namespace platform::desktop
